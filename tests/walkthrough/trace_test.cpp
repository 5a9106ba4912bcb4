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

namespace radix_oracle {

// One pass of a radix sort as the textbook says it, by the digit of
// `weight`: a stable sort by that digit; with `reversed` (a forward walk
// with end positions), keys of an equal digit then stand in reverse order.
std::vector<std::int32_t> pass(std::vector<std::int32_t> keys,
                               std::int32_t weight, bool reversed) {
  const auto digit = [weight](std::int32_t key) { return key / weight % 10; };
  std::stable_sort(
      keys.begin(), keys.end(),
      [&](std::int32_t a, std::int32_t b) { return digit(a) < digit(b); });
  if (reversed) {
    for (auto first = keys.begin(); first != keys.end();) {
      const auto end = std::find_if(first, keys.end(), [&](std::int32_t key) {
        return digit(key) != digit(*first);
      });
      std::reverse(first, end);
      first = end;
    }
  }
  return keys;
}

}  // namespace radix_oracle

TEST(Radix, SortsTheTextbookExampleDigitByDigit) {
  const std::vector<std::int32_t> keys{170, 45, 75, 90, 802, 24, 2, 66};
  const std::vector<std::vector<std::int32_t>> after{
      {170, 90, 802, 2, 24, 45, 75, 66},
      {802, 2, 24, 45, 66, 170, 75, 90},
      {2, 24, 45, 66, 75, 90, 170, 802}};
  for (const Placement stable :
       {Placement::backward, Placement::forwardStart}) {
    const RadixTrace radix = traceRadixSort(keys, 803, stable);
    ASSERT_EQ(radix.passes.size(), 3u);
    std::uint32_t weight = 1;
    for (std::size_t p = 0; p < 3; ++p) {
      const Trace& pass = radix.passes[p];
      EXPECT_EQ(pass.weight, weight);
      EXPECT_EQ(pass.range, 10u);
      EXPECT_EQ(pass.keys, p == 0 ? keys : after[p - 1]);
      EXPECT_EQ(pass.sorted, after[p]) << "pass " << p + 1;
      // Each count and placement is by the key's digit of this pass.
      for (const TraceStep& step : pass.steps) {
        if (step.phase == Phase::count || step.phase == Phase::place) {
          EXPECT_EQ(step.counter,
                    static_cast<std::uint32_t>(step.key) / weight % 10);
          EXPECT_EQ(changedCell(step).index, step.counter);
        }
      }
      weight *= 10;
    }
    EXPECT_FALSE(radix.lost);
  }
}

TEST(Radix, AnUnstablePassLosesTheOrderAndSaysWhere) {
  const RadixTrace radix = traceRadixSort({170, 45, 75, 90, 802, 24, 2, 66},
                                          803, Placement::forwardEnd);
  EXPECT_EQ(radix.passes[0].sorted,
            (std::vector<std::int32_t>{90, 170, 2, 802, 24, 75, 45, 66}));
  EXPECT_EQ(radix.passes[2].sorted,
            (std::vector<std::int32_t>{90, 75, 66, 45, 24, 2, 170, 802}));
  ASSERT_TRUE(radix.lost);
  // The hundreds pass put 90 before 75; the tens pass had them right.
  EXPECT_EQ(radix.lost->pass, 2u);
  EXPECT_EQ(radix.lost->first, 90);
  EXPECT_EQ(radix.lost->second, 75);

  // A pair whose order the ones pass made, lost in the tens pass and not
  // mended by any pass after it: 20 and 24 share their tens digit.
  const RadixTrace tens = traceRadixSort({24, 20}, 25, Placement::forwardEnd);
  ASSERT_TRUE(tens.lost);
  EXPECT_EQ(tens.lost->pass, 1u);
  EXPECT_EQ(tens.lost->first, 24);
  EXPECT_EQ(tens.lost->second, 20);
  // Reversed twice is in order again: the same keys with a hundreds pass.
  EXPECT_FALSE(traceRadixSort({24, 20}, 125, Placement::forwardEnd).lost);
}

