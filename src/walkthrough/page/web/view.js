// What render() writes: the page from the model, only where it differs from
// what it wrote last; and the arrow's geometry, the one thing it reads back
// (layout). The first file that touches the page.

const $ = (id) => document.getElementById(id);
const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
const scroller = $("scroller");
const rowsBox = $("rows");
const codeLines = Array.from(document.querySelectorAll("#code li"));
const line = $("arrow-line");
const head = $("arrow-head");
const slider = $("step");
const stepbar = $("stepbar");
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
  explained: undefined, // the explanation's text
  text: new Map(), // element -> its text
  attributes: new Map(), // element -> {name: value}
  fields: { keys: undefined, range: undefined },
  speed: undefined,
  arrow: undefined,
  variables: undefined,
  varLines: [], // the watch window's lines: {li, key}, hidden when a step has fewer
  focus: 0,
  step: undefined, // the step shown, with its marks in view and the arrow drawn
  stale: null, // the lines that cross out A's old boxes
  route: null, // the arrow's way for a travelling key: from the middle of its cell to the target's
  asking: null, // the question the answer field was emptied for
  choices: undefined, // the choices listed, by language
  focusAnswer: 0,
  phaseScores: undefined,
  say: undefined, // the words last shown: a language's, of a trace or before one
};

function setData(node, text) {
  if (node.data !== text) node.data = text;
}

// Text written into the text node an element already has, where it has one:
// a new node costs the browser a new box, and its row's widths worked out
// again, where new characters in the same box cost almost nothing.
function writeText(element, text) {
  const node = element.firstChild;
  if (node && !node.nextSibling && node.nodeType === Node.TEXT_NODE) setData(node, text);
  else element.textContent = text;
}

