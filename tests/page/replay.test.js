// The page's replay of a trace, against a plain counting sort written here:
// every step's A, C and B, where each key of B came from, which of equal
// keys each is, and the cells each step marks.
"use strict";

const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("node:fs");
const path = require("node:path");
const { loadPage, plain, traceJson, WEB } = require("./page.js");
const { occurrences, countingSortSteps, radixSortSteps } = require("./counting_sort.js");

const page = loadPage();

// The program's arguments that trace `placement`.
const PLACED = { backward: [], forwardEnd: ["--forward"], forwardStart: ["--forward=start"] };

test("the replay of every step is counting sort's, placed each way", () => {
  const cases = [ // keys, K (undefined: the largest key + 1)
    [[2, 5, 3, 0, 2, 3, 0, 3]], // the worked example: equal keys, a value missing
    [[3, 1, 4, 1, 0, 2]],
    [[0]],
    [[1, 1, 1], 3], // all equal: B keeps their order
    [[0, 0], 1], // K = 1: no sums
    [[4, 0, 3, 3, 1, 0, 4], 9], // K beyond the largest key
    // 134 steps, equal keys: the replay starts from states it keeps.
    [Array.from({ length: 40 }, (_, i) => (i * 7) % 13)],
  ];
  for (const [keys, range] of cases) for (const placement of Object.keys(PLACED)) {
    const args = PLACED[placement].concat(range === undefined ? keys : ["--range", range, ...keys]);
    const trace = page.prepare(traceJson(...args));
    const want = countingSortSteps(keys, range === undefined ? Math.max(...keys) + 1 : range,
                                   placement);
    assert.equal(trace.placement, placement);
    assert.deepEqual(plain(trace.occurrence), occurrences(keys), String(keys));
    assert.equal(trace.steps.length, want.length, String(keys));
    want.forEach((expected, index) => {
      const where = keys + " step " + index;
      const state = plain(page.stateAt(trace, index));
      assert.equal(trace.steps[index].phase, expected.phase, where);
      for (const name of ["A", "Aocc", "C", "B", "from"]) {
        assert.deepEqual(state[name], expected[name], where + " " + name);
      }
      if (expected.old !== null) assert.equal(state.old, expected.old, where + " old");
      assert.deepEqual(plain(page.marksOf(trace.steps[index])), expected.marks, where + " marks");
    });
    // In any order: backwards, and jumps across the states it keeps.
    const order = want.map((_, i) => i).reverse();
    for (let i = 0; i < want.length; i++) order.push((i * 37) % want.length);
    for (const index of order) {
      const state = plain(page.stateAt(trace, index));
      for (const name of ["A", "Aocc", "C", "B", "from"]) {
        assert.deepEqual(state[name], want[index][name], keys + " again, step " + index);
      }
    }
    // Copying back has written every cell of A: the keys sorted; equal
    // keys in their order but from end positions forwards, reversed.
    const last = plain(page.stateAt(trace, want.length - 1));
    assert.equal(last.copied, keys.length);
    assert.deepEqual(last.A, keys.slice().sort((a, b) => a - b));
    const from = last.from.slice(1);
    const ascends = from.every((j, p) => p === 0 || keys[from[p - 1]] !== keys[j] || from[p - 1] < j);
    assert.equal(ascends, placement !== "forwardEnd" || new Set(keys).size === keys.length,
                 keys + " " + placement);
  }
});

test("where each phase begins, for the slider", () => {
  const trace = page.prepare(traceJson(1, 0));
  assert.deepEqual(plain(trace.starts), [
    { phase: "keys", at: 0 }, { phase: "clear", at: 1 }, { phase: "count", at: 2 },
    { phase: "sum", at: 4 }, { phase: "place", at: 5 }, { phase: "copy", at: 7 }]);
});

