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
