#include "walkthrough/trace/trace.h"

#include <cassert>
#include <cstddef>
#include <map>

#include "sort/counting_sort_steps.h"

namespace walkthrough {

Trace traceCountingSort(const std::vector<std::int32_t>& keys,
                        std::uint32_t range, Placement placement) {
  namespace steps = counting_sort_steps;
  Trace trace;
  trace.keys = keys;
  trace.range = range;
  trace.placement = placement;
  const auto n = static_cast<std::uint32_t>(keys.size());

  // The trace's own count table and output block, shaped as the sort's. The
  // table starts as a fresh block may, holding anything: the sort clears it.
  std::vector<std::uint32_t> counts(range, 0xdeadbeef);
  std::vector<std::int32_t> placed(std::size_t{n} + 1, 0);
  const auto record = [&](Phase phase, std::uint32_t at, std::int32_t key,
                          std::uint32_t position) {
    trace.steps.push_back({phase, at, key, position, counts});
  };

  steps::clearCounts(counts.data(), range);
  record(Phase::clear, 0, 0, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    // Every key lies in 0..range - 1, as the trace requires.
    [[maybe_unused]] const bool counted =
        steps::countKeys(&keys[i], 1, range, counts.data());
    assert(counted);
    record(Phase::count, i, keys[i], 0);
  }
  trace.counts = counts;
  // accumulateCounts on the two counters C[v - 1] and C[v] adds the one to
  // the other, as the sort's own pass does for each v in turn.
  for (std::uint32_t v = 1; v < range; ++v) {
    steps::accumulateCounts(&counts[v - 1], 2);
    record(Phase::sum, v, 0, 0);
  }
  trace.sums = counts;
  const bool fromStarts = placement == Placement::forwardStart;
  if (fromStarts) {
    for (std::uint32_t v = range; v-- > 0;) {
      steps::startPosition(counts.data(), v);
      record(Phase::starts, v, 0, 0);
    }
    trace.starts = counts;
  }

  trace.origins.assign(n, 0);
  for (std::uint32_t step = 0; step < n; ++step) {
    const std::uint32_t j = walksForward(placement) ? step : n - 1 - step;
    const std::uint32_t position =
        fromStarts
            ? steps::placeKeyAtStart(keys[j], counts.data(), placed.data())
            : steps::placeKey(keys[j], counts.data(), placed.data());
    trace.origins[position - 1] = j;
    record(Phase::place, j, keys[j], position);
  }
  trace.placed.assign(placed.begin() + 1, placed.end());

  // copyBack from position i + 1 of B, for one key, into A[i].
  trace.sorted.assign(n, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    steps::copyBack(&placed[i], 1, &trace.sorted[i]);
    record(Phase::copy, i, trace.sorted[i], i + 1);
  }
  return trace;
}

std::vector<std::uint32_t> occurrences(const std::vector<std::int32_t>& keys) {
  std::map<std::int32_t, std::uint32_t> total, seen;
  for (const auto key : keys) ++total[key];
  std::vector<std::uint32_t> result;
  for (const auto key : keys) {
    result.push_back(total[key] > 1 ? ++seen[key] : 0);
  }
  return result;
}

ChangedCell changedCell(const TraceStep& step) {
  switch (step.phase) {
    case Phase::clear:
      return {'C', std::nullopt, 0};
    case Phase::sum:
    case Phase::starts:
      return {'C', step.at, step.counts[step.at]};
    case Phase::copy:
      return {'A', step.at, step.key};
    default:  // a count or a placement: the key's counter
      const auto counter = static_cast<std::uint32_t>(step.key);
      return {'C', counter, step.counts[counter]};
  }
}

}  // namespace walkthrough
