// One model holds all that the page shows. Events become messages; update()
// changes the model and touches nothing else; render() (view_*.js) writes the
// page from the model, only where it differs from what it wrote last. The
// timer, the address and the module sit at the edges (edges.js), outside
// both. Touches no page or browser object.

// The model before the page has started: `speed` the ms a step and `fields`
// the keys and K fields, as the page came (the browser may have kept them).
function initialModel(speed, fields) {
  return {
    started: false, // the module and the page's own trace are in
    own: null, // the page's own trace
    trace: null, // the trace shown: the page's own, or typed keys'
    step: 0,
    playing: false,
    speed, // ms a step
    fields: { keys: fields.keys, range: fields.range },
    error: null, // the problem of the fields as last submitted, as setError() holds it
    module: { loaded: false, problem: ["withoutModule"] },
    lang: "en", // the language the page speaks
    defaultLang: "en", // what it speaks unless the link asks: the page's, or the browser's
    kept: false, // a link that was refused: the address keeps it as it came
    focus: 0, // counts requests to move the focus to the step slider
    folded: false, // the form folded away behind one line, once Enter has traced typed keys
    present: false, // presentation: the form and the hints hidden, the figure large
    why: false, // presenting, the phase's why and the legend shown too
    menu: false, // a phone's menu open: the keys, the language and the switches
    blank: null, // the screen blanked, "black" or "white", until the next key
    practice: false, // each count, sum, start position and placement is asked before it is shown
    // The placement asked for: "backward" (the sort's), "forwardEnd" or
    // "forwardStart".
    placement: "backward",
    radix: false, // radix sort asked for: digit by digit, each pass placed so
    only: null, // practice asks only this phase's questions (one of ASKED_PHASES)
    // Practice, this trace: step index -> "right", "wrong", "shown" (Show me:
    // neither) or "skipped" (passed by a jump, the slider or a link).
    answered: new Map(),
    mistakes: new Map(), // step index -> the known mistake a wrong answer made
    asking: null, // the step whose question waits; the figure shows the one before
    // The questions about why, this trace: their index in the trace's list
    // -> as `answered` holds; the one that waits (the figure shows the step
    // before the one it is asked before), and the one last judged.
    chosen: new Map(),
    choosing: null,
    chose: null,
    verdict: "", // what the last answer got: "right", "wrong", "shown" or "invalid"
    said: "", // the last answer judged, as given, for its verdict to echo
    focusAnswer: 0, // counts requests to move the focus to the answer field
  };
}

// The address that shows the model: its step, typed keys as typed, and
// the language when it is not the one the page would choose.
function fragmentOf(m) {
  if (!m.trace || m.kept) return null;
  const step = "step=" + (m.step + 1) + (m.practice ? "&practice=1" : "") +
    (m.practice && m.only ? "&only=" + m.only : "") +
    (PLACEMENT_LINKS[m.trace.placement] || "") + (m.trace.radix ? "&radix=1" : "") +
    (m.present ? "&present=1" : "") +
    (m.present && m.why ? "&why=1" : "") +
    (m.lang !== m.defaultLang ? "&lang=" + m.lang : "");
  if (m.trace === m.own) return "#" + step;
  return "#keys=" + m.trace.keys.join(",") + "&range=" + m.trace.range + "&" + step;
}

// The example of when not to use counting sort: few keys, a large K.
const NOT_TO_USE = { keys: [3, 1, 4, 1, 5], range: 100 };

// Whether `trace` is that example.
function isNotToUse(trace) {
  return !trace.radix && trace.range === NOT_TO_USE.range &&
    trace.keys.join(",") === NOT_TO_USE.keys.join(",");
}

// Whether `trace` is a radix run.
function isRadix(trace) {
  return trace.radix !== null;
}

// The link to that example at its last step (3n + K steps after the keys
// alone), where its wrap-up says why, in the language and the view shown.
function notToUseFragment(m) {
  const now = new URLSearchParams((fragmentOf(m) || "#").slice(1));
  const { keys, range } = NOT_TO_USE;
  let fragment = "#keys=" + keys.join(",") + "&range=" + range + "&step=" + (3 * keys.length + range + 1);
  for (const name of ["present", "why", "lang"]) {
    if (now.has(name)) fragment += "&" + name + "=" + now.get(name);
  }
  return fragment;
}

