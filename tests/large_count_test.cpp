// More keys than a signed 32-bit counter can count. Needs about 17 GiB.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "sort/counting_sort.h"

namespace {

TEST(CountingSortLargeCount, SortsMoreThanTwoToTheThirtyOneKeys) {
  constexpr std::uint32_t kCount = (std::uint32_t{1} << 31) + (1 << 21) + 5;
  constexpr std::int32_t kRange = 3;
  std::vector<std::int32_t> keys(kCount);
  // Mostly 1s, with a 2 and a 0 in every 4096 keys: more than 2^31 keys share
  // one value, so that count, the positions and the prefix sums all pass 2^31.
  std::uint64_t expected[kRange] = {};
  for (std::uint32_t i = 0; i < kCount; ++i) {
    const std::uint32_t slot = i % 4096;
    keys[i] = slot == 0 ? 2 : slot == 1 ? 0 : 1;
    ++expected[keys[i]];
  }
  ASSERT_GT(expected[1], std::uint64_t{1} << 31);

  countingSort(keys.data(), kCount, kRange);

  std::uint64_t seen[kRange] = {};
  for (std::uint32_t i = 0; i < kCount; ++i) {
    ASSERT_TRUE(keys[i] >= 0 && keys[i] < kRange) << "at " << i;
    ASSERT_TRUE(i == 0 || keys[i - 1] <= keys[i]) << "out of order at " << i;
    ++seen[keys[i]];
  }
  for (int v = 0; v < kRange; ++v) EXPECT_EQ(seen[v], expected[v]) << v;
}

}  // namespace
