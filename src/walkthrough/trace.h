#ifndef COUNTING_SORT_WALKTHROUGH_TRACE_H_
#define COUNTING_SORT_WALKTHROUGH_TRACE_H_

#include <cstdint>
#include <optional>
#include <vector>

// One placement of counting sort's third phase: key A[j] went to B[position],
// after which the count table read `counts`.
struct TracePlacement {
  std::uint32_t j;
  std::int32_t key;
  std::uint32_t position;
  std::vector<std::uint32_t> counts;
};

// Every stage of one counting sort, as data: what a renderer shows.
struct Trace {
  std::vector<std::int32_t> keys;          // A before the sort, n keys
  std::uint32_t range = 0;                 // K: keys lie in 0 .. K - 1
  std::optional<std::uint32_t> seed;       // set when the keys were drawn
  std::vector<std::uint32_t> counts;       // C after counting, K counters
  std::vector<std::uint32_t> sums;         // C after the prefix sums
  std::vector<TracePlacement> placements;  // j = n - 1 down to 0
  std::vector<std::int32_t> placed;        // B[1 .. n], at indices 0 .. n - 1
  std::vector<std::uint32_t> origins;      // the j in A that B[p] came from
  std::vector<std::int32_t> sorted;        // A after copying B back
};

// Sorts a copy of `keys` with counting sort's own step functions and records
// every stage. Requires 1 <= range and every key in 0 .. range - 1. Time and
// memory O(n * K), for the count table kept after every placement.
Trace traceCountingSort(const std::vector<std::int32_t>& keys,
                        std::uint32_t range);

#endif  // COUNTING_SORT_WALKTHROUGH_TRACE_H_