// The ways placement walks, in the order the module numbers them.
const PLACEMENTS = ["backward", "forwardEnd", "forwardStart"];
// The phases whose steps practice asks, in the order the score names them;
// start positions only where placement starts from them.
const ASKED_PHASES = ["count", "sum", "starts", "place"];

// How a link names a forward placement; the sort's own needs no word.
const PLACEMENT_LINKS = { forwardEnd: "&forward=1", forwardStart: "&forward=start" };

function parseFragment(hash) {
  const params = new URLSearchParams(hash.slice(1));
  const forward = params.get("forward");
  const step = /^\d+$/.test(params.get("step") || "") ? Number(params.get("step")) - 1 : 0;
  const lang = params.get("lang");
  return { keys: params.get("keys"), range: params.get("range") || "", step,
           practice: params.get("practice") === "1",
           placement: forward === "1" ? "forwardEnd" : forward === "start" ? "forwardStart" : "backward",
           radix: params.get("radix") === "1",
           only: ASKED_PHASES.includes(params.get("only")) ? params.get("only") : null,
           present: params.get("present") === "1",
           why: params.get("present") === "1" && params.get("why") === "1",
           lang: speaks(lang) ? lang : null };
}

// The problem of the fields as submitted (`submitted`: keys and range), to
// show at `field` ("keys" or "range") in whatever language the page speaks
// until they are submitted again; `message` as spoken() takes it.
function setError(m, field, message, submitted) {
  m.error = { field, message, submitted: { keys: submitted.keys, range: submitted.range } };
}

function clampStep(m, index) {
  return Math.max(0, Math.min(m.trace.steps.length - 1, index));
}

// Whether going onto step `index` asks its question first: one not yet
// answered, going forward, or one skipped, either way.
function asks(m, index, forward) {
  if (!m.practice || !questionHere(m, index)) return false;
  const got = m.answered.get(index);
  return got === "skipped" || (forward && got === undefined);
}

// The question about why that waits on going onto step `index`: the first
// of those asked before it not yet answered (forward) or skipped; null.
function choiceAt(m, index, forward) {
  if (!m.practice || m.only !== null) return null;
  const list = m.trace.choiceList;
  for (let k = 0; k < list.length; k++) {
    const got = m.chosen.get(k);
    if (list[k].before === index && (got === "skipped" || (forward && got === undefined))) {
      return k;
    }
  }
  return null;
}

// Whether step `index` has a question that this practice run asks.
function questionHere(m, index) {
  const step = m.trace.steps[index];
  return step.answer !== null && (m.only === null || step.phase === m.only);
}

// In practice, the questions of steps `from` to `to` not yet answered, now
// passed by: skipped, until they are asked.
function passBy(m, from, to) {
  if (!m.practice) return;
  for (let i = Math.max(from, 1); i <= to; i++) {
    if (questionHere(m, i) && !m.answered.has(i)) m.answered.set(i, "skipped");
  }
  if (m.only !== null) return;
  m.trace.choiceList.forEach(({ before }, k) => {
    if (before >= from && before <= to && !m.chosen.has(k)) m.chosen.set(k, "skipped");
  });
}

// Moves to step `index`. In practice, onto a question not yet answered
// (forward) or skipped: the question waits, and the figure stays at the step
// before; the questions jumped over are skipped.
function goTo(m, index) {
  if (!m.trace) return;
  const target = clampStep(m, index);
  m.verdict = "";
  m.chose = null;
  const moved = target !== m.step;
  // A question about why comes before the step's own.
  const choice = moved ? choiceAt(m, target, target > m.step) : null;
  m.choosing = choice;
  const ask = choice === null && moved && asks(m, target, target > m.step);
  const waits = choice !== null || ask;
  passBy(m, m.step + 1, waits ? target - 1 : target);
  m.asking = ask ? target : null;
  m.step = waits ? target - 1 : target;
  if (waits) {
    m.playing = false;
    m.focusAnswer += 1;
  }
}

// Shows `trace` from step `index`, paused, asking nothing yet; another
// trace starts with no answers.
function load(m, trace, index) {
  m.playing = false;
  if (m.trace !== trace) {
    m.answered = new Map();
    m.mistakes = new Map();
    m.chosen = new Map();
  }
  m.choosing = m.chose = null;
  m.trace = trace;
  m.asking = null;
  m.verdict = "";
  m.step = clampStep(m, index);
  // A link to a step starts there: the questions before it were not asked,
  // and count for nothing.
}

