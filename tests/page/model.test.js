// The page's model and its update, as messages change it: stepping,
// playing, practice, typed keys and the module's answers, links, languages.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, plain, traceJson } = require("./page.js");
const { countingSortSteps } = require("./counting_sort.js");

const page = loadPage();
const KEYS = [2, 5, 3, 0, 2, 3, 0, 3]; // the worked example: 31 steps
const LOADED = { loaded: true, problem: null };

// A page started on KEYS, as edges.js starts it, opened on `fragment`.
function started(fragment = "", module = LOADED, lang = "en") {
  const m = page.initialModel(1200, { keys: "", range: "" });
  const requests = page.update(m, { type: "started", own: page.prepare(traceJson(...KEYS)), module,
                                    lang, fragment });
  return { m, requests };
}

// What the module answers to each request, as edges.js passes it back: the
// trace the program writes for the same keys and K.
function answerAll(m, requests) {
  for (const request of requests) {
    const keys = request.keys.split(/[\s,]+/).filter(Boolean);
    const range = request.range ? ["--range", request.range] : [];
    const placed = { backward: [], forwardEnd: ["--forward"],
                     forwardStart: ["--forward=start"] }[request.placement];
    const radix = request.radix ? ["--radix"] : [];
    const answer = traceJson(...range, ...placed, ...radix, "--lang", request.lang, ...keys);
    assert.deepEqual(plain(page.update(m, { type: "traced", answer, request })), []);
  }
}

test("the steps: go, next, previous and restart stay within the trace and pause", () => {
  const { m } = started();
  const last = m.trace.steps.length - 1;
  const cases = [ // message, the step after it
    [{ type: "go", step: 5 }, 5], [{ type: "next" }, 6], [{ type: "previous" }, 5],
    [{ type: "go", step: 999 }, last], [{ type: "next" }, last],
    [{ type: "restart" }, 0], [{ type: "previous" }, 0], [{ type: "go", step: -3 }, 0],
  ];
  for (const [msg, step] of cases) {
    m.playing = true;
    assert.deepEqual(plain(page.update(m, msg)), []);
    assert.equal(m.step, step, JSON.stringify(msg));
    assert.equal(m.playing, false, JSON.stringify(msg));
  }
});

test("play starts over from the last step, ticks step on and stop at the end", () => {
  const { m } = started("#step=30");
  page.update(m, { type: "play" });
  assert.equal(m.playing, true);
  page.update(m, { type: "tick" });
  assert.deepEqual([m.step, m.playing], [30, true]);
  page.update(m, { type: "tick" });
  assert.equal(m.playing, false);
  page.update(m, { type: "play" });
  assert.deepEqual([m.step, m.playing], [0, true]); // from the last step: from the first
  page.update(m, { type: "play" });
  assert.equal(m.playing, false);
  page.update(m, { type: "speed", ms: 150 });
  assert.equal(m.speed, 150);
});

// The right choice of the question about why that waits, by the test's own
// reckoning: after the sums C[v] counts the keys up to v, forwards start
// positions keep the order, placement walks backwards for stability at end
// positions, and the sort writes 4n + 2K - 1 counters and keys (4n + 3K - 1
// with start positions), which grows as n + K.
function rightChoice(m) {
  const [, question, listed] = m.trace.choices.en[m.choosing];
  const { keys, range, placement } = m.trace;
  const right = question.startsWith("The prefix sums") ? "how many keys are v or smaller"
    : question.startsWith("Placing from the first")
      ? "start positions, the keys less than v plus one, counted up"
      : question.startsWith("Why") ? "so that equal keys keep their order, at end positions that count down"
        : question.startsWith("And as n and K grow") ? "as n + K"
          : placement === "forwardStart" ? "4n + 3K - 1 = " + (4 * keys.length + 3 * range - 1)
            : "4n + 2K - 1 = " + (4 * keys.length + 2 * range - 1);
  assert.ok(listed.includes(right), question);
  return listed.indexOf(right) + 1;
}

// Where the questions about why come, by the oracle: after the sums (one,
// before start positions where there are any), before the first placement
// (two) and before the first copy (two).
function choiceSteps(keys, range, placement) {
  const steps = countingSortSteps(keys, range, placement);
  const first = (phase) => steps.findIndex((s) => s.phase === phase);
  const afterSums = steps.findIndex((s) => s.phase === "starts" || s.phase === "place");
  // The step after the first key placed behind an equal key; with none, the first copy.
  const placed = new Set();
  const behind = steps.findIndex((s) => s.phase === "place" &&
    (placed.has(keys[s.marks.src[1]]) || !placed.add(keys[s.marks.src[1]])));
  const afterEqual = behind < 0 ? first("copy") : behind + 1;
  return [afterSums, afterEqual, afterEqual, first("copy"), first("copy")];
}

test("practice asks before each count, sum and placement, and judges by the sort", () => {
  const { m } = started();
  const reference = countingSortSteps(KEYS, 6);
  page.update(m, { type: "practice" });
  let wrong = 0;
  while (m.step < m.trace.steps.length - 1) {
    const before = m.step;
    page.update(m, { type: "next" });
    // The questions about why come first, where they come, answered right.
    while (m.choosing !== null) {
      assert.equal(choiceSteps(KEYS, 6)[m.choosing], before + 1);
      page.update(m, { type: "answer", text: String(rightChoice(m)) });
      assert.deepEqual([m.verdict, m.choosing, m.step], ["right", null, before]);
      page.update(m, { type: "next" });
    }
    const phase = reference[before + 1].phase;
    if (!["count", "sum", "place"].includes(phase)) {
      assert.deepEqual([m.asking, m.step], [null, before + 1], "no question " + phase);
      continue;
    }
    // The question waits; the figure stays at the step before.
    assert.deepEqual([m.asking, m.step], [before + 1, before], "asks " + phase);
    page.update(m, { type: "play" });
    assert.equal(m.playing, false, "no playing past a question");
    const step = reference[before + 1];
    const right = phase === "place" ? step.marks.dst[1] : step.C[step.marks.ctr[1]];
    // One wrong answer a phase, the first; the others right, typed with
    // spaces and a sign about them.
    const first = reference[before].phase !== phase;
    page.update(m, { type: "answer", text: first ? String(right + 1) : " +" + right + "\n" });
    if (first) wrong += 1;
    assert.deepEqual([m.verdict, m.asking, m.step], [first ? "wrong" : "right", null, before + 1]);
    assert.equal(m.said, first ? String(right + 1) : "+" + right, "echoed as given");
  }
  const score = plain(page.scoreOf(m));
  // KEYS: 8 counts, 5 sums, 8 placements, 5 questions about why.
  assert.deepEqual(score, { right: 26 - wrong, asked: 26, shown: 0, skipped: 0,
                            count: [7, 8, 0, 0], sum: [4, 5, 0, 0], starts: [0, 0, 0, 0],
                            place: [7, 8, 0, 0],
                            why: [5, 5, 0, 0] });
  // Back and forth over answered steps asks nothing again.
  page.update(m, { type: "go", step: 3 });
  page.update(m, { type: "next" });
  assert.deepEqual([m.asking, m.step], [null, 4]);
  // Again: the same keys from step 1, no answers.
  const focus = m.focus;
  page.update(m, { type: "again" });
  assert.deepEqual([m.step, m.answered.size, m.focus], [0, 0, focus + 1]);
});

