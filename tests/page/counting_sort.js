// A plain counting sort, step by step, for the page's node tests to hold
// the page's replay and its practice against: written here, not read from
// the page or its traces.
"use strict";

// Which of equal keys each key is, 1 for the first: 0 for a key alone.
function occurrences(keys) {
  const seen = new Map();
  return keys.map((key) => {
    seen.set(key, (seen.get(key) || 0) + 1);
    return keys.filter((k) => k === key).length > 1 ? seen.get(key) : 0;
  });
}

// Counting sort into B[1..n], and back into A: the arrays after each step
// (the first: the keys alone), the counter that the step changed as it was
// before, and the cells it marks. `placement` "backward" places from the
// last key to the first at end positions counted down; "forwardEnd" from
// the first at the same; "forwardStart" from the first at start positions
// (the keys less than v, plus one, made from the top counter down) counted
// up.
function countingSortSteps(keys, range, placement = "backward") {
  const run = start(keys, range);
  sortPass(run, (key) => key, placement);
  return run.steps;
}

// A radix sort, least significant digit first, as the same steps: a pass
// for each digit of range - 1, each a counting sort by that digit into a B
// emptied for it.
function radixSortSteps(keys, range, placement = "backward") {
  const run = start(keys, 10);
  for (let weight = 1; weight === 1 || weight <= range - 1; weight *= 10) {
    run.B.fill(null);
    run.from.fill(null);
    sortPass(run, (key) => Math.floor(key / weight) % 10, placement);
  }
  return run.steps;
}

// The arrays of a run before its first step, which is the keys alone, C
// with `counters` counters.
function start(keys, counters) {
  const n = keys.length;
  const run = { A: keys.slice(), Aocc: occurrences(keys), C: new Array(counters).fill(null),
                B: new Array(n + 1).fill(null),
                Bocc: new Array(n + 1).fill(0), from: new Array(n + 1).fill(null), steps: [] };
  snap(run, "keys", {}, null);
  return run;
}

function snap(run, phase, marks, old) {
  const { A, Aocc, C, B, from } = run;
  run.steps.push({ phase, marks, old, A: A.slice(), Aocc: Aocc.slice(), C: C.slice(),
                   B: B.slice(), from: from.slice() });
}

// One counting sort of A into B and back, each key counted and placed by
// counter(key), one of C's counters.
function sortPass(run, counter, placement) {
  const { A, Aocc, B, Bocc, from, C } = run;
  const n = A.length;
  const counters = C.length;
  C.fill(0);
  snap(run, "clear", {}, null);
  for (let i = 0; i < n; i++) {
    const c = counter(A[i]);
    const old = C[c];
    C[c] += 1;
    snap(run, "count", { src: ["A", i], ctr: ["C", c] }, old);
  }
  for (let v = 1; v < counters; v++) {
    const old = C[v];
    C[v] += C[v - 1];
    snap(run, "sum", { src: ["C", v - 1], ctr: ["C", v] }, old);
  }
  if (placement === "forwardStart") {
    for (let v = counters - 1; v >= 0; v--) {
      const old = C[v];
      C[v] = A.filter((key) => counter(key) < v).length + 1;
      snap(run, "starts", v > 0 ? { src: ["C", v - 1], ctr: ["C", v] } : { ctr: ["C", v] }, old);
    }
  }
  const walk = A.map((key, j) => j);
  if (placement === "backward") walk.reverse();
  for (const j of walk) {
    const c = counter(A[j]);
    const p = C[c];
    C[c] += placement === "forwardStart" ? 1 : -1;
    B[p] = A[j];
    Bocc[p] = Aocc[j];
    from[p] = j;
    snap(run, "place", { src: ["A", j], ctr: ["C", c], dst: ["B", p] }, p);
  }
  for (let i = 0; i < n; i++) {
    A[i] = B[i + 1];
    Aocc[i] = Bocc[i + 1];
    snap(run, "copy", { src: ["B", i + 1], dst: ["A", i] }, null);
  }
}

module.exports = { occurrences, countingSortSteps, radixSortSteps };