// Show me: the waiting question's step, with what is right and why; shown,
// neither right nor wrong.
function show(m) {
  if (m.choosing !== null) {
    m.chosen.set(m.choosing, "shown");
    judged(m, "shown");
    return;
  }
  if (m.asking === null) return;
  m.answered.set(m.asking, "shown");
  m.step = m.asking;
  m.asking = null;
  m.verdict = "shown";
  m.focus += 1; // the slider: → steps on
}

// The waiting question about why, judged `verdict`: its reason is shown;
// the figure stays, and Next goes on.
function judged(m, verdict) {
  m.chose = m.choosing;
  m.choosing = null;
  m.verdict = verdict;
  m.focus += 1;
}

// The learner's answer to the waiting question, judged against the number
// that the trace's step expects, or the number of the right choice.
function answer(m, text) {
  if (m.asking === null && m.choosing === null) return;
  const choice = m.choosing !== null ? m.trace.choiceList[m.choosing] : null;
  const verdict = choice ? verdictOf(text, choice.right, choice.count)
    : verdictOf(text, m.trace.steps[m.asking].answer, 0);
  if (verdict === "shown") {
    show(m);
    return;
  }
  if (verdict === null) {
    m.verdict = choice ? "invalidChoice" : "invalid";
    m.focusAnswer += 1;
    return;
  }
  m.said = answerText(text);
  if (choice) {
    m.chosen.set(m.choosing, verdict);
    judged(m, verdict);
    return;
  }
  m.answered.set(m.asking, verdict);
  // A wrong answer that a known wrong version gives is named by it.
  const known = verdict === "wrong" &&
    questionOf(m.trace, m.lang, m.asking)[3].find(([said]) => said === readAnswer(text));
  if (known) m.mistakes.set(m.asking, known[1]);
  else m.mistakes.delete(m.asking);
  m.step = m.asking;
  m.asking = null;
  m.verdict = verdict;
  m.focus += 1; // the slider: → steps on
}

// The score, in all and per phase ([right, asked, shown, skipped]): of the
// questions asked or passed, how many were right, shown and skipped.
function scoreOf(m) {
  const score = { right: 0, asked: 0, shown: 0, skipped: 0, why: [0, 0, 0, 0] };
  for (const phase of ASKED_PHASES) score[phase] = [0, 0, 0, 0];
  const column = { right: 0, shown: 2, skipped: 3 };
  const names = ["right", "asked", "shown", "skipped"];
  const all = [...m.answered].map(([index, got]) => [m.trace.steps[index].phase, got])
    .concat([...m.chosen.values()].map((got) => ["why", got]));
  for (const [name, got] of all) {
    const phase = score[name];
    for (const at of got in column ? [1, column[got]] : [1]) {
      phase[at] += 1;
      score[names[at]] += 1;
    }
  }
  return score;
}

// The names of the phases that practice scores, in the score's order, in
// the words `w` of a trace's language.
function phaseNames(w) {
  return { count: w.countingName, sum: w.sumsName, starts: w.startsName, place: w.placementName,
           why: w.whyName };
}

// The score as practice says it, console and page alike, in the words `w`
// of a trace's language: `total` nothing until a question has been
// answered, shown or passed, then right of asked, with how many were shown
// and skipped where any were; `phases`, the same for each phase that had a
// question, in order. `score` as scoreOf() gives it.
function scoreTexts(score, w) {
  const more = ([, , shown, skipped]) => (shown ? fill(w.shownCount, [shown]) : "") +
    (skipped ? fill(w.skippedCount, [skipped]) : "");
  const names = phaseNames(w);
  const all = [score.right, score.asked, score.shown, score.skipped];
  return {
    total: score.asked ? fill(w.score, all) + more(all) : "",
    phases: Object.entries(names).filter(([phase]) => score[phase][1] > 0)
      .map(([phase, name]) => fill(w.phaseScore, [score[phase][0], score[phase][1], name]) +
        more(score[phase])),
  };
}

// The known mistakes made most, as the console lists them: [mistake,
// times] for up to three, the most first, a tie in the order the trace
// names them.
function mistakesMost(m) {
  const made = new Map();
  for (const kind of m.mistakes.values()) made.set(kind, (made.get(kind) || 0) + 1);
  const order = Object.keys(m.trace.words.en.mistakeNames);
  return [...made].sort((a, b) => b[1] - a[1] || order.indexOf(a[0]) - order.indexOf(b[0]))
    .slice(0, 3);
}