// The steps that practice asks about, by the oracle: [index, phase, right answer].
function questions(keys, range) {
  return countingSortSteps(keys, range).map((step, index) => [index, step.phase,
    step.phase === "place" ? step.marks.dst[1] : step.marks.ctr ? step.C[step.marks.ctr[1]] : null])
    .filter(([, phase]) => ["count", "sum", "place"].includes(phase));
}

test("questions passed by a jump, the slider or a link are skipped, and asked on going back", () => {
  const asked = questions(KEYS, 6);
  const [first, second] = asked;
  const last = countingSortSteps(KEYS, 6).length - 1;
  const perPhase = (phase) => asked.filter(([, p]) => p === phase).length;
  // One answered right, then the slider to the end: the other 20 skipped.
  const { m } = started("#step=1&practice=1");
  page.update(m, { type: "go", step: first[0] });
  assert.deepEqual([m.asking, m.step], [first[0], first[0] - 1]);
  page.update(m, { type: "answer", text: String(first[2]) });
  page.update(m, { type: "go", step: last });
  assert.deepEqual([m.asking, m.step], [null, last]);
  assert.deepEqual(plain(page.scoreOf(m)), {
    right: 1, asked: asked.length + 5, shown: 0, skipped: asked.length + 4,
    count: [1, perPhase("count"), 0, perPhase("count") - 1],
    sum: [0, perPhase("sum"), 0, perPhase("sum")], starts: [0, 0, 0, 0],
    place: [0, perPhase("place"), 0, perPhase("place")], why: [0, 5, 0, 5] });
  // Back onto a skipped question: it is asked, and then counts as answered.
  page.update(m, { type: "go", step: second[0] });
  assert.deepEqual([m.asking, m.step], [second[0], second[0] - 1]);
  page.update(m, { type: "answer", text: String(second[2] + 1) });
  assert.deepEqual(plain(page.scoreOf(m)).skipped, asked.length + 3);
  assert.equal(m.answered.get(second[0]), "wrong");
  // Back onto an answered question asks nothing.
  page.update(m, { type: "go", step: first[0] });
  assert.deepEqual([m.asking, m.step], [null, first[0]]);
  // A link to a step starts practice there: the questions before it were
  // not asked, and are not skipped either; the first one after it asks.
  for (const fragment of ["#step=20&practice=1", "#step=20"]) {
    const opened = started(fragment).m;
    assert.deepEqual(plain(page.scoreOf(opened)).asked, 0, fragment);
    page.update(opened, { type: "next" });
    assert.equal(plain(page.scoreOf(opened)).skipped, 0, fragment);
  }
});

test("Show me, Next or \"?\" while a question waits shows its step, neither right nor wrong", () => {
  const asked = questions(KEYS, 6);
  const { m } = started("#step=2&practice=1"); // clearing: the first count comes next
  const ways = [{ type: "show" }, { type: "next" }, { type: "answer", text: " ? " }];
  for (const [i, msg] of ways.entries()) {
    const [index] = asked[i];
    page.update(m, { type: "next" });
    assert.deepEqual([m.asking, m.step], [index, index - 1], JSON.stringify(msg));
    page.update(m, msg);
    assert.deepEqual([m.verdict, m.asking, m.step, m.answered.get(index)],
                     ["shown", null, index, "shown"], JSON.stringify(msg));
  }
  // "?" with more than spaces around it is no answer, and asked again.
  page.update(m, { type: "next" });
  for (const text of ["??", "? 3", "3?"]) {
    page.update(m, { type: "answer", text });
    assert.deepEqual([m.verdict, m.asking], ["invalid", asked[3][0]], text);
  }
  page.update(m, { type: "answer", text: String(asked[3][2]) });
  assert.deepEqual(plain(page.scoreOf(m)), { right: 1, asked: 4, shown: 3, skipped: 0,
                                             count: [1, 4, 3, 0], sum: [0, 0, 0, 0], starts: [0, 0, 0, 0],
                                             place: [0, 0, 0, 0], why: [0, 0, 0, 0] });
  // Without a question waiting, Show me does nothing and Next steps on.
  const step = m.step;
  page.update(m, { type: "show" });
  assert.deepEqual([m.step, m.verdict], [step, "right"]);
});

// Where a plain counting sort places each key, j up from 0: [j, position].
function forwardPlacements(keys, range, placement) {
  return countingSortSteps(keys, range, placement).filter((s) => s.phase === "place")
    .map((s) => [s.marks.src[1], s.marks.dst[1]]);
}

test("placement forwards: the module traces the keys shown either forward way, kept in the link", () => {
  // KEYS forward from end positions: B[4], B[8], B[7], B[2], B[3], B[6],
  // B[1], B[5]; from start positions: B[3], B[8], B[5], B[1], B[4], B[6],
  // B[2], B[7], where the sort's own backward walk puts them.
  const cases = [["forwardEnd", "&forward=1", [4, 8, 7, 2, 3, 6, 1, 5]],
                 ["forwardStart", "&forward=start", [3, 8, 5, 1, 4, 6, 2, 7]]];
  for (const [placement, link, positions] of cases) {
    const { m } = started("#step=20");
    const requests = page.update(m, { type: "placement", placement });
    // The K that the keys take anyway is left to them.
    assert.deepEqual(plain(requests).map(({ keys, range, step, placement: way }) => [keys, range,
                                                                                    step, way]),
                     [[KEYS.join(" "), "", 19, placement]]);
    answerAll(m, requests);
    assert.deepEqual([m.trace.placement, m.step], [placement, 19]);
    assert.equal(page.fragmentOf(m), "#keys=2,5,3,0,2,3,0,3&range=6&step=20" + link);
    const placed = m.trace.steps.filter((s) => s.phase === "place").map((s) => [s.at, s.position]);
    assert.deepEqual(plain(placed), forwardPlacements(KEYS, 6, placement));
    assert.deepEqual(plain(placed.map(([, p]) => p)), positions);
    // Each step as the oracle has it: start positions too, from C[5] down.
    const reference = countingSortSteps(KEYS, 6, placement);
    assert.deepEqual(plain(m.trace.steps.map((s) => s.phase)), reference.map((s) => s.phase));
    for (let i = 1; i < reference.length; i++) {
      assert.deepEqual(plain(page.stateAt(m.trace, i).C), reference[i].C, placement + " " + i);
      assert.deepEqual(plain(page.marksOf(m.trace.steps[i])), reference[i].marks, placement + " " + i);
    }
    // The same choice again asks nothing.
    assert.deepEqual(plain(page.update(m, { type: "placement", placement })), []);
  }
  // Where equal keys swap, the step's sentence says so, in every language;
  // from start positions they keep their order, and no sentence says that.
  const swapped = started("#step=20");
  answerAll(swapped.m, page.update(swapped.m, { type: "placement", placement: "forwardEnd" }));
  const second2 = swapped.m.trace.steps.findIndex((s) => s.phase === "place" && s.at === 4);
  assert.match(swapped.m.trace.sentences.en[second2], /2₂ lands before 2₁, which came before it in A/);
  assert.match(swapped.m.trace.sentences.cs[second2], /2₂ se ocitne před 2₁/);
  const kept = started("#step=20");
  answerAll(kept.m, page.update(kept.m, { type: "placement", placement: "forwardStart" }));
  assert.ok(kept.m.trace.sentences.en.every((s) => !s.includes("lands before")));
  // KEYS has no 4: its start position is where none starts.
  assert.ok(kept.m.trace.sentences.en.includes(
    "C[4] becomes C[3] + 1 = 8: no key has value 4, so no key starts at B[8] for it."));
  // Back to the sort's own: the page's own trace, as the link without forward.
  assert.deepEqual(plain(page.update(kept.m, { type: "placement", placement: "backward" })), []);
  assert.deepEqual([kept.m.trace === kept.m.own, kept.m.trace.placement, kept.m.step],
                   [true, "backward", 19]);
  assert.equal(page.fragmentOf(kept.m), "#step=20");
  // A link with forward=1 or forward=start on the page's own keys asks the module too.
  for (const [link, placement] of [["&forward=1", "forwardEnd"], ["&forward=start", "forwardStart"]]) {
    const opened = started("#step=3" + link);
    assert.deepEqual(plain(opened.requests).map(({ placement: way, step }) => [way, step]),
                     [[placement, 2]]);
    answerAll(opened.m, opened.requests);
    assert.equal(opened.m.trace.placement, placement);
  }
  // A choice that is none of the three changes nothing.
  const { m } = started("#step=20");
  assert.deepEqual(plain(page.update(m, { type: "placement", placement: "sideways" })), []);
  assert.equal(m.placement, "backward");
  // Without the module, the keys stay as they are placed, and the field says why.
  const alone = started("", { loaded: false, problem: ["withoutModule"] }).m;
  assert.deepEqual(plain(page.update(alone, { type: "placement", placement: "forwardStart" })), []);
  assert.deepEqual([alone.trace.placement, alone.placement, alone.error.field],
                   ["backward", "backward", "keys"]);
});

