// The view, in files by role (view_*.js, in this order), writes the page
// from the model, only where it differs from what it wrote last; the
// arrow's geometry is the one thing it reads back (layout). This one holds
// the page's elements, what was written last and the writers that compare
// with it: the first file that touches the page.

const $ = (id) => document.getElementById(id);
const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
// Each row scrolls in a lane of its own, in the figure.
const lanes = { A: $("lane-A"), C: $("lane-C"), B: $("lane-B") };
const figure = $("figure");
const codeLines = Array.from(document.querySelectorAll("#code li"));
const line = $("arrow-line");
const head = $("arrow-head");
const slider = $("step");
const stepbar = $("stepbar");
// A touch screen without a mouse: the first step's sentence speaks of taps.
const touchScreen = matchMedia("(hover: none) and (pointer: coarse)");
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
  question: "null/null", // the questions waiting (a step's/about why) brought into view
  sentence: undefined, // the step's sentence shown
  menu: false, // a phone's menu open
  stale: null, // the lines that cross out A's old boxes
  drawn: { A: null, C: null, B: null }, // per row: the columns it draws, {first, end}
  columns: null, // where the columns lie: {col, start, port, at: each lane's scroll}, as measured last
  placed: [], // the cells that the lanes were last scrolled to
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

// Text with subscripts in their own characters (₀ to ₉), as parts: each run
// of them a subscript of plain digits, which the style sheet sizes.
function subscripted(text) {
  return text.split(/([\u2080-\u2089]+)/).map((piece, i) => (i % 2 === 0 ? piece : {
    sub: Array.from(piece, (c) => String(c.charCodeAt(0) - 0x2080)).join("") }));
}

// Parts as keyParts gives them, written into `element`: subscripts as
// <sub>, set below the digits' baseline by the style sheet. Into the nodes
// it has when they are of the same kinds, as writeText does.
function writeParts(element, parts) {
  const nodes = element.childNodes;
  // A part's element: a subscript, a radix pass's digit, marked, or the
  // zeros that pad a key.
  const tag = (part) => ("sub" in part ? "SUB" : "digit" in part ? "B" : "SPAN");
  const text = (part) => String("sub" in part ? part.sub : "digit" in part ? part.digit : part.pad);
  const fits = (part, node) => (typeof part === "string" ? node.nodeType === Node.TEXT_NODE
    : node.nodeName === tag(part));
  if (nodes.length === parts.length && parts.every((part, i) => fits(part, nodes[i]))) {
    parts.forEach((part, i) => {
      if (typeof part === "string") setData(nodes[i], part);
      else writeText(nodes[i], text(part));
    });
    return;
  }
  element.replaceChildren();
  for (const part of parts) {
    if (typeof part === "string") {
      element.appendChild(document.createTextNode(part));
    } else {
      const child = document.createElement(tag(part).toLowerCase());
      if (tag(part) !== "SUB") child.className = tag(part) === "B" ? "digit" : "pad";
      child.textContent = text(part);
      element.appendChild(child);
    }
  }
}

// The same parts as text, with `trace`'s subscripts: what is said aloud.
function partsText(trace, parts) {
  return parts.map((p) => (typeof p === "string" ? p : "sub" in p ? trace.subscripts[p.sub]
    : "digit" in p ? p.digit : p.pad)).join("");
}
