// A trace as the page reads it: a trace comes from the page itself (JSON
// that counting_sort_walkthrough wrote into it) or from the page's
// WebAssembly module, which is the walkthrough's own C++: it checks typed
// keys and traces them with the sort's own step functions. Everything shown
// comes from a trace: this script sorts nothing. Touches no page or browser
// object.

// A key of `trace` as shown: its value, and which of equal keys it is when
// several, as the trace writes it.
function keyText(trace, value, occurrence) {
  return String(value) + trace.subscripts[occurrence];
}

// The same as parts to write: text, and {sub} for a subscript element.
function keyParts(value, occurrence) {
  return occurrence ? [String(value), { sub: occurrence }] : [String(value)];
}

// A trace as JSON has it, with step 0 (the keys alone) put first and each
// step's fields named, `answer` the number its practice question expects
// (null: it asks none); and where each phase begins, for the slider. Its
// questions, sentences and words are by language, every one the page speaks.
function prepare(json) {
  const asked = json.questions[json.lang];
  const steps = [{ phase: "keys", changed: null, answer: null }].concat(json.steps.map(
    ([phase, at, key, position, value, array, index], i) =>
      ({ phase, at, key, position, value, changed: [array, index],
         answer: asked[i] === null ? null : asked[i][2] })));
  const starts = [];
  steps.forEach((s, i) => {
    if (i === 0 || steps[i - 1].phase !== s.phase) starts.push({ phase: s.phase, at: i });
  });
  return { keys: json.keys, occurrence: json.occurrence, range: json.range,
           counters: json.counters, // C's size: K, or 10 in a radix run
           // A radix run's passes, each {weight, from: its first step, words
           // by language}; null for a counting sort.
           radix: json.radix,
           placement: json.placement, // "backward", "forwardEnd" or "forwardStart"
           defaultRange: json.defaultRange, subscripts: json.subscripts, words: json.words,
           questions: json.questions,
           // The questions about why: each asked before step `before`, its
           // words by language in `choices`.
           choices: json.choices, choiceList: json.choices[json.lang].map(
             ([before, , listed, right]) => ({ before: before + 1, count: listed.length, right })),
           sentences: json.sentences, steps, starts, draw: json.draw,
           // The page's words by language: what it says before a trace,
           // and the trace's.
           say: Object.fromEntries(Object.keys(WORDS).map(
             (lang) => [lang, { ...WORDS[lang], ...json.pageWords[lang] }])) };
}

// Step `index`'s question in `lang`, [question, why the answer is right,
// the answer], or null.
function questionOf(trace, lang, index) {
  return index > 0 ? trace.questions[lang][index - 1] : null;
}

// Every CHECKPOINT-th step's state is kept, once replayed, so that a step
// replays CHECKPOINT − 1 steps at most: on a slow phone, replaying 400 steps
// of 100 keys for every step shown costs a frame's time.
const CHECKPOINT = 32;
const checkpoints = new WeakMap(); // trace -> [state at 0, at CHECKPOINT, ...]

function copyState(state) {
  return { A: state.A.slice(), Aocc: state.Aocc.slice(), C: state.C.slice(), B: state.B.slice(),
           Bocc: state.Bocc.slice(), from: state.from.slice(), old: state.old,
           copied: state.copied };
}

// Step `s` of `trace` done to `state`: the cell that the trace says it
// changes (every cell of the row, for clearing) takes its new value; a
// placement fills B too, and a copy says which of equal keys it brings.
// Each pass of a radix run starts, at its clearing, with B empty again.
function replayStep(trace, state, s) {
  const [array, index] = s.changed;
  if (index === null) {
    state[array].fill(s.value);
  } else {
    state.old = state[array][index];
    state[array][index] = s.value;
  }
  if (s.phase === "clear") {
    state.B.fill(null);
    state.from.fill(null);
  } else if (s.phase === "place") {
    state.B[s.position] = s.key;
    state.Bocc[s.position] = state.Aocc[s.at];
    state.from[s.position] = s.at;
  } else if (s.phase === "copy") {
    state.Aocc[s.at] = state.Bocc[s.position];
    state.copied = s.at + 1;
  }
}