test("questions about why: choices by number, the reason after each, skipped and shown", () => {
  const [sums, , , copies] = choiceSteps(KEYS, 6);
  const { m } = started("#step=" + sums + "&practice=1"); // the last sum shown
  page.update(m, { type: "next" });
  assert.deepEqual([m.choosing, m.asking, m.step], [0, null, sums - 1]);
  page.update(m, { type: "play" });
  assert.equal(m.playing, false, "no playing past a question");
  // Not a choice: asked again, the figure where it was.
  for (const text of ["0", "5", "x", ""]) {
    page.update(m, { type: "answer", text });
    assert.deepEqual([m.verdict, m.choosing], ["invalidChoice", 0], text);
  }
  const right = rightChoice(m);
  page.update(m, { type: "answer", text: " " + (right % 4 + 1) + " " });
  assert.deepEqual([m.verdict, m.said, m.chose, m.choosing, m.step],
                   ["wrong", String(right % 4 + 1), 0, null, sums - 1]);
  // The reason names the right choice and the trace's numbers: A[7] = 3
  // is placed first, and C[3] = 7 after the sums.
  assert.match(m.trace.choices.en[0][4], /^The answer is \d, how many keys are v or smaller\. .*C\[3\] = 7: 7 keys are 3 or less/);
  // The next two wait until a key has been placed behind an equal key: on
  // the step after that, the first is asked; Next shows it; the one after
  // it is answered; then the step's own.
  const [, equal] = choiceSteps(KEYS, 6);
  assert.ok(equal > sums + 1, "asked once placements have been seen");
  page.update(m, { type: "go", step: equal });
  assert.equal(m.choosing, 1);
  page.update(m, { type: "next" });
  assert.deepEqual([m.verdict, m.chose, m.chosen.get(1)], ["shown", 1, "shown"]);
  page.update(m, { type: "next" });
  assert.equal(m.choosing, 2);
  page.update(m, { type: "answer", text: String(rightChoice(m)) });
  assert.deepEqual([m.verdict, m.chosen.get(2)], ["right", "right"]);
  page.update(m, { type: "next" });
  assert.deepEqual([m.choosing, m.asking], [null, equal]);
  // Jumped past: the last two questions about why are skipped; back onto
  // their step, asked; "?" shows the first, the second is answered.
  page.update(m, { type: "go", step: m.trace.steps.length - 1 });
  assert.deepEqual([m.chosen.get(3), m.chosen.get(4)], ["skipped", "skipped"]);
  page.update(m, { type: "go", step: copies });
  assert.deepEqual([m.choosing, m.step], [3, copies - 1]);
  page.update(m, { type: "answer", text: "?" });
  assert.equal(m.chosen.get(3), "shown");
  page.update(m, { type: "next" });
  assert.equal(m.choosing, 4);
  page.update(m, { type: "answer", text: String(rightChoice(m)) });
  assert.deepEqual(plain(page.scoreOf(m)).why, [2, 5, 2, 0]);
  // In Czech too, with the same numbers: the work, 4n + 2K - 1 = 43.
  assert.match(m.trace.choices.cs[3][1], /n = 8 a K = 6\?$/);
  assert.ok(m.trace.choices.cs[3][2].includes("4n + 2K - 1 = 43"));
});

test("again where it went wrong: a run that asks only the phase missed most", () => {
  const asked = questions(KEYS, 6);
  const { m } = started("#step=2&practice=1");
  // Wrong: one count and two sums; a placement shown. The sums are missed most.
  const wrong = new Set([asked[0][0], ...asked.filter(([, p]) => p === "sum").slice(0, 2)
    .map(([index]) => index)]);
  const shown = asked.find(([, p]) => p === "place")[0];
  for (const [index, , right] of asked) {
    page.update(m, { type: "next" });
    while (m.asking === null) page.update(m, { type: "next" });
    assert.equal(m.asking, index);
    if (index === shown) page.update(m, { type: "show" });
    else page.update(m, { type: "answer", text: String(wrong.has(index) ? right + 1 : right) });
  }
  assert.equal(page.mostMissed(m), "sum");
  page.update(m, { type: "againMissed" });
  assert.deepEqual([m.only, m.step, m.answered.size], ["sum", 0, 0]);
  // Only the sums are asked; the other phases' steps are shown, not skipped.
  const sums = asked.filter(([, p]) => p === "sum");
  for (const [index, , right] of sums) {
    while (m.asking === null) page.update(m, { type: "next" });
    assert.equal(m.asking, index);
    page.update(m, { type: "answer", text: String(right) });
  }
  page.update(m, { type: "go", step: m.trace.steps.length - 1 });
  assert.deepEqual(plain(page.scoreOf(m)), { right: sums.length, asked: sums.length, shown: 0,
                                             skipped: 0, count: [0, 0, 0, 0],
                                             sum: [sums.length, sums.length, 0, 0],
                                             starts: [0, 0, 0, 0],
                                             place: [0, 0, 0, 0], why: [0, 0, 0, 0] });
  assert.equal(page.mostMissed(m), null); // nothing missed: no such run offered
  // A tie goes to the earlier phase; Try again asks every phase again.
  page.update(m, { type: "again" });
  assert.equal(m.only, null);
  page.update(m, { type: "go", step: m.trace.steps.length - 1 });
  // All skipped: 8 counts, 5 sums, 8 placements missed, and the tie goes to counting.
  assert.equal(page.mostMissed(m), "count");
});

