#!/usr/bin/env python3
"""Renders the benchmark's JSON as docs/benchmark.md and a gnuplot data file.

Usage: render_benchmark.py RESULTS.json MMAP_OFF.json HEAP_KEPT.json OUT.md OUT.dat

MMAP_OFF.json and HEAP_KEPT.json hold the largest counting-sort cases run again
with glibc's malloc told not to map large blocks, and then also not to trim
its heap.

Times are medians over the repetitions. Every measured iteration includes the
memcpy that refreshes the input; the "memcpy" contender measures exactly that,
so the tables show each sort's time with the refresh subtracted.
"""
import json
import re
import sys

CONTENDERS = ["countingSort", "std::sort", "std::stable_sort", "spreadsort"]
FLOOR = "memcpy"
NAME = re.compile(r"^(?P<who>[^/]+)/k:(?P<k>\d+)/(?P<shape>\w+)/(?P<n>\d+)_median$")

TARGETS = [  # (n, k, rival, bound), checked on random keys
    (20, 20, "std::sort", 0.20),
    (1000, 20, "std::sort", 0.06),
    (1000, 20, "spreadsort", 0.2),
    (100000, 20, "std::sort", 0.06),
    (100000, 20, "spreadsort", 0.2),
    (100000, 65536, "std::sort", 0.05),
    (10000000, 20, "std::sort", 0.5),
]


def load(path):
    with open(path) as f:
        doc = json.load(f)
    runs = {}
    for b in doc["benchmarks"]:
        m = NAME.match(b["name"])
        if not m:
            continue
        key = (m["who"], int(m["k"]), m["shape"], int(m["n"]))
        runs[key] = {"ns": b["real_time"] * {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}[b["time_unit"]],
                     "faults": b.get("faults", 0.0)}
    return doc["context"], runs


def net_per_key(runs, who, k, shape, n):
    """ns per key with the refresh copy subtracted."""
    return (runs[(who, k, shape, n)]["ns"] - runs[(FLOOR, k, shape, n)]["ns"]) / n


def main():
    results, mmap_off, heap_kept, out_md, out_dat = sys.argv[1:6]
    context, runs = load(results)
    _, off_runs = load(mmap_off)
    _, kept_runs = load(heap_kept)
    sizes = sorted({key[3] for key in runs})
    ranges = sorted({key[1] for key in runs})
    shapes = ["random", "equal", "ascending", "descending"]

    md = ["# Benchmark: counting sort against the usual alternatives", ""]
    md.append(f"Run on {context['date'][:10]} on this project's build machine: "
              f"{context['num_cpus']} cores at {context['mhz_per_cpu']} MHz, "
              "Release build (g++ -O3). Produced by `scripts/benchmark.sh`; the raw "
              "results are in `benchmark.json`.")
    md += ["",
           "Each figure is the median of 3 repetitions, run interleaved in random order, "
           "in nanoseconds per key. Before every sort the input is refreshed from a pool "
           "of seeded arrays with `memcpy`; that copy is measured on its own (last column) "
           "and subtracted from the sorts' times. In brackets: the time relative to "
           "`std::sort` on the same input.", "",
           "![ns per key against n](benchmark.png)", ""]

    md += ["## Targets (random keys)", "",
           "| n | k | countingSort / rival | measured | target | met |", "|---|---|---|---|---|---|"]
    for n, k, rival, bound in TARGETS:
        if (rival, k, "random", n) not in runs:
            continue
        ratio = net_per_key(runs, "countingSort", k, "random", n) / net_per_key(runs, rival, k, "random", n)
        md.append(f"| {n} | {k} | {rival} | {ratio:.3f} | ≤ {bound} | {'yes' if ratio <= bound else 'no'} |")
    md.append("")

    for k in ranges:
        for shape in shapes:
            md += [f"## k = {k}, {shape} keys", "",
                   "| n | " + " | ".join(CONTENDERS) + " | memcpy (refresh) |",
                   "|---" * (len(CONTENDERS) + 2) + "|"]
            for n in sizes:
                base = net_per_key(runs, "std::sort", k, shape, n)
                cells = []
                for who in CONTENDERS:
                    t = net_per_key(runs, who, k, shape, n)
                    cells.append(f"{t:.2f} ({t / base:.3f})")
                floor = runs[(FLOOR, k, shape, n)]["ns"] / n
                md.append(f"| {n} | " + " | ".join(cells) + f" | {floor:.3f} |")
            md.append("")

    big = max(sizes)
    md += ["## What the allocator costs at large n", "",
           f"At n = {big} the key block is {4 * (big + 1) / 1e6:.0f} MB. That is above the size "
           "glibc's malloc reuses, so every call maps fresh memory and takes a page fault for "
           "each 4 KiB page it touches. The same counting-sort cases were run again with "
           "`GLIBC_TUNABLES=glibc.malloc.mmap_max=0`, which takes the block from the heap "
           "instead, and with `glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967296`, "
           "which also keeps the heap from being handed back on every release. "
           "`mmap_max=0` alone changes little: freeing the block trims the top of the heap, "
           "so the next call faults the pages in again. With the heap kept, no page faults "
           "remain: that time is the sort's own, the difference is what the allocator costs.", "",
           "| k | shape | ns/key | faults per call | mmap_max=0: ns/key | faults | heap kept: ns/key | faults |",
           "|---|---|---|---|---|---|---|---|"]
    for k in ranges:
        for shape in shapes:
            key = ("countingSort", k, shape, big)
            floor_ns = runs[(FLOOR, k, shape, big)]["ns"]
            if key not in runs or key not in off_runs or key not in kept_runs:
                continue
            cells = []
            for variant in (runs, off_runs, kept_runs):
                cells.append(f"{(variant[key]['ns'] - floor_ns) / big:.2f}")
                cells.append(f"{variant[key]['faults']:.0f}")
            md.append(f"| {k} | {shape} | " + " | ".join(cells) + " |")
    md.append("")

    with open(out_md, "w") as f:
        f.write("\n".join(md))

    # One block per key range (random keys): n, then each contender's ns/key.
    with open(out_dat, "w") as f:
        for k in ranges:
            f.write(f"# k={k}\n# n " + " ".join(c.replace('std::', '') for c in CONTENDERS) + "\n")
            for n in sizes:
                f.write(f"{n} " + " ".join(f"{max(net_per_key(runs, c, k, 'random', n), 1e-3):.4f}"
                                           for c in CONTENDERS) + "\n")
            f.write("\n\n")


if __name__ == "__main__":
    main()
