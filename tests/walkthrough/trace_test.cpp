// The trace: every step of the sort, recorded with the sort's own step
// functions, against an oracle.
#include "walkthrough/trace/trace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numeric>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "walkthrough/support.h"

namespace {

using namespace walkthrough;
using namespace walkthrough_test;

// Where a plain counting sort puts each key, j = 0 .. n - 1: from the last
// key to the first at end positions counted down; from the first to the last
// at the same end positions; or from the first at start positions (the keys
// less than v, plus one, counted here on their own) counted up.
std::vector<std::uint32_t> oraclePositions(
    const std::vector<std::int32_t>& keys, std::uint32_t range,
    Placement placement) {
  std::vector<std::uint32_t> counts(range, 0), positions(keys.size(), 0);
  for (const auto key : keys) ++counts[static_cast<std::size_t>(key)];
  for (std::size_t v = 1; v < range; ++v) counts[v] += counts[v - 1];
  if (placement == Placement::forwardStart) {
    for (std::size_t v = 0; v < range; ++v) {
      counts[v] = 1 + static_cast<std::uint32_t>(std::count_if(
                          keys.begin(), keys.end(), [v](std::int32_t key) {
                            return static_cast<std::size_t>(key) < v;
                          }));
    }
  }
  for (std::size_t step = 0; step < keys.size(); ++step) {
    const std::size_t j =
        placement == Placement::backward ? keys.size() - 1 - step : step;
    auto& counter = counts[static_cast<std::size_t>(keys[j])];
    positions[j] = placement == Placement::forwardStart ? counter++ : counter--;
  }
  return positions;
}

// Forward placement walks j up from 0: from end positions with the sort's
// own placeKey, equal keys land in reverse order; from start positions,
// made as K steps of their own from the top counter down, in their order,
// where the sort's backward walk puts them. Keys sorted every way.
TEST(Trace, PlacesEachWayAsAsked) {
  const std::vector<std::int32_t> keys{2, 5, 3, 0, 2, 3, 0, 3};
  EXPECT_EQ(oraclePositions(keys, 6, Placement::forwardEnd),
            (Numbers{4, 8, 7, 2, 3, 6, 1, 5}));
  EXPECT_EQ(oraclePositions(keys, 6, Placement::forwardStart),
            (Numbers{3, 8, 5, 1, 4, 6, 2, 7}));
  EXPECT_EQ(oraclePositions(keys, 6, Placement::forwardStart),
            oraclePositions(keys, 6, Placement::backward));
  std::mt19937 random(33);
  std::vector<std::vector<std::int32_t>> cases{keys};
  for (const std::size_t n :
       {std::size_t{1}, std::size_t{9}, std::size_t{40}}) {
    std::uniform_int_distribution<std::int32_t> draw(0, 6);
    std::vector<std::int32_t> drawn(n);
    for (auto& key : drawn) key = draw(random);
    cases.push_back(drawn);
  }
  for (const auto& some : cases) {
    const auto range = static_cast<std::uint32_t>(
        *std::max_element(some.begin(), some.end()) + 1);
    for (const Placement placement :
         {Placement::backward, Placement::forwardEnd,
          Placement::forwardStart}) {
      SCOPED_TRACE(std::to_string(some.size()) + " placed " +
                   std::to_string(static_cast<int>(placement)));
      const Trace trace = traceCountingSort(some, range, placement);
      EXPECT_EQ(trace.placement, placement);
      const std::vector<std::uint32_t> at =
          oraclePositions(some, range, placement);
      // Start positions: C[v] from the top down, each the keys less than v
      // plus one, while the counters below still hold their sums.
      std::vector<std::uint32_t> startsAt;
      for (const TraceStep& step : trace.steps) {
        if (step.phase != Phase::starts) continue;
        startsAt.push_back(step.at);
        const auto less = static_cast<std::uint32_t>(std::count_if(
            some.begin(), some.end(),
            [&step](std::int32_t key) { return key < std::int32_t(step.at); }));
        EXPECT_EQ(step.counts[step.at], less + 1);
        for (std::uint32_t below = 0; below < step.at; ++below) {
          EXPECT_EQ(step.counts[below], trace.sums[below]);
        }
      }
      std::vector<std::uint32_t> down(
          placement == Placement::forwardStart ? range : 0);
      std::iota(down.rbegin(), down.rend(), 0u);
      EXPECT_EQ(startsAt, down);
      EXPECT_EQ(trace.starts.empty(), placement != Placement::forwardStart);
      std::vector<std::uint32_t> order, placed(some.size(), 0);
      for (const TraceStep& step : trace.steps) {
        if (step.phase != Phase::place) continue;
        order.push_back(step.at);
        placed[step.at] = step.position;
        EXPECT_EQ(step.key, some[step.at]);
      }
      std::vector<std::uint32_t> walk(some.size());
      std::iota(walk.begin(), walk.end(), 0u);
      if (placement == Placement::backward) {
        std::reverse(walk.begin(), walk.end());
      }
      EXPECT_EQ(order, walk);
      EXPECT_EQ(placed, at);
      std::vector<std::int32_t> sorted = some;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(trace.sorted, sorted);
    }
  }
}

// Random keys of many sizes and ranges: every step of the trace must hold
// what a plain count says, and the placements what std::stable_sort of the
// positions says.
TEST(Trace, RecordsEveryStepOfTheSort) {
  std::mt19937 random(2026);
  for (const std::uint32_t range : {1u, 2u, 5u, 20u, 100u}) {
    for (const std::size_t n : {std::size_t{1}, std::size_t{2}, std::size_t{7},
                                std::size_t{20}, std::size_t{100}}) {
      SCOPED_TRACE("K = " + std::to_string(range) +
                   ", n = " + std::to_string(n));
      std::uniform_int_distribution<std::int32_t> draw(
          0, static_cast<std::int32_t>(range) - 1);
      std::vector<std::int32_t> keys(n);
      for (auto& key : keys) key = draw(random);
      const Trace trace = traceCountingSort(keys, range);

      std::vector<std::uint32_t> order(n);
      std::iota(order.begin(), order.end(), 0u);
      std::stable_sort(
          order.begin(), order.end(),
          [&](std::uint32_t a, std::uint32_t b) { return keys[a] < keys[b]; });
      std::vector<std::int32_t> sorted = keys;
      std::sort(sorted.begin(), sorted.end());
      const auto at = [](std::int32_t key) {
        return static_cast<std::size_t>(key);
      };

      EXPECT_EQ(trace.keys, keys);
      EXPECT_EQ(trace.range, range);
      ASSERT_EQ(trace.steps.size(), 3 * n + range);
      auto step = trace.steps.begin();
      // Clearing: every counter zero, whatever the table held before.
      EXPECT_EQ(step->phase, Phase::clear);
      EXPECT_EQ(step->counts, Numbers(range, 0));
      ++step;
      // Counting: after key i, C holds the counts of keys 0 .. i.
      Numbers table(range, 0);
      for (std::uint32_t i = 0; i < n; ++i, ++step) {
        ++table[at(keys[i])];
        EXPECT_EQ(step->phase, Phase::count);
        EXPECT_EQ(step->at, i);
        EXPECT_EQ(step->key, keys[i]);
        EXPECT_EQ(step->counts, table) << "after counting key " << i;
      }
      EXPECT_EQ(trace.counts, table);
      // Prefix sums: after v, C[0 .. v] are partial sums of the counts and
      // C[v + 1 ..] are still counts.
      for (std::uint32_t v = 1; v < range; ++v, ++step) {
        Numbers partial = trace.counts;
        const auto summed =
            partial.begin() + static_cast<std::ptrdiff_t>(v) + 1;
        std::partial_sum(partial.begin(), summed, partial.begin());
        EXPECT_EQ(step->phase, Phase::sum);
        EXPECT_EQ(step->at, v);
        EXPECT_EQ(step->counts, partial) << "after summing up to " << v;
      }
      std::partial_sum(table.begin(), table.end(), table.begin());
      EXPECT_EQ(trace.sums, table);
      // Placement, from the last key to the first.
      for (std::uint32_t j = static_cast<std::uint32_t>(n); j-- > 0; ++step) {
        EXPECT_EQ(step->phase, Phase::place);
        EXPECT_EQ(step->at, j);
        EXPECT_EQ(step->key, keys[j]);
        EXPECT_EQ(step->position, table[at(keys[j])]);
        --table[at(keys[j])];
        EXPECT_EQ(step->counts, table) << "after placing key " << j;
      }
      EXPECT_EQ(trace.placed, sorted);
      EXPECT_EQ(trace.origins, order);
      // Copying back, one key at a time, each from B[i + 1].
      for (std::uint32_t i = 0; i < n; ++i, ++step) {
        EXPECT_EQ(step->phase, Phase::copy);
        EXPECT_EQ(step->at, i);
        EXPECT_EQ(step->position, i + 1);
        EXPECT_EQ(step->key, sorted[i]);
        EXPECT_EQ(step->counts, table);
      }
      EXPECT_EQ(trace.sorted, sorted);
    }
  }
}

}  // namespace