test("an answer that is not a whole number is asked again; practice off asks nothing", () => {
  const { m } = started("#step=2&practice=1");
  page.update(m, { type: "next" });
  assert.deepEqual([m.asking, m.step], [2, 1]);
  for (const text of ["", "x", "1.5", "1 2", "0x1", "１"]) {
    const focus = m.focusAnswer;
    page.update(m, { type: "answer", text });
    assert.deepEqual([m.verdict, m.asking, m.step, m.focusAnswer], ["invalid", 2, 1, focus + 1],
                     JSON.stringify(text));
  }
  assert.equal(m.answered.size, 0);
  page.update(m, { type: "answer", text: "1" }); // A[0] is 2: C[2] becomes 1
  assert.deepEqual([m.verdict, m.asking, m.step], ["right", null, 2]);
  // Playing stops at the next question.
  page.update(m, { type: "play" });
  page.update(m, { type: "tick" });
  assert.deepEqual([m.asking, m.step, m.playing], [3, 2, false]);
  page.update(m, { type: "practice" });
  assert.deepEqual([m.practice, m.asking, m.verdict], [false, null, ""]);
  page.update(m, { type: "next" });
  assert.deepEqual([m.asking, m.step], [null, 3]);
});

test("typed keys: the fields as typed go to the module, its trace opens at step 1", () => {
  const { m } = started("#step=5");
  page.update(m, { type: "typed", field: "keys", text: "4, 0 3" });
  page.update(m, { type: "typed", field: "range", text: "7" });
  const focus = m.focus;
  const requests = page.update(m, { type: "submit" });
  assert.deepEqual(plain(requests).map(({ keys, range, lang, step }) => [keys, range, lang, step]),
                   [["4, 0 3", "7", "en", 0]]);
  answerAll(m, requests);
  assert.deepEqual(plain(m.trace.keys), [4, 0, 3]);
  assert.deepEqual([m.step, m.trace.range, m.focus, m.kept], [0, 7, focus + 1, false]);
  assert.equal(page.fragmentOf(m), "#keys=4,0,3&range=7&step=1");
  // Twenty random keys: K is 20.
  const random = page.update(m, { type: "random", keys: [19, 0, 7], range: "20" });
  assert.deepEqual(plain(m.fields), { keys: "19 0 7", range: "20" });
  answerAll(m, random);
  assert.equal(page.fragmentOf(m), "#keys=19,0,7&range=20&step=1");
});

test("a module that fails: the keys field says why, the trace shown stays", () => {
  const { m } = started("#step=5");
  page.update(m, { type: "typed", field: "range", text: "7" });
  const [request] = page.update(m, { type: "submit" });
  page.update(m, { type: "failed", reason: "unreachable", request });
  assert.deepEqual(plain(m.error), { field: "keys", message: ["failed", "unreachable"],
                                     submitted: { keys: "2 5 3 0 2 3 0 3", range: "7" } });
  assert.equal(page.spoken("cs", m.error.message, page.wordsIn(m.own, "cs")), "Tyto klíče se nepodařilo projít krok za " +
               "krokem: modul WebAssembly selhal (unreachable).");
  assert.equal(m.step, 4);
  // A link to keys: the page's own keys, and the address keeps the link.
  const [link] = page.update(m, { type: "opened", fragment: "#keys=1,0&step=2" });
  page.update(m, { type: "failed", reason: "unreachable", request: link });
  assert.deepEqual([m.trace === m.own, m.step, m.kept], [true, 1, true]);
  assert.equal(page.fragmentOf(m), null);
  assert.deepEqual(plain(m.fields), { keys: "1 0", range: "" });
});

test("without the module typed keys are refused at once, saying why", () => {
  const module = { loaded: false, problem: ["withoutModule"] };
  const { m, requests } = started("#keys=1,0&step=3", module);
  assert.deepEqual(plain(requests), []);
  assert.deepEqual([m.trace === m.own, m.step, m.kept], [true, 2, true]);
  assert.equal(m.error.field, "keys");
  assert.equal(page.spoken("en", m.error.message, page.wordsIn(m.own, "en")),
               "Typed keys cannot be traced: this page was built without its WebAssembly module.");
  page.update(m, { type: "typed", field: "keys", text: "5 6" });
  assert.deepEqual(plain(page.update(m, { type: "submit" })), []);
  assert.deepEqual(plain(m.error.submitted), { keys: "5 6", range: "" });
});

// The module's answer to keys it refuses: the problem in every language.
const REFUSED = { error: { en: "key 'x' is not a decimal integer",
                           cs: "klíč 'x' není celé číslo v desítkovém zápisu" }, field: "keys" };

test("an error stays with the fields as submitted, in the language chosen, until Enter", () => {
  const { m } = started("#step=5");
  page.update(m, { type: "typed", field: "keys", text: "x" });
  const [request] = page.update(m, { type: "submit" });
  page.update(m, { type: "traced", answer: REFUSED, request });
  const problem = { field: "keys", message: ["given", REFUSED.error],
                    submitted: { keys: "x", range: "" } };
  assert.deepEqual(plain(m.error), problem);
  assert.equal(m.step, 4); // the trace shown stays
  // Typing neither clears nor checks it again; a language switch says the
  // same problem in the other language, without asking the module.
  page.update(m, { type: "typed", field: "keys", text: "7 8" });
  assert.deepEqual(plain(page.update(m, { type: "language", lang: "cs" })), []);
  assert.deepEqual(plain(m.error), problem);
  assert.equal(page.spoken(m.lang, m.error.message, page.wordsIn(m.own, "cs")),
               REFUSED.error.cs);
  assert.equal(page.spoken("en", m.error.message, page.wordsIn(m.own, "en")), REFUSED.error.en);
  // Enter: the fields as they are now, traced; the problem is gone.
  answerAll(m, page.update(m, { type: "submit" }));
  assert.equal(m.error, null);
  assert.deepEqual(plain(m.trace.keys), [7, 8]);
  // A problem of K stays at K.
  page.update(m, { type: "typed", field: "range", text: "0" });
  const [again] = page.update(m, { type: "submit" });
  const k = { error: { en: "K takes a whole number from 1 to 100, not '0'",
                       cs: "K očekává celé číslo od 1 do 100, ne '0'" }, field: "range" };
  page.update(m, { type: "traced", answer: k, request: again });
  assert.deepEqual(plain(m.error.submitted), { keys: "7 8", range: "0" });
  assert.equal(m.error.field, "range");
});

test("a link to keys the module refuses opens the page's own, the error at its field", () => {
  const { m, requests } = started("#keys=1,x&step=3&lang=cs");
  page.update(m, { type: "traced", answer: REFUSED, request: requests[0] });
  assert.deepEqual([m.trace === m.own, m.step, m.kept, m.lang], [true, 2, true, "cs"]);
  assert.deepEqual(plain(m.error.submitted), { keys: "1 x", range: "" });
  assert.equal(page.fragmentOf(m), null);
  // A link to the page's own step: its keys in the fields, the error gone.
  page.update(m, { type: "opened", fragment: "#step=4" });
  assert.deepEqual([m.error, m.kept, m.step], [null, false, 3]);
  assert.deepEqual(plain(m.fields), { keys: KEYS.join(" "), range: "" });
});