test("a trace speaks every language the page speaks, a sentence for each step", () => {
  const trace = page.prepare(traceJson("--lang", "cs", 3, 1, 3));
  const languages = Object.keys(page.WORDS).sort();
  for (const part of ["words", "say", "questions", "sentences"]) {
    assert.deepEqual(Object.keys(trace[part]).sort(), languages, part);
  }
  for (const lang of languages) {
    assert.equal(trace.sentences[lang].length, trace.steps.length, lang);
    assert.equal(trace.questions[lang].length, trace.steps.length - 1, lang);
  }
});

// The words the page says before a trace is read are a copy of the
// catalogue's, which every trace brings; every word an element of the page
// names is the catalogue's too.
test("the page's own words are the catalogue's, in every language", () => {
  const json = traceJson(1, 0);
  const html = fs.readFileSync(path.join(WEB, "walkthrough.html"), "utf8");
  const named = Array.from(html.matchAll(/data-word(?:-label)?="([^"]+)"/g), (m) => m[1]);
  assert.ok(named.length > 20, "the page names its words");
  for (const lang of Object.keys(json.pageWords)) {
    for (const [word, text] of Object.entries(page.WORDS[lang])) {
      assert.equal(json.pageWords[lang][word], text, lang + " " + word);
    }
    const say = page.prepare(json).say[lang];
    for (const word of named) assert.equal(typeof say[word], "string", lang + " " + word);
  }
  assert.deepEqual(Object.keys(page.WORDS).sort(), Object.keys(json.pageWords).sort());
  // Before a trace is read (the page built on its own, without its
  // module) the page shows its words as written in it: the catalogue's
  // English.
  const unescape = (text) => text.replace(/&lt;/g, "<").replace(/&gt;/g, ">")
    .replace(/&quot;/g, '"').replace(/&amp;/g, "&");
  const en = json.pageWords.en;
  const texts = Array.from(html.matchAll(/<(\w+)\b[^>]*\bdata-word="([\w.]+)"[^>]*>([^<]*)<\/\1>/g));
  const labels = Array.from(html.matchAll(/data-word-label="([\w.]+)" aria-label="([^"]*)"/g));
  assert.equal(texts.length + labels.length, named.length, "every word written in the page");
  for (const [, , word, text] of texts) assert.equal(unescape(text), en[word], word);
  for (const [, word, label] of labels) assert.equal(unescape(label), en[word], word);
  assert.equal(/<title>([^<]*)<\/title>/.exec(html)[1], en.title);
  // The language switch offers each of them, named in its own language.
  const offered = Array.from(html.matchAll(/<option value="([^"]+)" lang="\1">/g), (m) => m[1]);
  assert.deepEqual(offered.sort(), Object.keys(json.pageWords).sort());
});

test("a key shows which of equal keys it is", () => {
  // Twelve 7s and a 3: subscripts from ₁ to ₁₂, as the trace writes them.
  const trace = page.prepare(traceJson(...Array(12).fill(7), 3));
  assert.deepEqual(plain(trace.subscripts), ["", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉",
                                             "₁₀", "₁₁", "₁₂"]);
  assert.equal(page.keyText(trace, 3, 0), "3");
  assert.equal(page.keyText(trace, 7, 2), "7₂");
  assert.equal(page.keyText(trace, 7, 12), "7₁₂");
});

