#ifndef COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_
#define COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_

#include <cstddef>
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
  // The counter the step changes: the key's (its digit's, in a radix pass)
  // for a count or a placement, C[at] for a sum or a start position; 0 for
  // clearing and copying.
  std::uint32_t counter;
  std::vector<std::uint32_t> counts;  // the count table C after the step
};

// The one cell of A or C that a step changes, and what it holds afterwards:
// C[counter] after a count, a sum or a placement, A[at] (the key)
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
  std::vector<std::int32_t> keys;  // A before the sort, n keys
  // Which of equal keys each key is (occurrences()), as the run's first
  // keys named them: a radix pass may have moved equal keys.
  std::vector<std::uint32_t> occurrence;
  std::uint32_t range = 0;  // K: counters C[0 .. K - 1]
  // A radix pass counts each key by one decimal digit, the one of `weight`
  // (1, 10 or 100): key / weight % 10, with K = 10. 0: by the key itself,
  // which lies in 0 .. K - 1.
  std::uint32_t weight = 0;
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

// The counter that `key` counts in: its digit in a radix pass, else itself.
inline std::uint32_t counterOf(const Trace& trace, std::int32_t key) {
  const auto value = static_cast<std::uint32_t>(key);
  return trace.weight == 0 ? value : value / trace.weight % trace.range;
}

// The most passes a radix run makes, and so the largest key range it sorts:
// keys of up to three decimal digits.
constexpr std::uint32_t kMaxRadixDigits = 3;
constexpr std::int32_t kMaxRadixRange = 1000;

// Where a radix run lost the order that a pass had made: pass `pass`
// (from 0) put `first` before `second`, which share that pass's digit, while
// the pass before had put them the other way round, as their lower digits
// ask: first > second, and they stay so to the end.
struct LostOrder {
  std::size_t pass;
  std::int32_t first, second;
};

// Every pass of a least significant digit first radix sort, as data.
struct RadixTrace {
  std::vector<std::int32_t> keys;     // A before the first pass, n keys
  std::uint32_t range = 0;            // keys lie in 0 .. range - 1
  std::optional<std::uint32_t> seed;  // set when the keys were drawn
  Placement placement = Placement::backward;
  // Pass p counts by the digit of weight 10^p, over the keys as pass p - 1
  // left them (its `sorted`): one pass for each digit of range - 1.
  std::vector<Trace> passes;
  // Set when the last pass leaves the keys out of order: at the first
  // adjacent pair that is, where that pair's order was lost.
  std::optional<LostOrder> lost;
};

// The passes a radix run over keys in 0 .. range - 1 makes: the decimal
// digits of range - 1, one at least.
std::uint32_t radixPasses(std::uint32_t range);

// Sorts a copy of `keys` by radix, least significant digit first, each pass
// a counting sort by one digit traced as traceCountingSort traces one, with
// the same step functions, each key counted and placed by its digit.
// Requires 1 <= range <= kMaxRadixRange and every key in 0 .. range - 1.
// With forwardEnd each pass reverses keys of an equal digit, so the run may
// end out of order: `lost` says where.
RadixTrace traceRadixSort(const std::vector<std::int32_t>& keys,
                          std::uint32_t range,
                          Placement placement = Placement::backward);

// Whether `placement` walks A from the first key to the last.
inline bool walksForward(Placement placement) {
  return placement != Placement::backward;
}

}  // namespace walkthrough

#endif  // COUNTING_SORT_WALKTHROUGH_TRACE_TRACE_H_