test("the K field is empty where the trace's K is the one an empty field means", () => {
  const cases = [ // the program's arguments, the K field
    [[2, 5, 3], ""], [["--range", 6, 2, 5, 3], ""], [["--range", 7, 2, 5, 3], "7"],
    [["--range", 9, 0], "9"], [[0], ""],
  ];
  for (const [args, range] of cases) {
    const m = page.initialModel(1200, { keys: "", range: "" });
    page.update(m, { type: "started", own: page.prepare(traceJson(...args)), module: LOADED,
                     lang: "en", fragment: "" });
    assert.deepEqual(plain(m.fields), { keys: args.slice(args[0] === "--range" ? 2 : 0).join(" "),
                                        range }, args.join(" "));
  }
});

test("a link is read as the page writes it", () => {
  const plainStep = { keys: null, range: "", step: 0, practice: false, placement: "backward",
                      radix: false, only: null, present: false, why: false, lang: null };
  const cases = [ // fragment, what it names besides plainStep
    ["", {}],
    ["#step=7", { step: 6 }],
    ["#step=x&practice=yes&present=yes", {}],
    ["#keys=1,2,3&range=9&step=4&practice=1&present=1&lang=cs",
     { keys: "1,2,3", range: "9", step: 3, practice: true, present: true, lang: "cs" }],
    ["#keys=1%002&lang=en", { keys: "1\u00002", lang: "en" }],
    ["#step=3&forward=1", { step: 2, placement: "forwardEnd" }],
    ["#step=3&forward=start", { step: 2, placement: "forwardStart" }],
    ["#step=3&radix=1&forward=1", { step: 2, placement: "forwardEnd", radix: true }],
    ["#step=3&radix=yes", { step: 2 }], ["#radix=true", {}],
    ...["yes", "constructor", "forwardStart", ""].map((word) =>
      ["#step=3&forward=" + word, { step: 2 }]),
    // The why while presenting; not without presenting.
    ["#step=3&present=1&why=1", { step: 2, present: true, why: true }],
    ["#step=3&why=1", { step: 2 }], ["#step=3&present=1&why=yes", { step: 2, present: true }],
    // A teacher's link that asks one phase.
    ["#step=9&practice=1&only=place", { step: 8, practice: true, only: "place" }],
    ["#practice=1&only=sum", { practice: true, only: "sum" }],
    ["#practice=1&only=why", { practice: true }], ["#only=constructor", {}],
    // Names that every object has are no language.
    ...["constructor", "__proto__", "toString", "hasOwnProperty", "xx", ""].map((lang) =>
      ["#step=2&lang=" + lang, { step: 1 }]),
  ];
  for (const [fragment, names] of cases) {
    assert.deepEqual(plain(page.parseFragment(fragment)), { ...plainStep, ...names }, fragment);
  }
});

test("the address reopens what it shows", () => {
  for (const fragment of ["#step=1", "#step=9&practice=1", "#step=24&lang=cs", "#step=3&present=1",
                          "#step=3&present=1&why=1",
                          "#keys=3,1,3&range=5&step=2&practice=1&present=1&lang=cs",
                          "#keys=3,1,3&range=5&step=9&forward=1",
                          "#keys=3,1,3&range=5&step=12&forward=start",
                          "#keys=170,45,802&range=803&step=40&forward=1&radix=1"]) {
    const { m, requests } = started(fragment);
    answerAll(m, requests);
    assert.equal(page.fragmentOf(m), fragment);
  }
  // A language the page does not speak: the page's own.
  for (const lang of ["constructor", "__proto__", "toString"]) {
    const { m } = started("#step=2&lang=" + lang, LOADED, "cs");
    assert.equal(m.lang, "cs", lang);
    assert.equal(page.fragmentOf(m), "#step=2");
  }
});

test("the page's language: a written page's own, else the browser's", () => {
  const cases = [ // the written page's lang, the browser's first language, the page's
    ["cs", "en-US", "cs"], ["en", "cs-CZ", "en"], [null, "cs-CZ", "cs"], [null, "CS", "cs"],
    [null, "en-GB", "en"], [null, "", "en"], ["constructor", "cs", "cs"],
    ["__proto__", "en", "en"], ["toString", "", "en"], [undefined, "de", "en"],
    [null, "csb", "en"], [null, "cs", "cs"], [null, "constructor", "en"],
  ];
  for (const [written, browser, lang] of cases) {
    assert.equal(page.pageLanguage(written, browser), lang, String(written) + " " + browser);
  }
});

test("a language switch speaks the same step in the other language", () => {
  const { m } = started("#step=12");
  assert.deepEqual(plain(page.update(m, { type: "language", lang: "cs" })), []);
  assert.deepEqual([m.lang, m.step], ["cs", 11]);
  assert.equal(page.fragmentOf(m), "#step=12&lang=cs");
  page.update(m, { type: "language", lang: "en" });
  assert.equal(page.fragmentOf(m), "#step=12");
});

test("Enter folds the form away once it has traced; Change keys unfolds it", () => {
  const { m } = started();
  assert.equal(m.folded, false);
  // Refused keys, random keys and a link leave the form as it is.
  const [refused] = page.update(m, { type: "submit" });
  page.update(m, { type: "traced", answer: REFUSED, request: refused });
  assert.equal(m.folded, false);
  answerAll(m, page.update(m, { type: "random", keys: [3, 1, 2], range: "20" }));
  assert.equal(m.folded, false);
  m.fields = { keys: "4 1 4", range: "" };
  const focus = m.focus;
  answerAll(m, page.update(m, { type: "submit" }));
  assert.deepEqual([m.folded, m.focus, m.trace.keys], [true, focus + 1, [4, 1, 4]]);
  page.update(m, { type: "unfold" });
  assert.equal(m.folded, false);
});

test("presentation is a switch that the link keeps; the stepper takes the keys back", () => {
  const { m } = started("#step=4");
  page.update(m, { type: "present" });
  assert.equal(page.fragmentOf(m), "#step=4&present=1");
  page.update(m, { type: "present" });
  assert.equal(page.fragmentOf(m), "#step=4");
  // The why, a switch of its own that presenting keeps, and the link with it.
  page.update(m, { type: "why" });
  assert.equal(page.fragmentOf(m), "#step=4");
  page.update(m, { type: "present" });
  assert.equal(page.fragmentOf(m), "#step=4&present=1&why=1");
  page.update(m, { type: "why" });
  assert.equal(page.fragmentOf(m), "#step=4&present=1");
  page.update(m, { type: "present" });
  const focus = m.focus;
  assert.deepEqual(plain(page.update(m, { type: "stepper" })), []);
  assert.deepEqual([m.focus, m.step], [focus + 1, 3]);
});