test("the explanation opens with the run's overview and closes with its cost", () => {
  // The numbers that follow each "= " in a text, in order.
  const numbers = (text) => Array.from(text.matchAll(/= (\d+)/g), (m) => Number(m[1]));
  const cases = [[[2, 5, 3, 0, 2, 3, 0, 3], 6], [[0], 1], [[2], 5], [[0, 0, 0], 1], [[1, 0], 2]];
  for (const [keys, range] of cases) {
    const trace = page.prepare(traceJson("--range", range, ...keys));
    // Counted from the plain counting sort: its steps by phase, and C at the end.
    const want = countingSortSteps(keys, range);
    const steps = {};
    for (const { phase } of want.slice(1)) steps[phase] = (steps[phase] || 0) + 1;
    const last = want.length - 1;
    const n = keys.length;
    for (const lang of Object.keys(page.WORDS)) {
      const where = lang + " " + keys + " K = " + range;
      const opening = page.explanationOf(trace, lang, 0);
      assert.equal(opening.wrapUp, "", where);
      const first = opening.text;
      assert.ok(first.startsWith(trace.words[lang].keys), where);
      assert.deepEqual(numbers(first), [last, steps.count, steps.sum || 0, steps.place,
                                        steps.copy], where);
      const end = page.explanationOf(trace, lang, last);
      assert.equal(end.text, "", where); // the copying's words said before it
      // The work: what each step writes, clearing every counter; beside
      // it merge sort's n log2 n comparisons and as many moves, and K again
      // as the reason where it is large beside n and the writes outnumber
      // those.
      const work = range + last - 1 + n; // a placement writes a counter and a key
      const comparisons = Math.round(n * Math.log2(n));
      assert.deepEqual(numbers(end.wrapUp), [want[last].C[range - 1], last, work, range, n,
                                             range - 1, 2 * n, n, range, n + 1, comparisons, n]
        .concat(2 * comparisons < work && range > n ? [range] : []), where);
      // The page's own steps: step 1 is the keys alone.
      assert.ok(end.wrapUp.includes(" 2 " + (lang === "en" ? "to" : "až") + " " + (last + 1)),
                where);
      // A paragraph a sentence, as the page shows it.
      assert.equal(first.split(/\n\s*\n/).length, 6, where);
      assert.equal(end.wrapUp.split(/\n\s*\n/).length, 3, where);
      for (let i = 1; i < last; i++) {
        assert.deepEqual(plain(page.explanationOf(trace, lang, i)),
                         { text: page.phaseWords(trace.words[lang], trace.steps[i].phase),
                           wrapUp: "" }, where + " " + i);
      }
    }
  }
});

// A variable's parts as text: a subscript as its digits below the line.
function partsText(parts) {
  return parts.map((p) => (typeof p === "string" ? p : String(p.sub)
    .replace(/\d/g, (d) => "₀₁₂₃₄₅₆₇₈₉"[d]))).join("");
}

test("the watch window shows each step's variables, what it reads and what it writes", () => {
  const cases = [ // keys, K
    [[2, 5, 3, 0, 2, 3, 0, 3], 6],
    [[1, 0], 4], // values that no key has
    // Eleven equal keys: a subscript of two digits.
    [[1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0], 2],
  ];
  for (const [keys, range] of cases) for (const placement of ["backward", "forwardStart"]) {
    const trace = page.prepare(traceJson(...PLACED[placement], "--range", range, ...keys));
    const want = countingSortSteps(keys, range, placement);
    const occ = occurrences(keys);
    const key = (j) => keys[j] + (occ[j] ? String(occ[j]).replace(/\d/g, (d) => "₀₁₂₃₄₅₆₇₈₉"[d])
      : "");
    want.forEach((w, index) => {
      const before = want[Math.max(0, index - 1)];
      const { src, ctr, dst } = w.marks;
      let expected;
      switch (w.phase) {
        case "keys":
          expected = [["n = " + keys.length, ""], ["K = " + range, ""]];
          break;
        case "clear":
          expected = [["v = 0 … " + (range - 1), ""], ["C[v] = 0", "ctr"]];
          break;
        case "count":
          expected = [["i = " + src[1], ""], ["A[" + src[1] + "] = " + key(src[1]), "src"],
                      ["C[" + ctr[1] + "]: " + w.old + " → " + w.C[ctr[1]], "ctr"]];
          break;
        case "sum":
          expected = [["v = " + ctr[1], ""], ["C[" + src[1] + "] = " + w.C[src[1]], "src"],
                      ["C[" + ctr[1] + "]: " + w.old + " → " + w.C[ctr[1]], "ctr"]];
          break;
        case "starts": // C[0] reads nothing below it
          expected = [["v = " + ctr[1], ""]].concat(
            src ? [["C[" + src[1] + "] = " + w.C[src[1]], "src"]] : [],
            [["C[" + ctr[1] + "]: " + w.old + " → " + w.C[ctr[1]], "ctr"]]);
          break;
        case "place":
          expected = [["j = " + src[1], ""], ["A[" + src[1] + "] = " + key(src[1]), "src"],
                      ["p = C[" + ctr[1] + "] = " + before.C[ctr[1]], "ctr", "1"],
                      ["C[" + ctr[1] + "]: " + before.C[ctr[1]] + " → " + w.C[ctr[1]], "ctr", "2"],
                      ["B[" + dst[1] + "] = " + key(src[1]), "dst", "3"]];
          break;
        case "copy":
          expected = [["i = " + dst[1], ""],
                      ["A[" + dst[1] + "] = B[" + src[1] + "] = " + key(w.from[src[1]]), "dst"]];
          break;
      }
      const got = page.variablesOf(trace, index, page.stateAt(trace, index))
        .map(({ parts, mark, order }) => [partsText(parts), mark].concat(order ? [order] : []));
      assert.deepEqual(plain(got), expected, keys + " " + placement + " step " + index);
    });
  }
});