// The phase with the most questions not answered right (wrong, shown or
// skipped), the first of them on a tie; null when none was missed.
function mostMissed(m) {
  const score = scoreOf(m);
  let most = null;
  for (const phase of ASKED_PHASES) {
    const missed = score[phase][1] - score[phase][0];
    if (missed > 0 && (most === null || missed > score[most][1] - score[most][0])) most = phase;
  }
  return most;
}

// Practice again from step 1 with no answers, asking only `only`'s questions
// (null: every question).
function practiseAgain(m, only) {
  m.answered = new Map();
  m.mistakes = new Map();
  m.chosen = new Map();
  m.choosing = m.chose = null;
  m.only = only;
  m.playing = false;
  m.asking = null;
  m.verdict = "";
  m.step = 0;
  m.focus += 1;
}

// Practice's answers on the trace shown, as plain data for the page's own
// storage, so that a reload keeps the score; null without a trace. `key`
// names the trace: its keys, K and direction.
function practiceRecord(m) {
  if (!m.trace) return null;
  const t = m.trace;
  return { key: t.keys.join(",") + "/" + t.range +
             (t.placement === "backward" ? "" : "/" + t.placement) + (isRadix(t) ? "/radix" : ""),
           answered: [...m.answered], mistakes: [...m.mistakes], chosen: [...m.chosen] };
}

// Takes back the answers that practiceRecord() kept, where they are the
// trace's shown and practice is on; anything else is left as it is.
function restorePractice(m, record) {
  const now = practiceRecord(m);
  if (!record || !now || !m.practice || record.key !== now.key) return;
  const valid = (got) => ["right", "wrong", "shown", "skipped"].includes(got);
  m.answered = new Map(record.answered.filter(([index, got]) =>
    Number.isInteger(index) && index > 0 && index < m.trace.steps.length &&
    m.trace.steps[index].answer !== null && valid(got)));
  m.chosen = new Map(record.chosen.filter(([k, got]) =>
    Number.isInteger(k) && k >= 0 && k < m.trace.choiceList.length && valid(got)));
  // A mistake is taken back where its step was answered wrong with it.
  m.mistakes = new Map((Array.isArray(record.mistakes) ? record.mistakes : []).filter(([index, kind]) =>
    m.answered.get(index) === "wrong" && (questionOf(m.trace, m.lang, index)[3] || [])
      .some(([, known]) => known === kind)));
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
              focus, placement: m.placement, radix: m.radix }];
  }
  setError(m, "keys", ["cannotTrace", m.module.problem], m.fields);
  if (fallback) loadOwn(m, index);
  return [];
}

// Opens what the fragment names: typed keys, or the page's own at a step.
function open(m, hash) {
  const f = parseFragment(hash);
  m.kept = false;
  m.practice = f.practice;
  m.only = f.practice ? f.only : null;
  m.placement = f.placement;
  // The page's own radix run opens as one unless the link names keys.
  m.radix = f.radix || (f.keys === null && m.own !== null && isRadix(m.own));
  m.present = f.present;
  m.why = f.why;
  m.lang = f.lang || m.defaultLang;
  if (f.keys !== null) {
    m.fields = { keys: f.keys.replace(/,/g, " "), range: f.range };
    return traceFields(m, f.step, true);
  }
  if (m.own) {
    m.fields = { keys: m.own.keys.join(" "),
                 range: rangeField(m.own) };
    m.error = null;
    // The page's own keys placed the other way, or by radix or not: traced
    // by the module.
    if (m.own.placement !== m.placement || isRadix(m.own) !== m.radix) {
      return traceFields(m, f.step, true);
    }
    load(m, m.own, f.step);
  }
  return [];
}

// The K field as it shows `trace`'s K: empty where the keys take that K
// anyway (the largest + 1).
function rangeField(trace) {
  return trace.range === trace.defaultRange ? "" : String(trace.range);
}

// Whether the fields hold other keys or another K than the trace shown.
function typedSince(m) {
  if (!m.trace) return true;
  const t = m.trace;
  const keys = m.fields.keys.split(/[\s,]+/).filter(Boolean).join(" ");
  return keys !== t.keys.join(" ") ||
    m.fields.range.trim() !== rangeField(t);
}

