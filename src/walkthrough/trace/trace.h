#ifndef COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_
#define COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_

#include <cstdint>
#include <optional>
#include <vector>

namespace walkthrough {

// What one step of counting sort does, as the walkthrough shows it.
enum class Phase {
  clear,   // every counter of C is set to zero
  count,   // A[at] adds one to its counter
  sum,     // C[at] adds C[at - 1]
  starts,  // C[at] becomes C[at - 1] + 1, the start of value at (C[0]: 1)
  place,   // A[at] goes to B[position], and its counter counts down
  copy,    // B[position] goes back to A[at]
};

// Which way placement walks A, and which position of B each counter gives.
enum class Placement {
  backward,      // from the last key to the first, end positions counted
                 // down: the sort's own, stable
  forwardEnd,    // from the first to the last, the same end positions:
                 // equal keys land reversed
  forwardStart,  // from the first to the last, start positions counted up:
                 // stable too
};

// One step: one call of one of the sort's step functions on one element.
struct TraceStep {
  Phase phase;
  std::uint32_t at;  // the index in A, or the value v summed
  std::int32_t key;  // the key counted, placed or copied; 0 for a sum or clear
  std::uint32_t position;  // the position in B placed or copied; 0 otherwise
  std::vector<std::uint32_t> counts;  // the count table C after the step
};

// The one cell of A or C that a step changes, and what it holds afterwards:
// C[key] after a count or a placement, C[at] after a sum, A[at] (the key)
// after a copy; clearing changes every counter of C (no index) to 0. A
// placement also fills B[position].
struct ChangedCell {
  char array;                          // 'A' or 'C'
  std::optional<std::uint32_t> index;  // none: every cell
  std::int64_t value;
};
ChangedCell changedCell(const TraceStep& step);

// Every stage of one counting sort, as data: what a renderer shows.
struct Trace {
  std::vector<std::int32_t> keys;     // A before the sort, n keys
  std::uint32_t range = 0;            // K: keys lie in 0 .. K - 1
  std::optional<std::uint32_t> seed;  // set when the keys were drawn
  Placement placement = Placement::backward;
  // One clearing, n counts, K - 1 sums, for forwardStart K start positions
  // (v = K - 1 down to 0), n placements (j = n - 1 down to 0, or up from 0
  // forward), n copies.
  std::vector<TraceStep> steps;
  std::vector<std::uint32_t> counts;   // C after counting, K counters
  std::vector<std::uint32_t> sums;     // C after the prefix sums
  std::vector<std::uint32_t> starts;   // C after the start positions, if any
  std::vector<std::int32_t> placed;    // B[1 .. n], at indices 0 .. n - 1
  std::vector<std::uint32_t> origins;  // the j in A that B[p] came from
  std::vector<std::int32_t> sorted;    // A after copying B back
};

// For each key, which of the keys of its value it is (1, 2, ...), or 0 when
// no other key has its value: how equal keys are told apart. O(n log n).
std::vector<std::uint32_t> occurrences(const std::vector<std::int32_t>& keys);

// Sorts a copy of `keys` with counting sort's own step functions, each called
// on one element at a time, and records every step. Requires 1 <= range and
// every key in 0 .. range - 1. Time and memory O((n + K) * K), for the count
// table kept after every step. forwardEnd walks the keys from the first to
// the last with the sort's own placeKey, which the sort never does: equal
// keys land reversed. forwardStart first turns the sums into start positions
// and places forwards with placeKeyAtStart: stable again.
Trace traceCountingSort(const std::vector<std::int32_t>& keys,
                        std::uint32_t range,
                        Placement placement = Placement::backward);

// Whether `placement` walks A from the first key to the last.
inline bool walksForward(Placement placement) {
  return placement != Placement::backward;
}

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_
