// Replays counting sort traces, one step at a time. A trace comes from the
// page itself (JSON that counting_sort_walkthrough wrote into it) or from the
// page's WebAssembly module, which is the walkthrough's own C++: it checks
// typed keys and traces them with the sort's own step functions. Everything
// shown comes from a trace: this script sorts nothing.
"use strict";

(function () {
  const $ = (id) => document.getElementById(id);
  const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
  const SUB = "₀₁₂₃₄₅₆₇₈₉";
  const titles = {
    keys: "The keys",
    count: "Phase 1: counting",
    sum: "Phase 2: prefix sums",
    place: "Phase 3: placement",
    copy: "Copying back",
  };

  let own = null; // the page's own trace
  let trace = null; // the trace shown: the page's own, or typed keys'
  let steps = [];
  let current = 0;
  let timer = null;
  let module = null; // the module's exports, once it runs
  let moduleProblem = "this page was built without its WebAssembly module";

  // A key as shown: its value, and which of equal keys it is when several.
  function keyText(value, occurrence) {
    if (!occurrence) return String(value);
    return value + String(occurrence).replace(/\d/g, (d) => SUB[d]);
  }

  // ---- The module -------------------------------------------------------

  async function loadModule() {
    const text = $("module").textContent.trim();
    if (!text) return;
    if (typeof WebAssembly !== "object") {
      moduleProblem = "this browser does not run WebAssembly";
      return;
    }
    try {
      const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
      const { instance } = await WebAssembly.instantiate(bytes, {});
      instance.exports._initialize();
      module = instance.exports;
    } catch (e) {
      moduleProblem = "this browser would not run its WebAssembly module (" + e.message + ")";
    }
  }

  // The module's answer for the keys and K as typed: a trace, or
  // {error, field}.
  function traceTyped(keys, range) {
    const input = new TextEncoder().encode(keys + "\0" + range);
    const at = module.input(input.length);
    new Uint8Array(module.memory.buffer, at, input.length).set(input);
    const out = module.trace();
    const json = new Uint8Array(module.memory.buffer, out, module.output_size());
    return JSON.parse(new TextDecoder().decode(json));
  }

  // ---- Drawing one step ---------------------------------------------------

  // Fills a row with `count` boxes, indexed from 0, each over its index.
  function makeRow(row, name, count) {
    row.replaceChildren();
    for (let i = 0; i < count; i++) {
      const slot = document.createElement("div");
      slot.className = "slot";
      slot.setAttribute("role", "listitem");
      const index = document.createElement("span");
      index.className = "index";
      index.textContent = String(i);
      const cell = document.createElement("span");
      cell.className = "cell";
      cell.dataset.row = name;
      cell.dataset.index = String(i);
      const origin = document.createElement("span");
      origin.className = "origin";
      for (const part of [index, cell, origin]) part.setAttribute("aria-hidden", "true");
      slot.append(index, cell, origin);
      row.appendChild(slot);
    }
  }

  function cell(name, index) {
    return rows[name].querySelector('.cell[data-index="' + index + '"]');
  }

  // Shows a value (null: empty) in a cell; the list item says it aloud.
  function setCell(c, value, occurrence, label) {
    c.className = "cell";
    c.replaceChildren();
    if (value === null) {
      c.classList.add("empty");
      delete c.dataset.value;
      c.parentElement.setAttribute("aria-label", label + " empty");
      return;
    }
    c.textContent = String(value);
    if (occurrence) {
      const sub = document.createElement("sub");
      sub.textContent = String(occurrence);
      c.appendChild(sub);
    }
    c.dataset.value = String(value);
    c.parentElement.setAttribute("aria-label", label + " " + keyText(value, occurrence));
  }

  function setOrigin(c, j) {
    c.parentElement.querySelector(".origin").textContent = j === null ? "" : "j=" + j;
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

  // Draws the arrow from the cell a key leaves to the cell it lands in.
  function drawArrow() {
    const line = $("arrow-line");
    const from = document.querySelector(".row .cell.src");
    const to = document.querySelector(".row .cell.dst");
    if (!from || !to) {
      line.setAttribute("visibility", "hidden");
      return;
    }
    const box = $("figure").getBoundingClientRect();
    const a = from.getBoundingClientRect();
    const b = to.getBoundingClientRect();
    const down = a.top < b.top;
    line.setAttribute("x1", a.left + a.width / 2 - box.left);
    line.setAttribute("y1", (down ? a.bottom : a.top) - box.top);
    line.setAttribute("x2", b.left + b.width / 2 - box.left);
    line.setAttribute("y2", (down ? b.top - 2 : b.bottom + 2) - box.top);
    line.setAttribute("visibility", "visible");
  }

  // A, C and B after steps 0 .. index, replayed from the trace's values.
  function stateAt(index) {
    const n = trace.keys.length;
    const state = {
      A: trace.keys.slice(),
      Aocc: trace.occurrence.slice(),
      C: new Array(trace.range).fill(index > 0 ? 0 : null),
      B: new Array(n + 1).fill(null),
      from: new Array(n + 1).fill(null),
    };
    for (let i = 1; i <= index; i++) {
      const s = steps[i];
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

  function describe(s, state) {
    const n = trace.keys.length;
    const head = "Step " + (current + 1) + " of " + steps.length + ": ";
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

  function wordsOf(phase) {
    const w = trace.words;
    switch (phase) {
      case "count": return w.counting;
      case "sum": return w.sums;
      case "place": return w.placement;
      case "copy": return w.output + "\n" + w.copy;
      default: return w.seed + w.title + "\n" + w.keys;
    }
  }

  function fragmentOf(index) {
    const step = "step=" + (index + 1);
    if (trace === own) return "#" + step;
    return "#keys=" + trace.keys.join(",") + "&range=" + trace.range + "&" + step;
  }

  function show(index) {
    current = Math.max(0, Math.min(steps.length - 1, index));
    const s = steps[current];
    const state = stateAt(current);
    const n = trace.keys.length;
    for (let j = 0; j < n; j++) setCell(cell("A", j), state.A[j], state.Aocc[j], "A[" + j + "]");
    for (let v = 0; v < trace.range; v++) setCell(cell("C", v), state.C[v], 0, "C[" + v + "]");
    for (let p = 1; p <= n; p++) {
      const c = cell("B", p);
      const j = state.from[p];
      setCell(c, state.B[p], j === null ? 0 : trace.occurrence[j], "B[" + p + "]");
      setOrigin(c, j);
    }
    const marks = marksOf(s);
    for (const [cls, where] of Object.entries(marks)) cell(where[0], where[1]).classList.add(cls);

    $("phase-title").textContent = titles[s.phase];
    paragraphs(wordsOf(s.phase));
    for (const line of document.querySelectorAll("#code li")) {
      const on = line.dataset.phase === s.phase;
      line.classList.toggle("current", on);
      if (on) line.setAttribute("aria-current", "step");
      else line.removeAttribute("aria-current");
    }
    $("counter").textContent = "Step " + (current + 1) + " of " + steps.length;
    $("status").textContent = describe(s, state);
    $("previous").disabled = current === 0;
    $("next").disabled = current === steps.length - 1;

    for (const c of document.querySelectorAll(".row .cell.src, .row .cell.ctr, .row .cell.dst")) {
      c.scrollIntoView({ block: "nearest", inline: "nearest" });
    }
    drawArrow();
    const fragment = fragmentOf(current);
    if (location.hash !== fragment) {
      try {
        history.replaceState(null, "", fragment);
      } catch (e) {
        location.replace(fragment);
      }
    }
  }

  // Shows `next` from step `index`: new rows for its keys and counters.
  function load(next, index) {
    pause();
    trace = next;
    steps = [{ phase: "keys" }].concat(trace.steps.map(([phase, at, key, position, value]) =>
      ({ phase, at, key, position, value })));
    const n = trace.keys.length;
    makeRow(rows.A, "A", n);
    makeRow(rows.C, "C", trace.range);
    makeRow(rows.B, "B", n + 1);
    const unused = cell("B", 0);
    unused.classList.add("unused");
    unused.textContent = "–";
    unused.parentElement.setAttribute("aria-label", "B[0], never used");
    $("intro").textContent = (trace.words.seed + trace.words.title).trim();
    show(index);
  }

  // ---- Typed keys ---------------------------------------------------------

  const fields = { keys: $("keys"), range: $("range") };

  function showError(field, message) {
    for (const [name, input] of Object.entries(fields)) {
      const text = name === field ? message : "";
      $(name + "-error").textContent = text;
      if (text) input.setAttribute("aria-invalid", "true");
      else input.removeAttribute("aria-invalid");
    }
  }

  // Traces what the fields hold; on a problem the trace shown stays.
  function traceFields(index) {
    if (!module) {
      showError("keys", "Typed keys cannot be traced: " + moduleProblem + ".");
      return false;
    }
    const answer = traceTyped(fields.keys.value, fields.range.value);
    if (answer.error) {
      showError(answer.field, answer.error);
      return false;
    }
    showError(null, "");
    load(answer, index);
    return true;
  }

  function fillFields(t) {
    fields.keys.value = t.keys.join(" ");
    const largest = Math.max(...t.keys);
    fields.range.value = t.range === largest + 1 ? "" : String(t.range);
  }

  // ---- Playing --------------------------------------------------------------

  function pause() {
    if (timer === null) return;
    clearInterval(timer);
    timer = null;
    const play = $("play");
    play.textContent = "▶ Play";
    play.setAttribute("aria-label", "Play");
    play.setAttribute("aria-pressed", "false");
  }

  function play() {
    if (timer !== null || !trace) return;
    if (current === steps.length - 1) show(0);
    timer = setInterval(() => {
      if (current >= steps.length - 1) pause();
      else show(current + 1);
    }, Number($("speed").value));
    const button = $("play");
    button.textContent = "‖ Pause";
    button.setAttribute("aria-label", "Pause");
    button.setAttribute("aria-pressed", "true");
  }

  function togglePlay() {
    if (timer === null) play();
    else pause();
  }

  // ---- Starting -------------------------------------------------------------

  function fragment() {
    const params = new URLSearchParams(location.hash.slice(1));
    const step = /^\d+$/.test(params.get("step") || "") ? Number(params.get("step")) - 1 : 0;
    return { keys: params.get("keys"), range: params.get("range") || "", step };
  }

  // Opens what the fragment names: typed keys, or the page's own at a step.
  function open() {
    const f = fragment();
    if (f.keys !== null) {
      fields.keys.value = f.keys.replace(/,/g, " ");
      fields.range.value = f.range;
      if (traceFields(f.step)) return;
    }
    if (own) {
      if (f.keys === null) {
        fillFields(own);
        showError(null, "");
      }
      load(own, f.step);
    } else {
      $("status").textContent = "Nothing to show: " + moduleProblem + ".";
    }
  }

  async function start() {
    await loadModule();
    own = JSON.parse($("trace").textContent);
    if (!own && module) {
      const defaults = traceTyped($("input").dataset.defaultKeys, "");
      if (!defaults.error) own = defaults;
    }
    open();
  }

  $("input").addEventListener("submit", (event) => {
    event.preventDefault();
    traceFields(0);
  });
  $("random-keys").addEventListener("click", () => {
    const keys = Array.from({ length: 20 }, () => Math.floor(Math.random() * 20));
    fields.keys.value = keys.join(" ");
    fields.range.value = "20";
    traceFields(0);
  });
  $("restart").addEventListener("click", () => { pause(); show(0); });
  $("previous").addEventListener("click", () => { pause(); show(current - 1); });
  $("next").addEventListener("click", () => { pause(); show(current + 1); });
  $("play").addEventListener("click", togglePlay);
  $("speed").addEventListener("change", () => {
    if (timer === null) return;
    pause();
    play();
  });
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || !trace) return;
    const target = event.target;
    // Keys belong to a field while it has the focus, and ← → scroll a row.
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
        target instanceof HTMLTextAreaElement) return;
    const inRow = target instanceof Element && target.classList.contains("row");
    if (event.key === "ArrowRight" && !inRow) {
      pause();
      show(current + 1);
    } else if (event.key === "ArrowLeft" && !inRow) {
      pause();
      show(current - 1);
    } else if (event.key === " " && !(target instanceof HTMLButtonElement)) {
      togglePlay();
    } else {
      return;
    }
    event.preventDefault();
  });
  window.addEventListener("hashchange", () => {
    if (location.hash !== fragmentOf(current)) open();
  });
  window.addEventListener("resize", drawArrow);
  for (const row of Object.values(rows)) row.addEventListener("scroll", drawArrow);

  start();
})();
