// The page reads practice answers and fills score texts as the console
// does: both against the tables of cases that the C++ tests read too.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const { loadPage, caseLines, plain, traceJson } = require("./page.js");

const page = loadPage();

// tests/cases/answers.txt: `EXPECTED "TEXT"`, EXPECTED a whole number, none
// (not a whole number), huge (one that no answer equals) or show (Show me).
test("practice answers are read as the console reads them", () => {
  const lines = caseLines("answers.txt");
  assert.ok(lines.length > 10, "answers.txt has its cases");
  for (const line of lines) {
    const [, expected, text] = /^(\S+)\s+(".*")\s*$/.exec(line);
    const got = page.readAnswer(JSON.parse(text));
    assert.equal(page.asksToBeShown(JSON.parse(text)), expected === "show", line);
    if (expected === "none" || expected === "show") assert.equal(got, null, line);
    else if (expected === "huge") assert.ok(got !== null && Math.abs(got) > 2 ** 31, line);
    else assert.equal(got, Number(expected), line);
  }
});

// tests/cases/verdicts.txt: `EXPECTED CHOICES VERDICT "TEXT"`.
test("an answer gets the verdict that the console gives it", () => {
  const lines = caseLines("verdicts.txt");
  assert.ok(lines.length > 10, "verdicts.txt has its cases");
  for (const line of lines) {
    const [expected, choices, verdict, text] = jsonValues(line);
    assert.equal(page.verdictOf(JSON.parse(text), Number(expected), Number(choices)),
                 verdict === "none" ? null : verdict, line);
  }
});

// tests/cases/scores.txt: `LANG COUNT SUM STARTS PLACE WHY "TOTAL" "PHASE"...`,
// each tally RIGHT/ASKED/SHOWN/SKIPPED, the texts JSON strings.
test("the score is said as the console says it, and only once there is one", () => {
  const lines = caseLines("scores.txt");
  assert.ok(lines.length > 8, "scores.txt has its cases");
  const words = traceJson("1", "0").words;
  for (const line of lines) {
    const [lang, ...rest] = jsonValues(line);
    const tallies = rest.slice(0, 5).map((t) => t.split("/").map(Number));
    const [total, ...phases] = rest.slice(5).map((text) => JSON.parse(text));
    const score = { right: 0, asked: 0, shown: 0, skipped: 0 };
    ["count", "sum", "starts", "place", "why"].forEach((phase, i) => {
      score[phase] = tallies[i];
      ["right", "asked", "shown", "skipped"].forEach((name, at) => {
        score[name] += tallies[i][at];
      });
    });
    assert.deepEqual(plain(page.scoreTexts(score, words[lang])), { total, phases }, line);
  }
});

// tests/cases/fills.txt: `"EXPECTED" "PATTERN" ARG...`, each a JSON value.
test("score texts are filled as the console fills them", () => {
  const lines = caseLines("fills.txt");
  assert.ok(lines.length > 3, "fills.txt has its cases");
  for (const line of lines) {
    const [expected, pattern, ...args] = JSON.parse("[" + jsonValues(line).join(",") + "]");
    assert.equal(page.fill(pattern, args), expected, line);
  }
});

// The JSON values of a line, separated by spaces.
function jsonValues(line) {
  const values = [];
  const value = /\s*("(?:[^"\\]|\\.)*"|[^\s"]+)/y;
  for (let found; (found = value.exec(line));) values.push(found[1]);
  return values;
}

// tests/cases/mistakes.txt: `KEYS K PLACEMENT PHASE AT ANSWER MISTAKE`:
// practice, answering the step so, records the mistake the console names
// (or none), and in every language the verdict's reason is that mistake's
// sentence, which says the step's own number.
test("a wrong answer is named by the known mistake that the console names", () => {
  const lines = caseLines("mistakes.txt");
  assert.ok(lines.length > 10, "mistakes.txt has its cases");
  const placed = { backward: [], forwardEnd: ["--forward"], forwardStart: ["--forward=start"] };
  for (const line of lines) {
    const [keys, range, placement, phase, at, said, mistake] = line.split(/\s+/);
    const trace = page.prepare(traceJson(...placed[placement], "--range", range,
                                         ...keys.split(",")));
    const index = trace.steps.findIndex((s) => s.phase === phase && s.at === Number(at));
    assert.ok(index > 0, line);
    const m = page.initialModel(1200, { keys: "", range: "" });
    page.update(m, { type: "started", own: trace, module: { loaded: true, problem: null },
                     lang: "en", fragment: "#step=" + index + "&practice=1" +
                       { backward: "", forwardEnd: "&forward=1", forwardStart: "&forward=start" }[placement] });
    page.update(m, { type: "next" });
    while (m.choosing !== null) { // the questions about why before it, answered
      page.update(m, { type: "answer", text: "1" });
      page.update(m, { type: "next" });
    }
    assert.equal(m.asking, index, line);
    page.update(m, { type: "answer", text: " " + said + " " });
    assert.deepEqual([m.verdict, m.mistakes.get(index)],
                     ["wrong", mistake === "none" ? undefined : mistake], line);
    for (const lang of Object.keys(page.WORDS)) {
      const known = page.questionOf(trace, lang, index)[3].find(([answer]) => answer === Number(said));
      assert.equal(known ? known[1] : "none", mistake, line + " " + lang);
      if (known) assert.ok(known[2].includes(String(trace.steps[index].answer)), known[2]);
    }
  }
  // The mistakes made most: the most first, a tie in the order of the list.
  const m = page.initialModel(1200, { keys: "", range: "" });
  m.trace = page.prepare(traceJson("1", "0"));
  m.mistakes = new Map([[3, "placeOneAbove"], [5, "sumCountAlone"], [7, "placeOneAbove"],
                        [9, "countFromNothing"], [11, "placeAtCount"]]);
  assert.deepEqual(plain(page.mistakesMost(m)),
                   [["placeOneAbove", 2], ["countFromNothing", 1], ["sumCountAlone", 1]]);
});