// The pass of a radix run that step `index` belongs to, {number, count,
// weight, words}; null before the first pass and in a counting sort.
function passOf(trace, index) {
  if (!trace.radix || index === 0) return null;
  const passes = trace.radix.passes;
  let p = 0;
  while (p + 1 < passes.length && passes[p + 1].from <= index) p++;
  return { number: p + 1, count: passes.length, weight: passes[p].weight, words: passes[p].words };
}

// A key as a radix pass shows it: with as many digits as the run has
// passes, the zeros in front that pad it ({pad}) and the pass's own digit
// ({digit}) apart, to be drawn so.
function digitParts(value, occurrence, weight, width) {
  const digits = String(value);
  const text = digits.padStart(width, "0");
  const pad = width - digits.length;
  const at = width - String(weight).length;
  const parts = [];
  for (let i = 0; i < width; i++) {
    const part = i === at ? { digit: text[i] } : i < pad ? { pad: text[i] } : text[i];
    const last = parts[parts.length - 1];
    // Neighbours of one kind are one part.
    if (typeof part === "string" && typeof last === "string") parts[parts.length - 1] += part;
    else if (part.pad && last && last.pad) last.pad += part.pad;
    else parts.push(part);
  }
  return occurrence ? parts.concat([{ sub: occurrence }]) : parts;
}

// A, C and B after steps 0 .. index, replayed from the trace's values
// from the nearest kept state before it; a state of its own, for the
// caller to keep or change. `old` is what the cell that the last step
// changed held before it, and `copied` how many cells of A copying back
// has written.
function stateAt(trace, index) {
  let kept = checkpoints.get(trace);
  if (!kept) {
    const n = trace.keys.length;
    kept = [{ A: trace.keys.slice(), Aocc: trace.occurrence.slice(),
              C: new Array(trace.counters).fill(null), B: new Array(n + 1).fill(null),
              // Which of equal keys B holds: written by each placement before
              // a copy reads it.
              Bocc: [], from: new Array(n + 1).fill(null), old: null, copied: 0 }];
    checkpoints.set(trace, kept);
  }
  const last = Math.min(Math.floor(index / CHECKPOINT), kept.length - 1);
  const state = copyState(kept[last]);
  for (let i = last * CHECKPOINT + 1; i <= index; i++) {
    replayStep(trace, state, trace.steps[i]);
    if (i % CHECKPOINT === 0 && i / CHECKPOINT === kept.length) kept.push(copyState(state));
  }
  return state;
}

// The cells a step takes from, changes and fills.
function marksOf(s) {
  switch (s.phase) {
    case "count": return { src: ["A", s.at], ctr: s.changed };
    case "sum": return { src: ["C", s.at - 1], ctr: s.changed };
    case "starts": return s.at > 0 ? { src: ["C", s.at - 1], ctr: s.changed } : { ctr: s.changed };
    case "place": return { src: ["A", s.at], ctr: s.changed, dst: ["B", s.position] };
    case "copy": return { src: ["B", s.position], dst: s.changed };
    default: return {};
  }
}

