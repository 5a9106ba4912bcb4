// The edges: the module, the timer, the address, and the page's events as
// messages; each turns into dispatch(), which updates the model and renders.

const model = initialModel(Number($("speed").value), { keys: $("keys").value,
                                                       range: $("range").value });
let compiled = null; // the module compiled, for a fresh instance after a failure
let wasm = null; // the running instance's exports; null: start a fresh one

async function loadModule() {
  const text = $("module").textContent.trim();
  if (!text) return { loaded: false, problem: ["withoutModule"] };
  if (typeof WebAssembly !== "object") return { loaded: false, problem: ["noWebAssembly"] };
  try {
    const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
    const { module, instance } = await WebAssembly.instantiate(bytes, {});
    compiled = module;
    instance.exports._initialize();
    wasm = instance.exports;
    return { loaded: true, problem: null };
  } catch (e) {
    return { loaded: false, problem: ["wouldNotRun", e.message] };
  }
}

// The module's answer for the keys and K as typed: a trace, or {error,
// field}, in every language, `lang` named as its own. Throws what the
// module throws.
function traceTyped(keys, range, lang, placement, radix) {
  const encoder = new TextEncoder();
  const parts = [keys, range, lang].map((text) => encoder.encode(text));
  let at = wasm.input(...parts.map((bytes) => bytes.length),
                      Math.max(0, PLACEMENTS.indexOf(placement)) + (radix ? 4 : 0));
  for (const bytes of parts) {
    new Uint8Array(wasm.memory.buffer, at, bytes.length).set(bytes);
    at += bytes.length;
  }
  const out = wasm.trace();
  const json = new Uint8Array(wasm.memory.buffer, out, wasm.output_size());
  return JSON.parse(new TextDecoder().decode(json));
}

