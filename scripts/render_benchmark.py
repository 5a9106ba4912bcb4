#!/usr/bin/env python3
"""Turns the sort benchmark's results into docs.

  render_benchmark.py compact DEFAULT.json HEAP_KEPT.json > RESULTS.tsv
  render_benchmark.py render RESULTS.tsv OUT.md OUT.dat

`compact` keeps one line per result, with only what the docs use: the median
time per call and the page faults per call, for the run with glibc's default
malloc and for the large-n run with the heap kept (no page faults).
`render` writes the markdown tables and a gnuplot data file from those lines.

Every measured iteration includes the memcpy that refreshes the input; the
"memcpy" contender measures exactly that, so the tables show each sort's time
with the refresh subtracted.
"""
import json
import re
import sys

CONTENDERS = ["countingSort", "std::sort", "std::stable_sort", "spreadsort"]
FLOOR = "memcpy"
SHAPES = ["random", "equal", "ascending", "descending"]
NAME = re.compile(r"^(?P<who>[^/]+)/k:(?P<k>\d+)/(?P<shape>\w+)/(?P<n>\d+)_median$")
COLUMNS = ["malloc", "contender", "k", "shape", "n", "ns_per_call", "faults_per_call"]

TARGETS = [  # (n, k, rival, bound), checked on random keys
    (20, 20, "std::sort", 0.25),
    (1000, 20, "std::sort", 0.06),
    (1000, 20, "spreadsort", 0.2),
    (100000, 20, "std::sort", 0.06),
    (100000, 20, "spreadsort", 0.2),
    (100000, 65536, "std::sort", 0.05),
    (10000000, 20, "std::sort", 0.5),
]

UNIT_NS = {"ns": 1, "us": 1e3, "ms": 1e6, "s": 1e9}


def compact(default_json, heap_kept_json):
    out = []
    for malloc, path in (("default", default_json), ("heap-kept", heap_kept_json)):
        with open(path) as f:
            doc = json.load(f)
        if malloc == "default":
            c = doc["context"]
            out.append(f"# date={c['date'][:10]} cpus={c['num_cpus']} "
                       f"mhz={c['mhz_per_cpu']}")
            out.append("\t".join(COLUMNS))
        for b in doc["benchmarks"]:
            m = NAME.match(b["name"])
            if not m:
                continue
            ns = b["real_time"] * UNIT_NS[b["time_unit"]]
            out.append("\t".join([malloc, m["who"], m["k"], m["shape"], m["n"],
                                  f"{ns:.6g}", f"{b.get('faults', 0.0):.6g}"]))
    sys.stdout.write("\n".join(out) + "\n")


def load(path):
    context, runs = {}, {}
    with open(path) as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("# "):
                context = dict(item.split("=", 1) for item in line[2:].split())
                continue
            fields = line.split("\t")
            if fields == COLUMNS or not line:
                continue
            malloc, who, k, shape, n, ns, faults = fields
            runs[(malloc, who, int(k), shape, int(n))] = (float(ns), float(faults))
    return context, runs


