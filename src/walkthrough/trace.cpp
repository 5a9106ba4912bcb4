/*
 * Runs one counting sort through the step functions on a count table and output block of its own,
 * copying each intermediate state into the returned Trace, since the next phase overwrites it.
 */
#include "walkthrough/trace.h"

#include <cstddef>

#include "sort/counting_sort_steps.h"

Trace traceCountingSort(const std::vector<std::int32_t>& keys,
                        std::uint32_t range) {
  namespace steps = counting_sort_steps;
  Trace trace;
  trace.keys = keys;
  trace.range = range;
  const auto n = static_cast<std::uint32_t>(keys.size());

  // The trace's own count table and output block, shaped as the sort's.
  std::vector<std::uint32_t> counts(range, 0);
  std::vector<std::int32_t> placed(std::size_t{n} + 1, 0);
  steps::countKeys(keys.data(), n, range, counts.data());
  trace.counts = counts;
  steps::accumulateCounts(counts.data(), range);
  trace.sums = counts;

  trace.origins.assign(n, 0);
  // The test comes before the decrement, so the unsigned index stops after 0 and no keys means no
  // pass.
  for (std::uint32_t j = n; j-- > 0;) {
    const std::uint32_t position =
        steps::placeKey(keys[j], counts.data(), placed.data());
    // Positions start at 1: a key placed at B[1] is noted in origins[0].
    trace.origins[position - 1] = j;
    trace.placements.push_back({j, keys[j], position, counts});
  }
  trace.placed.assign(placed.begin() + 1, placed.end());

  trace.sorted.assign(n, 0);
  steps::copyBack(placed.data(), n, trace.sorted.data());
  return trace;
}