// Random keys and ranges, every way: each pass leaves what the oracle's
// pass leaves, and a run that ends out of order names a pair that the pass
// it names swapped, adjacent where it first ends out of order.
TEST(Radix, EveryPassIsTheOraclesPass) {
  std::mt19937 random(20261219);
  for (int run = 0; run < 300; ++run) {
    const auto range = static_cast<std::uint32_t>(
        std::uniform_int_distribution<>(1, 1000)(random));
    const auto n = static_cast<std::size_t>(
        std::uniform_int_distribution<>(1, 40)(random));
    std::vector<std::int32_t> keys(n);
    for (auto& key : keys) {
      key = std::uniform_int_distribution<std::int32_t>(
          0, static_cast<std::int32_t>(range) - 1)(random);
    }
    for (const Placement placement :
         {Placement::backward, Placement::forwardEnd,
          Placement::forwardStart}) {
      const RadixTrace radix = traceRadixSort(keys, range, placement);
      ASSERT_EQ(radix.passes.size(), radixPasses(range));
      std::vector<std::int32_t> now = keys;
      std::vector<std::vector<std::int32_t>> passes;
      std::int32_t weight = 1;
      for (const Trace& pass : radix.passes) {
        now =
            radix_oracle::pass(now, weight, placement == Placement::forwardEnd);
        ASSERT_EQ(pass.sorted, now) << "weight " << weight;
        EXPECT_EQ(pass.steps.size(),
                  3 * n + (placement == Placement::forwardStart ? 20 : 10));
        passes.push_back(now);
        weight *= 10;
      }
      const bool sorted = std::is_sorted(now.begin(), now.end());
      ASSERT_EQ(radix.lost.has_value(), !sorted);
      if (sorted) continue;
      const LostOrder& lost = *radix.lost;
      const auto firstDown =
          std::is_sorted_until(now.begin(), now.end()) - now.begin();
      EXPECT_EQ(now[static_cast<std::size_t>(firstDown) - 1], lost.first);
      EXPECT_EQ(now[static_cast<std::size_t>(firstDown)], lost.second);
      ASSERT_GE(lost.pass, 1u);
      const auto at = [](const std::vector<std::int32_t>& order,
                         std::int32_t key) {
        return std::find(order.begin(), order.end(), key) - order.begin();
      };
      // Where both keys are unique the pair is told by value.
      if (std::count(keys.begin(), keys.end(), lost.first) == 1 &&
          std::count(keys.begin(), keys.end(), lost.second) == 1) {
        EXPECT_LT(at(passes[lost.pass - 1], lost.second),
                  at(passes[lost.pass - 1], lost.first));
        EXPECT_LT(at(passes[lost.pass], lost.first),
                  at(passes[lost.pass], lost.second));
        EXPECT_EQ(counterOf(radix.passes[lost.pass], lost.first),
                  counterOf(radix.passes[lost.pass], lost.second));
      }
    }
  }
}

TEST(Radix, MakesAPassForEachDigitOfTheLargestKeyTheRangeTakes) {
  const std::pair<std::uint32_t, std::uint32_t> cases[] = {
      {1, 1}, {10, 1}, {11, 2}, {20, 2}, {100, 2}, {101, 3}, {1000, 3}};
  for (const auto& [range, passes] : cases) {
    EXPECT_EQ(radixPasses(range), passes) << range;
  }
}

// Equal keys keep their names (1, 2, ...) through every pass, wherever a
// pass moves them: a forward walk with end positions reverses 5 and 5.
TEST(Radix, EqualKeysKeepTheirNamesThroughThePasses) {
  const RadixTrace radix =
      traceRadixSort({5, 15, 5, 25}, 26, Placement::forwardEnd);
  EXPECT_EQ(radix.passes[0].occurrence,
            (std::vector<std::uint32_t>{1, 0, 2, 0}));
  // The ones pass, forwards from end positions: 25 5 15 5, the second 5
  // first.
  EXPECT_EQ(radix.passes[1].keys, (std::vector<std::int32_t>{25, 5, 15, 5}));
  EXPECT_EQ(radix.passes[1].occurrence,
            (std::vector<std::uint32_t>{0, 2, 0, 1}));
}