def render(results, out_md, out_dat):
    context, runs = load(results)
    sizes = sorted({key[4] for key in runs if key[0] == "default"})
    ranges = sorted({key[2] for key in runs})
    kept_sizes = sorted({key[4] for key in runs if key[0] == "heap-kept"})

    def malloc_for(n):
        return "heap-kept" if n in kept_sizes else "default"

    def per_key(who, k, shape, n, malloc=None):
        """ns per key with the refresh copy subtracted."""
        malloc = malloc or malloc_for(n)
        return (runs[(malloc, who, k, shape, n)][0] - runs[(malloc, FLOOR, k, shape, n)][0]) / n

    kept = ", ".join(f"{n:,}" for n in kept_sizes)
    md = ["# Benchmark: counting sort against the usual alternatives", ""]
    md.append(f"Run on {context['date']} on this project's build machine: "
              f"{context['cpus']} cores at {context['mhz']} MHz, Release build (g++ -O3). "
              "Produced by `scripts/benchmark.sh`; the results it rendered this page from are "
              "in `benchmark-results.tsv`, one line per result. Figures depend on the machine.")
    md += ["",
           "Each figure is the median of 3 repetitions, run interleaved in random order, "
           "in nanoseconds per key. Before every sort the input is refreshed with `memcpy` "
           "from a pool of at least 2^18 seeded keys (at n = 20, 13,108 different arrays), so "
           "that no call meets an input the branch predictor has learnt; that copy is measured "
           "on its own (last column) and subtracted from the sorts' times. In brackets: the "
           "time relative to `std::sort` on the same input. "
           f"At n = {kept} the figures are the sorts' own cost, measured with the heap kept "
           "(see [the last section](#large-n-the-sort-and-the-page-faults)).", "",
           "![ns per key against n](benchmark.png)", ""]

    md += ["## Targets (random keys)", "",
           "| n | k | countingSort / rival | measured | target | met |", "|---|---|---|---|---|---|"]
    for n, k, rival, bound in TARGETS:
        if (malloc_for(n), rival, k, "random", n) not in runs:
            continue
        ratio = per_key("countingSort", k, "random", n) / per_key(rival, k, "random", n)
        md.append(f"| {n} | {k} | {rival} | {ratio:.3f} | ≤ {bound} | {'yes' if ratio <= bound else 'no'} |")
    md.append("")

    n0, n1 = sizes[0], sizes[1]
    cs, st = per_key("countingSort", 20, "random", n0), per_key("std::sort", 20, "random", n0)
    # A call's fixed cost, from the two smallest sizes: t(n) = fixed + n * slope.
    call0, call1 = cs * n0, per_key("countingSort", 20, "random", n1) * n1
    fixed = call0 - n0 * (call1 - call0) / (n1 - n0)
    md += ["## Small n", "",
           f"At n = {n0} and k = 20, `std::sort` takes {st:.1f} ns per key on fresh random keys: "
           "its comparisons branch on the keys, and on keys it has not seen the branch "
           f"predictor often guesses wrong. Counting sort takes {cs:.1f} ns per key "
           f"({cs / st:.2f}× `std::sort`). Its loops do not branch on the keys; about "
           f"{fixed:.0f} ns of its {call0:.0f} ns per call (estimated from n = {n0} and "
           f"n = {n1}) is the fixed cost of a call: two blocks from the allocator, clearing "
           "the counters, the prefix sums. An earlier version of this benchmark reused 64 "
           "arrays per case, which the branch predictor learnt at small n; that made "
           "`std::sort` look about four times faster than it is on input it has not seen, "
           "and counting sort slower than it is in comparison.", ""]

    md += wins_and_losses(per_key, sizes, ranges)

    for k in ranges:
        for shape in SHAPES:
            md += [f"## k = {k}, {shape} keys", "",
                   "| n | " + " | ".join(CONTENDERS) + " | memcpy (refresh) |",
                   "|---" * (len(CONTENDERS) + 2) + "|"]
            for n in sizes:
                base = per_key("std::sort", k, shape, n)
                cells = []
                for who in CONTENDERS:
                    t = per_key(who, k, shape, n)
                    cells.append(f"{t:.2f} ({t / base:.3f})")
                floor = runs[(malloc_for(n), FLOOR, k, shape, n)][0] / n
                md.append(f"| {n} | " + " | ".join(cells) + f" | {floor:.3f} |")
            md.append("")

    def fault_cost_sentence():
        n, k = kept_sizes[-1], 20
        kept_ns = per_key("countingSort", k, "random", n, "heap-kept")
        default_ns = per_key("countingSort", k, "random", n, "default")
        faults = runs[("default", "countingSort", k, "random", n)][1]
        per_fault_us = (default_ns - kept_ns) * n / faults / 1000
        return (f"In this run a fault cost counting sort about {per_fault_us:.1f} µs "
                f"(n = {n:,}, k = {k}: {kept_ns:.2f} ns per key with the heap kept, "
                f"{default_ns:.2f} with {faults:.0f} faults per call).")

    md += ["## Large n: the sort and the page faults", "",
           f"At n = {kept} the blocks the sorts obtain (40 MB for counting sort) are larger than glibc's malloc keeps "
           "for reuse: by default every call maps fresh memory and takes a page fault for each "
           "4 KiB page it first touches, and every release hands the memory back. The script "
           "therefore runs this size twice in one run: with the default malloc, and with "
           "`GLIBC_TUNABLES=glibc.malloc.mmap_max=0:glibc.malloc.trim_threshold=4294967296`, "
           "which keeps the heap, so no call takes a fault. The first figure is the sort's "
           "own cost, which the tables above show; the second is what a call costs with the "
           "faults, next to how many it takes. The cost of a page fault depends on the "
           "machine (its kernel, its virtualisation, its memory), so the fault-bound figure "
           "varies far more from one machine to another than the sort's own cost. "
           + fault_cost_sentence(), "",
           "| n | k | contender | heap kept: ns/key | faults per call | default malloc: ns/key | faults per call |",
           "|---|---|---|---|---|---|---|"]
    for n in kept_sizes:
        for k in ranges:
            for who in CONTENDERS:
                cells = []
                for malloc in ("heap-kept", "default"):
                    cells.append(f"{per_key(who, k, 'random', n, malloc):.2f}")
                    cells.append(f"{runs[(malloc, who, k, 'random', n)][1]:.0f}")
                md.append(f"| {n} | {k} | {who} | " + " | ".join(cells) + " |")
    md.append("")

    with open(out_md, "w") as f:
        f.write("\n".join(md))

    # One block per key range (random keys): n, then each contender's ns/key.
    with open(out_dat, "w") as f:
        for k in ranges:
            f.write(f"# k={k}\n# n " + " ".join(c.replace('std::', '') for c in CONTENDERS) + "\n")
            for n in sizes:
                f.write(f"{n} " + " ".join(f"{max(per_key(c, k, 'random', n), 1e-3):.4f}"
                                           for c in CONTENDERS) + "\n")
            f.write("\n\n")


