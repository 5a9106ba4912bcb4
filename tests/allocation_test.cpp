// Watches the sort's use of the free store from outside, through replaced
// global allocation functions. Lives in a binary of its own so the
// replacement touches nothing else.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <new>
#include <string>
#include <vector>

#include "sort/counting_sort.h"

// The replacements below hand out malloc'd blocks and take them back with
// free; GCC cannot tell that this pairing is deliberate.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace {

struct Event {
  bool allocation;
  std::size_t size;  // bytes asked for; 0 for a release
  const void* block;
};

// Fixed storage: recording must not allocate.
struct Recorder {
  bool on = false;
  int failAllocation = 0;  // 1-based allocation to refuse; 0 refuses none
  int allocations = 0;
  std::size_t count = 0;
  Event events[16] = {};

  void add(const Event& e) {
    if (count < sizeof events / sizeof events[0]) events[count] = e;
    ++count;
  }
};

Recorder recorder;

void* allocate(std::size_t size) {
  if (!recorder.on) return std::malloc(size == 0 ? 1 : size);
  ++recorder.allocations;
  void* block = recorder.allocations == recorder.failAllocation
                    ? nullptr
                    : std::malloc(size == 0 ? 1 : size);
  recorder.add({true, size, block});
  return block;
}

void release(void* block) {
  if (block == nullptr) return;
  if (recorder.on) recorder.add({false, 0, block});
  std::free(block);
}

}  // namespace

void* operator new(std::size_t size) {
  if (void* block = allocate(size)) return block;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  return allocate(size);
}
void operator delete(void* block) noexcept { release(block); }
void operator delete[](void* block) noexcept { release(block); }
void operator delete(void* block, std::size_t) noexcept { release(block); }
void operator delete[](void* block, std::size_t) noexcept { release(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept {
  release(block);
}
void operator delete[](void* block, const std::nothrow_t&) noexcept {
  release(block);
}

namespace {

class SortAllocations : public ::testing::Test {
 protected:
  void SetUp() override { recorder = Recorder{}; }
  void TearDown() override { recorder.on = false; }

  // Sorts with every allocation and release recorded.
  void sortRecorded(std::int32_t* keys, std::uint32_t n, std::int32_t range,
                    int failAllocation = 0) {
    recorder.failAllocation = failAllocation;
    recorder.on = true;
    countingSort(keys, n, range);
    recorder.on = false;
  }

  std::vector<Event> events() const {
    return {recorder.events, recorder.events + recorder.count};
  }
};

constexpr std::size_t kKeyBytes = sizeof(std::int32_t);
constexpr std::size_t kCounterBytes = sizeof(std::uint32_t);

// The two blocks, counters then keys, both released, counters first.
void expectTwoBlocksReleasedInOrder(const std::vector<Event>& events,
                                    std::size_t counters, std::size_t keys) {
  ASSERT_EQ(events.size(), 4u);
  EXPECT_TRUE(events[0].allocation);
  EXPECT_EQ(events[0].size, counters * kCounterBytes);
  EXPECT_TRUE(events[1].allocation);
  EXPECT_EQ(events[1].size, keys * kKeyBytes);
  EXPECT_FALSE(events[2].allocation);
  EXPECT_EQ(events[2].block, events[0].block);
  EXPECT_FALSE(events[3].allocation);
  EXPECT_EQ(events[3].block, events[1].block);
}

TEST_F(SortAllocations, ObtainsCountersThenKeysAndReleasesCountersFirst) {
  struct Case {
    std::uint32_t n;
    std::int32_t range;
  };
  for (const Case c :
       {Case{0, 1}, Case{20, 20}, Case{1000, 7}, Case{5, 100000}}) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " k=" + std::to_string(c.range));
    std::vector<std::int32_t> keys(c.n);
    for (std::uint32_t i = 0; i < c.n; ++i) {
      keys[i] = static_cast<std::int32_t>((c.n - i) % std::uint32_t(c.range));
    }
    recorder = Recorder{};
    sortRecorded(keys.data(), c.n, c.range);
    expectTwoBlocksReleasedInOrder(events(), std::size_t(c.range), c.n + 1u);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
  }
}

TEST_F(SortAllocations, ReleasesBothBlocksWhenAKeyIsOutOfRange) {
  std::int32_t keys[] = {3, 1, 20, 2};
  sortRecorded(keys, 4, 20);
  expectTwoBlocksReleasedInOrder(events(), 20, 5);
  EXPECT_EQ(keys[0], 3);
  EXPECT_EQ(keys[2], 20);
}

TEST_F(SortAllocations, ObtainsNothingForARangeBelowOne) {
  std::int32_t keys[] = {0, 0};
  sortRecorded(keys, 2, 0);
  EXPECT_TRUE(events().empty());
}

TEST_F(SortAllocations, LeavesKeysUntouchedWhenCountersCannotBeObtained) {
  std::int32_t keys[] = {3, 1, 2};
  sortRecorded(keys, 3, 20, /*failAllocation=*/1);
  const auto seen = events();
  ASSERT_EQ(seen.size(), 1u);  // the refused request, and nothing after it
  EXPECT_EQ(seen[0].block, nullptr);
  EXPECT_EQ(keys[0], 3);
  EXPECT_EQ(keys[1], 1);
  EXPECT_EQ(keys[2], 2);
}

TEST_F(SortAllocations, ReleasesCountersWhenKeysCannotBeObtained) {
  std::int32_t keys[] = {3, 1, 2};
  sortRecorded(keys, 3, 20, /*failAllocation=*/2);
  const auto seen = events();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[1].block, nullptr);
  EXPECT_FALSE(seen[2].allocation);
  EXPECT_EQ(seen[2].block, seen[0].block);
  EXPECT_EQ(keys[0], 3);
  EXPECT_EQ(keys[1], 1);
  EXPECT_EQ(keys[2], 2);
}