test("a phone's menu opens and closes by its button, and closes when the page steps", () => {
  for (const msg of [{ type: "next" }, { type: "previous" }, { type: "go", step: 5 },
                     { type: "restart" }, { type: "play" }]) {
    const { m } = started("#step=4");
    page.update(m, { type: "menu" });
    assert.equal(m.menu, true);
    page.update(m, msg);
    assert.equal(m.menu, false, msg.type);
  }
  const { m } = started("#step=4");
  for (const msg of [{ type: "menu" }, { type: "practice" }, { type: "language", lang: "cs" },
                     { type: "speed", ms: 150 }, { type: "present" }, { type: "tick" }]) {
    page.update(m, msg);
    assert.equal(m.menu, true, msg.type);
  }
  page.update(m, { type: "menu" });
  assert.equal(m.menu, false);
  assert.equal(page.fragmentOf(m), "#step=4&practice=1&present=1&lang=cs");
});

test("the model before the page starts: paused, in English, asking nothing", () => {
  const m = page.initialModel(600, { keys: "1 2", range: "5" });
  const plainModel = { ...m, answered: [...m.answered], mistakes: [...m.mistakes], chosen: [...m.chosen] };
  assert.deepEqual(plain(plainModel), {
    started: false, own: null, trace: null, step: 0, playing: false, speed: 600,
    fields: { keys: "1 2", range: "5" }, error: null,
    module: { loaded: false, problem: ["withoutModule"] }, lang: "en", defaultLang: "en",
    kept: false, focus: 0, folded: false, present: false, why: false, menu: false, blank: null,
    practice: false, placement: "backward", radix: false,
    only: null, answered: [], mistakes: [], asking: null, chosen: [], choosing: null, chose: null,
    verdict: "", said: "", focusAnswer: 0,
  });
});

// Only typed keys, a link to them, placing the other way and a link that
// places the page's own keys the other way ask the module anything.
test("messages that need no module ask for nothing", () => {
  const { m } = started();
  const messages = [{ type: "go", step: 3 }, { type: "next" }, { type: "show" },
    { type: "previous" }, { type: "restart" }, { type: "play" }, { type: "tick" },
    { type: "practice" }, { type: "answer", text: "1" }, { type: "again" },
    { type: "againMissed" }, { type: "speed", ms: 150 }, { type: "present" }, { type: "why" },
    { type: "menu" },
    { type: "unfold" }, { type: "stepper" }, { type: "language", lang: "cs" },
    { type: "blank", screen: "white" },
    { type: "typed", field: "keys", text: "4" }, { type: "unknown" }];
  for (const msg of messages) assert.deepEqual(plain(page.update(m, msg)), [], msg.type);
  assert.equal(m.started, true);
});

test("each judged answer hands the focus on: to the slider, or back to the field", () => {
  const { m } = started("#step=2"); // clearing: the next step asks
  page.update(m, { type: "practice" });
  const focus = () => [m.focus, m.focusAnswer];
  const cases = [ // message, what changes: [focus, focusAnswer]
    [{ type: "next" }, [0, 1]], // onto a question: the field
    [{ type: "answer", text: "x" }, [0, 1]], // not a number: the field again
    [{ type: "answer", text: "1" }, [1, 0]], // judged: the slider
    [{ type: "next" }, [0, 1]],
    [{ type: "show" }, [1, 0]],
  ];
  for (const [msg, change] of cases) {
    const before = focus();
    page.update(m, msg);
    assert.deepEqual(focus().map((x, i) => x - before[i]), change, JSON.stringify(msg));
  }
});

test("a link's step is a whole number of its own, else the first step", () => {
  for (const [hash, step] of [["#step=5", 4], ["#step=5x", 0], ["#step=x5", 0], ["#", 0],
                              ["#step=", 0], ["#step=12&lang=cs", 11]]) {
    assert.equal(page.parseFragment(hash).step, step, hash);
  }
});

// Practice turned on mid-way asks from there on: a jump later passes only
// the questions it jumps over, none from before practice began.
test("practice begun mid-way skips only what a jump passes over", () => {
  const { m } = started("#step=10");
  page.update(m, { type: "practice" });
  page.update(m, { type: "go", step: 14 });
  const skipped = [...m.answered].filter(([, got]) => got === "skipped").map(([i]) => i);
  assert.deepEqual(skipped, [10, 11, 12, 13]); // steps 11 to 14, none of 1 to 10
  assert.equal(m.asking, 14);
  // A question about why is skipped only by a jump over the step it comes before.
  const before = m.trace.choiceList[0].before;
  page.update(m, { type: "show" });
  page.update(m, { type: "go", step: before - 1 });
  assert.equal(m.chosen.size, 0, "nothing jumped over a question about why");
  page.update(m, { type: "go", step: before + 1 });
  const atFirstPlacement = m.trace.choiceList.filter((c) => c.before === before).length;
  assert.deepEqual([...m.chosen.keys()], [...Array(atFirstPlacement).keys()]);
  assert.ok([...m.chosen.values()].every((got) => got === "skipped"));
  assert.ok(atFirstPlacement < m.trace.choiceList.length, "one is asked before copying");
});

test("a run that asks only one phase asks no question about why", () => {
  const { m } = started();
  page.update(m, { type: "practice" });
  m.only = "place";
  const firstPlacement = m.trace.steps.findIndex((s) => s.phase === "place");
  page.update(m, { type: "go", step: firstPlacement });
  // The placement's own question, not the question about why before it.
  assert.deepEqual([m.choosing, m.asking], [null, firstPlacement]);
  assert.equal(m.chosen.size, 0);
});

test("a choice out of range is asked again, the one right or wrong by its number", () => {
  const { m } = started();
  page.update(m, { type: "practice" });
  const { before, count, right } = m.trace.choiceList[0];
  page.update(m, { type: "go", step: before - 1 });
  if (m.asking !== null) page.update(m, { type: "show" });
  page.update(m, { type: "next" });
  assert.equal(m.choosing, 0);
  for (const text of ["0", String(count + 1), "x"]) {
    page.update(m, { type: "answer", text });
    assert.deepEqual([m.verdict, m.choosing], ["invalidChoice", 0], text);
  }
  page.update(m, { type: "answer", text: String(count) });
  assert.equal(m.chosen.get(0), count === right ? "right" : "wrong");
  assert.equal(m.verdict, count === right ? "right" : "wrong");
});

test("a presenter blanks the screen, black or white, and the next key brings it back", () => {
  const { m } = started("#step=5");
  page.update(m, { type: "play" });
  page.update(m, { type: "blank", screen: "black" });
  assert.deepEqual([m.blank, m.playing, m.step], ["black", false, 4]); // a pause, not a step
  page.update(m, { type: "blank", screen: "white" });
  assert.equal(m.blank, "white");
  page.update(m, { type: "blank", screen: null });
  assert.deepEqual([m.blank, m.step], [null, 4]);
});

test("a teacher's link asks one phase from its step, and the page writes it back", () => {
  const { m } = started("#step=20&practice=1&only=place");
  assert.equal(m.only, "place");
  assert.equal(page.fragmentOf(m), "#step=20&practice=1&only=place");
  // Forward: the next placement is asked, nothing before it counted.
  while (m.asking === null && m.step < m.trace.steps.length - 1) page.update(m, { type: "next" });
  assert.equal(m.trace.steps[m.asking].phase, "place");
  assert.equal(m.choosing, null);
  page.update(m, { type: "answer", text: String(m.trace.steps[m.asking].answer) });
  assert.deepEqual(plain(page.scoreTexts(page.scoreOf(m), m.trace.words.en)),
                   { total: "1 of 1 right", phases: ["placement: 1 of 1"] });
  // Practice off: the link asks nothing, and says so.
  page.update(m, { type: "practice" });
  assert.equal(m.only, null);
  assert.equal(page.fragmentOf(m).includes("only"), false);
});

