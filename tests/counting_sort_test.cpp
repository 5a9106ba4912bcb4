/*
 * Checks countingSort in three ways: against std::sort on random keys, against written-out results
 * for edge cases, and against the unchanged input where a key or the range is invalid. Most tests
 * go through sortKeys, which passes a vector's data and size on; the empty-array test calls
 * countingSort directly to control the pointer. The generators have fixed seeds, so a failure can
 * be repeated.
 */
#include "sort/counting_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Keys = std::vector<std::int32_t>;

// A range of K admits the keys 0 to K - 1.
void sortKeys(Keys& keys, std::int32_t range) {
  countingSort(keys.data(), static_cast<std::uint32_t>(keys.size()), range);
}

// The distribution includes both its ends, hence range - 1: a range of 20 draws 0..19, a range of
// 1 only zeros. The range must be at least 1.
Keys randomKeys(std::size_t n, std::int32_t range, std::mt19937& gen) {
  std::uniform_int_distribution<std::int32_t> draw(0, range - 1);
  Keys keys(n);
  for (auto& key : keys) key = draw(gen);
  return keys;
}

TEST(CountingSort, MatchesStdSortOnRandomKeys) {
  std::mt19937 gen(20261214);
  // The sizes include 19, 20 and 21, around the range of 20, and 65537, one more than the range of
  // 65536.
  for (const std::size_t n : {0u, 1u, 2u, 19u, 20u, 21u, 1000u, 65537u}) {
    for (const std::int32_t range : {1, 2, 20, 256, 65536, 1 << 24}) {
      SCOPED_TRACE("n=" + std::to_string(n) + " k=" + std::to_string(range));
      Keys keys = randomKeys(n, range, gen);
      Keys expected = keys;
      std::sort(expected.begin(), expected.end());
      sortKeys(keys, range);
      EXPECT_EQ(keys, expected);
    }
  }
}

TEST(CountingSort, MatchesStdSortOnAMillionKeys) {
  std::mt19937 gen(7);
  // A million keys give about 50,000 per value in a range of 20, but only about 15 in 65536.
  for (const std::int32_t range : {20, 65536}) {
    SCOPED_TRACE("k=" + std::to_string(range));
    Keys keys = randomKeys(1000000, range, gen);
    Keys expected = keys;
    std::sort(expected.begin(), expected.end());
    sortKeys(keys, range);
    EXPECT_EQ(keys, expected);
  }
}

TEST(CountingSort, LeavesAnEmptyArrayAlone) {
  countingSort(nullptr, 0, 20);  // must not touch the null pointer
  std::int32_t sentinel = 42;
  // 42 is also outside the range of 20, but with a count of zero it is not part of the input.
  countingSort(&sentinel, 0, 20);
  EXPECT_EQ(sentinel, 42);
}

// Shared by two tests; the out-of-range one leaves `expected` empty and compares with `input`.
struct EdgeCase {
  const char* name;
  std::int32_t range;
  Keys input;
  Keys expected;
};

TEST(CountingSort, SortsNamedEdgeCases) {
  const EdgeCase cases[] = {
      {"single key", 20, {7}, {7}},
      {"range of one", 1, {0, 0, 0, 0}, {0, 0, 0, 0}},
      {"all equal", 20, {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}},
      {"already ascending", 20, {0, 1, 2, 3, 19}, {0, 1, 2, 3, 19}},
      {"descending", 20, {19, 15, 10, 5, 0}, {0, 5, 10, 15, 19}},
      {"extremes with gaps", 20, {19, 0, 19, 0, 7}, {0, 0, 7, 19, 19}},
      {"keys far below a wide range", 1000000, {3, 1, 2}, {1, 2, 3}},
      {"largest key of a wide range",
       1 << 24,
       {(1 << 24) - 1, 0, 9},
       {0, 9, (1 << 24) - 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Keys keys = c.input;
    sortKeys(keys, c.range);
    EXPECT_EQ(keys, c.expected);
  }
}

// Input that breaks the caller's side of the contract must leave the array
// exactly as it was, wherever the offending key sits.
TEST(CountingSort, LeavesOutOfRangeInputUntouched) {
  // The extreme values would expose a check that overflows or converts signs wrongly.
  constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
  constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
  const EdgeCase cases[] = {
      {"key equal to the range, last", 20, {3, 1, 2, 20}, {}},
      {"key equal to the range, first", 20, {20, 3, 1, 2}, {}},
      {"negative key", 20, {3, -1, 2}, {}},
      {"most negative key", 20, {3, kMin, 2}, {}},
      {"largest key", 20, {3, kMax, 2}, {}},
      {"range of zero", 0, {0, 0}, {}},
      {"negative range", -5, {0, 1}, {}},
      {"most negative range", kMin, {0, 1}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Keys keys = c.input;
    sortKeys(keys, c.range);
    // For {3, 1, 2, 20} the first three keys are valid, so a sort that wrote before checking the
    // last would show here.
    EXPECT_EQ(keys, c.input);
  }
}

}  // namespace