def crossover(per_key, sizes, k, rival):
    """The smallest n measured from which counting sort beats `rival` on
    random keys at every larger n measured, with the n just below it."""
    at = None
    for i in range(len(sizes) - 1, -1, -1):
        if per_key("countingSort", k, "random", sizes[i]) >= per_key(rival, k, "random", sizes[i]):
            break
        at = i
    if at is None:
        return None, None
    return sizes[at], sizes[at - 1] if at > 0 else None


def wins_and_losses(per_key, sizes, ranges):
    """The section that says where counting sort wins and where it loses,
    every figure taken from the same results as the tables."""
    md = ["## When counting sort wins, and when it does not", ""]
    lines = []
    for k in ranges:
        for rival in ("std::sort", "spreadsort"):
            won, below = crossover(per_key, sizes, k, rival)
            if won is None:
                lines.append(f"- k = {k}: counting sort never beats `{rival}` on random keys here.")
            elif below is None:
                lines.append(f"- k = {k}: counting sort beats `{rival}` on random keys from the "
                             f"smallest n measured, {won:,}.")
            else:
                lines.append(f"- k = {k}: counting sort beats `{rival}` on random keys from "
                             f"n = {won:,} on; at n = {below:,} it is still slower.")
    big, n0 = ranges[-1], sizes[0]
    call = per_key("countingSort", big, "random", n0) * n0
    md += ["**The cost of the counters.** Counting sort's time is proportional to n + k: "
           "it clears k counters and sums them on every call, however few the keys. Where k "
           f"is small beside n that is nothing; at k = {big:,} and n = {n0} one call takes "
           f"{call / 1000:.1f} µs, {call / n0:.0f} ns per key against "
           f"{per_key('std::sort', big, 'random', n0):.1f} for `std::sort`, "
           f"about {call / big:.2f} ns for each counter. Where the sort starts to win, "
           "by the tables below:", ""] + lines + [""]

    n_large = [n for n in sizes if n >= 100000]
    def span(who, shapes, k):
        values = [per_key(who, k, shape, n) for shape in shapes for n in n_large]
        return min(values), max(values)
    k = ranges[0]
    sp_lo, sp_hi = span("spreadsort", ("equal", "ascending"), k)
    cs_lo, cs_hi = span("countingSort", ("equal", "ascending"), k)
    md += ["**Input that is already in order.** A sort that looks at its input can see "
           "order and stop early: spreadsort checks whether its input is already sorted while "
           "it looks for the smallest and largest key, and stops there. Counting sort never "
           f"compares two keys and does all its work on any input. For k = {k} and n from "
           f"{n_large[0]:,} to {n_large[-1]:,}, spreadsort takes {sp_lo:.2f} to {sp_hi:.2f} ns "
           f"per key on equal or ascending keys; counting sort takes {cs_lo:.2f} to "
           f"{cs_hi:.2f}.", ""]
    n = n_large[0]
    md += ["**Equal keys in a row.** On equal or ascending keys counting sort is itself "
           f"slower than on random ones: at k = {k} and n = {n:,}, "
           f"{per_key('countingSort', k, 'equal', n):.2f} and "
           f"{per_key('countingSort', k, 'ascending', n):.2f} ns per key against "
           f"{per_key('countingSort', k, 'random', n):.2f}. Each key adds one to the counter "
           "that the key before it has just written, so every increment waits for the one "
           "before it; random keys spread over the counters, and the processor works on "
           "several of them at once.", ""]
    return md


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "compact":
        compact(sys.argv[2], sys.argv[3])
    elif len(sys.argv) == 5 and sys.argv[1] == "render":
        render(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        sys.stderr.write(__doc__)
        sys.exit(2)


if __name__ == "__main__":
    main()