test("a reload takes back the answers kept for the same keys, and only for them", () => {
  const { m } = started("#step=1&practice=1");
  page.update(m, { type: "go", step: 2 });
  page.update(m, { type: "answer", text: "1" });
  page.update(m, { type: "go", step: 7 }); // passes steps 3 to 6
  const record = JSON.parse(JSON.stringify(page.practiceRecord(m)));
  const before = plain(page.scoreOf(m));
  assert.ok(before.right === 1 && before.skipped > 0);
  // The page opened again on the same keys at the same step.
  const again = started("#step=8&practice=1").m;
  page.update(again, { type: "restore", record });
  assert.deepEqual(plain(page.scoreOf(again)), before);
  // Other keys, practice off, or a record that is no record: nothing taken.
  for (const [fragment, kept] of [["#keys=1,0&step=2&practice=1", record],
                                  ["#step=8", record], ["#step=8&practice=1", null],
                                  ["#step=8&practice=1", { key: record.key, answered: [[999,
                                    "right"], [2, "bogus"], ["x", "right"]], chosen: [[77, "right"]] }]]) {
    const other = started(fragment);
    answerAll(other.m, other.requests);
    page.update(other.m, { type: "restore", record: kept });
    assert.equal(plain(page.scoreOf(other.m)).asked, 0, fragment);
  }
});

test("only answers that could have been given are taken back, for the trace they name", () => {
  assert.equal(page.practiceRecord(page.initialModel(1200, { keys: "", range: "" })), null);
  const { m } = started("#step=1&practice=1");
  const record = page.practiceRecord(m);
  assert.equal(record.key, KEYS.join(",") + "/6"); // keys, K and direction
  const forward = started("#step=1&practice=1&forward=1");
  answerAll(forward.m, forward.requests);
  assert.equal(page.practiceRecord(forward.m).key, KEYS.join(",") + "/6/forwardEnd");
  const last = m.trace.steps.length; // one past the last step
  const good = [[2, "right"], [3, "wrong"], [4, "shown"], [5, "skipped"]];
  page.update(m, { type: "restore", record: { key: record.key,
    answered: [...good, [0, "right"], [1, "right"], [last, "right"], [2.5, "right"],
               ["3", "right"], [6, "bogus"]],
    chosen: [[0, "wrong"], [1, "shown"], [-1, "right"], [m.trace.choiceList.length, "right"],
             [0.5, "right"], [2, "bogus"]] } });
  assert.deepEqual(plain([...m.answered]), good);
  assert.deepEqual(plain([...m.chosen]), [[0, "wrong"], [1, "shown"]]);
  // A mistake comes back only on a step answered wrong, and only one that
  // a known wrong version gives there: step 7 counts A[5] = 3, the second
  // 3, which counting from nothing gets wrong; step 3 counts A[1] = 5, the
  // first 5, which it gets right; step 8 was answered right.
  const sevenWrong = [[3, "wrong"], [7, "wrong"], [8, "right"]];
  const again = started("#step=1&practice=1").m;
  page.update(again, { type: "restore", record: { key: record.key, answered: sevenWrong,
    mistakes: [[7, "countFromNothing"], [3, "countFromNothing"], [8, "countFromNothing"],
               [7, "placeOneAbove"]], chosen: [] } });
  assert.deepEqual(plain([...again.mistakes]), [[7, "countFromNothing"]]);
  for (const mistakes of [undefined, "bogus", { 7: "countFromNothing" }]) {
    const other = started("#step=1&practice=1").m;
    page.update(other, { type: "restore", record: { key: record.key, answered: sevenWrong,
                                                    mistakes, chosen: [] } });
    assert.deepEqual(plain([...other.mistakes]), [], String(mistakes));
  }
  // And it is kept with the answers.
  assert.deepEqual(plain(page.practiceRecord(again).mistakes), [[7, "countFromNothing"]]);
});

test("the example of when not to use it: its own last step, the language and the view kept", () => {
  for (const [fragment, example] of [
    ["#step=31", "#keys=3,1,4,1,5&range=100&step=116"],
    ["#step=31&present=1&why=1&lang=cs",
     "#keys=3,1,4,1,5&range=100&step=116&present=1&why=1&lang=cs"]]) {
    const { m } = started(fragment);
    assert.equal(page.notToUseFragment(m), example, fragment);
    assert.equal(page.isNotToUse(m.trace), false);
    const opened = started(example);
    answerAll(opened.m, opened.requests);
    assert.equal(opened.m.step, opened.m.trace.steps.length - 1, "its last step");
    assert.equal(page.isNotToUse(opened.m.trace), true);
  }
  // Nor the same keys with another K, nor other keys with K = 100.
  for (const fragment of ["#keys=3,1,4,1,5&range=99", "#keys=3,1,4,1&range=100"]) {
    const { m, requests } = started(fragment);
    answerAll(m, requests);
    assert.equal(page.isNotToUse(m.trace), false, fragment);
  }
});

test("placing from start positions, practice asks each one, scored on its own", () => {
  const m = page.initialModel(1200, { keys: "", range: "" });
  page.update(m, { type: "started", own: page.prepare(traceJson("--forward=start", ...KEYS)),
                   module: LOADED, lang: "en",
                   fragment: "#forward=start&practice=1&only=starts" });
  assert.equal(m.only, "starts");
  const reference = countingSortSteps(KEYS, 6, "forwardStart");
  const starts = reference.flatMap((s, i) => (s.phase === "starts" ? [i] : []));
  assert.equal(starts.length, 6);
  for (const i of starts) {
    page.update(m, { type: "go", step: i });
    assert.deepEqual([m.asking, m.step], [i, i - 1]);
    const right = reference[i].C[reference[i].marks.ctr[1]];
    page.update(m, { type: "answer", text: String(i === starts[0] ? right + 1 : right) });
    assert.equal(m.verdict, i === starts[0] ? "wrong" : "right");
  }
  // Asking only start positions: the other phases ask nothing.
  page.update(m, { type: "go", step: m.trace.steps.length - 1 });
  const score = plain(page.scoreOf(m));
  assert.deepEqual([score.starts, score.count, score.place], [[5, 6, 0, 0], [0, 0, 0, 0],
                                                              [0, 0, 0, 0]]);
  assert.deepEqual(plain(page.scoreTexts(score, m.trace.words.en)).phases,
                   ["start positions: 5 of 6"]);
});

// Whether a trace is a radix run, as the model reads its JSON.
const isRadixRun = (trace) => trace.radix !== null;

