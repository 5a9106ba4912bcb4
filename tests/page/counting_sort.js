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
  const n = keys.length;
  const occ = occurrences(keys);
  const A = keys.slice();
  const Aocc = occ.slice();
  const C = new Array(range).fill(null);
  const B = new Array(n + 1).fill(null);
  const from = new Array(n + 1).fill(null);
  const steps = [];
  const snap = (phase, marks, old) =>
    steps.push({ phase, marks, old, A: A.slice(), Aocc: Aocc.slice(), C: C.slice(),
                 B: B.slice(), from: from.slice() });
  snap("keys", {}, null);
  C.fill(0);
  snap("clear", {}, null);
  for (let i = 0; i < n; i++) {
    const old = C[A[i]];
    C[A[i]] += 1;
    snap("count", { src: ["A", i], ctr: ["C", A[i]] }, old);
  }
  for (let v = 1; v < range; v++) {
    const old = C[v];
    C[v] += C[v - 1];
    snap("sum", { src: ["C", v - 1], ctr: ["C", v] }, old);
  }
  if (placement === "forwardStart") {
    for (let v = range - 1; v >= 0; v--) {
      const old = C[v];
      C[v] = keys.filter((key) => key < v).length + 1;
      snap("starts", v > 0 ? { src: ["C", v - 1], ctr: ["C", v] } : { ctr: ["C", v] }, old);
    }
  }
  const walk = keys.map((key, j) => j);
  if (placement === "backward") walk.reverse();
  for (const j of walk) {
    const p = C[A[j]];
    C[A[j]] += placement === "forwardStart" ? 1 : -1;
    B[p] = A[j];
    from[p] = j;
    snap("place", { src: ["A", j], ctr: ["C", A[j]], dst: ["B", p] }, p);
  }
  for (let i = 0; i < n; i++) {
    A[i] = B[i + 1];
    Aocc[i] = occ[from[i + 1]];
    snap("copy", { src: ["B", i + 1], dst: ["A", i] }, null);
  }
  return steps;
}

module.exports = { occurrences, countingSortSteps };