// A module call, made; its answer or its failure as a message. A call that
// fails (a trap, memory it cannot have) may leave the instance half-way,
// its stack and globals in the middle of the call: the next call runs in a
// fresh instance of the same compiled module, made at once (instantiating
// one compiled module is quick, and allowed on the main thread).
function call(request) {
  try {
    if (wasm === null) {
      const instance = new WebAssembly.Instance(compiled, {});
      instance.exports._initialize();
      wasm = instance.exports;
    }
    return { type: "traced",
             answer: traceTyped(request.keys, request.range, request.lang, request.placement,
                                request.radix),
             request };
  } catch (e) {
    wasm = null;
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
  keepPractice();
}

// Practice's answers, kept in the page's own storage on this device, so
// that a reload keeps the score; a page opened afresh (a link, another
// learner at the same machine) starts afresh, and so does one in a browser
// that keeps nothing for a file.
const PRACTICE_KEPT = "counting-sort-walkthrough.practice";
let practiceRestored = false; // kept answers are written once the start has read them
let practiceKept = null; // what was written last: a step that changes no answer writes nothing
function keepPractice() {
  if (!practiceRestored || !model.practice || !model.trace) return;
  const record = JSON.stringify(practiceRecord(model));
  if (record === practiceKept) return;
  practiceKept = record;
  try {
    localStorage.setItem(PRACTICE_KEPT, record);
  } catch (e) {
    // Nothing kept: a reload starts afresh.
  }
}
function keptPractice() {
  try {
    return JSON.parse(localStorage.getItem(PRACTICE_KEPT));
  } catch (e) {
    return null;
  }
}

async function start() {
  const loaded = await loadModule();
  const json = JSON.parse($("trace").textContent);
  const lang = pageLanguage(json && json.lang,
                            (navigator.languages && navigator.languages[0]) || navigator.language || "");
  let own = json ? prepare(json) : null;
  // The page built on its own: the worked example, traced by the module.
  if (!json && loaded.loaded) {
    const answer = call({ keys: $("input").dataset.defaultKeys, range: "", lang });
    if (answer.type === "failed") loaded.problem = ["moduleFailed", answer.reason];
    else own = prepare(answer.answer);
  }
  dispatch({ type: "started", own, module: loaded, lang, fragment: location.hash });
  practiceRestored = true;
  const [opened] = performance.getEntriesByType("navigation");
  if (opened && opened.type === "reload") dispatch({ type: "restore", record: keptPractice() });
}

// Events, as messages.

// Whether the last thing the learner did was with a mouse or a finger, not
// a key: a control that has done its work then hands the keys back to the
// stepper, so that ← → Space step again; one reached with Tab keeps them.
let byPointer = false;
document.addEventListener("pointerdown", () => { byPointer = true; }, true);
document.addEventListener("keydown", () => { byPointer = false; }, true);
// Listened for on the document, so after the control's own handler: a
// button of the steps or 20 random keys pressed, a menu's choice or a
// switch of the steps or the language changed.
document.addEventListener("click", (event) => {
  if (byPointer && event.target.closest(".controls button, #random-keys")) {
    dispatch({ type: "stepper" });
  }
});
document.addEventListener("change", (event) => {
  if (byPointer && event.target.closest(".controls, #lang")) dispatch({ type: "stepper" });
});
// Whether a row took the focus from a click or a touch, not from Tab; and
// while the reader scrolls a row, its columns drawn near what it shows and
// the arrow kept on its cells.
let rowsByPointer = false;
let arrowFrame = 0;
for (const [name, lane] of Object.entries(lanes)) {
  lane.addEventListener("focus", () => { rowsByPointer = byPointer; });
  lane.addEventListener("scroll", () => {
    // Not where a step scrolled it to, which drew its columns and the arrow.
    if (!shown.columns || Math.abs(lane.scrollLeft - shown.columns.at[name]) < 1) return;
    drawNear(name, shown.columns.at[name] = lane.scrollLeft);
    if (!arrowFrame) arrowFrame = requestAnimationFrame(() => { arrowFrame = 0; drawArrow(); });
  }, { passive: true });
}
// When a lane or a row changes size (a window resized or a phone turned,
// presenting, the figure's type), the columns measured again; where they
// changed, the lanes and the window scrolled to the cells they were scrolled
// to last; each row drawing the columns near its view. Once the layout is
// done, before it is painted.
const columnsResized = new ResizeObserver(() => {
  if (!shown.columns) return;
  const { col, port } = shown.columns;
  measureColumns();
  for (const name of Object.keys(lanes)) drawNear(name, shown.columns.at[name]);
  const changed = Math.abs(shown.columns.col - col) + Math.abs(shown.columns.port - port) >= 0.5;
  if (changed && shown.placed.length) {
    scrollLanes(shown.placed);
    keepInView(shown.placed);
    measureColumns();
  }
  drawArrow();
});
for (const name of Object.keys(lanes)) {
  columnsResized.observe(lanes[name]);
  columnsResized.observe(rows[name], { box: "border-box" });
}
for (const [field, input] of Object.entries(inputs)) {
  for (const kind of ["input", "change"]) {
    input.addEventListener(kind, () => dispatch({ type: "typed", field, text: input.value }));
  }
}
$("input").addEventListener("submit", (event) => {
  event.preventDefault();
  dispatch({ type: "submit" });
});
// Random keys, as many and in the range that the demonstration draws, as
// the trace says; before there is one, none, which the module refuses.
$("random-keys").addEventListener("click", () => {
  const draw = model.own ? model.own.draw : { size: 0, range: "" };
  const keys = Array.from({ length: draw.size }, () => Math.floor(Math.random() * draw.range));
  dispatch({ type: "random", keys, range: String(draw.range) });
});
$("change-keys").addEventListener("click", () => {
  dispatch({ type: "unfold" });
  inputs.keys.focus();
});
for (const type of ["restart", "previous", "next", "play", "present", "why", "menu"]) {
  $(type).addEventListener("click", () => dispatch({ type }));
}
$("practice").addEventListener("change", () => dispatch({ type: "practice" }));
$("placement").addEventListener("change", (event) =>
  dispatch({ type: "placement", placement: event.target.value }));
$("radix").addEventListener("change", (event) =>
  dispatch({ type: "radix", radix: event.target.checked }));
$("quiz").addEventListener("submit", (event) => {
  event.preventDefault();
  dispatch({ type: "answer", text: $("answer").value });
});
$("show-me").addEventListener("click", () => dispatch({ type: "show" }));
// A choice of a question about why answers it with its number, as typed.
$("choices").addEventListener("click", (event) => {
  const button = event.target.closest("button[data-choice]");
  if (button) dispatch({ type: "answer", text: button.dataset.choice });
});
$("again").addEventListener("click", () => dispatch({ type: "again" }));
// The example of when not to use counting sort, opened at its last step,
// where its wrap-up says why: as a link to it would, in the language and
// the view shown.
$("not-to-use").addEventListener("click", () => { location.hash = notToUseFragment(model); });
$("again-missed").addEventListener("click", () => dispatch({ type: "againMissed" }));
$("practice-random").addEventListener("click", () => $("random-keys").click());
$("speed").addEventListener("change", (event) =>
  dispatch({ type: "speed", ms: Number(event.target.value) }));
$("lang").addEventListener("change", (event) =>
  dispatch({ type: "language", lang: event.target.value }));
// The slider steps itself with ← →, Home and End; its input is the step.
slider.addEventListener("input", () => dispatch({ type: "go", step: Number(slider.value) - 1 }));
// Whether `target` takes typed text: a key there is the text's.
function takesText(target) {
  return target instanceof HTMLTextAreaElement ||
    (target instanceof HTMLInputElement && target !== slider);
}

document.addEventListener("keydown", (event) => {
  if (event.altKey || event.ctrlKey || event.metaKey || !model.trace) return;
  const target = event.target;
  // A blank screen comes back at the next key, which does nothing else.
  if (model.blank) {
    dispatch({ type: "blank", screen: null });
    event.preventDefault();
    return;
  }
  // A presenter's clicker: Page Down and Page Up step the page whatever has
  // the focus (the slider would move by its own page); B or "." blanks the
  // screen black, W or "," white, but in a field.
  if (event.key === "PageDown" || event.key === "PageUp") {
    dispatch({ type: event.key === "PageDown" ? "next" : "previous" });
    event.preventDefault();
    return;
  }
  const blank = { b: "black", B: "black", ".": "black", w: "white", W: "white", ",": "white" };
  if (blank[event.key] && !takesText(target)) {
    dispatch({ type: "blank", screen: blank[event.key] });
    event.preventDefault();
    return;
  }
  // Escape: out of presentation, and from a field, a menu or a button back
  // to the stepper.
  if (event.key === "Escape" && (target !== slider || model.present)) {
    if (model.present) dispatch({ type: "present" });
    dispatch({ type: "stepper" });
    return;
  }
  // Show me, from anywhere, the answer field too: no answer holds a "?".
  if (event.key === "?" && model.asking !== null) {
    dispatch({ type: "show" });
    event.preventDefault();
    return;
  }
  if (target === slider) {
    if (event.key !== " ") return;
  } else {
    // Keys belong to a field while it has the focus, and ← → scroll the rows
    // that Tab has reached; rows clicked on or touched still step.
    if (target instanceof HTMLInputElement || target instanceof HTMLSelectElement ||
        target instanceof HTMLTextAreaElement || (target instanceof Element && target.classList.contains("lane") && !rowsByPointer)) return;
  }
  if (event.key === "ArrowRight") dispatch({ type: "next" });
  else if (event.key === "ArrowLeft") dispatch({ type: "previous" });
  else if (event.key === " " && !(target instanceof HTMLButtonElement)) dispatch({ type: "play" });
  else if (event.key === "Home") dispatch({ type: "go", step: 0 });
  else if (event.key === "End") dispatch({ type: "go", step: model.trace.steps.length - 1 });
  else return;
  event.preventDefault();
});
// A fragment typed or followed; not one this page wrote itself.
window.addEventListener("hashchange", () => {
  address = location.hash;
  if (address !== fragmentOf(model)) dispatch({ type: "opened", fragment: address });
});
// The arrow follows the cells when the window moves them.
window.addEventListener("resize", drawArrow);

start();
