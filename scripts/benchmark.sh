#!/usr/bin/env bash
# Runs the sort benchmark in a Release build, keeps its results compactly in
# docs/benchmark-results.tsv and renders docs/benchmark.md and
# docs/benchmark.png from them. Extra arguments go to the benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build-bench
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$build" --target sort_benchmark -j

common=(--benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
        --benchmark_report_aggregates_only=true --benchmark_min_time=0.2
        --benchmark_out_format=json)
"$build/sort_benchmark" "${common[@]}" --benchmark_out="$build/default.json" "$@"
# The largest size again with the heap kept: glibc's malloc neither maps
# their blocks afresh nor hands them back, so no call takes page faults.
GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967296 \
  "$build/sort_benchmark" "${common[@]}" --benchmark_filter='/10000000$' \
  --benchmark_out="$build/heap-kept.json" "$@"

python3 scripts/render_benchmark.py compact "$build/default.json" "$build/heap-kept.json" \
  > docs/benchmark-results.tsv
data=$(mktemp)
trap 'rm -f "$data"' EXIT
python3 scripts/render_benchmark.py render docs/benchmark-results.tsv docs/benchmark.md "$data"
gnuplot -e "datafile='$data'" scripts/benchmark.gp > docs/benchmark.png
echo "wrote docs/benchmark-results.tsv, docs/benchmark.md and docs/benchmark.png"
