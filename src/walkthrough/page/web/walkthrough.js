// Replays counting sort traces, one step at a time. A trace comes from the
// page itself (JSON that counting_sort_walkthrough wrote into it) or from the
// page's WebAssembly module, which is the walkthrough's own C++: it checks
// typed keys and traces them with the sort's own step functions. Everything
// shown comes from a trace: this script sorts nothing.
//
// One model holds all that the page shows. Events become messages; update()
// changes the model and touches nothing else; render() writes the page from
// the model, only where it differs from what it wrote last. The timer, the
// address and the module sit at the edges (dispatch), outside both.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const SUB = "₀₁₂₃₄₅₆₇₈₉";
  // A key as shown: its value, and which of equal keys it is when several.
  function keyText(value, occurrence) {
    if (!occurrence) return String(value);
    return value + String(occurrence).replace(/\d/g, (d) => SUB[d]);
  }

  // The same as parts to write: text, and {sub} for a subscript element.
  function keyParts(value, occurrence) {
    return occurrence ? [String(value), { sub: occurrence }] : [String(value)];
  }

  // A number with its noun, in the form its language asks for: English has
  // one and other ("1 key", "2 keys"); Czech one, few (2 to 4) and many
  // ("1 klíč", "2 klíče", "5 klíčů", "0 klíčů").
  function plural(n, forms) {
    if (forms.length === 2) return forms[n === 1 ? 0 : 1];
    return forms[n === 1 ? 0 : n >= 2 && n <= 4 ? 1 : 2];
  }

  // ---- The page's own words ---------------------------------------------------

  // Every word the page says itself, in each language it speaks; the trace
  // brings its own words (the phases, practice, the module's errors) in the
  // same languages. Elements of the page name theirs in data-word (their
  // text) and data-word-label (their accessible name).
  const WORDS = {
    en: {
      title: "Counting sort, step by step",
      language: "Language",
      keysLabel: "Keys, separated by spaces or commas",
      rangeLabel: "K (empty: largest key + 1)",
      sortKeys: "Sort these keys",
      randomKeys: "20 random keys",
      steps: "Steps",
      restart: "↺ Restart",
      restartLabel: "Restart from step 1",
      previous: "◀ Previous",
      previousLabel: "Previous step",
      play: "▶ Play",
      playLabel: "Play",
      pause: "‖ Pause",
      pauseLabel: "Pause",
      practice: "Practice",
      next: "Next ▶",
      nextLabel: "Next step",
      speed: "Speed",
      slow: "slow, 2.4 s a step",
      normal: "normal, 1.2 s a step",
      fast: "fast, 0.5 s a step",
      fastest: "fastest, 0.15 s a step",
      goToStep: "Go to step",
      keysHelp: "Keys: ← previous, → next, Space play or pause (not while typing in a field); " +
        "on the slider, Home and End go to the first and the last step.",
      answer: "Answer",
      again: "Try these keys again",
      newRandomKeys: "20 new random keys",
      arrays: "The arrays",
      nameA: "the keys",
      nameC: "the count table",
      nameB: "the output block",
      rows: "A, C and B",
      variables: "Variables",
      code: "The step in code",
      codeClear: "clearCounts:  C[v] = 0 for every v",
      codeUpI: "for i = 0 up to n − 1:",
      codeUpV: "for v = 1 up to K − 1:",
      codeDownJ: "for j = n − 1 down to 0:",
      legend: "How to read it",
      legendSrc: "what the step reads",
      legendCtr: "the counter it changes",
      legendDst: "where a key lands",
      legendEqual: "equal keys, numbered in their order in A",
      legendOrigin: "under B: the key came from A[5]",
      legendUnused: "B[0] is never used: B counts from 1",
      legendOld: "copying back: a key of A not yet overwritten",
      // The phases' headings, and their names under the slider.
      phases: { keys: "Before sorting", clear: "Clearing C", count: "Phase 1: counting",
                sum: "Phase 2: prefix sums", place: "Phase 3: placement",
                copy: "Finally, back into A" },
      bar: { count: "counting", sum: "sums", place: "placement", copy: "copying" },
      phaseFrom: (title, step) => title + ", from step " + step,
      counter: (step, last) => "Step " + step + " of " + last,
      empty: "empty",
      old: "old, not yet overwritten",
      unused: "B[0], never used",
      keys: (n) => n + plural(n, [" key", " keys"]),
      // What a step did, in one sentence.
      start: (n, last, k) => WORDS.en.keys(n) + " to sort, A[0" + (last ? ".." + last : "") +
        "], with K = " + k + ". Press → or Play to start.",
      clear: (k, value) => (k === 1 ? "C[0] is" : "Every counter of C, C[0] to C[" + (k - 1) +
        "], is") + " set to " + value + ".",
      count: (i, key, v, value) => "A[" + i + "] is " + key + ", so C[" + v + "] counts up to " +
        value + ".",
      sum: (v, value) => "C[" + v + "] adds C[" + (v - 1) + "] and becomes " + value + ": " +
        (value === 0 ? "no key is" : WORDS.en.keys(value) + (value === 1 ? " is" : " are")) +
        " " + v + " or less.",
      place: (j, key, p, v, value) => "j = " + j + ": key " + key + " goes to B[" + p +
        "], the position C[" + v + "] held; C[" + v + "] counts down to " + value + ".",
      copy: (i, p, key, last) => "A[" + i + "] takes B[" + p + "], key " + key +
        (last ? ": the keys are sorted." : "."),
      // Why typed keys are not traced, or nothing is shown.
      withoutModule: "this page was built without its WebAssembly module",
      noWebAssembly: "this browser does not run WebAssembly",
      wouldNotRun: (why) => "this browser would not run its WebAssembly module (" + why + ")",
      moduleFailed: (why) => "its WebAssembly module failed (" + why + ")",
      cannotTrace: (problem) => "Typed keys cannot be traced: " + problem + ".",
      failed: (why) => "These keys could not be traced: the WebAssembly module failed (" +
        why + ").",
      nothing: (problem) => "Nothing to show: " + problem + ".",
    },
    cs: {
      title: "Třídění počítáním krok za krokem",
      language: "Jazyk",
      keysLabel: "Klíče oddělené mezerami nebo čárkami",
      rangeLabel: "K (prázdné: největší klíč + 1)",
      sortKeys: "Setřídit tyto klíče",
      randomKeys: "20 náhodných klíčů",
      steps: "Kroky",
      restart: "↺ Znovu",
      restartLabel: "Znovu od kroku 1",
      previous: "◀ Předchozí",
      previousLabel: "Předchozí krok",
      play: "▶ Přehrát",
      playLabel: "Přehrát",
      pause: "‖ Pozastavit",
      pauseLabel: "Pozastavit",
      practice: "Procvičování",
      next: "Další ▶",
      nextLabel: "Další krok",
      speed: "Rychlost",
      slow: "pomalu, 2,4 s na krok",
      normal: "normálně, 1,2 s na krok",
      fast: "rychle, 0,5 s na krok",
      fastest: "nejrychleji, 0,15 s na krok",
      goToStep: "Přejít na krok",
      keysHelp: "Klávesy: ← předchozí krok, → další krok, mezerník spustí nebo pozastaví " +
        "přehrávání (ne při psaní do pole); na posuvníku skočí Home na první krok a End " +
        "na poslední.",
      answer: "Odpovědět",
      again: "Zkusit tyto klíče znovu",
      newRandomKeys: "20 nových náhodných klíčů",
      arrays: "Pole",
      nameA: "klíče",
      nameC: "tabulka čítačů",
      nameB: "výstupní blok",
      rows: "A, C a B",
      variables: "Proměnné",
      code: "Krok v kódu",
      codeClear: "clearCounts:  C[v] = 0 pro každé v",
      codeUpI: "pro i = 0 až n − 1:",
      codeUpV: "pro v = 1 až K − 1:",
      codeDownJ: "pro j = n − 1 až 0, sestupně:",
      legend: "Jak to číst",
      legendSrc: "co krok čte",
      legendCtr: "čítač, který krok mění",
      legendDst: "kam klíč přijde",
      legendEqual: "stejné klíče, očíslované podle pořadí v A",
      legendOrigin: "pod B: klíč přišel z A[5]",
      legendUnused: "B[0] se nikdy nepoužije: B se čísluje od 1",
      legendOld: "kopírování zpět: klíč v A, který ještě nebyl přepsán",
      phases: { keys: "Před tříděním", clear: "Nulování C", count: "Fáze 1: počítání",
                sum: "Fáze 2: prefixové součty", place: "Fáze 3: umisťování",
                copy: "Nakonec zpět do A" },
      bar: { count: "počítání", sum: "součty", place: "umisťování", copy: "kopírování" },
      phaseFrom: (title, step) => title + ", od kroku " + step,
      counter: (step, last) => "Krok " + step + " z " + last,
      empty: "prázdné",
      old: "staré, ještě nepřepsané",
      unused: "B[0], nikdy se nepoužije",
      keys: (n) => n + plural(n, [" klíč", " klíče", " klíčů"]),
      start: (n, last, k) => WORDS.cs.keys(n) + " k setřídění, A[0" + (last ? ".." + last : "") +
        "], s K = " + k + ". Začněte klávesou → nebo tlačítkem Přehrát.",
      clear: (k, value) => (k === 1 ? "C[0] se nastaví" : "Každý čítač v C, C[0] až C[" +
        (k - 1) + "], se nastaví") + " na " + value + ".",
      count: (i, key, v, value) => "A[" + i + "] je " + key + ", takže C[" + v + "] vzroste na " +
        value + ".",
      sum: (v, value) => "C[" + v + "] se zvětší o C[" + (v - 1) + "] na " + value + ": " +
        (value === 0 ? "žádný klíč nemá"
          : value + plural(value, [" klíč má", " klíče mají", " klíčů má"])) +
        " hodnotu nejvýše " + v + ".",
      place: (j, key, p, v, value) => "j = " + j + ": klíč " + key + " jde na B[" + p +
        "], pozici udanou v C[" + v + "]; C[" + v + "] klesne na " + value + ".",
      copy: (i, p, key, last) => "Do A[" + i + "] se zkopíruje B[" + p + "], klíč " + key +
        (last ? ": klíče jsou setříděné." : "."),
      withoutModule: "tato stránka byla sestavena bez svého modulu WebAssembly",
      noWebAssembly: "tento prohlížeč nespouští WebAssembly",
      wouldNotRun: (why) => "tento prohlížeč nespustil modul WebAssembly stránky (" + why + ")",
      moduleFailed: (why) => "modul WebAssembly stránky selhal (" + why + ")",
      cannotTrace: (problem) => "Zadané klíče nelze projít krok za krokem: " + problem + ".",
      failed: (why) => "Tyto klíče se nepodařilo projít krok za krokem: modul WebAssembly " +
        "selhal (" + why + ").",
      nothing: (problem) => "Není co ukázat: " + problem + ".",
    },
  };

  // A message held in the model, [word, ...arguments], in `lang`: an
  // argument may be a message itself. ["given", text] is a text that the
  // module gave, in the language it was asked in.
  function spoken(lang, message) {
    const [word, ...args] = message;
    if (word === "given") return args[0];
    const text = WORDS[lang][word];
    return typeof text === "function"
      ? text(...args.map((a) => (Array.isArray(a) ? spoken(lang, a) : a))) : text;
  }

  // The language the browser asks for first, where the page speaks it.
  function browserLanguage() {
    const first = (navigator.languages && navigator.languages[0]) || navigator.language || "";
    return first.toLowerCase().startsWith("cs") ? "cs" : "en";
  }

  // ---- Traces ---------------------------------------------------------------

  // A trace as JSON has it, with step 0 (the keys alone) put first and each
  // step's fields named; and where each phase begins, for the slider. Its
  // words and questions are by language: all that the page speaks, or the
  // one the module was asked in (`lang`).
  function prepare(json) {
    const asked = json.questions[json.lang];
    const steps = [{ phase: "keys" }].concat(json.steps.map(([phase, at, key, position, value], i) =>
      ({ phase, at, key, position, value, asks: asked[i] !== null })));
    const starts = [];
    steps.forEach((s, i) => {
      if (i === 0 || steps[i - 1].phase !== s.phase) starts.push({ phase: s.phase, at: i });
    });
    return { keys: json.keys, occurrence: json.occurrence, range: json.range, lang: json.lang,
             words: json.words, questions: json.questions, steps, starts };
  }

  // Adds to `trace` the words and questions of another language, from the
  // module's JSON for the same keys and K.
  function addLanguage(trace, json) {
    Object.assign(trace.words, json.words);
    Object.assign(trace.questions, json.questions);
  }

  // The trace's words in `lang`, or in the language it came in until the
  // module has given them.
  function wordsIn(trace, lang) {
    return trace.words[lang] || trace.words[trace.lang];
  }

  // Step `index`'s question, [question, why the answer is right], or null.
  function questionOf(trace, lang, index) {
    return index > 0 ? (trace.questions[lang] || trace.questions[trace.lang])[index - 1] : null;
  }

  // A, C and B after steps 0 .. index, replayed from the trace's values:
  // a few thousand assignments at most, cheaper than keeping copies. `old`
  // is what the counter that the last step changed held before it, and
  // `copied` how many cells of A copying back has written.
  function stateAt(trace, index) {
    const n = trace.keys.length;
    const state = {
      A: trace.keys.slice(),
      Aocc: trace.occurrence.slice(),
      C: new Array(trace.range).fill(null),
      B: new Array(n + 1).fill(null),
      from: new Array(n + 1).fill(null),
      old: null,
      copied: 0,
    };
    for (let i = 1; i <= index; i++) {
      const s = trace.steps[i];
      switch (s.phase) {
        case "clear":
          state.C.fill(s.value);
          break;
        case "count":
          state.old = state.C[s.key];
          state.C[s.key] = s.value;
          break;
        case "sum":
          state.old = state.C[s.at];
          state.C[s.at] = s.value;
          break;
        case "place":
          state.old = state.C[s.key];
          state.C[s.key] = s.value;
          state.B[s.position] = s.key;
          state.from[s.position] = s.at;
          break;
        case "copy":
          state.A[s.at] = s.value;
          state.Aocc[s.at] = trace.occurrence[state.from[s.position]];
          state.copied = s.at + 1;
          break;
      }
    }
    return state;
  }

  // The cells a step takes from, changes and fills.
  function marksOf(s) {
    switch (s.phase) {
      case "count": return { src: ["A", s.at], ctr: ["C", s.key] };
      case "sum": return { src: ["C", s.at - 1], ctr: ["C", s.at] };
      case "place": return { src: ["A", s.at], ctr: ["C", s.key], dst: ["B", s.position] };
      case "copy": return { src: ["B", s.position], dst: ["A", s.at] };
      default: return {};
    }
  }

  // The step's variables, as a debugger's watch window shows them: the loop
  // variable, what the step reads, and what it writes, old → new. Each is
  // {parts, mark, order}: order numbers a placement's three lines of code.
  function variablesOf(trace, index, state) {
    const s = trace.steps[index];
    const v = (parts, mark, order) => ({ parts: [].concat(parts), mark: mark || "", order: order || "" });
    const occ = trace.occurrence;
    switch (s.phase) {
      case "clear":
        return [v("v = 0 … " + (trace.range - 1)), v("C[v] = " + s.value, "ctr")];
      case "count":
        return [v("i = " + s.at), v(["A[" + s.at + "] = "].concat(keyParts(s.key, occ[s.at])), "src"),
                v("C[" + s.key + "]: " + state.old + " → " + s.value, "ctr")];
      case "sum":
        return [v("v = " + s.at), v("C[" + (s.at - 1) + "] = " + state.C[s.at - 1], "src"),
                v("C[" + s.at + "]: " + state.old + " → " + s.value, "ctr")];
      case "place": {
        const key = keyParts(s.key, occ[s.at]);
        return [v("j = " + s.at), v(["A[" + s.at + "] = "].concat(key), "src"),
                v("p = C[" + s.key + "] = " + state.old, "ctr", "1"),
                v("C[" + s.key + "]: " + state.old + " → " + s.value, "ctr", "2"),
                v(["B[" + s.position + "] = "].concat(key), "dst", "3")];
      }
      case "copy":
        return [v("i = " + s.at), v(["A[" + s.at + "] = B[" + s.position + "] = "]
          .concat(keyParts(s.value, state.Aocc[s.at])), "dst")];
      default:
        return [v("n = " + trace.keys.length), v("K = " + trace.range)];
    }
  }

  // What the step did, in one sentence; the counter shows its number.
  function describe(lang, trace, index, state) {
    const say = WORDS[lang];
    const s = trace.steps[index];
    const n = trace.keys.length;
    switch (s.phase) {
      case "clear": return say.clear(trace.range, s.value);
      case "count": return say.count(s.at, keyText(s.key, trace.occurrence[s.at]), s.key, s.value);
      case "sum": return say.sum(s.at, s.value);
      case "place":
        return say.place(s.at, keyText(s.key, trace.occurrence[s.at]), s.position, s.key, s.value);
      case "copy":
        return say.copy(s.at, s.position, keyText(s.value, state.Aocc[s.at]), s.at === n - 1);
      default: return say.start(n, n - 1, trace.range);
    }
  }

  function phaseWords(w, phase) {
    switch (phase) {
      case "clear": return w.clearing || "";
      case "count": return w.counting;
      case "sum": return w.sums;
      case "place": return w.placement;
      case "copy": return w.output + "\n" + w.copy;
      default: return w.keys;
    }
  }

  // ---- The model and its update ---------------------------------------------

  const model = {
    started: false, // the module and the page's own trace are in
    own: null, // the page's own trace
    trace: null, // the trace shown: the page's own, or typed keys'
    step: 0,
    playing: false,
    speed: Number($("speed").value), // ms a step; the browser may have kept a choice
    fields: { keys: $("keys").value, range: $("range").value },
    errors: { keys: null, range: null }, // per field, a message as spoken() takes it
    module: { loaded: false, problem: ["withoutModule"] },
    lang: "en", // the language the page speaks
    defaultLang: "en", // what it speaks unless the link asks: the page's, or the browser's
    kept: false, // a link that was refused: the address keeps it as it came
    focus: 0, // counts requests to move the focus to the step slider
    practice: false, // each count, sum and placement is asked before it is shown
    answered: new Map(), // practice, this trace: step index -> answered right
    asking: null, // the step whose question waits; the figure shows the one before
    verdict: "", // what the last answer got: "right", "wrong" or "invalid"
    focusAnswer: 0, // counts requests to move the focus to the answer field
  };

  // The address that shows the model: its step, typed keys as typed, and
  // the language when it is not the one the page would choose.
  function fragmentOf(m) {
    if (!m.trace || m.kept) return null;
    const step = "step=" + (m.step + 1) + (m.practice ? "&practice=1" : "") +
      (m.lang !== m.defaultLang ? "&lang=" + m.lang : "");
    if (m.trace === m.own) return "#" + step;
    return "#keys=" + m.trace.keys.join(",") + "&range=" + m.trace.range + "&" + step;
  }

  function parseFragment(hash) {
    const params = new URLSearchParams(hash.slice(1));
    const step = /^\d+$/.test(params.get("step") || "") ? Number(params.get("step")) - 1 : 0;
    const lang = params.get("lang");
    return { keys: params.get("keys"), range: params.get("range") || "", step,
             practice: params.get("practice") === "1", lang: lang in WORDS ? lang : null };
  }

  // One field's error, the other's cleared; no field: both cleared.
  function setError(m, field, message) {
    m.errors = { keys: null, range: null };
    if (field) m.errors[field] = message;
  }

  function clampStep(m, index) {
    return Math.max(0, Math.min(m.trace.steps.length - 1, index));
  }

  // Whether going forward onto step `index` asks its question first.
  function asks(m, index) {
    return m.practice && m.trace.steps[index].asks && !m.answered.has(index);
  }

  // Moves to step `index`. In practice, forward onto a question not yet
  // answered: the question waits, and the figure stays at the step before.
  function goTo(m, index) {
    if (!m.trace) return;
    const target = clampStep(m, index);
    m.verdict = "";
    if (target > m.step && asks(m, target)) {
      m.asking = target;
      m.step = target - 1;
      m.playing = false;
      m.focusAnswer += 1;
    } else {
      m.asking = null;
      m.step = target;
    }
  }

  // Shows `trace` from step `index`, paused, asking nothing yet; another
  // trace starts with no answers.
  function load(m, trace, index) {
    m.playing = false;
    if (m.trace !== trace) m.answered = new Map();
    m.trace = trace;
    m.asking = null;
    m.verdict = "";
    m.step = clampStep(m, index);
  }

  // The learner's answer to the waiting question, judged against the value
  // the trace's step carries: a count's or a sum's new counter, a
  // placement's position.
  function answer(m, text) {
    if (m.asking === null) return;
    const typed = text.trim();
    if (!/^[+-]?\d+$/.test(typed)) {
      m.verdict = "invalid";
      m.focusAnswer += 1;
      return;
    }
    const s = m.trace.steps[m.asking];
    const right = Number(typed) === (s.phase === "place" ? s.position : s.value);
    m.answered.set(m.asking, right);
    m.step = m.asking;
    m.asking = null;
    m.verdict = right ? "right" : "wrong";
    m.focus += 1; // the slider: → steps on
  }

  // Right and asked, in all and per phase, for the trace's answers.
  function scoreOf(m) {
    const score = { right: 0, asked: 0, count: [0, 0], sum: [0, 0], place: [0, 0] };
    for (const [index, right] of m.answered) {
      const phase = score[m.trace.steps[index].phase];
      score.asked += 1;
      phase[1] += 1;
      if (right) {
        score.right += 1;
        phase[0] += 1;
      }
    }
    return score;
  }

  // What a link to typed keys that cannot be traced opens instead; the
  // address keeps the link, and the fields what it holds.
  function loadOwn(m, index) {
    m.kept = true;
    if (m.own) load(m, m.own, index);
  }

  // A request to the module for what the fields hold; without one, the error.
  // `focus`: once traced, the slider takes the focus, so that the keys step.
  function traceFields(m, index, fallback, focus) {
    if (m.module.loaded) {
      return [{ keys: m.fields.keys, range: m.fields.range, lang: m.lang, step: index, fallback,
                focus }];
    }
    setError(m, "keys", ["cannotTrace", m.module.problem]);
    if (fallback) loadOwn(m, index);
    return [];
  }

  // In a language just chosen, what the module said in another: the shown
  // trace's words and questions, and an error of the fields as typed.
  function translate(m) {
    const requests = [];
    if (m.trace && !m.trace.words[m.lang]) {
      requests.push({ keys: m.trace.keys.join(" "), range: String(m.trace.range), lang: m.lang,
                      wordsFor: m.trace });
    }
    const given = Object.values(m.errors).find((e) => e && e[0] === "given");
    if (given && given[2] !== m.lang && m.module.loaded) {
      requests.push({ keys: m.fields.keys, range: m.fields.range, lang: m.lang, error: true });
    }
    return requests;
  }

  // Opens what the fragment names: typed keys, or the page's own at a step.
  function open(m, hash) {
    const f = parseFragment(hash);
    m.kept = false;
    m.practice = f.practice;
    m.lang = f.lang || m.defaultLang;
    if (f.keys !== null) {
      m.fields = { keys: f.keys.replace(/,/g, " "), range: f.range };
      return traceFields(m, f.step, true);
    }
    if (m.own) {
      const largest = Math.max(...m.own.keys);
      m.fields = { keys: m.own.keys.join(" "),
                   range: m.own.range === largest + 1 ? "" : String(m.own.range) };
      setError(m, null);
      load(m, m.own, f.step);
    }
    return [];
  }

  // Changes the model as `msg` says; returns the module calls it needs, whose
  // answers come back as messages. Touches nothing outside the model.
  function update(m, msg) {
    switch (msg.type) {
      case "started":
        m.started = true;
        m.own = msg.own;
        m.module = msg.module;
        m.defaultLang = msg.lang;
        return open(m, msg.fragment);
      case "opened":
        return open(m, msg.fragment);
      case "go":
        m.playing = false;
        goTo(m, msg.step);
        return [];
      case "next":
      case "previous":
      case "restart":
        m.playing = false;
        goTo(m, msg.type === "restart" ? 0 : m.step + (msg.type === "next" ? 1 : -1));
        return [];
      case "play":
        if (m.playing || !m.trace || m.asking !== null) {
          m.playing = false;
        } else {
          if (m.step === m.trace.steps.length - 1) m.step = 0;
          m.playing = true;
        }
        return [];
      case "tick":
        if (m.trace && m.step < m.trace.steps.length - 1) goTo(m, m.step + 1);
        else m.playing = false;
        return [];
      case "practice":
        m.practice = !m.practice;
        m.asking = null;
        m.verdict = "";
        return [];
      case "answer":
        answer(m, msg.text);
        return [];
      case "again":
        m.answered = new Map();
        m.playing = false;
        m.asking = null;
        m.verdict = "";
        m.step = 0;
        m.focus += 1;
        return [];
      case "speed":
        m.speed = msg.ms;
        return [];
      case "language":
        m.lang = msg.lang;
        return translate(m);
      case "typed":
        m.fields[msg.field] = msg.text;
        return [];
      case "submit":
        return traceFields(m, 0, false, true);
      case "random":
        m.fields = { keys: msg.keys.join(" "), range: "20" };
        return traceFields(m, 0, false);
      case "traced": {
        const { answer, request } = msg;
        if (request.wordsFor) {
          // The same keys and K in another language: the trace gains its words.
          if (!answer.error) addLanguage(request.wordsFor, answer);
        } else if (request.error) {
          setError(m, answer.error ? answer.field : null, ["given", answer.error, request.lang]);
        } else if (answer.error) {
          setError(m, answer.field, ["given", answer.error, request.lang]);
          if (request.fallback) loadOwn(m, request.step);
        } else {
          setError(m, null);
          m.kept = false;
          load(m, prepare(answer), request.step);
          if (request.focus) m.focus += 1;
        }
        return [];
      }
      case "failed":
        if (msg.request.wordsFor) return [];
        setError(m, "keys", ["failed", msg.reason]);
        if (msg.request.fallback) loadOwn(m, msg.request.step);
        return [];
      default:
        return [];
    }
  }

  // ---- Rendering ------------------------------------------------------------

  const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
  const scroller = $("scroller");
  const rowsBox = $("rows");
  const codeLines = Array.from(document.querySelectorAll("#code li"));
  const line = $("arrow-line");
  const head = $("arrow-head");
  const slider = $("step");
  const inputs = { keys: $("keys"), range: $("range") };
  const errorBoxes = { keys: $("keys-error"), range: $("range-error") };

  // What render wrote last, so that it writes only what changed.
  const shown = {
    trace: undefined,
    cells: { A: [], C: [], B: [] }, // per cell: its elements and what they show
    marked: [], // the marked cells, in the page's order
    src: null,
    dst: null,
    phase: undefined,
    text: new Map(), // element -> its text
    attributes: new Map(), // element -> {name: value}
    fields: { keys: undefined, range: undefined },
    speed: model.speed,
    arrow: undefined,
    variables: undefined,
    focus: 0,
    step: undefined, // the step shown, with its marks in view and the arrow drawn
    asking: null, // the question the answer field was emptied for
    focusAnswer: 0,
    phaseScores: undefined,
    lang: undefined,
  };

  function setText(element, text) {
    if (shown.text.get(element) === text) return;
    shown.text.set(element, text);
    element.textContent = text;
  }

  // value null: the attribute removed.
  function setAttribute(element, name, value) {
    let written = shown.attributes.get(element);
    if (!written) shown.attributes.set(element, written = {});
    if (written[name] === value) return;
    written[name] = value;
    if (value === null) element.removeAttribute(name);
    else element.setAttribute(name, value);
  }

  // Parts as keyParts gives them, written into `element`: subscripts as
  // <sub>, set below the digits' baseline by the style sheet.
  function writeParts(element, parts) {
    element.replaceChildren();
    for (const part of parts) {
      if (typeof part === "string") {
        element.appendChild(document.createTextNode(part));
      } else {
        const sub = document.createElement("sub");
        sub.textContent = String(part.sub);
        element.appendChild(sub);
      }
    }
  }

  // The same parts as text, with Unicode subscript digits: what is said aloud.
  function partsText(parts) {
    return parts.map((p) => (typeof p === "string" ? p : keyText("", p.sub))).join("");
  }

  // One column of a row, indexed from 0: its index over its box and, in B,
  // under it where the key came from. The list item is what a screen reader
  // says, the parts are hidden from it. Every element costs style and layout
  // when a trace of 100 keys comes in, so a column has no more than these.
  function slotTemplate(withOrigin) {
    const slot = document.createElement("div");
    slot.className = "slot";
    slot.setAttribute("role", "listitem");
    for (const name of withOrigin ? ["index", "cell", "origin"] : ["index", "cell"]) {
      const part = document.createElement("span");
      part.className = name;
      part.setAttribute("aria-hidden", "true");
      slot.appendChild(part);
    }
    return slot;
  }

  // Fills a row with `count` boxes and returns what each shows: nothing yet.
  function makeRow(name, count) {
    const template = slotTemplate(name === "B");
    const records = [];
    const boxes = document.createDocumentFragment();
    for (let i = 0; i < count; i++) {
      const slot = template.cloneNode(true);
      const [index, cell, origin] = slot.children;
      index.textContent = String(i);
      cell.dataset.row = name;
      cell.dataset.index = String(i);
      boxes.appendChild(slot);
      records.push({ slot, cell, origin, value: undefined, occurrence: undefined, mark: "",
                     old: false, from: null });
    }
    rows[name].replaceChildren(boxes);
    return records;
  }

  // The slider's range, and under it where each phase begins, placed as the
  // slider places its thumb: a half thumb in from either end.
  function buildSlider(trace, say) {
    const last = trace.steps.length;
    slider.max = String(last);
    const bar = $("phases");
    bar.replaceChildren();
    const span = Math.max(1, last - 1);
    const at = (step) => "calc(var(--thumb) / 2 + (100% - var(--thumb)) * " + (step / span) + ")";
    trace.starts.forEach((start, i) => {
      if (!say.bar[start.phase]) return;
      const end = i + 1 < trace.starts.length ? trace.starts[i + 1].at : last - 1;
      const mark = document.createElement("span");
      mark.className = "phase-mark " + start.phase;
      mark.textContent = say.bar[start.phase];
      mark.title = say.phaseFrom(say.phases[start.phase], start.at + 1);
      mark.style.left = at(start.at);
      mark.style.width = "calc((100% - var(--thumb)) * " + ((end - start.at) / span) + ")";
      bar.appendChild(mark);
    });
  }

  function buildRows(trace, lang) {
    shown.trace = trace;
    shown.phase = undefined;
    shown.marked = [];
    shown.src = shown.dst = null;
    shown.step = undefined;
    shown.variables = undefined;
    if (!trace) return;
    const n = trace.keys.length;
    shown.cells = { A: makeRow("A", n), C: makeRow("C", trace.range), B: makeRow("B", n + 1) };
    const unused = shown.cells.B[0];
    unused.cell.className = "cell unused";
    unused.cell.textContent = "–";
    unused.slot.setAttribute("aria-label", WORDS[lang].unused);
    // Every row has the same columns, as wide as the widest cell needs:
    // a key with its subscript, or a count up to n.
    const largestOccurrence = trace.occurrence.reduce((a, b) => Math.max(a, b), 0);
    const chars = Math.max(String(trace.range - 1).length +
                           (largestOccurrence ? 0.6 * String(largestOccurrence).length : 0),
                           String(n).length);
    $("figure").style.setProperty("--cols", String(Math.max(n + 1, trace.range)));
    $("figure").style.setProperty("--chars", String(chars));
    const words = wordsIn(trace, lang);
    setText($("intro"), (words.seed + words.title).trim());
    buildSlider(trace, WORDS[lang]);
  }

  // Shows a value (null: empty) with its mark (none: "") in cell `index`
  // of row `name`; the list item says it aloud. `old`: a key that copying
  // back has yet to overwrite. A step changes a few of the 300 cells of 100
  // keys: the others return at the first comparison.
  function showCell(say, record, name, index, value, occurrence, mark, old) {
    if (record.value === value && record.occurrence === occurrence && record.mark === mark &&
        record.old === old) {
      return;
    }
    if (record.value !== value || record.occurrence !== occurrence) {
      if (value === null) {
        record.cell.replaceChildren();
        delete record.cell.dataset.value;
      } else {
        writeParts(record.cell, keyParts(value, occurrence));
        record.cell.dataset.value = String(value);
      }
    }
    Object.assign(record, { value, occurrence, mark, old });
    record.cell.className = "cell" + (value === null ? " empty" : "") + (mark ? " " + mark : "") +
      (old ? " old" : "");
    record.slot.setAttribute("aria-label", name + "[" + index + "]" +
      " " + (value === null ? say.empty : keyText(value, occurrence)) +
      (old ? ", " + say.old : ""));
  }

  function paragraphs(text) {
    const box = $("phase-text");
    box.replaceChildren();
    for (const para of text.trim().split(/\n\s*\n/)) {
      const p = document.createElement("p");
      p.textContent = para.replace(/\s*\n\s*/g, " ");
      box.appendChild(p);
    }
  }

  // The watch window: one line a variable, rewritten when any differs.
  function showVariables(variables) {
    const key = JSON.stringify(variables);
    if (shown.variables === key) return;
    shown.variables = key;
    const list = $("vars");
    list.replaceChildren();
    for (const { parts, mark, order } of variables) {
      const li = document.createElement("li");
      if (mark) li.className = mark;
      if (order) {
        li.dataset.order = order;
        const number = document.createElement("span");
        number.className = "order";
        number.setAttribute("aria-hidden", "true");
        number.textContent = "①②③"[order - 1];
        li.appendChild(number);
      }
      const text = document.createElement("span");
      writeParts(text, parts);
      li.appendChild(text);
      li.setAttribute("aria-label", partsText(parts));
      list.appendChild(li);
    }
  }

  function renderStep(m) {
    const say = WORDS[m.lang];
    const trace = m.trace;
    const s = trace.steps[m.step];
    const state = stateAt(trace, m.step);
    const n = trace.keys.length;
    const marks = marksOf(s);
    const at = { A: [], C: [], B: [] };
    for (const [cls, [row, index]] of Object.entries(marks)) at[row][index] = cls;
    const cells = shown.cells;
    const copying = s.phase === "copy";
    for (let j = 0; j < n; j++) {
      showCell(say, cells.A[j], "A", j, state.A[j], state.Aocc[j], at.A[j] || "",
               copying && j >= state.copied);
    }
    for (let v = 0; v < trace.range; v++) {
      showCell(say, cells.C[v], "C", v, state.C[v], 0, at.C[v] || "", false);
    }
    for (let p = 1; p <= n; p++) {
      const record = cells.B[p];
      const j = state.from[p];
      showCell(say, record, "B", p, state.B[p], j === null ? 0 : trace.occurrence[j], at.B[p] || "",
               false);
      if (record.from !== j) {
        record.from = j;
        record.origin.textContent = j === null ? "" : "j=" + j;
      }
    }
    shown.marked = [];
    for (const name of ["A", "C", "B"]) {
      at[name].forEach((cls, index) => shown.marked.push(cells[name][index].cell));
    }
    shown.src = marks.src ? cells[marks.src[0]][marks.src[1]].cell : null;
    shown.dst = marks.dst ? cells[marks.dst[0]][marks.dst[1]].cell : null;

    if (shown.phase !== s.phase) {
      shown.phase = s.phase;
      setText($("phase-title"), say.phases[s.phase]);
      paragraphs(phaseWords(wordsIn(trace, m.lang), s.phase));
      for (const li of codeLines) {
        const on = li.dataset.phase === s.phase;
        li.classList.toggle("current", on);
        setAttribute(li, "aria-current", on ? "step" : null);
      }
    }
    showVariables(variablesOf(trace, m.step, state));
    const counter = say.counter(m.step + 1, trace.steps.length);
    setText($("counter"), counter);
    setText($("status"), describe(m.lang, trace, m.step, state));
    setAttribute(slider, "aria-valuetext", counter + ", " + say.phases[s.phase]);
    setAttribute($("previous"), "disabled", m.step === 0 ? "" : null);
    setAttribute($("next"), "disabled", m.step === trace.steps.length - 1 ? "" : null);
  }

  const quiz = {
    panel: $("practice-panel"), toggle: $("practice"), intro: $("practice-intro"),
    question: $("question"), row: $("answer-row"), answer: $("answer"), verdict: $("verdict"),
    score: $("score"), summary: $("summary"), phases: $("phase-scores"),
  };

  // Practice: the waiting question and its field, or the question just
  // answered with its verdict; the score; at the last step, the score of
  // each phase. Every sentence is the trace's own.
  function renderPractice(m) {
    const on = m.practice && !!m.trace;
    // While a question waits, the figure is the step before's, its marks
    // dimmed: they are not what the question is about.
    setAttribute($("figure"), "data-asking", on && m.asking !== null ? "" : null);
    if (quiz.toggle.checked !== m.practice) quiz.toggle.checked = m.practice;
    setAttribute(quiz.panel, "hidden", on ? null : "");
    if (!on) return;
    const w = wordsIn(m.trace, m.lang);
    const askedAt = m.asking !== null ? m.asking : m.verdict ? m.step : 0;
    const asked = questionOf(m.trace, m.lang, askedAt);
    const score = scoreOf(m);
    // What practice is, until the first answer; then the room is the figure's.
    setText(quiz.intro, score.asked ? "" : w.practice.trim());
    setText(quiz.question, asked ? asked[0] : "");
    setAttribute(quiz.row, "hidden", m.asking !== null ? null : "");
    if (shown.asking !== m.asking) {
      shown.asking = m.asking;
      quiz.answer.value = "";
    }
    const verdicts = { right: w.right, invalid: w.notANumber,
                       wrong: asked ? asked[1] : "" };
    setText(quiz.verdict, verdicts[m.verdict] || "");
    setAttribute(quiz.verdict, "class", "verdict " + m.verdict);
    setText(quiz.score, w.score.replace("{right}", score.right).replace("{asked}", score.asked));
    const end = m.asking === null && m.step === m.trace.steps.length - 1;
    setAttribute(quiz.summary, "hidden", end ? null : "");
    const lines = !end ? [] : [["count", w.countingName], ["sum", w.sumsName],
                               ["place", w.placementName]].map(([phase, name]) =>
      w.phaseScore.replace("{phase}", name).replace("{right}", score[phase][0])
        .replace("{asked}", score[phase][1]));
    const key = lines.join("\n");
    if (shown.phaseScores !== key) {
      shown.phaseScores = key;
      quiz.phases.replaceChildren(...lines.map((text) => {
        const li = document.createElement("li");
        li.textContent = text;
        return li;
      }));
    }
    if (shown.focusAnswer !== m.focusAnswer) {
      shown.focusAnswer = m.focusAnswer;
      if (m.asking !== null) {
        // The field, and under it the figure the question is about, in view.
        quiz.answer.focus({ preventScroll: true });
        const figure = scroller.getBoundingClientRect();
        if (quiz.panel.getBoundingClientRect().top < 0 ||
            figure.bottom > document.documentElement.clientHeight) {
          quiz.panel.scrollIntoView({ block: "start" });
        }
      }
    }
  }

  // The page's own words in `lang`, wherever an element names one, and the
  // document's language and title.
  function showLanguage(lang) {
    shown.lang = lang;
    const say = WORDS[lang];
    document.documentElement.lang = lang;
    document.title = say.title;
    for (const e of document.querySelectorAll("[data-word]")) setText(e, say[e.dataset.word]);
    for (const e of document.querySelectorAll("[data-word-label]")) {
      setAttribute(e, "aria-label", say[e.dataset.wordLabel]);
    }
    $("lang").value = lang;
  }

  // Writes the page from the model; reads nothing back from it but layout.
  function render(m) {
    if (shown.lang !== m.lang) {
      showLanguage(m.lang);
      shown.trace = undefined; // its rows, labels and words again
    }
    if (m.trace !== shown.trace) buildRows(m.trace, m.lang);
    // A step's cells, texts and marks depend on the trace and the step alone.
    const step = m.trace ? m.step : undefined;
    const moved = shown.step !== step;
    shown.step = step;
    if (m.trace && moved) renderStep(m);
    else if (!m.trace && m.started) {
      setText($("status"), spoken(m.lang, ["nothing", m.module.problem]));
    }
    setAttribute(slider, "disabled", m.trace ? null : "");
    // Also when the slider moved onto a question: it goes back to the figure's step.
    if (m.trace && slider.value !== String(m.step + 1)) slider.value = String(m.step + 1);

    for (const field of ["keys", "range"]) {
      if (shown.fields[field] !== m.fields[field]) {
        inputs[field].value = shown.fields[field] = m.fields[field];
      }
      setText(errorBoxes[field], m.errors[field] ? spoken(m.lang, m.errors[field]) : "");
      setAttribute(inputs[field], "aria-invalid", m.errors[field] ? "true" : null);
    }
    const play = $("play");
    setText(play, WORDS[m.lang][m.playing ? "pause" : "play"]);
    setAttribute(play, "aria-label", WORDS[m.lang][m.playing ? "pauseLabel" : "playLabel"]);
    setAttribute(play, "aria-pressed", m.playing ? "true" : "false");
    if (shown.speed !== m.speed) $("speed").value = String(shown.speed = m.speed);
    if (shown.focus !== m.focus) {
      shown.focus = m.focus;
      // Practice keeps the figure where the answer left it in view.
      slider.focus({ preventScroll: m.practice });
    }
    renderPractice(m);

    // Layout, once a step: the marked cells into view, and the arrow.
    if (moved) placeMarks();
  }

  // Scrolls each marked cell into view, in the rows and in the window, only
  // when it is out of view; then points the arrow. Reads each box once, and
  // again only after a scroll has moved them.
  function placeMarks() {
    if (!shown.marked.length) {
      drawArrow();
      return;
    }
    const height = document.documentElement.clientHeight;
    const port = scroller.getBoundingClientRect();
    const left = Math.max(port.left + scroller.clientLeft, 0);
    const right = Math.min(left + scroller.clientWidth, document.documentElement.clientWidth);
    for (const cell of shown.marked) {
      const box = cell.getBoundingClientRect();
      if (box.left < left || box.right > right || box.top < 0 || box.bottom > height) {
        cell.scrollIntoView({ block: "nearest", inline: "nearest" });
      }
    }
    drawArrow();
  }

  // The arrow from the cell a key leaves to the cell it lands in, in the
  // rows' own coordinates, so that it scrolls with them. It leaves the cell
  // by its side into the gap between two columns, runs along the lane under
  // A (between A's boxes and C's index numbers), goes down or up the gap
  // beside the cell it is for, and enters that cell by its side: so it
  // crosses no box, index, heading or "j=".
  function drawArrow() {
    if (!shown.src || !shown.dst) {
      drawArrowAlong(null);
      return;
    }
    const origin = rowsBox.getBoundingClientRect();
    const rel = (r) => ({ left: r.left - origin.left, right: r.right - origin.left,
                          top: r.top - origin.top, bottom: r.bottom - origin.top });
    const a = rel(shown.src.getBoundingClientRect());
    const b = rel(shown.dst.getBoundingClientRect());
    const slot = rel(shown.src.parentNode.getBoundingClientRect());
    const gap = (slot.right - slot.left) - (a.right - a.left); // between two boxes
    const half = gap / 2;
    // The lane: under A's boxes, over C's index numbers.
    const aBottom = rel(shown.cells.A[0].cell.getBoundingClientRect()).bottom;
    const cTop = rel(shown.cells.C[0].slot.firstChild.getBoundingClientRect()).top;
    const lane = (aBottom + cTop) / 2;
    const ay = (a.top + a.bottom) / 2;
    const by = (b.top + b.bottom) / 2;
    const right = (b.left + b.right) / 2 > (a.left + a.right) / 2;
    const x0 = right ? a.right : a.left;
    const x1 = right ? a.right + half : a.left - half;
    const fromLeft = x1 < (b.left + b.right) / 2;
    const x2 = fromLeft ? b.left - half : b.right + half;
    // The head stops at the cell's side, clear of a wide key inside.
    const tip = fromLeft ? b.left : b.right;
    drawArrowAlong({ points: [[x0, ay], [x1, ay], [x1, lane], [x2, lane], [x2, by], [tip, by]],
                     size: Math.min(half + 3, 12) });
  }

  // A path through `points` with rounded corners, its last stretch a head.
  function drawArrowAlong(route) {
    const key = route ? JSON.stringify(route) : "";
    if (shown.arrow === key) return;
    shown.arrow = key;
    if (!route) {
      line.setAttribute("visibility", "hidden");
      head.setAttribute("visibility", "hidden");
      return;
    }
    const { size } = route;
    // Without the stretches of no length, which have no corner to round.
    const points = route.points.filter((p, i, all) =>
      i === 0 || Math.abs(p[0] - all[i - 1][0]) + Math.abs(p[1] - all[i - 1][1]) > 0.5);
    const [tx, ty] = points[points.length - 1];
    const [px, py] = points[points.length - 2];
    const dir = Math.sign(tx - px) || 1;
    const base = [tx - dir * size, ty];
    points[points.length - 1] = base;
    let d = "M" + points[0][0].toFixed(1) + "," + points[0][1].toFixed(1);
    for (let i = 1; i < points.length; i++) {
      const [x, y] = points[i];
      if (i === points.length - 1) {
        d += " L" + x.toFixed(1) + "," + y.toFixed(1);
        break;
      }
      const [lx, ly] = points[i - 1];
      const [nx, ny] = points[i + 1];
      const r = Math.min(8, Math.hypot(x - lx, y - ly) / 2, Math.hypot(nx - x, ny - y) / 2);
      const inx = x - Math.sign(x - lx) * r;
      const iny = y - Math.sign(y - ly) * r;
      const outx = x + Math.sign(nx - x) * r;
      const outy = y + Math.sign(ny - y) * r;
      d += " L" + inx.toFixed(1) + "," + iny.toFixed(1) +
        " Q" + x.toFixed(1) + "," + y.toFixed(1) + " " + outx.toFixed(1) + "," + outy.toFixed(1);
    }
    line.setAttribute("d", d);
    const w = size * 0.6;
    head.setAttribute("d", "M" + tx.toFixed(1) + "," + ty.toFixed(1) + " L" + base[0].toFixed(1) +
      "," + (ty - w).toFixed(1) + " L" + base[0].toFixed(1) + "," + (ty + w).toFixed(1) + " Z");
    line.setAttribute("visibility", "visible");
    head.setAttribute("visibility", "visible");
  }

  // ---- The edges: module, timer, address ------------------------------------

  let module = null; // the module's exports, once it runs

  async function loadModule() {
    const text = $("module").textContent.trim();
    if (!text) return { loaded: false, problem: ["withoutModule"] };
    if (typeof WebAssembly !== "object") return { loaded: false, problem: ["noWebAssembly"] };
    try {
      const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      const { instance } = await WebAssembly.instantiate(bytes, {});
      instance.exports._initialize();
      module = instance.exports;
      return { loaded: true, problem: null };
    } catch (e) {
      return { loaded: false, problem: ["wouldNotRun", e.message] };
    }
  }

  // The module's answer for the keys and K as typed, in `lang`: a trace, or
  // {error, field}. Throws what the module throws.
  function traceTyped(keys, range, lang) {
    const encoder = new TextEncoder();
    const keyBytes = encoder.encode(keys);
    const rangeBytes = encoder.encode(range);
    const at = module.input(keyBytes.length, rangeBytes.length, lang === "cs" ? 1 : 0);
    new Uint8Array(module.memory.buffer, at, keyBytes.length).set(keyBytes);
    new Uint8Array(module.memory.buffer, at + keyBytes.length, rangeBytes.length).set(rangeBytes);
    const out = module.trace();
    const json = new Uint8Array(module.memory.buffer, out, module.output_size());
    return JSON.parse(new TextDecoder().decode(json));
  }

  // A module call, made; its answer or its failure as a message.
  function call(request) {
    try {
      return { type: "traced", answer: traceTyped(request.keys, request.range, request.lang),
               request };
    } catch (e) {
      return { type: "failed", reason: e instanceof Error ? e.message : String(e), request };
    }
  }

  let timer = null;
  let timerSpeed = null;
  let address = location.hash; // what the address holds, as written or as it came

  // Plays at the model's speed while it plays.
  function syncTimer() {
    const want = model.playing ? model.speed : null;
    if (want === timerSpeed) return;
    if (timer !== null) clearInterval(timer);
    timer = want === null ? null : setInterval(() => dispatch({ type: "tick" }), want);
    timerSpeed = want;
  }

  // The address names the step shown, for a link to it.
  function syncAddress() {
    const fragment = fragmentOf(model);
    if (fragment === null || fragment === address) return;
    address = fragment;
    try {
      history.replaceState(null, "", fragment);
    } catch (e) {
      location.replace(fragment);
    }
  }

  // The address follows once the steps pause for a moment: writing it costs
  // as much as drawing a step, and the browser ignores a flood of writes (an
  // arrow key held down).
  let addressTimer = null;
  function scheduleAddress() {
    if (addressTimer !== null) clearTimeout(addressTimer);
    addressTimer = setTimeout(() => {
      addressTimer = null;
      syncAddress();
    }, 100);
  }

  // Updates the model with `msg` and with the module's answers to it, then
  // renders once and brings the timer and the address in line.
  function dispatch(msg) {
    const queue = [msg];
    while (queue.length) {
      for (const request of update(model, queue.shift())) queue.push(call(request));
    }
    render(model);
    syncTimer();
    scheduleAddress();
  }

  async function start() {
    const loaded = await loadModule();
    const json = JSON.parse($("trace").textContent);
    let own = json ? prepare(json) : null;
    // The page built on its own: the worked example, traced by the module
    // in every language, as a written page holds it.
    for (const lang of json || !loaded.loaded ? [] : Object.keys(WORDS)) {
      const answer = call({ keys: $("input").dataset.defaultKeys, range: "", lang });
      if (answer.type === "failed") {
        loaded.problem = ["moduleFailed", answer.reason];
        own = null;
        break;
      }
      if (own) addLanguage(own, answer.answer);
      else own = prepare(answer.answer);
    }
    // The language: a written page's own, else the browser's.
    const lang = json && json.lang in WORDS ? json.lang : browserLanguage();
    dispatch({ type: "started", own, module: loaded, lang, fragment: location.hash });
  }

  // ---- Events, as messages ----------------------------------------------------

  for (const [field, input] of Object.entries(inputs)) {
    for (const kind of ["input", "change"]) {
      input.addEventListener(kind, () => dispatch({ type: "typed", field, text: input.value }));
    }
  }
  $("input").addEventListener("submit", (event) => {
    event.preventDefault();
    dispatch({ type: "submit" });
  });
  $("random-keys").addEventListener("click", () => {
    const keys = Array.from({ length: 20 }, () => Math.floor(Math.random() * 20));
    dispatch({ type: "random", keys });
  });
  $("restart").addEventListener("click", () => dispatch({ type: "restart" }));
  $("previous").addEventListener("click", () => dispatch({ type: "previous" }));
  $("next").addEventListener("click", () => dispatch({ type: "next" }));
  $("play").addEventListener("click", () => dispatch({ type: "play" }));
  $("practice").addEventListener("change", () => dispatch({ type: "practice" }));
  $("quiz").addEventListener("submit", (event) => {
    event.preventDefault();
    dispatch({ type: "answer", text: $("answer").value });
  });
  $("again").addEventListener("click", () => dispatch({ type: "again" }));
  $("practice-random").addEventListener("click", () => $("random-keys").click());
  $("speed").addEventListener("change", (event) =>
    dispatch({ type: "speed", ms: Number(event.target.value) }));
  $("lang").addEventListener("change", (event) =>
    dispatch({ type: "language", lang: event.target.value }));
  // The slider steps itself with ← →, Home and End; its input is the step.
  slider.addEventListener("input", () => dispatch({ type: "go", step: Number(slider.value) - 1 }));
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !model.trace) return;
    const target = event.target;
    if (target === slider) {
      if (event.key !== " ") return;
    } else {
      // Keys belong to a field while it has the focus, and ← → scroll the rows.
      if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
          target instanceof HTMLTextAreaElement || target === scroller) return;
    }
    if (event.key === "ArrowRight") dispatch({ type: "next" });
    else if (event.key === "ArrowLeft") dispatch({ type: "previous" });
    else if (event.key === " " && !(target instanceof HTMLButtonElement)) dispatch({ type: "play" });
    else return;
    event.preventDefault();
  });
  // A fragment typed or followed; not one this page wrote itself.
  window.addEventListener("hashchange", () => {
    address = location.hash;
    if (address !== fragmentOf(model)) dispatch({ type: "opened", fragment: address });
  });
  // The arrow follows the cells when the window moves them; the rows
  // scroll with it inside.
  window.addEventListener("resize", drawArrow);

  start();
})();
