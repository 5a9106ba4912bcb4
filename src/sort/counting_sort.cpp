#include "sort/counting_sort.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

#include "sort/counting_sort_steps.h"

// Loop unrolling for GCC and Clang; other compilers choose for themselves.
#if defined(__GNUC__)
#define CSORT_UNROLL_4 _Pragma("GCC unroll 4")
#else
#define CSORT_UNROLL_4
#endif

namespace counting_sort_steps {

void clearCounts(std::uint32_t* counts, std::uint32_t k) {
  std::memset(counts, 0, std::size_t{k} * sizeof(std::uint32_t));
}

bool countKeys(const std::int32_t* a, std::uint32_t n, std::uint32_t k,
               std::uint32_t* counts) {
  // This loop and the placement loop are unrolled: about a tenth faster for a
  // thousand keys, where loop overhead is a visible share of the work.
  CSORT_UNROLL_4
  for (std::uint32_t i = 0; i < n; ++i) {
    // A negative key becomes a large unsigned value and fails the same test.
    const auto key = static_cast<std::uint32_t>(a[i]);
    if (key >= k) return false;
    ++counts[key];
  }
  return true;
}

void accumulateCounts(std::uint32_t* counts, std::uint32_t k) {
  for (std::uint32_t v = 1; v < k; ++v) counts[v] += counts[v - 1];
}

void copyBack(const std::int32_t* placed, std::uint32_t n, std::int32_t* a) {
  if (n > 0) std::memcpy(a, placed + 1, std::size_t{n} * sizeof(std::int32_t));
}

}  // namespace counting_sort_steps

namespace {

// The two scratch blocks of one call. Counters are obtained first and, by the
// destructor, released first, on every path out of the routine.
struct Scratch {
  std::unique_ptr<std::uint32_t[]> counts;
  std::unique_ptr<std::int32_t[]> placed;

  Scratch() = default;
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { counts.reset(); }
};

}  // namespace

void countingSort(std::int32_t* a, std::uint32_t n, std::int32_t k) {
  namespace steps = counting_sort_steps;
  if (k < 1) return;
  const auto range = static_cast<std::uint32_t>(k);
  // Neither block may exceed the largest object the target supports
  // (PTRDIFF_MAX bytes): a larger array new is refused with an exception, even
  // in its nothrow form. Only a 32-bit target can fall short, from k or
  // n + 1 = 2^29 on.
  constexpr std::size_t kMaxBlock = static_cast<std::size_t>(
      std::numeric_limits<std::ptrdiff_t>::max() / sizeof(std::int32_t));
  if (std::size_t{range} > kMaxBlock || std::size_t{n} >= kMaxBlock) return;
  const std::size_t placedSize = std::size_t{n} + 1;

  Scratch scratch;
  // Plain new followed by an explicit fill, so that each block is exactly one
  // call to the allocation function and the zeroing is not folded into it.
  scratch.counts.reset(new (std::nothrow) std::uint32_t[range]);
  if (!scratch.counts) return;
  scratch.placed.reset(new (std::nothrow) std::int32_t[placedSize]);
  if (!scratch.placed) return;

  std::uint32_t* const counts = scratch.counts.get();
  std::int32_t* const placed = scratch.placed.get();
  steps::clearCounts(counts, range);
  if (!steps::countKeys(a, n, range, counts)) return;
  steps::accumulateCounts(counts, range);
  CSORT_UNROLL_4
  for (std::uint32_t j = n; j-- > 0;) steps::placeKey(a[j], counts, placed);
  steps::copyBack(placed, n, a);
}