// The step's variables, as a debugger's watch window shows them: the loop
// variable, what the step reads, and what it writes, old → new. Each is
// {parts, mark, order}: order numbers a placement's three lines of code.
function variablesOf(trace, index, state) {
  const s = trace.steps[index];
  const v = (parts, mark, order) => ({ parts: [].concat(parts), mark: mark || "", order: order || "" });
  // The counter that a count, a sum or a placement changes.
  const changed = s.changed && "C[" + s.changed[1] + "]";
  // In a radix pass, the digit that a key is counted and placed by, on the
  // key's line: a step has five lines at most.
  const digit = (name) => (passOf(trace, index) ? [", d(" + name + ") = " + s.changed[1]] : []);
  switch (s.phase) {
    case "clear":
      return [v("v = 0 … " + (trace.counters - 1)), v("C[v] = " + s.value, "ctr")];
    case "count":
      return [v("i = " + s.at),
              v(["A[" + s.at + "] = "].concat(keyParts(s.key, state.Aocc[s.at]), digit("A[i]")), "src"),
              v(changed + ": " + state.old + " → " + s.value, "ctr")];
    case "sum":
      return [v("v = " + s.at), v("C[" + (s.at - 1) + "] = " + state.C[s.at - 1], "src"),
              v(changed + ": " + state.old + " → " + s.value, "ctr")];
    case "starts":
      return [v("v = " + s.at)].concat(
        s.at > 0 ? [v("C[" + (s.at - 1) + "] = " + state.C[s.at - 1], "src")] : [],
        [v(changed + ": " + state.old + " → " + s.value, "ctr")]);
    case "place": {
      const key = keyParts(s.key, state.Aocc[s.at]);
      return [v("j = " + s.at), v(["A[" + s.at + "] = "].concat(key, digit("A[j]")), "src"),
              v("p = " + changed + " = " + state.old, "ctr", "1"),
              v(changed + ": " + state.old + " → " + s.value, "ctr", "2"),
              v(["B[" + s.position + "] = "].concat(key), "dst", "3")];
    }
    case "copy":
      return [v("i = " + s.at), v(["A[" + s.at + "] = B[" + s.position + "] = "]
        .concat(keyParts(s.value, state.Aocc[s.at])), "dst")];
    default:
      return [v("n = " + trace.keys.length), v("K = " + trace.counters)];
  }
}

// The trace's words about `phase`.
function phaseWords(w, phase) {
  switch (phase) {
    case "clear": return w.clearing || "";
    case "count": return w.counting;
    case "sum": return w.sums;
    case "starts": return w.starts;
    case "place": return w.placement;
    case "copy": return w.output + "\n" + w.copy + (w.forwardWrapUp ? "\n" + w.forwardWrapUp : "");
    default: return w.keys;
  }
}

// What the explanation says at step `index` in `lang`: {text, wrapUp}, its
// phase's words, with the run's overview at the first step; at the last,
// the run's wrap-up in their place, the copying's words having been said at
// every copy before it (else wrapUp is "").
function explanationOf(trace, lang, index) {
  const w = trace.words[lang];
  if (index === trace.steps.length - 1) return { text: "", wrapUp: w.wrapUp };
  // A radix pass's words come first: what the pass sorts by.
  const pass = passOf(trace, index);
  const text = (pass ? pass.words[lang] + "\n" : "") + phaseWords(w, trace.steps[index].phase);
  return { text: index === 0 ? text + "\n\n" + w.overview : text, wrapUp: "" };
}

// A practice answer as typed, read as the console reads one: a whole
// number, with spaces, tabs, CR or LF around it and a sign + or - directly
// before its ASCII digits; anything else is null, not a whole number. One
// too long for any answer reads as a number that no answer equals. "-0" is
// 0, not JavaScript's -0.
function readAnswer(text) {
  const whole = /^[ \t\r\n]*([+-]?[0-9]+)[ \t\r\n]*$/.exec(text);
  return whole ? Number(whole[1]) + 0 : null;
}

// Whether an answer asks to be shown the step (Show me), as the console
// reads one: "?", with spaces, tabs, CR or LF around it.
function asksToBeShown(text) {
  return /^[ \t\r\n]*\?[ \t\r\n]*$/.test(text);
}

// What an answer counts as, as the console counts it, against a question
// that expects `expected`: a step's (`choices` 0: any whole number answers
// it) or one about why with `choices` choices, answered by a choice's
// number: "right", "wrong", "shown" (Show me: neither), or null when it
// answers nothing and is asked again.
function verdictOf(text, expected, choices) {
  if (asksToBeShown(text)) return "shown";
  const answer = readAnswer(text);
  if (answer === null || (choices > 0 && (answer < 1 || answer > choices))) return null;
  return answer === expected ? "right" : "wrong";
}

// An answer as its verdict echoes it, as the console echoes one: without
// the spaces, tabs, CR and LF around it.
function answerText(text) {
  return text.replace(/^[ \t\r\n]+|[ \t\r\n]+$/g, "");
}

// `pattern` with each placeholder "{i}" replaced by args[i]: the trace's
// score texts, "{0} of {1} right".
function fill(pattern, args) {
  return pattern.replace(/\{(\d+)\}/g, (whole, i) => (i < args.length ? String(args[i]) : whole));
}
