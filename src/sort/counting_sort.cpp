#include "sort/counting_sort.h"

#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <new>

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

// Counts the occurrences of each key into counts[0 .. k - 1], which must start
// at zero. Returns false, with the counts unspecified, as soon as a key lies
// outside 0 .. k - 1.
bool countKeys(const std::int32_t* a, std::uint32_t n, std::uint32_t k,
               std::uint32_t* counts) {
  // This loop and the placement loop are unrolled: about a tenth faster for a
  // thousand keys, where loop overhead is a visible share of the work.
#pragma GCC unroll 4
  for (std::uint32_t i = 0; i < n; ++i) {
    // A negative key becomes a large unsigned value and fails the same test.
    const auto key = static_cast<std::uint32_t>(a[i]);
    if (key >= k) return false;
    ++counts[key];
  }
  return true;
}

}  // namespace

void countingSort(std::int32_t* a, std::uint32_t n, std::int32_t k) {
  if (k < 1) return;
  const auto range = static_cast<std::uint32_t>(k);
  // n + 1 keys must be addressable; only a 32-bit target can fall short.
  constexpr std::size_t kMaxKeys =
      std::numeric_limits<std::size_t>::max() / sizeof(std::int32_t);
  if (std::size_t{n} >= kMaxKeys) return;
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
  std::memset(counts, 0, std::size_t{range} * sizeof(std::uint32_t));
  if (!countKeys(a, n, range, counts)) return;

  // counts[v] becomes the number of keys less than or equal to v, which is
  // the 1-based position of the last key of value v.
  for (std::uint32_t v = 1; v < range; ++v) counts[v] += counts[v - 1];

#pragma GCC unroll 4
  for (std::uint32_t j = n; j-- > 0;) {
    // Walking backwards, each value's position counts down, so equal keys
    // keep their order. Positions used are 1 .. n; placed[0] is never touched.
    const std::int32_t key = a[j];
    placed[counts[key]--] = key;
  }

  if (n > 0) std::memcpy(a, placed + 1, std::size_t{n} * sizeof(std::int32_t));
}