test("the Radix switch: the module traces the keys shown by radix, kept in the link", () => {
  // Another run: it starts at its keys.
  const { m } = started("#step=20");
  const requests = page.update(m, { type: "radix", radix: true });
  assert.deepEqual(plain(requests).map(({ keys, range, step, placement, radix, focus, fallback }) =>
    [keys, range, step, placement, radix, focus, fallback]),
  [[KEYS.join(" "), "", 0, "backward", true, false, false]]);
  answerAll(m, requests);
  assert.deepEqual([m.trace.radix.passes.length, m.trace.counters, m.step], [1, 10, 0]);
  page.update(m, { type: "go", step: 19 });
  assert.equal(page.fragmentOf(m), "#keys=2,5,3,0,2,3,0,3&range=6&step=20&radix=1");
  assert.match(page.practiceRecord(m).key, /\/radix$/);
  // The same again asks nothing; placed forwards, by radix still.
  assert.deepEqual(plain(page.update(m, { type: "radix", radix: true })), []);
  const forward = page.update(m, { type: "placement", placement: "forwardEnd" });
  assert.deepEqual(plain(forward).map(({ placement, radix }) => [placement, radix]),
                   [["forwardEnd", true]]);
  answerAll(m, forward);
  assert.equal(page.fragmentOf(m), "#keys=2,5,3,0,2,3,0,3&range=6&step=20&forward=1&radix=1");
  // Off, and back to the sort's own: the page's own trace, from its start.
  answerAll(m, page.update(m, { type: "placement", placement: "backward" }));
  assert.deepEqual(plain(page.update(m, { type: "radix", radix: false })), []);
  assert.equal(m.trace, m.own);
  assert.equal(page.fragmentOf(m), "#step=1");
  // Keys that only a radix run takes, switched off: refused as keys, the
  // radix run stays and the switch says so.
  const big = started("#keys=170,45,802&radix=1").m;
  answerAll(big, page.update(big, { type: "opened", fragment: "#keys=170,45,802&radix=1" }));
  const refused = page.update(big, { type: "radix", radix: false });
  assert.deepEqual(plain(refused).map(({ range }) => range), [""]);
  // The module's refusal, as it words it (the program refuses on its own line).
  const refusal = { error: { en: "key 802 is too large: K is at most 100, so keys go up to 99",
                             cs: "klíč 802 je příliš velký" }, field: "keys" };
  page.update(big, { type: "traced", answer: refusal, request: refused[0] });
  assert.deepEqual([big.error.field, big.radix, isRadixRun(big.trace)], ["keys", true, true]);
  // Anything but true is off.
  assert.deepEqual(plain(page.update(m, { type: "radix", radix: "yes" })), []);
  assert.equal(m.radix, false);
  // Without the module, the keys stay as they are sorted, and the field says why.
  const alone = started("", { loaded: false, problem: ["withoutModule"] }).m;
  assert.deepEqual(plain(page.update(alone, { type: "radix", radix: true })), []);
  assert.deepEqual([alone.trace.radix, alone.radix, alone.error.field, alone.error.message[0]],
                   [null, false, "keys", "cannotTrace"]);
  // Keys typed beside the switch, not yet sorted: the switch sorts them.
  const typed = started("#step=4").m;
  page.update(typed, { type: "typed", field: "keys", text: "1, 7 3" });
  assert.deepEqual(plain(page.update(typed, { type: "radix", radix: true }))
    .map(({ keys, range, step, radix }) => [keys, range, step, radix]), [["1, 7 3", "", 0, true]]);
  // Refused, the trace shown stays, and the address with it: no link is kept.
  const typedRequest = page.update(typed, { type: "radix", radix: true })[0];
  page.update(typed, { type: "traced", request: typedRequest,
                       answer: { error: { en: "no", cs: "ne" }, field: "keys" } });
  assert.equal(page.fragmentOf(typed), "#step=4");
  page.update(typed, { type: "typed", field: "keys", text: " 2 5,3 0 2 3 0 3 " });
  page.update(typed, { type: "typed", field: "range", text: "9" });
  assert.deepEqual(plain(page.update(typed, { type: "radix", radix: true }))
    .map(({ keys, range }) => [keys, range]), [[" 2 5,3 0 2 3 0 3 ", "9"]]);
  // Only spaces, commas or a blank K apart: the keys shown, as the trace has them.
  const spaced = started("#step=4").m;
  page.update(spaced, { type: "typed", field: "keys", text: " 2 5,3  0 2 3 0 3 " });
  page.update(spaced, { type: "typed", field: "range", text: " " });
  assert.deepEqual(plain(page.update(spaced, { type: "radix", radix: true }))
    .map(({ keys, range }) => [keys, range]), [["2 5 3 0 2 3 0 3", ""]]);
  // Before any trace, the fields are what there is to sort.
  const none = page.initialModel(1200, { keys: "", range: "" });
  page.update(none, { type: "started", own: null, module: LOADED, lang: "en", fragment: "" });
  page.update(none, { type: "typed", field: "keys", text: "4 2" });
  assert.deepEqual(plain(page.update(none, { type: "radix", radix: true }))
    .map(({ keys, radix }) => [keys, radix]), [["4 2", true]]);
  // Other keys with the page's K, switched off: the module, not the page's own.
  const other = started("#keys=4,1&range=6&step=2&radix=1");
  answerAll(other.m, other.requests);
  assert.equal(page.update(other.m, { type: "radix", radix: false }).length, 1);
});

test("a page written as a radix run opens as one, and its keys by radix in a link", () => {
  const own = page.prepare(traceJson("--radix", "170", "45", "802"));
  for (const [fragment, radix, asks] of [["", true, false], ["#step=9", true, false],
    ["#keys=170,45,802&step=3", false, true], ["#keys=170,45,802&step=3&radix=1", true, true]]) {
    const m = page.initialModel(1200, { keys: "", range: "" });
    const requests = page.update(m, { type: "started", own, module: LOADED, lang: "en", fragment });
    assert.equal(m.radix, radix, fragment);
    assert.equal(requests.length > 0, asks, fragment);
    if (!asks) assert.equal(m.trace, own, fragment);
  }
});

test("the Radix switch keeps a K that is not the keys' own, and asks again for a trace that is not the page's", () => {
  const { m, requests } = started("#keys=2,5,3,0,2,3,0,3&range=9&step=3");
  answerAll(m, requests);
  const on = page.update(m, { type: "radix", radix: true });
  assert.deepEqual(plain(on).map(({ range, radix }) => [range, radix]), [["9", true]]);
  answerAll(m, on);
  // Off: the page's own keys, but not its K: the module again.
  const off = page.update(m, { type: "radix", radix: false });
  assert.deepEqual(plain(off).map(({ range, radix }) => [range, radix]), [["9", false]]);
  // A link by radix on the page's own keys asks the module too.
  const linked = started("#step=3&radix=1");
  assert.deepEqual(plain(linked.requests).map(({ radix, step }) => [radix, step]), [[true, 2]]);
  // Before any trace: a link opens nothing by radix, and a refusal leaves
  // nothing to show.
  const bare = page.initialModel(1200, { keys: "", range: "" });
  page.update(bare, { type: "started", own: null, module: LOADED, lang: "en", fragment: "" });
  assert.equal(bare.radix, false);
  const asked = page.update(bare, { type: "opened", fragment: "#keys=x&radix=1" });
  page.update(bare, { type: "traced", request: asked[0],
                      answer: { error: { en: "key 'x' is not a decimal integer", cs: "x" },
                                field: "keys" } });
  assert.deepEqual([bare.trace, bare.radix, bare.error.field], [null, true, "keys"]);
});