test("a key's parts: its value, and which of equal keys it is as a subscript", () => {
  assert.deepEqual(plain(page.keyParts(3, 0)), ["3"]);
  assert.deepEqual(plain(page.keyParts(3, 2)), ["3", { sub: 2 }]);
  assert.deepEqual(plain(page.keyParts(0, 12)), ["0", { sub: 12 }]);
});

test("each phase has its words, the copy the output's and the wrap-up of a forward run", () => {
  const w = { keys: "K", clearing: "Z", counting: "N", sums: "S", starts: "T", placement: "P",
              output: "O", copy: "Y", forwardWrapUp: "" };
  const expected = { keys: "K", clear: "Z", count: "N", sum: "S", starts: "T", place: "P",
                     copy: "O\nY" };
  for (const [phase, text] of Object.entries(expected)) {
    assert.equal(page.phaseWords(w, phase), text, phase);
  }
  assert.equal(page.phaseWords({ ...w, forwardWrapUp: "F" }, "copy"), "O\nY\nF");
  assert.equal(page.phaseWords({ ...w, clearing: undefined }, "clear"), "");
  // A trace's own: its last step says the wrap-up in place of the
  // copying's words, which each copy before it says.
  const trace = page.prepare(traceJson(1, 0));
  const last = trace.steps.length - 1;
  const words = trace.words.en;
  assert.deepEqual(plain(page.explanationOf(trace, "en", last)), { text: "", wrapUp: words.wrapUp });
  assert.deepEqual(plain(page.explanationOf(trace, "en", last - 1)),
                   { text: page.phaseWords(words, "copy"), wrapUp: "" });
});

test("a step's question: none before the first step, each step's own after it", () => {
  const trace = page.prepare(traceJson(1, 0));
  assert.equal(page.questionOf(trace, "en", 0), null);
  assert.equal(page.questionOf(trace, "en", 1), null); // clearing asks nothing
  assert.deepEqual(plain(page.questionOf(trace, "en", 2)).slice(0, 1),
                   ["A[0] is 1. What does C[1] become?"]);
  assert.equal(page.questionOf(trace, "en", 2)[2], 1);
  assert.equal(page.questionOf(trace, "cs", 3)[2], 1); // C[0] becomes 1
});

// A step replays at most CHECKPOINT − 1 = 31 steps from a state kept before
// it, however the steps are visited, and the trace's keys stay as they are.
test("a step is replayed from the nearest state kept before it", () => {
  const keys = Array.from({ length: 40 }, (_, i) => (i * 7) % 13);
  const json = traceJson(...keys);
  const trace = page.prepare(json);
  let read = 0;
  trace.steps = new Proxy(trace.steps, {
    get(steps, name) {
      if (/^\d+$/.test(String(name))) read += 1;
      return steps[name];
    },
  });
  const last = trace.steps.length - 1;
  page.stateAt(trace, last); // the first visit keeps the states on its way
  for (const index of [last, 100, 65, 64, 3, 127, 96, 40]) {
    read = 0;
    page.stateAt(trace, index);
    assert.ok(read <= 31, "step " + index + " replayed " + read + " steps");
  }
  assert.deepEqual(plain(trace.keys), keys);
});