// Neither block may wrap its size or exceed the largest object the target
// supports (PTRDIFF_MAX bytes; only a 32-bit target can reach that, from
// 2^29 keys or counters on). Where a block fits it is asked for with its exact
// size and refused, so the routine returns before it reads a single key of
// the (tiny) array. Where it does not fit nothing at all is obtained.
TEST_F(SortAllocations, SizesBlocksWithoutWrapAroundForLargeCounts) {
  constexpr std::size_t kLargestBlock =
      static_cast<std::size_t>(std::numeric_limits<std::ptrdiff_t>::max() / 4);
  constexpr std::uint32_t kBoundary = 1u << 29;  // the limit on 32-bit targets
  struct Case {
    std::uint32_t n;
    std::int32_t range;
    int failAllocation;  // the request to refuse: 1 counters, 2 keys
  };
  for (const Case c : {Case{kBoundary - 2, 20, 2}, Case{kBoundary - 1, 20, 2},
                       Case{(1u << 30) - 1, 20, 2},
                       Case{std::numeric_limits<std::uint32_t>::max(), 20, 2},
                       Case{2, static_cast<std::int32_t>(kBoundary - 1), 1},
                       Case{2, static_cast<std::int32_t>(kBoundary), 1},
                       Case{2, std::numeric_limits<std::int32_t>::max(), 1}}) {
    SCOPED_TRACE("n=" + std::to_string(c.n) + " k=" + std::to_string(c.range));
    recorder = Recorder{};
    std::int32_t keys[] = {1, 0};
    sortRecorded(keys, c.n, c.range, c.failAllocation);
    const auto seen = events();
    // In 64 bits: n + 1 wraps to zero in a 32-bit size_t.
    const auto counters = static_cast<std::uint64_t>(c.range);
    const std::uint64_t placed = std::uint64_t{c.n} + 1;
    if (counters > kLargestBlock || placed > kLargestBlock) {
      EXPECT_TRUE(seen.empty())
          << seen.size() << " events, the first of "
          << (seen.empty() ? 0 : seen[0].size) << " bytes";
    } else if (c.failAllocation == 1) {
      ASSERT_EQ(seen.size(), 1u);
      EXPECT_EQ(seen[0].size, counters * kCounterBytes);
    } else {
      ASSERT_EQ(seen.size(), 3u);
      EXPECT_EQ(seen[0].size, counters * kCounterBytes);
      EXPECT_EQ(seen[1].size, placed * kKeyBytes);
    }
    EXPECT_EQ(keys[0], 1);
    EXPECT_EQ(keys[1], 0);
  }
}

}  // namespace
