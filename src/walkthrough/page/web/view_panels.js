// A step's panels: its sentence, explanation, variables and code, and the
// step bar.

// The explanation, a paragraph where its text leaves an empty line; the
// run's wrap-up (its last step's) first, marked, which presenting shows.
function paragraphs(wrapUp, text) {
  const box = $("phase-text");
  box.replaceChildren();
  for (const [part, className] of [[wrapUp, "wrap-up"], [text, ""]]) {
    for (const para of part.trim().split(/\n\s*\n/)) {
      if (!para) continue;
      const p = document.createElement("p");
      p.className = className;
      p.textContent = para.replace(/\s*\n\s*/g, " ");
      box.appendChild(p);
    }
  }
}

// The watch window: one line a variable. A step rewrites only the lines
// that differ, in the elements it has: on a slow phone, making new ones at
// every step costs more than the step itself.
function showVariables(trace, variables) {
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
    line.li.setAttribute("aria-label", partsText(trace, parts));
  });
}

// The step's sentence, said and shown.
function showSentence(text) {
  setText($("status"), text);
  if (shown.sentence !== text) writeParts($("sentence"), subscripted(shown.sentence = text));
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
  const pass = passOf(trace, m.step);
  const weight = pass ? pass.weight : null;
  for (let j = 0; j < n; j++) {
    showCell(trace, say, cells.A[j], "A", j, state.A[j], state.Aocc[j], at.A[j] || "", j >= fresh,
             weight);
  }
  setAttribute(shown.stale, "style", "--from: " + fresh + "; --count: " + (n - fresh));
  for (let v = 0; v < trace.counters; v++) {
    showCell(trace, say, cells.C[v], "C", v, state.C[v], 0, at.C[v] || "", false, null);
  }
  for (let p = 1; p <= n; p++) {
    const record = cells.B[p];
    const j = state.from[p];
    showCell(trace, say, record, "B", p, state.B[p], state.Bocc[p], at.B[p] || "", false, weight);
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

  // A radix pass's heading names the pass and its digit before the phase.
  const heading = (pass ? fill(say.pass, [pass.number, pass.count, say.digits[pass.weight]]) + " · " : "") +
    say.phases[s.phase];
  if (shown.heading !== heading) setText($("phase-title"), shown.heading = heading);
  if (shown.phase !== s.phase) {
    shown.phase = s.phase;
    for (const li of codeLines) {
      const on = li.dataset.phase === s.phase;
      li.classList.toggle("current", on);
      li.classList.toggle("in-phase", on || li.dataset.phase === s.phase + "-loop");
      setAttribute(li, "aria-current", on ? "step" : null);
    }
    // Which phase's lines a phone shows: none has lines before the sort.
    setAttribute($("code"), "data-phase", s.phase === "keys" ? null : s.phase);
  }
  const { text, wrapUp } = explanationOf(trace, m.lang, m.step);
  if (shown.explained !== wrapUp + text) {
    shown.explained = wrapUp + text;
    paragraphs(wrapUp, text);
  }
  setAttribute($("phase-text").parentNode, "data-wrap-up", wrapUp ? "" : null);
  // At the end, the example of when not to use it, but on that example.
  // Not after a radix run, whose counters are digits, never a large K.
  setAttribute($("not-to-use").parentNode, "hidden",
               wrapUp && !isNotToUse(trace) && !trace.radix ? null : "");
  showVariables(trace, variablesOf(trace, m.step, state));
  const counter = fill(say.counter, [m.step + 1, trace.steps.length]);
  setText($("counter"), counter);
  // Presenting hides the heading: the pass is named by the counter.
  setText($("pass"), pass ? fill(say.pass, [pass.number, pass.count, say.digits[pass.weight]]) : "");
  // The first step's sentence ends with how to start: by key or by tap.
  const sentence = trace.sentences[m.lang][m.step] +
    (m.step === 0 ? " " + say[touchScreen.matches ? "startTap" : "startKeys"] : "");
  showSentence(sentence);
  setAttribute(slider, "aria-valuetext", counter + ", " + say.phases[s.phase]);
  setAttribute($("previous"), "disabled", m.step === 0 ? "" : null);
  setAttribute($("next"), "disabled", m.step === trace.steps.length - 1 ? "" : null);
}
