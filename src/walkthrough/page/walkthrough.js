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
  const titles = {
    keys: "The keys",
    count: "Phase 1: counting",
    sum: "Phase 2: prefix sums",
    place: "Phase 3: placement",
    copy: "Copying back",
  };
  const WITHOUT_MODULE = "this page was built without its WebAssembly module";

  // A key as shown: its value, and which of equal keys it is when several.
  function keyText(value, occurrence) {
    if (!occurrence) return String(value);
    return value + String(occurrence).replace(/\d/g, (d) => SUB[d]);
  }

  // ---- Traces ---------------------------------------------------------------

  // A trace as JSON has it, with step 0 (the keys alone) put first and each
  // step's fields named.
  function prepare(json) {
    const steps = [{ phase: "keys" }].concat(json.steps.map(([phase, at, key, position, value]) =>
      ({ phase, at, key, position, value })));
    return { keys: json.keys, occurrence: json.occurrence, range: json.range,
             words: json.words, steps };
  }

  // A, C and B after steps 0 .. index, replayed from the trace's values:
  // a few thousand assignments at most, cheaper than keeping copies.
  function stateAt(trace, index) {
    const n = trace.keys.length;
    const state = {
      A: trace.keys.slice(),
      Aocc: trace.occurrence.slice(),
      C: new Array(trace.range).fill(index > 0 ? 0 : null),
      B: new Array(n + 1).fill(null),
      from: new Array(n + 1).fill(null),
    };
    for (let i = 1; i <= index; i++) {
      const s = trace.steps[i];
      if (s.phase === "count" || s.phase === "place") state.C[s.key] = s.value;
      if (s.phase === "sum") state.C[s.at] = s.value;
      if (s.phase === "place") {
        state.B[s.position] = s.key;
        state.from[s.position] = s.at;
      }
      if (s.phase === "copy") {
        state.A[s.at] = s.value;
        state.Aocc[s.at] = trace.occurrence[state.from[s.position]];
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

  function describe(trace, index, state) {
    const s = trace.steps[index];
    const n = trace.keys.length;
    const head = "Step " + (index + 1) + " of " + trace.steps.length + ": ";
    switch (s.phase) {
      case "count":
        return head + "A[" + s.at + "] is " + keyText(s.key, trace.occurrence[s.at]) +
          ", so C[" + s.key + "] counts up to " + s.value + ".";
      case "sum":
        return head + "C[" + s.at + "] adds C[" + (s.at - 1) + "] and becomes " + s.value +
          ": " + s.value + " keys are " + s.at + " or less.";
      case "place":
        return head + "j = " + s.at + ", key " + keyText(s.key, trace.occurrence[s.at]) +
          " goes to B[" + s.position + "]; C[" + s.key + "] counts down to " + s.value + ".";
      case "copy":
        return head + "A[" + s.at + "] takes B[" + s.position + "], key " +
          keyText(s.value, state.Aocc[s.at]) + (s.at === n - 1 ? ": the keys are sorted." : ".");
      default:
        return head + "the " + n + " keys to sort, A[0.." + (n - 1) + "].";
    }
  }

  function wordsOf(trace, phase) {
    const w = trace.words;
    switch (phase) {
      case "count": return w.counting;
      case "sum": return w.sums;
      case "place": return w.placement;
      case "copy": return w.output + "\n" + w.copy;
      default: return w.seed + w.title + "\n" + w.keys;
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
    errors: { keys: "", range: "" },
    module: { loaded: false, problem: WITHOUT_MODULE },
  };

  // The address that shows the model: its step, and typed keys as typed.
  function fragmentOf(m) {
    if (!m.trace) return null;
    const step = "step=" + (m.step + 1);
    if (m.trace === m.own) return "#" + step;
    return "#keys=" + m.trace.keys.join(",") + "&range=" + m.trace.range + "&" + step;
  }

  function parseFragment(hash) {
    const params = new URLSearchParams(hash.slice(1));
    const step = /^\d+$/.test(params.get("step") || "") ? Number(params.get("step")) - 1 : 0;
    return { keys: params.get("keys"), range: params.get("range") || "", step };
  }

  // One field's error, the other's cleared; no field: both cleared.
  function setError(m, field, message) {
    m.errors = { keys: "", range: "" };
    if (field) m.errors[field] = message;
  }

  function goTo(m, index) {
    if (m.trace) m.step = Math.max(0, Math.min(m.trace.steps.length - 1, index));
  }

  // Shows `trace` from step `index`, paused.
  function load(m, trace, index) {
    m.playing = false;
    m.trace = trace;
    goTo(m, index);
  }

  // What a link to typed keys that cannot be traced opens instead.
  function loadOwn(m, index) {
    if (m.own) load(m, m.own, index);
  }

  // A request to the module for what the fields hold; without one, the error.
  function traceFields(m, index, fallback) {
    if (m.module.loaded) {
      return [{ keys: m.fields.keys, range: m.fields.range, step: index, fallback }];
    }
    setError(m, "keys", "Typed keys cannot be traced: " + m.module.problem + ".");
    if (fallback) loadOwn(m, index);
    return [];
  }

  // Opens what the fragment names: typed keys, or the page's own at a step.
  function open(m, hash) {
    const f = parseFragment(hash);
    if (f.keys !== null) {
      m.fields = { keys: f.keys.replace(/,/g, " "), range: f.range };
      return traceFields(m, f.step, true);
    }
    if (m.own) {
      const largest = Math.max(...m.own.keys);
      m.fields = { keys: m.own.keys.join(" "),
                   range: m.own.range === largest + 1 ? "" : String(m.own.range) };
      setError(m, null, "");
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
        return open(m, msg.fragment);
      case "opened":
        return open(m, msg.fragment);
      case "next":
      case "previous":
      case "restart":
        m.playing = false;
        goTo(m, msg.type === "restart" ? 0 : m.step + (msg.type === "next" ? 1 : -1));
        return [];
      case "play":
        if (m.playing || !m.trace) {
          m.playing = false;
        } else {
          if (m.step === m.trace.steps.length - 1) m.step = 0;
          m.playing = true;
        }
        return [];
      case "tick":
        if (m.trace && m.step < m.trace.steps.length - 1) m.step += 1;
        else m.playing = false;
        return [];
      case "speed":
        m.speed = msg.ms;
        return [];
      case "typed":
        m.fields[msg.field] = msg.text;
        return [];
      case "submit":
        return traceFields(m, 0, false);
      case "random":
        m.fields = { keys: msg.keys.join(" "), range: "20" };
        return traceFields(m, 0, false);
      case "traced":
        if (msg.answer.error) {
          setError(m, msg.answer.field, msg.answer.error);
          if (msg.fallback) loadOwn(m, msg.step);
        } else {
          setError(m, null, "");
          load(m, prepare(msg.answer), msg.step);
        }
        return [];
      case "failed":
        setError(m, "keys", "These keys could not be traced: the WebAssembly module failed (" +
          msg.reason + ").");
        if (msg.fallback) loadOwn(m, msg.step);
        return [];
      default:
        return [];
    }
  }

  // ---- Rendering ------------------------------------------------------------

  const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
  const codeLines = Array.from(document.querySelectorAll("#code li"));
  const line = $("arrow-line");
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
    step: undefined, // the step shown, with its marks in view and the arrow drawn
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

  // One box of a row, indexed from 0, over its index; the list item is
  // what a screen reader says, the parts are hidden from it.
  const slotTemplate = (function () {
    const slot = document.createElement("div");
    slot.className = "slot";
    slot.setAttribute("role", "listitem");
    for (const name of ["index", "cell", "origin"]) {
      const part = document.createElement("span");
      part.className = name;
      part.setAttribute("aria-hidden", "true");
      slot.appendChild(part);
    }
    return slot;
  })();

  // Fills a row with `count` boxes and returns what each shows: nothing yet.
  function makeRow(name, count) {
    const records = [];
    const boxes = document.createDocumentFragment();
    for (let i = 0; i < count; i++) {
      const slot = slotTemplate.cloneNode(true);
      const [index, cell, origin] = slot.children;
      index.textContent = String(i);
      cell.dataset.row = name;
      cell.dataset.index = String(i);
      boxes.appendChild(slot);
      records.push({ slot, cell, origin, content: undefined, cls: "cell", label: undefined,
                     from: "" });
    }
    rows[name].replaceChildren(boxes);
    return records;
  }

  function buildRows(trace) {
    shown.trace = trace;
    shown.phase = undefined;
    shown.marked = [];
    shown.src = shown.dst = null;
    shown.step = undefined;
    if (!trace) return;
    const n = trace.keys.length;
    shown.cells = { A: makeRow("A", n), C: makeRow("C", trace.range), B: makeRow("B", n + 1) };
    const unused = shown.cells.B[0];
    unused.cell.className = "cell unused";
    unused.cell.textContent = "–";
    unused.slot.setAttribute("aria-label", "B[0], never used");
    setText($("intro"), (trace.words.seed + trace.words.title).trim());
  }

  // Shows a value (null: empty) with its mark (null: none) in a cell; the
  // list item says it aloud.
  function showCell(record, value, occurrence, label, mark) {
    const content = value === null ? "" : value + "/" + occurrence;
    if (record.content !== content) {
      record.content = content;
      const c = record.cell;
      if (value === null) {
        c.replaceChildren();
        delete c.dataset.value;
      } else {
        c.textContent = String(value);
        if (occurrence) {
          const sub = document.createElement("sub");
          sub.textContent = String(occurrence);
          c.appendChild(sub);
        }
        c.dataset.value = String(value);
      }
    }
    const cls = "cell" + (value === null ? " empty" : "") + (mark ? " " + mark : "");
    if (record.cls !== cls) record.cell.className = record.cls = cls;
    label += value === null ? " empty" : " " + keyText(value, occurrence);
    if (record.label !== label) record.slot.setAttribute("aria-label", record.label = label);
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

  function renderStep(m) {
    const trace = m.trace;
    const s = trace.steps[m.step];
    const state = stateAt(trace, m.step);
    const n = trace.keys.length;
    const marks = marksOf(s);
    const at = { A: [], C: [], B: [] };
    for (const [cls, [row, index]] of Object.entries(marks)) at[row][index] = cls;
    const cells = shown.cells;
    for (let j = 0; j < n; j++) {
      showCell(cells.A[j], state.A[j], state.Aocc[j], "A[" + j + "]", at.A[j]);
    }
    for (let v = 0; v < trace.range; v++) {
      showCell(cells.C[v], state.C[v], 0, "C[" + v + "]", at.C[v]);
    }
    for (let p = 1; p <= n; p++) {
      const record = cells.B[p];
      const j = state.from[p];
      showCell(record, state.B[p], j === null ? 0 : trace.occurrence[j], "B[" + p + "]", at.B[p]);
      const from = j === null ? "" : "j=" + j;
      if (record.from !== from) record.origin.textContent = record.from = from;
    }
    shown.marked = [];
    for (const name of ["A", "C", "B"]) {
      at[name].forEach((cls, index) => shown.marked.push({ cell: cells[name][index].cell,
                                                            row: rows[name] }));
    }
    shown.src = marks.src ? cells[marks.src[0]][marks.src[1]].cell : null;
    shown.dst = marks.dst ? cells[marks.dst[0]][marks.dst[1]].cell : null;

    if (shown.phase !== s.phase) {
      shown.phase = s.phase;
      setText($("phase-title"), titles[s.phase]);
      paragraphs(wordsOf(trace, s.phase));
      for (const li of codeLines) {
        const on = li.dataset.phase === s.phase;
        li.classList.toggle("current", on);
        setAttribute(li, "aria-current", on ? "step" : null);
      }
    }
    setText($("counter"), "Step " + (m.step + 1) + " of " + trace.steps.length);
    setText($("status"), describe(trace, m.step, state));
    setAttribute($("previous"), "disabled", m.step === 0 ? "" : null);
    setAttribute($("next"), "disabled", m.step === trace.steps.length - 1 ? "" : null);
  }

  // Writes the page from the model; reads nothing back from it but layout.
  function render(m) {
    if (m.trace !== shown.trace) buildRows(m.trace);
    // A step's cells, texts and marks depend on the trace and the step alone.
    const step = m.trace ? m.step : undefined;
    const moved = shown.step !== step;
    shown.step = step;
    if (m.trace && moved) renderStep(m);
    else if (!m.trace && m.started) setText($("status"), "Nothing to show: " + m.module.problem + ".");

    for (const field of ["keys", "range"]) {
      if (shown.fields[field] !== m.fields[field]) {
        inputs[field].value = shown.fields[field] = m.fields[field];
      }
      setText(errorBoxes[field], m.errors[field]);
      setAttribute(inputs[field], "aria-invalid", m.errors[field] ? "true" : null);
    }
    const play = $("play");
    setText(play, m.playing ? "‖ Pause" : "▶ Play");
    setAttribute(play, "aria-label", m.playing ? "Pause" : "Play");
    setAttribute(play, "aria-pressed", m.playing ? "true" : "false");
    if (shown.speed !== m.speed) $("speed").value = String(shown.speed = m.speed);

    // Layout, once a step: the marked cells into view, and the arrow.
    if (moved) placeMarks();
  }

  // Scrolls each marked cell into view, in its row and in the window, only
  // when it is out of view; then points the arrow. Reads each box once, and
  // again only after a scroll has moved them.
  function placeMarks() {
    if (!shown.marked.length) {
      drawArrowAt(null, null);
      return;
    }
    const height = document.documentElement.clientHeight;
    const width = document.documentElement.clientWidth;
    const boxes = new Map();
    let moved = false;
    for (const { cell, row } of shown.marked) {
      const box = cell.getBoundingClientRect();
      const port = row.getBoundingClientRect();
      const left = port.left + row.clientLeft;
      const right = left + row.clientWidth;
      boxes.set(cell, box);
      if (box.left < Math.max(left, 0) || box.right > Math.min(right, width) ||
          box.top < 0 || box.bottom > height) {
        cell.scrollIntoView({ block: "nearest", inline: "nearest" });
        moved = true;
      }
    }
    if (moved || !shown.src || !shown.dst) drawArrow();
    else drawArrowAt(boxes.get(shown.src), boxes.get(shown.dst));
  }

  // Draws the arrow from the cell a key leaves to the cell it lands in.
  function drawArrow() {
    if (shown.src && shown.dst) {
      drawArrowAt(shown.src.getBoundingClientRect(), shown.dst.getBoundingClientRect());
    } else {
      drawArrowAt(null, null);
    }
  }

  function drawArrowAt(a, b) {
    let ends = "";
    if (a && b) {
      const box = $("figure").getBoundingClientRect();
      const down = a.top < b.top;
      ends = [a.left + a.width / 2 - box.left, (down ? a.bottom : a.top) - box.top,
              b.left + b.width / 2 - box.left, (down ? b.top - 2 : b.bottom + 2) - box.top];
    }
    const key = String(ends);
    if (shown.arrow === key) return;
    shown.arrow = key;
    if (!ends) {
      line.setAttribute("visibility", "hidden");
      return;
    }
    ["x1", "y1", "x2", "y2"].forEach((name, i) => line.setAttribute(name, ends[i]));
    line.setAttribute("visibility", "visible");
  }

  // ---- The edges: module, timer, address ------------------------------------

  let module = null; // the module's exports, once it runs

  async function loadModule() {
    const text = $("module").textContent.trim();
    if (!text) return { loaded: false, problem: WITHOUT_MODULE };
    if (typeof WebAssembly !== "object") {
      return { loaded: false, problem: "this browser does not run WebAssembly" };
    }
    try {
      const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      const { instance } = await WebAssembly.instantiate(bytes, {});
      instance.exports._initialize();
      module = instance.exports;
      return { loaded: true, problem: "" };
    } catch (e) {
      return { loaded: false,
               problem: "this browser would not run its WebAssembly module (" + e.message + ")" };
    }
  }

  // The module's answer for the keys and K as typed: a trace, or
  // {error, field}. Throws what the module throws.
  function traceTyped(keys, range) {
    const encoder = new TextEncoder();
    const keyBytes = encoder.encode(keys);
    const rangeBytes = encoder.encode(range);
    const at = module.input(keyBytes.length, rangeBytes.length);
    new Uint8Array(module.memory.buffer, at, keyBytes.length).set(keyBytes);
    new Uint8Array(module.memory.buffer, at + keyBytes.length, rangeBytes.length).set(rangeBytes);
    const out = module.trace();
    const json = new Uint8Array(module.memory.buffer, out, module.output_size());
    return JSON.parse(new TextDecoder().decode(json));
  }

  // A module call, made; its answer or its failure as a message.
  function call(request) {
    const { step, fallback } = request;
    try {
      return { type: "traced", answer: traceTyped(request.keys, request.range), step, fallback };
    } catch (e) {
      return { type: "failed", reason: e instanceof Error ? e.message : String(e), step, fallback };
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

  // Updates the model with `msg` and with the module's answers to it, then
  // renders once and brings the timer and the address in line.
  function dispatch(msg) {
    const queue = [msg];
    while (queue.length) {
      for (const request of update(model, queue.shift())) queue.push(call(request));
    }
    render(model);
    syncTimer();
    syncAddress();
  }

  async function start() {
    const loaded = await loadModule();
    const json = JSON.parse($("trace").textContent);
    let own = json ? prepare(json) : null;
    if (!own && loaded.loaded) {
      const answer = call({ keys: $("input").dataset.defaultKeys, range: "" });
      if (answer.type === "traced" && !answer.answer.error) own = prepare(answer.answer);
      if (answer.type === "failed") loaded.problem = "its WebAssembly module failed (" + answer.reason + ")";
    }
    dispatch({ type: "started", own, module: loaded, fragment: location.hash });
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
  $("speed").addEventListener("change", (event) =>
    dispatch({ type: "speed", ms: Number(event.target.value) }));
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !model.trace) return;
    const target = event.target;
    // Keys belong to a field while it has the focus, and ← → scroll a row.
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
        target instanceof HTMLTextAreaElement) return;
    const inRow = target instanceof Element && target.classList.contains("row");
    if (event.key === "ArrowRight" && !inRow) dispatch({ type: "next" });
    else if (event.key === "ArrowLeft" && !inRow) dispatch({ type: "previous" });
    else if (event.key === " " && !(target instanceof HTMLButtonElement)) dispatch({ type: "play" });
    else return;
    event.preventDefault();
  });
  // A fragment typed or followed; not one this page wrote itself.
  window.addEventListener("hashchange", () => {
    address = location.hash;
    if (address !== fragmentOf(model)) dispatch({ type: "opened", fragment: address });
  });
  // The arrow follows the cells when the window or a row moves them.
  window.addEventListener("resize", drawArrow);
  for (const row of Object.values(rows)) row.addEventListener("scroll", drawArrow);

  start();
})();