// The keys shown, traced as the model asks: placed the way m.placement
// names, by radix or not as m.radix says. The page's own trace when it is
// that, else a request to the module for the same keys and K, at the same
// step.
function retrace(m) {
  const asked = (trace) => trace.placement === m.placement && isRadix(trace) === m.radix;
  if (!m.trace || asked(m.trace)) return [];
  // Placed another way, the run keeps its step; another run starts at its
  // keys.
  const step = isRadix(m.trace) === m.radix ? m.step : 0;
  const own = m.own;
  if (own && asked(own) && own.range === m.trace.range &&
      own.keys.join(" ") === m.trace.keys.join(" ")) {
    load(m, own, step);
    return [];
  }
  if (!m.module.loaded) {
    m.placement = m.trace.placement;
    m.radix = isRadix(m.trace);
    setError(m, "keys", ["cannotTrace", m.module.problem], m.fields);
    return [];
  }
  // A K that the keys would take anyway is left to them, so that keys too
  // large for a counting sort are refused as keys, not as K.
  return [{ keys: m.trace.keys.join(" "), range: rangeField(m.trace), lang: m.lang, step,
            fallback: false, focus: false, placement: m.placement, radix: m.radix }];
}

// Changes the model as `msg` says; returns the module calls it needs, whose
// answers come back as messages. Touches nothing outside the model.
function update(m, msg) {
  // Stepping, the lesson comes back: a phone's menu closes.
  if (["go", "next", "previous", "restart", "play"].includes(msg.type)) m.menu = false;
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
      m.playing = false;
      if (m.asking !== null || m.choosing !== null) show(m); // a question waits: Next shows it
      else goTo(m, m.step + 1);
      return [];
    case "show":
      show(m);
      return [];
    case "previous":
    case "restart":
      m.playing = false;
      goTo(m, msg.type === "restart" ? 0 : m.step - 1);
      return [];
    case "play":
      if (m.playing || !m.trace || m.asking !== null || m.choosing !== null) {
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
      if (!m.practice) m.only = null;
      m.asking = m.choosing = m.chose = null;
      m.verdict = "";
      return [];
    case "answer":
      answer(m, msg.text);
      return [];
    case "placement":
      if (!PLACEMENTS.includes(msg.placement)) return [];
      m.placement = msg.placement;
      return retrace(m);
    case "radix":
      m.radix = msg.radix === true;
      // The switch stands by the keys' fields: keys typed there and not yet
      // sorted are sorted so.
      return typedSince(m) ? traceFields(m, 0, false) : retrace(m);
    case "again":
      practiseAgain(m, null);
      return [];
    case "againMissed":
      practiseAgain(m, mostMissed(m));
      return [];
    case "speed":
      m.speed = msg.ms;
      return [];
    case "restore":
      restorePractice(m, msg.record);
      return [];
    case "present":
      m.present = !m.present;
      return [];
    case "why":
      m.why = !m.why;
      return [];
    case "menu":
      m.menu = !m.menu;
      return [];
    case "blank":
      m.blank = msg.screen;
      m.playing = false;
      return [];
    case "unfold":
      m.folded = false;
      return [];
    case "stepper":
      m.focus += 1;
      return [];
    case "language":
      m.lang = msg.lang;
      return [];
    case "typed":
      m.fields[msg.field] = msg.text;
      return [];
    case "submit":
      return traceFields(m, 0, false, true);
    case "random":
      m.fields = { keys: msg.keys.join(" "), range: msg.range };
      return traceFields(m, 0, false);
    case "traced": {
      const { answer, request } = msg;
      if (answer.error) {
        setError(m, answer.field, ["given", answer.error], request);
        if (request.fallback) loadOwn(m, request.step);
        // Refused, the run shown stays, and the switches say what it is.
        if (m.trace) {
          m.placement = m.trace.placement;
          m.radix = isRadix(m.trace);
        }
      } else {
        m.error = null;
        m.kept = false;
        load(m, prepare(answer), request.step);
        // Enter traced them: the form folds away, the slider steps them.
        if (request.focus) {
          m.focus += 1;
          m.folded = true;
        }
      }
      return [];
    }
    case "failed":
      setError(m, "keys", ["failed", msg.reason], msg.request);
      if (msg.request.fallback) loadOwn(m, msg.request.step);
      return [];
    default:
      return [];
  }
}
