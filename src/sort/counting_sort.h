#ifndef COUNTING_SORT_SORT_COUNTING_SORT_H_
#define COUNTING_SORT_SORT_COUNTING_SORT_H_

#include <cstdint>

// Sorts a[0] .. a[n - 1] into ascending order, in place, by counting how often
// each key occurs; no two keys are ever compared. Stable: equal keys keep their
// relative order.
//
// The caller guarantees that `a` addresses n keys (it may be null when n is 0).
// Keys are meant to lie in 0 .. k - 1 with k >= 1. If any key lies outside that
// range, if k < 1, or if scratch memory cannot be obtained (or a block would
// exceed the largest object the target supports), the array is left exactly
// as it was, all scratch is released, and nothing is reported.
//
// Cost: O(n + k) time. Exactly two blocks from the free store per call, k
// counters and then n + 1 keys, both released before returning (counters
// first); the routine keeps nothing between calls and never throws.
void countingSort(std::int32_t* a, std::uint32_t n, std::int32_t k);

#endif  // COUNTING_SORT_SORT_COUNTING_SORT_H_
