#!/usr/bin/env bash
# Writes docs/walkthrough.md around the walkthrough's own output for a small
# example, and docs/walkthrough.png, a screenshot of its page in the browser
# test (which needs chromium, chromium-driver and python3-selenium). With
# --check it writes nothing and fails if the text differs.
# Usage: scripts/walkthrough_doc.sh [--check] [PROGRAM]
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
if [ "${1-}" = --check ]; then
  check=true
  shift
fi
program=${1:-build/counting_sort_walkthrough}
example=(3 1 4 1 0 2)

render() {
  cat <<'TEXT'
# Counting sort, step by step

Counting sort never compares two keys. It works in three phases over a
count table C with one counter per key value 0..K-1:

1. **Counting.** Each key adds one to the counter of its value. Afterwards
   C[v] is how many keys equal v.
2. **Prefix sums.** Each counter adds the one before it. Afterwards C[v] is
   how many keys are less than or equal to v: the 1-based position in the
   output block B where the last key of value v belongs.
3. **Placement.** From the last key to the first, key A[j] goes to
   B[C[A[j]]] and that counter counts down by one, so the next key of the
   same value lands just before it. Walking backwards is what keeps equal
   keys in their input order (the sort is stable). Finally B[1..n] is copied
   back into A.

The time is proportional to n + K: one pass over the keys to count, one over
the counters to sum, one over the keys to place.

`counting_sort_walkthrough` shows every phase with the very functions that
`countingSort` runs. Given keys, it sorts them, with K defaulting to the
largest key + 1 (`--range K` sets it). Without keys, it draws 20 keys in
0..19 exactly as `counting_sort_demo` does: with `--seed S`, or seeded with
the current time in seconds, so that started in the same second as the
demonstration it shows that run's first cycle. On a terminal it highlights
the key being placed and its counter (not with `NO_COLOR` set). Under the
output block B, the row `from j` gives the position in A that each key came
from, so that stability can be seen: among equal keys it ascends. A table
wider than the terminal (or than `COLUMNS`, or 80 columns when output goes
elsewhere) continues in blocks of columns, each with its row labels.

TEXT
  echo '```'
  echo "\$ counting_sort_walkthrough ${example[*]}"
  NO_COLOR=1 COLUMNS=80 "$program" "${example[@]}" </dev/null | cat
  echo '```'
  cat <<'TEXT'

## In a browser

The page is an app for a class. Type keys (spaces or commas) and K, or draw
20 random keys as the demonstration does, and press Enter: the walkthrough's
own C++, compiled to WebAssembly and carried inside the page, checks them
with the command line's rules and messages and traces them with the sort's
step functions. The page then replays that trace a step at a time: the
count table cleared, every key counted, every counter summed, every key
placed and copied back, with A, C and B as rows of boxes in the same
columns, what the step takes, changes and fills highlighted, the line of
code it runs marked, a watch panel with the loop variable and each value
read and written (old → new), keys of A not yet copied back drawn crossed
out, and equal keys told apart by a subscript (3₁ 3₂ 3₃), so that stability
can be seen. ← and → step, Space plays and pauses at the speed chosen, a
slider marks where each phase begins and jumps to any step, and the link in
the address bar (`#keys=2,5,3,0&range=6&step=9`) reopens the same keys at
the same step.

Every build writes the page, opened on the example above, as
`counting_sort_walkthrough.html` in its build folder (the Windows ZIP holds
it beside the programs), and `counting_sort_walkthrough --html FILE` writes
it opened on the keys given. It needs nothing but its file: open it in any
browser, also offline. In a browser without WebAssembly it still replays
the keys it was written with, and says that typed keys cannot be traced.

```
counting_sort_walkthrough --html sort.html 2 5 3 0 2 3 0 3
```

![Typed keys being placed](walkthrough.png)
TEXT
}

if $check; then
  if ! diff -u docs/walkthrough.md <(render); then
    echo "docs/walkthrough.md is out of date: run scripts/walkthrough_doc.sh" >&2
    exit 1
  fi
else
  render > docs/walkthrough.md
  echo "wrote docs/walkthrough.md"
  status=0
  /usr/bin/python3 tests/walkthrough_page_test.py "$program" \
    --screenshot docs/walkthrough.png || status=$?
  case $status in
    0) echo "wrote docs/walkthrough.png" ;;
    77) echo "docs/walkthrough.png left as it was: no browser to take it" ;;
    *) exit "$status" ;;
  esac
fi
