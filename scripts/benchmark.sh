#!/usr/bin/env bash
# Runs the sort benchmark in a Release build and renders docs/benchmark.md and
# docs/benchmark.png from the results. Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target sort_benchmark -j

common=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true --benchmark_out_format=json)
"$build/sort_benchmark" "${common[@]}" --benchmark_out=docs/benchmark.json "$@"
# The largest counting-sort cases again, to separate the allocator's page
# faults from the sort's own work.
largest=(--benchmark_filter='^countingSort/.*/10000000$')
GLIBC_TUNABLES=glibc.malloc.mmap_max=0 "$build/sort_benchmark" "${common[@]}" \
  "${largest[@]}" --benchmark_out=docs/benchmark-mmap-off.json "$@"
GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967296 \
  "$build/sort_benchmark" "${common[@]}" \
  "${largest[@]}" --benchmark_out=docs/benchmark-heap-kept.json "$@"

data=$(mktemp)
trap 'rm -f "$data"' EXIT
python3 scripts/render_benchmark.py docs/benchmark.json docs/benchmark-mmap-off.json \
  docs/benchmark-heap-kept.json docs/benchmark.md "$data"
gnuplot -e "datafile='$data'" scripts/benchmark.gp > docs/benchmark.png
echo "wrote docs/benchmark.md and docs/benchmark.png"
