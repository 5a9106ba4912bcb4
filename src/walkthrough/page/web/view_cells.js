// The figure's rows of boxes and the slider under it, built once a trace,
// and one cell shown.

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
  // Said as "item i of n", also while the row leaves some columns undrawn.
  template.setAttribute("aria-setsize", String(count));
  const records = [];
  const boxes = document.createDocumentFragment();
  for (let i = 0; i < count; i++) {
    const slot = template.cloneNode(true);
    slot.setAttribute("aria-posinset", String(i + 1));
    const [index, cell, origin] = slot.children;
    index.textContent = String(i);
    cell.dataset.row = name;
    cell.dataset.index = String(i);
    boxes.appendChild(slot);
    records.push({ slot, cell, origin, value: undefined, occurrence: undefined, mark: "",
                   old: false, from: null });
  }
  rows[name].replaceChildren(boxes);
  rows[name].style.removeProperty("--before");
  rows[name].style.removeProperty("--after");
  shown.drawn[name] = { first: 0, end: count };
  return records;
}

// The columns of row `name` drawn where its lane shows `at` (its scroll
// position) and a view's width either side; the rest are left out, their
// room kept. Drawn afresh only when the view comes within half a view of
// a drawn edge, or the row draws far more than that: so a reader who
// scrolls a row, or a step that moves along it, redraws a few columns
// now and then, not at every frame. One column at least, so that B always
// has one to measure the columns by. Needs the columns measured.
function drawNear(name, at) {
  const { col, start, port } = shown.columns;
  const records = shown.cells[name];
  const drawn = shown.drawn[name];
  if (!records.length) return;
  const column = (x) => Math.floor((x - start) / col);
  const from = (x) => Math.max(0, column(x));
  const to = (x) => Math.min(records.length, column(x) + 1);
  const views = port / col; // columns in a view
  if (drawn.first <= from(at - port / 2) && to(at + 1.5 * port) <= drawn.end &&
      drawn.end - drawn.first <= 4 * views + 2) {
    return;
  }
  const first = Math.min(from(at - port), records.length - 1);
  const end = Math.max(to(at + 2 * port), first + 1);
  for (let i = drawn.first; i < drawn.end; i++) {
    if (i < first || i >= end) records[i].slot.classList.add("far");
  }
  for (let i = first; i < end; i++) {
    if (i < drawn.first || i >= drawn.end) records[i].slot.classList.remove("far");
  }
  Object.assign(drawn, { first, end });
  rows[name].style.setProperty("--before", String(first));
  rows[name].style.setProperty("--after", String(records.length - end));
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
// slider places its thumb: a half thumb in from either end. A radix run
// marks where each pass begins instead, by its digit: its phases, a pass's
// each, would not fit.
function buildSlider(trace, say) {
  const last = trace.steps.length;
  slider.max = String(last);
  const bar = $("phases");
  bar.replaceChildren();
  const span = Math.max(1, last - 1);
  const at = (step) => "calc(var(--thumb) / 2 + (100% - var(--thumb)) * " + (step / span) + ")";
  // Each mark from where its phase or pass begins to where the next does.
  const marks = [];
  if (trace.radix) {
    const passes = trace.radix.passes;
    passes.forEach((pass, p) => {
      const digit = say.digits[pass.weight];
      marks.push({ at: pass.from, end: p + 1 < passes.length ? passes[p + 1].from : last - 1,
                   kind: "pass", name: say.bar[pass.weight],
                   title: fill(say.phaseFrom, [fill(say.pass, [p + 1, passes.length, digit]),
                                               pass.from + 1]) });
    });
  } else {
    trace.starts.forEach((start, i) => {
      if (!say.bar[start.phase]) return;
      marks.push({ at: start.at, end: i + 1 < trace.starts.length ? trace.starts[i + 1].at : last - 1,
                   kind: start.phase, name: say.bar[start.phase],
                   title: fill(say.phaseFrom, [say.phases[start.phase], start.at + 1]) });
    });
  }
  for (const m of marks) {
    const mark = document.createElement("span");
    mark.className = "phase-mark " + m.kind;
    mark.textContent = m.name;
    mark.title = m.title;
    mark.style.left = at(m.at);
    mark.style.width = "calc((100% - var(--thumb)) * " + ((m.end - m.at) / span) + ")";
    bar.appendChild(mark);
  }
}

function buildRows(trace, lang) {
  shown.trace = trace;
  shown.phase = undefined;
  shown.marked = [];
  shown.src = shown.dst = null;
  shown.step = undefined;
  shown.variables = undefined;
  shown.columns = null;
  shown.placed = [];
  if (!trace) return;
  const n = trace.keys.length;
  shown.cells = { A: makeRow("A", n), C: makeRow("C", trace.counters), B: makeRow("B", n + 1) };
  shown.stale = makeStale();
  const unused = shown.cells.B[0];
  unused.cell.className = "cell unused";
  unused.cell.textContent = "–";
  unused.slot.setAttribute("aria-label", trace.say[lang].unused);
  // Every row has the same columns, as wide as the widest cell needs (the
  // style works it out): a key with its subscript, or a count up to n.
  const largestOccurrence = trace.occurrence.reduce((a, b) => Math.max(a, b), 0);
  figure.style.setProperty("--cols", String(Math.max(n + 1, trace.counters)));
  figure.style.setProperty("--key-digits", String(String(trace.range - 1).length));
  figure.style.setProperty("--sub-digits",
                           String(largestOccurrence ? String(largestOccurrence).length : 0));
  figure.style.setProperty("--count-digits", String(String(n).length));
  const words = trace.words[lang];
  setText($("intro"), (words.seed + words.title).trim());
  buildSlider(trace, trace.say[lang]);
}

// Shows a value of `trace` (null: empty) with its mark (none: "") in cell
// `index` of row `name`; the list item says it aloud. `old`: a key that copying
// back has yet to overwrite. `weight`: in a radix pass, the digit of a key
// that the pass sorts by, marked (else null). A step changes a few of the
// 300 cells of 100 keys: the others return at the first comparison.
function showCell(trace, say, record, name, index, value, occurrence, mark, old, weight) {
  if (record.value === value && record.occurrence === occurrence && record.mark === mark &&
      record.old === old && record.weight === weight) {
    return;
  }
  if (record.value !== value || record.occurrence !== occurrence || record.weight !== weight) {
    if (value === null) {
      writeParts(record.cell, [""]);
      delete record.cell.dataset.value;
    } else {
      writeParts(record.cell, weight ? digitParts(value, occurrence, weight, trace.radix.passes.length)
        : keyParts(value, occurrence));
      record.cell.dataset.value = String(value);
    }
  }
  Object.assign(record, { value, occurrence, mark, old, weight });
  record.cell.className = "cell" + (value === null ? " empty" : "") + (mark ? " " + mark : "") +
    (old ? " old" : "");
  record.slot.setAttribute("aria-label", name + "[" + index + "]" +
    " " + (value === null ? say.empty : keyText(trace, value, occurrence)) +
    (old ? ", " + say.old : ""));
}