test("an answer is echoed as typed, without the spaces around it", () => {
  for (const [typed, echoed] of [["  3 4 ", "3 4"], ["\t\r\n5\n\n", "5"], ["x", "x"],
                                 ["  ", ""], ["a  b", "a  b"]]) {
    assert.equal(page.answerText(typed), echoed, JSON.stringify(typed));
  }
});

test("a pattern's placeholders are filled, from {0} up to {10} and beyond", () => {
  const args = Array.from({ length: 12 }, (_, i) => "a" + i);
  assert.equal(page.fill("{10} {1} {11} {0}", args), "a10 a1 a11 a0");
  assert.equal(page.fill("{2} of {3}", [1, 2]), "{2} of {3}"); // none to fill
});

test("before any trace the page says why there is nothing to show, in each language", () => {
  const nothing = { en: "Nothing to show: this page was built without its WebAssembly module.",
                    cs: "Není co ukázat: tato stránka byla sestavena bez svého modulu " +
                        "WebAssembly." };
  for (const [lang, text] of Object.entries(nothing)) {
    assert.equal(page.spoken(lang, ["nothing", ["withoutModule"]], page.wordsIn(null, lang)), text);
  }
  assert.equal(page.spoken("en", ["nothing", ["wouldNotRun", "no memory"]],
                           page.wordsIn(null, "en")),
               "Nothing to show: this browser would not run its WebAssembly module (no memory).");
  // Only a language's own code names it: not an array that reads as one.
  assert.equal(page.speaks(["en"]), false);
  assert.equal(page.speaks("en"), true);
});

test("the replay of a radix run is a counting sort by each digit in turn, B empty at each pass", () => {
  const cases = [ // keys, K (undefined: the largest key + 1)
    [[170, 45, 75, 90, 802, 24, 2, 66]], // the textbook's: three passes
    [[5, 15, 5, 25, 105, 15], 1000], // equal keys across passes
    [[7, 3, 9, 3]], // one pass
    [Array.from({ length: 30 }, (_, i) => (i * 37) % 100)],
  ];
  for (const [keys, range] of cases) for (const placement of Object.keys(PLACED)) {
    const k = range === undefined ? Math.max(...keys) + 1 : range;
    const args = PLACED[placement].concat(["--radix", "--range", k, ...keys]);
    const trace = page.prepare(traceJson(...args));
    const want = radixSortSteps(keys, k, placement);
    const where = keys.slice(0, 4) + "… " + placement;
    assert.equal(trace.counters, 10, where);
    assert.equal(trace.range, k, where);
    assert.equal(trace.steps.length, want.length, where);
    want.forEach((expected, index) => {
      const state = plain(page.stateAt(trace, index));
      assert.equal(trace.steps[index].phase, expected.phase, where + " " + index);
      for (const name of ["A", "Aocc", "C", "B", "from"]) {
        assert.deepEqual(state[name], expected[name], where + " step " + index + " " + name);
      }
      assert.deepEqual(plain(page.marksOf(trace.steps[index])), expected.marks, where + " " + index);
    });
    // In any order: backwards, and jumps across the states it keeps.
    const order = want.map((_, i) => i).reverse();
    for (let i = 0; i < want.length; i++) order.push((i * 37) % want.length);
    for (const index of order) {
      const state = plain(page.stateAt(trace, index));
      for (const name of ["A", "Aocc", "B"]) {
        assert.deepEqual(state[name], want[index][name], where + " again, step " + index);
      }
    }
    // Each pass from its clearing, by its digit: 1, 10, 100.
    const passes = trace.radix.passes;
    assert.deepEqual(plain(passes.map((p) => p.weight)),
                     [1, 10, 100].slice(0, String(k - 1).length), where);
    passes.forEach((pass, p) => {
      assert.equal(trace.steps[pass.from].phase, "clear", where);
      assert.equal(page.passOf(trace, pass.from).number, p + 1, where);
      const before = page.passOf(trace, pass.from - 1); // the keys alone, or the pass before
      assert.equal(before === null ? 0 : before.number, p, where);
      assert.equal(page.passOf(trace, pass.from).weight, pass.weight, where);
    });
    assert.equal(page.passOf(trace, 0), null);
  }
  // A counting sort has no passes.
  assert.equal(page.passOf(page.prepare(traceJson("3", "1", "2")), 5), null);
});

