#include "walkthrough/trace/trace.h"

#include <algorithm>
#include <cassert>
#include <cstddef>
#include <map>
#include <utility>

#include "sort/counting_sort_steps.h"

namespace walkthrough {

namespace {

// One counting sort of `keys`, each counted and placed by counterOf(): the
// whole sort with weight 0, one radix pass otherwise.
Trace tracePass(const std::vector<std::int32_t>& keys,
                std::vector<std::uint32_t> occurrence, std::uint32_t range,
                Placement placement, std::uint32_t weight) {
  namespace steps = counting_sort_steps;
  Trace trace;
  trace.keys = keys;
  trace.occurrence = std::move(occurrence);
  trace.range = range;
  trace.weight = weight;
  trace.placement = placement;
  const auto n = static_cast<std::uint32_t>(keys.size());

  // The trace's own count table and output block, shaped as the sort's. The
  // table starts as a fresh block may, holding anything: the sort clears it.
  std::vector<std::uint32_t> counts(range, 0xdeadbeef);
  std::vector<std::int32_t> placed(std::size_t{n} + 1, 0);
  const auto record = [&](Phase phase, std::uint32_t at, std::int32_t key,
                          std::uint32_t position, std::uint32_t counter) {
    trace.steps.push_back({phase, at, key, position, counter, counts});
  };

  steps::clearCounts(counts.data(), range);
  record(Phase::clear, 0, 0, 0, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    // countKeys counts the key's counter, as the key itself: every counter
    // lies in 0..range - 1, as the trace requires.
    const std::uint32_t counter = counterOf(trace, keys[i]);
    const auto counted = static_cast<std::int32_t>(counter);
    [[maybe_unused]] const bool inRange =
        steps::countKeys(&counted, 1, range, counts.data());
    assert(inRange);
    record(Phase::count, i, keys[i], 0, counter);
  }
  trace.counts = counts;
  // accumulateCounts on the two counters C[v - 1] and C[v] adds the one to
  // the other, as the sort's own pass does for each v in turn.
  for (std::uint32_t v = 1; v < range; ++v) {
    steps::accumulateCounts(&counts[v - 1], 2);
    record(Phase::sum, v, 0, 0, v);
  }
  trace.sums = counts;
  const bool fromStarts = placement == Placement::forwardStart;
  if (fromStarts) {
    for (std::uint32_t v = range; v-- > 0;) {
      steps::startPosition(counts.data(), v);
      record(Phase::starts, v, 0, 0, v);
    }
    trace.starts = counts;
  }

  trace.origins.assign(n, 0);
  for (std::uint32_t step = 0; step < n; ++step) {
    const std::uint32_t j = walksForward(placement) ? step : n - 1 - step;
    const std::uint32_t counter = counterOf(trace, keys[j]);
    const auto named = static_cast<std::int32_t>(counter);
    const std::uint32_t position =
        fromStarts
            ? steps::placeKeyAtStart(keys[j], named, counts.data(),
                                     placed.data())
            : steps::placeKey(keys[j], named, counts.data(), placed.data());
    trace.origins[position - 1] = j;
    record(Phase::place, j, keys[j], position, counter);
  }
  trace.placed.assign(placed.begin() + 1, placed.end());

  // copyBack from position i + 1 of B, for one key, into A[i].
  trace.sorted.assign(n, 0);
  for (std::uint32_t i = 0; i < n; ++i) {
    steps::copyBack(&placed[i], 1, &trace.sorted[i]);
    record(Phase::copy, i, trace.sorted[i], i + 1, 0);
  }
  return trace;
}

// Where `passes` lost the order of the first adjacent pair that the last
// pass leaves out of order, if one does. Each key is followed by where it
// stood in the first pass's keys, so that equal keys are told apart.
std::optional<LostOrder> lostOrder(const std::vector<Trace>& passes) {
  const std::size_t n = passes.front().keys.size();
  // placedFrom[p][i]: the first pass's index of the key that pass p left
  // at i.
  std::vector<std::vector<std::size_t>> placedFrom;
  std::vector<std::size_t> before(n);
  for (std::size_t i = 0; i < n; ++i) before[i] = i;
  for (const Trace& pass : passes) {
    std::vector<std::size_t> after(n);
    for (std::size_t i = 0; i < n; ++i) after[i] = before[pass.origins[i]];
    placedFrom.push_back(after);
    before = std::move(after);
  }
  const std::vector<std::int32_t>& last = passes.back().sorted;
  std::size_t at = 0;
  while (at + 1 < n && last[at] <= last[at + 1]) ++at;
  if (at + 1 >= n) return std::nullopt;
  const std::size_t x = before[at], y = before[at + 1];
  const std::int32_t first = last[at], second = last[at + 1];
  // Whether pass p left x and y out of the order of their lower p + 1
  // digits; the pair ends so, and the pass that lost it is the first of the
  // passes that do, counting back from the last.
  const auto wrongAfter = [&](std::size_t p) {
    std::uint32_t modulus = 1;
    for (std::size_t d = 0; d <= p; ++d) modulus *= 10;
    const auto low = [modulus](std::int32_t key) {
      return static_cast<std::uint32_t>(key) % modulus;
    };
    if (low(first) == low(second)) return false;
    const auto& order = placedFrom[p];
    const std::size_t xAt = static_cast<std::size_t>(
        std::find(order.begin(), order.end(), x) - order.begin());
    const std::size_t yAt = static_cast<std::size_t>(
        std::find(order.begin(), order.end(), y) - order.begin());
    return (xAt < yAt) != (low(first) < low(second));
  };
  std::size_t pass = passes.size() - 1;
  while (pass > 0 && wrongAfter(pass - 1)) --pass;
  return LostOrder{pass, first, second};
}

}  // namespace

Trace traceCountingSort(const std::vector<std::int32_t>& keys,
                        std::uint32_t range, Placement placement) {
  return tracePass(keys, occurrences(keys), range, placement, 0);
}

std::uint32_t radixPasses(std::uint32_t range) {
  std::uint32_t passes = 1;
  for (std::uint32_t largest = range - 1; largest >= 10; largest /= 10) {
    ++passes;
  }
  return passes;
}

RadixTrace traceRadixSort(const std::vector<std::int32_t>& keys,
                          std::uint32_t range, Placement placement) {
  RadixTrace radix;
  radix.keys = keys;
  radix.range = range;
  radix.placement = placement;
  std::vector<std::int32_t> now = keys;
  std::vector<std::uint32_t> occurrence = occurrences(keys);
  std::uint32_t weight = 1;
  for (std::uint32_t pass = 0; pass < radixPasses(range); ++pass) {
    radix.passes.push_back(tracePass(now, occurrence, 10, placement, weight));
    const Trace& done = radix.passes.back();
    // Each key keeps its name among equal keys wherever the pass put it.
    std::vector<std::uint32_t> moved(now.size());
    for (std::size_t p = 0; p < now.size(); ++p) {
      moved[p] = occurrence[done.origins[p]];
    }
    now = done.sorted;
    occurrence = std::move(moved);
    weight *= 10;
  }
  radix.lost = lostOrder(radix.passes);
  return radix;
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
    case Phase::copy:
      return {'A', step.at, step.key};
    default:  // a count, a sum, a start position or a placement
      return {'C', step.counter, step.counts[step.counter]};
  }
}

}  // namespace walkthrough
