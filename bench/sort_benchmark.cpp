// Counting sort against the sorts a user would otherwise pick, on identical
// seeded input. Every measured iteration first refreshes the working array
// with the next array of a large pool of inputs, by memcpy; the "memcpy"
// contender measures exactly that refresh, so its time can be subtracted from
// the others.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <boost/sort/spreadsort/integer_sort.hpp>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "sort/counting_sort.h"

namespace {

using Keys = std::vector<std::int32_t>;

enum class Shape { kRandom, kEqual, kAscending, kDescending };

const char* shapeName(Shape shape) {
  switch (shape) {
    case Shape::kRandom:
      return "random";
    case Shape::kEqual:
      return "equal";
    case Shape::kAscending:
      return "ascending";
    case Shape::kDescending:
      return "descending";
  }
  return "?";
}

Keys makeKeys(std::size_t n, std::int32_t range, Shape shape,
              std::uint64_t seed) {
  std::mt19937_64 gen(seed);
  std::uniform_int_distribution<std::int32_t> draw(0, range - 1);
  Keys keys(n, range / 2);
  if (shape == Shape::kEqual) return keys;
  for (auto& key : keys) key = draw(gen);
  if (shape == Shape::kAscending) std::sort(keys.begin(), keys.end());
  if (shape == Shape::kDescending) std::sort(keys.rbegin(), keys.rend());
  return keys;
}

// At least kPoolKeys keys of input, as consecutive arrays of n keys each, so
// that no call meets an input the branch predictor has already learnt: at
// n = 20 that is 13,108 distinct arrays. One array at the largest sizes.
constexpr std::size_t kPoolKeys = std::size_t{1} << 18;

Keys makePool(std::size_t n, std::int32_t range, Shape shape) {
  const std::size_t arrays = (kPoolKeys + n - 1) / n;
  Keys pool;
  pool.reserve(arrays * n);
  for (std::size_t i = 0; i < arrays; ++i) {
    const Keys keys = makeKeys(n, range, shape, 1000 + i);
    pool.insert(pool.end(), keys.begin(), keys.end());
  }
  return pool;
}

long minorFaults() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

template <typename Sort>
void runSort(benchmark::State& state, std::int32_t range, Shape shape,
             Sort sort) {
  const auto n = static_cast<std::size_t>(state.range(0));
  const Keys pool = makePool(n, range, shape);
  Keys work(n);
  std::size_t next = 0;
  const long faultsBefore = minorFaults();
  for (auto _ : state) {
    std::memcpy(work.data(), pool.data() + next, n * sizeof(std::int32_t));
    next += n;
    if (next == pool.size()) next = 0;
    sort(work.data(), n, range);
    benchmark::DoNotOptimize(work.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetComplexityN(state.range(0));
  state.counters["faults"] =
      benchmark::Counter(static_cast<double>(minorFaults() - faultsBefore),
                         benchmark::Counter::kAvgIterations);
}

struct Contender {
  const char* name;
  void (*sort)(std::int32_t*, std::size_t, std::int32_t);
};

const Contender kContenders[] = {
    {"countingSort",
     [](std::int32_t* a, std::size_t n, std::int32_t range) {
       countingSort(a, static_cast<std::uint32_t>(n), range);
     }},
    {"std::sort",
     [](std::int32_t* a, std::size_t n, std::int32_t) { std::sort(a, a + n); }},
    {"std::stable_sort", [](std::int32_t* a, std::size_t n,
                            std::int32_t) { std::stable_sort(a, a + n); }},
    {"spreadsort",
     [](std::int32_t* a, std::size_t n, std::int32_t) {
       boost::sort::spreadsort::integer_sort(a, a + n);
     }},
    {"memcpy", [](std::int32_t*, std::size_t, std::int32_t) {}},
};

void registerAll() {
  for (const auto& contender : kContenders) {
    for (const std::int32_t range : {20, 65536}) {
      for (const Shape shape : {Shape::kRandom, Shape::kEqual,
                                Shape::kAscending, Shape::kDescending}) {
        const std::string name = std::string(contender.name) +
                                 "/k:" + std::to_string(range) + "/" +
                                 shapeName(shape);
        auto* bench = benchmark::RegisterBenchmark(
            name.c_str(), [=](benchmark::State& state) {
              runSort(state, range, shape, contender.sort);
            });
        for (const std::int64_t n :
             {20, 64, 256, 1000, 4096, 100000, 1000000, 10000000}) {
          bench->Arg(n);
        }
        if (contender.sort == kContenders[0].sort) {
          bench->Complexity(benchmark::oN);
        }
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  registerAll();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