test("a radix pass shows each key with its digit apart, and says what it sorts by", () => {
  const cases = [ // value, occurrence, weight, digits written, parts
    [2, 0, 10, 3, [{ pad: "0" }, { digit: "0" }, "2"]],
    [5, 0, 100, 3, [{ digit: "0" }, { pad: "0" }, "5"]],
    [24, 0, 1, 3, [{ pad: "0" }, "2", { digit: "4" }]],
    [7, 0, 1, 3, [{ pad: "00" }, { digit: "7" }]],
    [802, 0, 1, 3, ["80", { digit: "2" }]],
    [802, 2, 100, 3, [{ digit: "8" }, "02", { sub: 2 }]],
    [45, 0, 10, 2, [{ digit: "4" }, "5"]],
    [7, 1, 1, 1, [{ digit: "7" }, { sub: 1 }]],
  ];
  for (const [value, occurrence, weight, width, parts] of cases) {
    assert.deepEqual(plain(page.digitParts(value, occurrence, weight, width)), parts,
                     [value, weight].join(" "));
  }
  const trace = page.prepare(traceJson("--radix", "170", "45", "75", "90", "802", "24", "2", "66"));
  const tens = trace.radix.passes[1];
  // A count of the tens pass: 90's tens digit is 9.
  const count = tens.from + 2;
  const state = page.stateAt(trace, count);
  const vars = plain(page.variablesOf(trace, count, state)).map((v) => v.parts.join(""));
  assert.deepEqual(vars, ["i = 1", "A[1] = 90, d(A[i]) = 9", "C[9]: 0 → 1"]);
  // A placement keeps its five lines: the digit on the key's.
  const place = tens.from + 1 + 8 + 9;
  assert.deepEqual(plain(page.variablesOf(trace, place, page.stateAt(trace, place)))
    .map((v) => v.parts.join("")),
  ["j = 7", "A[7] = 66, d(A[j]) = 6", "p = C[6] = 5", "C[6]: 5 → 4", "B[5] = 66"]);
  // Its sentence names the digit too; the copy's words claim no order
  // that a pass does not make; a forward pass from end positions says it
  // reverses.
  assert.equal(trace.sentences.en[place],
               "j = 7: key 66, of digit 6, goes to B[5], the position C[6] held; C[6] counts down to 4.");
  assert.match(trace.words.en.copy, /as this pass placed them, in the order of its digit/);
  const forward = page.prepare(traceJson("--radix", "--forward", "170", "45", "802"));
  assert.ok(forward.radix.passes.every((pass) =>
    pass.words.en.includes("this pass reverses keys of an equal digit")));
  assert.ok(trace.radix.passes.every((pass) => !pass.words.en.includes("reverses")));
  // Drawn keys say their seed, as a counting sort's do.
  assert.match(page.prepare(traceJson("--radix", "--seed", "7")).words.en.seed, /with seed 7\./);
  for (const lang of ["en", "cs"]) {
    // The pass's words, a paragraph of their own before the phase's.
    const { text } = page.explanationOf(trace, lang, count);
    assert.equal(text.split(/\n\s*\n/)[0], tens.words[lang].trim(), lang);
    assert.match(tens.words[lang], lang === "en" ? /^Each key is counted and placed by its tens digit/
      : /^Každý klíč se počítá a umisťuje jen podle své číslice desítek/);
  }
  // A counting sort's count names no digit.
  const plainTrace = page.prepare(traceJson("3", "1", "2"));
  assert.deepEqual(plain(page.variablesOf(plainTrace, 2, page.stateAt(plainTrace, 2)))
    .map((v) => v.parts.join("")), ["i = 0", "A[0] = 3", "C[3]: 0 → 1"]);
});
