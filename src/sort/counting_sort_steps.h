#ifndef COUNTING_SORT_SORT_COUNTING_SORT_STEPS_H_
#define COUNTING_SORT_SORT_COUNTING_SORT_STEPS_H_

// Internal: the steps of countingSort, one function each, so that a tool that
// shows the sort at work runs the very code the sort runs. Callers own every
// array; no step allocates, reports or throws.

#include <cstdint>

namespace counting_sort_steps {

// Sets counts[0 .. k - 1] to zero, ready for counting. O(k).
void clearCounts(std::uint32_t* counts, std::uint32_t k);

// Adds one to counts[a[i]] for every key a[0] .. a[n - 1]; counts[0 .. k - 1]
// must start at zero. Returns false, with the counts unspecified, as soon as a
// key lies outside 0 .. k - 1. O(n).
bool countKeys(const std::int32_t* a, std::uint32_t n, std::uint32_t k,
               std::uint32_t* counts);

// Turns counts[0 .. k - 1] into prefix sums: counts[v] becomes the number of
// keys less than or equal to v, the 1-based position of the last key of value
// v. O(k).
void accumulateCounts(std::uint32_t* counts, std::uint32_t k);

// Places one key at its position counts[counter] of `placed`, counts that
// position down for the next key of the same counter, and returns where the
// key went. Keys are placed from the last to the first, so equal keys keep
// their order and positions 1 .. n are used. The counter is the key itself,
// which must lie in 0 .. k - 1; a radix sort's pass counts a key by one of
// its digits instead, and names that counter, in 0 .. k - 1 too. A counter
// is a key's type, so that the sort's own placement indexes as it always
// has.
inline std::uint32_t placeKey(std::int32_t key, std::int32_t counter,
                              std::uint32_t* counts, std::int32_t* placed) {
  const std::uint32_t position = counts[counter]--;
  placed[position] = key;
  return position;
}
inline std::uint32_t placeKey(std::int32_t key, std::uint32_t* counts,
                              std::int32_t* placed) {
  return placeKey(key, key, counts, placed);
}

// The stable forward placement, which countingSort never runs: a tool that
// sets it beside the sort's own walk uses these. startPosition turns the
// prefix sum counts[v] into the position of the first key of value v, the
// keys less than v plus one: counts[v - 1] + 1, and 1 for v = 0. Called for
// v = k - 1 down to 0, each reads counts[v - 1] while that still holds its
// sum. placeKeyAtStart places one key there and counts the position up for
// the next key of the same value, so that keys placed from the first to the
// last keep their order. The counter is named as for placeKey.
inline void startPosition(std::uint32_t* counts, std::uint32_t v) {
  counts[v] = v == 0 ? 1 : counts[v - 1] + 1;
}
inline std::uint32_t placeKeyAtStart(std::int32_t key, std::int32_t counter,
                                     std::uint32_t* counts,
                                     std::int32_t* placed) {
  const std::uint32_t position = counts[counter]++;
  placed[position] = key;
  return position;
}

// Copies placed[1 .. n] back into a[0 .. n - 1]. O(n).
void copyBack(const std::int32_t* placed, std::uint32_t n, std::int32_t* a);

}  // namespace counting_sort_steps

#endif  // COUNTING_SORT_SORT_COUNTING_SORT_STEPS_H_