function setText(element, text) {
  if (shown.text.get(element) === text) return;
  shown.text.set(element, text);
  writeText(element, text);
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
// <sub>, set below the digits' baseline by the style sheet. Into the nodes
// it has when they are of the same kinds, as writeText does.
function writeParts(element, parts) {
  const nodes = element.childNodes;
  const fits = (part, node) => (typeof part === "string" ? node.nodeType === Node.TEXT_NODE
    : node.nodeName === "SUB");
  if (nodes.length === parts.length && parts.every((part, i) => fits(part, nodes[i]))) {
    parts.forEach((part, i) => {
      if (typeof part === "string") setData(nodes[i], part);
      else writeText(nodes[i], String(part.sub));
    });
    return;
  }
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

// Over row A's old boxes, the lines that cross them out: one element, set
// to the columns it covers.
function makeStale() {
  const stale = document.createElement("span");
  stale.className = "stale";
  stale.setAttribute("aria-hidden", "true");
  rows.A.appendChild(stale);
  return stale;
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
    mark.title = fill(say.phaseFrom, [say.phases[start.phase], start.at + 1]);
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
  shown.stale = makeStale();
  const unused = shown.cells.B[0];
  unused.cell.className = "cell unused";
  unused.cell.textContent = "–";
  unused.slot.setAttribute("aria-label", trace.say[lang].unused);
  // Every row has the same columns, as wide as the widest cell needs:
  // a key with its subscript, or a count up to n.
  const largestOccurrence = trace.occurrence.reduce((a, b) => Math.max(a, b), 0);
  const chars = Math.max(String(trace.range - 1).length +
                         (largestOccurrence ? 0.6 * String(largestOccurrence).length : 0),
                         String(n).length);
  $("figure").style.setProperty("--cols", String(Math.max(n + 1, trace.range)));
  $("figure").style.setProperty("--chars", String(chars));
  const words = trace.words[lang];
  setText($("intro"), (words.seed + words.title).trim());
  buildSlider(trace, trace.say[lang]);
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
      writeParts(record.cell, [""]);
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

// The watch window: one line a variable. A step rewrites only the lines
// that differ, in the elements it has: on a slow phone, making new ones at
// every step costs more than the step itself.
function showVariables(variables) {
  const key = JSON.stringify(variables);
  if (shown.variables === key) return;
  shown.variables = key;
  const list = $("vars");
  while (shown.varLines.length < variables.length) {
    const li = document.createElement("li");
    const number = document.createElement("span");
    number.className = "order";
    number.setAttribute("aria-hidden", "true");
    li.append(number, document.createElement("span"));
    list.appendChild(li);
    shown.varLines.push({ li, key: undefined });
  }
  shown.varLines.forEach((line, i) => {
    const variable = variables[i];
    const lineKey = variable ? JSON.stringify(variable) : "";
    if (line.key === lineKey) return;
    line.key = lineKey;
    line.li.hidden = !variable;
    if (!variable) return;
    const { parts, mark, order } = variable;
    const [number, text] = line.li.children;
    line.li.className = mark;
    if (order) line.li.dataset.order = order;
    else delete line.li.dataset.order;
    writeText(number, order ? "①②③"[order - 1] : "");
    number.hidden = !order;
    writeParts(text, parts);
    line.li.setAttribute("aria-label", partsText(parts));
  });
}

function renderStep(m) {
  const say = m.trace.say[m.lang];
  const trace = m.trace;
  const s = trace.steps[m.step];
  const state = stateAt(trace, m.step);
  const n = trace.keys.length;
  const marks = marksOf(s);
  const at = { A: [], C: [], B: [] };
  for (const [cls, [row, index]] of Object.entries(marks)) at[row][index] = cls;
  const cells = shown.cells;
  const copying = s.phase === "copy";
  const fresh = copying ? state.copied : n; // A's first old box, if any
  for (let j = 0; j < n; j++) {
    showCell(say, cells.A[j], "A", j, state.A[j], state.Aocc[j], at.A[j] || "", j >= fresh);
  }
  setAttribute(shown.stale, "style", "--from: " + fresh + "; --count: " + (n - fresh));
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
      writeText(record.origin, j === null ? "" : "j=" + j);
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
    for (const li of codeLines) {
      const on = li.dataset.phase === s.phase;
      li.classList.toggle("current", on);
      setAttribute(li, "aria-current", on ? "step" : null);
    }
  }
  const explained = explanationOf(trace, m.lang, m.step);
  if (shown.explained !== explained) paragraphs(shown.explained = explained);
  showVariables(variablesOf(trace, m.step, state));
  const counter = fill(say.counter, [m.step + 1, trace.steps.length]);
  setText($("counter"), counter);
  setText($("status"), trace.sentences[m.lang][m.step]);
  setAttribute(slider, "aria-valuetext", counter + ", " + say.phases[s.phase]);
  setAttribute($("previous"), "disabled", m.step === 0 ? "" : null);
  setAttribute($("next"), "disabled", m.step === trace.steps.length - 1 ? "" : null);
}

const quiz = {
  panel: $("practice-panel"), toggle: $("practice"), intro: $("practice-intro"),
  question: $("question"), row: $("answer-row"), answer: $("answer"), verdict: $("verdict"),
  score: $("score"), summary: $("summary"), phases: $("phase-scores"), missed: $("again-missed"),
  choices: $("choices"),
};

// Practice: the waiting question and its field, or the question just
// answered with its verdict; the score; at the last step, the score of
// each phase. Every sentence is the trace's own.
function renderPractice(m) {
  const on = m.practice && !!m.trace;
  // While a question waits, the figure is the step before's, its marks
  // dimmed: they are not what the question is about.
  const waiting = m.asking !== null || m.choosing !== null;
  setAttribute($("figure"), "data-asking", on && waiting ? "" : null);
  if (quiz.toggle.checked !== m.practice) quiz.toggle.checked = m.practice;
  setAttribute(quiz.panel, "hidden", on ? null : "");
  if (!on) return;
  const w = m.trace.words[m.lang];
  // The question waiting or last judged: about why, [question, choices,
  // reason], or a step's, [question, reason].
  const why = m.choosing !== null ? m.choosing : m.chose;
  const choice = why !== null ? m.trace.choices[m.lang][why] : null;
  const askedAt = m.asking !== null ? m.asking : m.verdict ? m.step : 0;
  const asked = choice ? [choice[1], choice[4]] : questionOf(m.trace, m.lang, askedAt);
  const score = scoreOf(m);
  // What practice is, until the first answer; then the room is the figure's.
  setText(quiz.intro, score.asked ? "" : w.practice.trim());
  setText(quiz.question, asked ? asked[0] : "");
  setAttribute(quiz.row, "hidden", waiting ? null : "");
  const listed = m.choosing !== null ? choice[2] : [];
  const choicesKey = m.lang + "\n" + listed.join("\n");
  if (shown.choices !== choicesKey) {
    shown.choices = choicesKey;
    quiz.choices.replaceChildren(...listed.map((text, i) => {
      const li = document.createElement("li");
      const button = document.createElement("button");
      button.type = "button";
      button.dataset.choice = String(i + 1);
      button.textContent = i + 1 + ". " + text;
      li.appendChild(button);
      return li;
    }));
  }
  setAttribute(quiz.choices, "hidden", listed.length ? null : "");
  const waitingKey = m.asking + "/" + m.choosing;
  if (shown.asking !== waitingKey) {
    shown.asking = waitingKey;
    quiz.answer.value = "";
  }
  // A choice's reason comes after every verdict, a step's when not right.
  const right = w.rightMark + " " + w.right;
  const verdicts = { right: choice ? right + " " + choice[4] : right, invalid: w.notANumber,
                     invalidChoice: choice ? fill(w.notAChoice, [choice[2].length]) : "",
                     wrong: asked ? [w.wrongMark, fill(w.wrong, [m.said]), asked[1]].join(" ") : "",
                     shown: asked ? w.shown + " " + asked[1] : "" };
  setText(quiz.verdict, verdicts[m.verdict] || "");
  setAttribute(quiz.verdict, "class", "verdict " + m.verdict);
  const texts = scoreTexts(score, w);
  setText(quiz.score, texts.total);
  const end = !waiting && m.step === m.trace.steps.length - 1;
  setAttribute(quiz.summary, "hidden", end ? null : "");
  // Where it went wrong: a run that asks only the phase missed most.
  const missed = end ? mostMissed(m) : null;
  setAttribute(quiz.missed, "hidden", missed ? null : "");
  setText(quiz.missed, missed ? fill(m.trace.say[m.lang].againMissed, [phaseNames(w)[missed]]) : "");
  const lines = end ? texts.phases : [];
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
    if (waiting) {
      // The field, and under it the figure the question is about, in view.
      quiz.answer.focus({ preventScroll: true });
      const figure = scroller.getBoundingClientRect();
      if (quiz.panel.getBoundingClientRect().top < 0 || figure.bottom > viewBottom()) {
        quiz.panel.scrollIntoView({ block: "start" });
      }
    }
  }
}

// Placement front to back: its switch, and the placement loop as it runs.
function renderForward(m) {
  const toggle = $("forward");
  const forward = m.trace ? m.trace.forward : m.forward;
  if (toggle.checked !== forward) toggle.checked = forward;
  const loop = document.querySelector('#code li[data-phase="place-loop"]');
  setText(loop, wordsIn(m.trace || m.own, m.lang)[forward ? "codeUpJ" : "codeDownJ"] || "");
}

// The page's own words `say` in `lang`, wherever an element names one, and
// the document's language and title. A word that `say` lacks (there is no
// trace yet) stays as the page came.
function showLanguage(lang, say) {
  shown.say = say;
  document.documentElement.lang = lang;
  if (say.title) document.title = say.title;
  for (const e of document.querySelectorAll("[data-word]")) {
    if (say[e.dataset.word] !== undefined) setText(e, say[e.dataset.word]);
  }
  for (const e of document.querySelectorAll("[data-word-label]")) {
    if (say[e.dataset.wordLabel] !== undefined) {
      setAttribute(e, "aria-label", say[e.dataset.wordLabel]);
    }
  }
  $("lang").value = lang;
}

// Writes the page from the model; reads nothing back from it but layout.
function render(m) {
  const say = wordsIn(m.trace || m.own, m.lang);
  if (shown.say !== say) {
    showLanguage(m.lang, say);
    shown.trace = undefined; // its rows, labels and words again
  }
  if (m.trace !== shown.trace) buildRows(m.trace, m.lang);
  // A step's cells, texts and marks depend on the trace and the step alone.
  const step = m.trace ? m.step : undefined;
  const from = shown.step;
  const moved = from !== step;
  shown.step = step;
  if (m.trace && moved) renderStep(m);
  else if (!m.trace && m.started) {
    setText($("status"), spoken(m.lang, ["nothing", m.module.problem], say));
  }
  setAttribute(slider, "disabled", m.trace ? null : "");
  // Also when the slider moved onto a question: it goes back to the figure's step.
  if (m.trace && slider.value !== String(m.step + 1)) slider.value = String(m.step + 1);

  for (const field of ["keys", "range"]) {
    if (shown.fields[field] !== m.fields[field]) {
      inputs[field].value = shown.fields[field] = m.fields[field];
    }
    const error = m.error && m.error.field === field ? spoken(m.lang, m.error.message, say) : "";
    setText(errorBoxes[field], error);
    setAttribute(inputs[field], "aria-invalid", error ? "true" : null);
  }
  // Folded: the keys stay named in the intro, the form behind Change keys.
  setAttribute($("input"), "hidden", m.folded ? "" : null);
  setAttribute($("change-keys"), "hidden", m.folded ? null : "");
  setAttribute($("change-keys"), "aria-expanded", m.folded ? "false" : "true");
  setAttribute(document.body, "data-present", m.present ? "" : null);
  setAttribute($("present"), "aria-pressed", m.present ? "true" : "false");
  // Keys refused: the figure still shows the trace before them, and says so.
  const still = m.error && m.trace ? m.trace.words[m.lang].stillShown : "";
  setText($("still-shown"), still);
  setAttribute($("still-shown"), "hidden", still ? null : "");
  const play = $("play");
  if (say.play) {
    setText(play, say[m.playing ? "pause" : "play"]);
    setAttribute(play, "aria-label", say[m.playing ? "pauseLabel" : "playLabel"]);
  }
  setAttribute(play, "aria-pressed", m.playing ? "true" : "false");
  if (shown.speed !== m.speed) $("speed").value = String(shown.speed = m.speed);
  if (shown.focus !== m.focus) {
    shown.focus = m.focus;
    // Practice keeps the figure where the answer left it in view.
    // Not scrolled to: the page stays where the step put it.
    slider.focus({ preventScroll: true });
  }
  renderPractice(m);
  renderForward(m);

  // Layout, once a step: the marked cells into view, the arrow, and the
  // key that travels along it.
  if (moved) {
    placeMarks();
    travel(m, from);
  }
}

// Scrolls each marked cell into view, with its index and "j=", in the rows
// and in the window above a phone's step bar, only when it is out of view;
// then points the arrow. Reads each box once, and again only after a
// scroll has moved them.
function placeMarks() {
  if (!shown.marked.length) {
    drawArrow();
    return;
  }
  const height = viewBottom();
  const port = scroller.getBoundingClientRect();
  const left = Math.max(port.left + scroller.clientLeft, 0);
  const right = Math.min(left + scroller.clientWidth, document.documentElement.clientWidth);
  for (const cell of shown.marked) {
    const slot = cell.parentNode;
    const box = slot.getBoundingClientRect();
    if (box.left < left || box.right > right || box.top < 0 || box.bottom > height) {
      slot.scrollIntoView({ block: "nearest", inline: "nearest" });
    }
  }
  drawArrow();
}

// The bottom of what the window shows of the page: above Previous, Play and
// Next where they sit in a bar fixed over the page's foot (a phone).
function viewBottom() {
  return getComputedStyle(stepbar).position === "fixed" ? stepbar.getBoundingClientRect().top
    : document.documentElement.clientHeight;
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
  const points = [[x0, ay], [x1, ay], [x1, lane], [x2, lane], [x2, by], [tip, by]];
  // Its head no longer than the half gap and a little, so that the line
  // before it, which may run back from the gap's middle, stays in the gap.
  drawArrowAlong({ points, size: Math.min(half + 2, 12) });
  // The key's own way: from the middle of its cell to the middle of the
  // target, along the arrow.
  shown.route = [[(a.left + a.right) / 2, ay]].concat(points.slice(1, -1),
                                                     [[(b.left + b.right) / 2, by]]);
}

// How long a key takes to travel from its cell to its target, in ms.
const TRAVEL_MS = 250;
const reducedMotion = matchMedia("(prefers-reduced-motion: reduce)");
let traveller = null; // the key travelling: {animation, cell}
let steppedAt = -Infinity; // when the last step was drawn
// The copy of a key that travels: one, in the rows from the start and
// hidden between two travels, so that no travel, not even the first, adds
// or removes a box.
const ghost = document.createElement("span");
ghost.className = "cell ghost";
ghost.setAttribute("aria-hidden", "true");
rowsBox.appendChild(ghost);

function endTravel() {
  if (!traveller) return;
  const { animation, cell } = traveller;
  traveller = null;
  animation.cancel();
  ghost.classList.remove("travelling");
  cell.classList.remove("arriving");
}

// A placement or a copy, one step forward: a copy of the key travels from
// its cell along the arrow's route, by transforms alone, and lands in its
// target, which shows the key once it is there. Not under reduced motion,
// nor while the steps come faster than it would travel.
function travel(m, from) {
  endTravel();
  const now = performance.now();
  const quick = now - steppedAt < TRAVEL_MS || (m.playing && m.speed < TRAVEL_MS);
  steppedAt = now;
  if (quick || reducedMotion.matches || from !== m.step - 1 || !shown.src || !shown.dst ||
      m.asking !== null || m.choosing !== null || typeof shown.dst.animate !== "function") {
    return;
  }
  const route = shown.route;
  const [sx, sy] = route[0];
  const cell = shown.dst;
  const origin = rowsBox.getBoundingClientRect();
  const box = shown.src.getBoundingClientRect();
  ghost.className = cell.className + " ghost travelling";
  writeParts(ghost, Array.from(cell.childNodes, (node) =>
    (node.nodeType === Node.TEXT_NODE ? node.data : { sub: node.textContent })));
  ghost.style.left = box.left - origin.left + "px";
  ghost.style.top = box.top - origin.top + "px";
  let length = 0;
  const lengths = route.map((p, i) => (length += i ? Math.hypot(p[0] - route[i - 1][0],
                                                                  p[1] - route[i - 1][1]) : 0));
  const frames = route.map(([x, y], i) => ({
    transform: "translate(" + (x - sx).toFixed(1) + "px, " + (y - sy).toFixed(1) + "px)",
    offset: length ? lengths[i] / length : i / (route.length - 1),
  }));
  cell.classList.add("arriving");
  const animation = ghost.animate(frames, { duration: TRAVEL_MS, easing: "ease-in-out" });
  traveller = { animation, cell };
  animation.onfinish = endTravel;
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
