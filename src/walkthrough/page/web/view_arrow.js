// The marked cells kept in view, the arrow between them, and a key on its
// way from its cell to its target.

// Brings what a step is about into view: each of its marked cells into its
// lane's, then the sentence, the cells with their index and "j=", and the
// current code line into the window; then points the arrow. While a
// question waits, the cells it asks about, though not marked yet; not
// where a key lands, which a placement's question asks for. The step's
// writes are laid out once, when the lanes scroll: the columns were
// measured at the step before, and are measured again for the next while
// that layout holds.
function placeMarks(m) {
  const cells = m.asking === null ? shown.marked
    : Object.entries(marksOf(m.trace.steps[m.asking]))
      .filter(([mark]) => mark !== "dst" || m.trace.steps[m.asking].phase !== "place")
      .map(([, [row, index]]) => shown.cells[row][index].cell);
  // A step that marks nothing (the keys alone, clearing) shows the rows from
  // their start, in one column.
  shown.placed = cells.length ? cells : [shown.cells.B[0].cell];
  scrollLanes(shown.placed);
  keepInView(cells);
  measureColumns();
  drawArrow();
}

// Where the columns lie, as laid out now: a column's width, where column 0
// begins in a lane's content (every row has the same columns), the width a
// lane shows, and where each lane is scrolled to. From a column that B
// draws: B has one at least.
function measureColumns() {
  const lane = lanes.B;
  const first = shown.drawn.B.first;
  const box = shown.cells.B[first].slot.getBoundingClientRect();
  const origin = lane.getBoundingClientRect().left + lane.clientLeft - lane.scrollLeft;
  const at = {};
  for (const [name, each] of Object.entries(lanes)) at[name] = each.scrollLeft;
  shown.columns = { col: box.width, start: box.left - origin - first * box.width,
                    port: lane.clientWidth, at };
}

// Each lane scrolled to show its marked cells, a column to spare where there
// is room, moving as little as it can, and drawing the columns near what it
// shows. While all the marked cells fit one view, the three lanes scroll as
// one, so that index i stays one column in all; otherwise each to its own
// cells, and a lane with none beside A. Worked out from the columns as
// measured, not from the cells' boxes: so the step is laid out once, and a
// marked cell need not be drawn yet.
function scrollLanes(cells) {
  if (!shown.columns) measureColumns();
  const { col, start, port, at: scrolled } = shown.columns;
  const spans = new Map(); // lane -> the left and right of its marked columns
  for (const cell of cells) {
    const name = cell.dataset.row;
    const left = start + Number(cell.dataset.index) * col;
    const span = spans.get(name) || { left: Infinity, right: -Infinity };
    span.left = Math.min(span.left, left);
    span.right = Math.max(span.right, left + col);
    spans.set(name, span);
  }
  const all = Array.from(spans.values()).reduce((a, b) => ({
    left: Math.min(a.left, b.left), right: Math.max(a.right, b.right) }));
  const together = all.right - all.left <= port;
  const at = together ? scrollFor(all, scrolled.A, port, col)
    : spans.has("A") ? scrollFor(spans.get("A"), scrolled.A, port, col) : scrolled.A;
  const to = {};
  for (const name of Object.keys(lanes)) {
    to[name] = !together && spans.has(name) && name !== "A"
      ? scrollFor(spans.get(name), scrolled[name], port, col) : at;
    drawNear(name, to[name]);
  }
  // Each write lays out what is not yet: the columns drawn first, then all three.
  for (const [name, lane] of Object.entries(lanes)) {
    if (Math.abs(scrolled[name] - to[name]) >= 1) lane.scrollLeft = to[name];
  }
}

// Where a lane at `at` scrolls to show `span` in a view `port` wide: where
// it is when the span is in view, else just far enough, with a `column`
// to spare on the side it scrolls to when the view has room for it.
function scrollFor(span, at, port, column) {
  const spare = Math.max(0, Math.min(column, (port - (span.right - span.left)) / 2));
  if (span.left - spare < at) return Math.max(0, span.left - spare);
  if (span.right + spare > at + port) return span.right + spare - port;
  return at;
}

// The window scrolled, as little as it can, so that the step's sentence,
// its marked cells with their index and "j=", and the current code line are
// in view; the sentence first, then the cells, when not all of them fit.
function keepInView(cells) {
  const bottom = viewBottom();
  const top = $("sentence").getBoundingClientRect().top;
  let low = -Infinity;
  for (const cell of cells) low = Math.max(low, cell.parentNode.getBoundingClientRect().bottom);
  // The last of the current lines: a placement has three.
  const code = codeLines.filter((li) => li.classList.contains("current")).pop();
  const codeBottom = code && code.offsetParent ? code.getBoundingClientRect().bottom : low;
  // Scrolled down by `least` at least and by `top` at most, the sentence
  // stays at or below the window's top.
  const least = Math.max(low, codeBottom) - bottom;
  let by = Math.min(Math.max(0, least), top);
  if (least > top) by = Math.min(Math.max(0, low - bottom), top);
  if (Math.abs(by) >= 1) window.scrollBy({ top: by, behavior: "instant" });
}

// The bottom of what the window shows of the page: above Previous, Play and
// Next where they sit in a bar fixed over the page's foot (a phone).
function viewBottom() {
  return getComputedStyle(stepbar).position === "fixed" ? stepbar.getBoundingClientRect().top
    : document.documentElement.clientHeight;
}

// The arrow from the cell a key leaves to the cell it lands in, in the
// figure's coordinates. It leaves the cell by its side into the gap between
// two columns, runs along the way under A (between A's boxes and C's index
// numbers), crosses C's row in a gap of C's own (C may be scrolled apart
// from A and B), runs along the way under C, goes down or up the gap beside
// the cell it is for, and enters that cell by its side: so it crosses no
// box, index, heading or "j=".
function drawArrow() {
  if (!shown.src || !shown.dst) {
    drawArrowAlong(null);
    return;
  }
  const origin = figure.getBoundingClientRect();
  const rel = (r) => ({ left: r.left - origin.left, right: r.right - origin.left,
                        top: r.top - origin.top, bottom: r.bottom - origin.top });
  const from = shown.src.getBoundingClientRect();
  const to = shown.dst.getBoundingClientRect();
  // Not to or from a cell that the reader has scrolled out of its row's view.
  if (!inLane(from, shown.src) || !inLane(to, shown.dst)) {
    drawArrowAlong(null);
    return;
  }
  const a = rel(from);
  const b = rel(to);
  const slot = rel(shown.src.parentNode.getBoundingClientRect());
  const col = slot.right - slot.left;
  const gap = col - (a.right - a.left); // between two boxes
  const half = gap / 2;
  // The ways along the rows: under A's boxes, over C's index numbers; under
  // C's boxes, over B's index numbers.
  // Of a column each row draws: the first.
  const drawnIn = (name) => shown.cells[name][shown.drawn[name].first];
  const c = drawnIn("C");
  const c0 = rel(c.slot.getBoundingClientRect());
  const aBottom = rel(drawnIn("A").cell.getBoundingClientRect()).bottom;
  const cTop = rel(c.slot.firstChild.getBoundingClientRect()).top;
  const cBottom = rel(c.cell.getBoundingClientRect()).bottom;
  const bTop = rel(drawnIn("B").slot.firstChild.getBoundingClientRect()).top;
  const underA = (aBottom + cTop) / 2;
  const underC = (cBottom + bTop) / 2;
  const ay = (a.top + a.bottom) / 2;
  const by = (b.top + b.bottom) / 2;
  const right = (b.left + b.right) / 2 > (a.left + a.right) / 2;
  const x0 = right ? a.right : a.left;
  const x1 = right ? a.right + half : a.left - half;
  const fromLeft = x1 < (b.left + b.right) / 2;
  const x2 = fromLeft ? b.left - half : b.right + half;
  // C's gap, between two of its columns, nearest where the arrow crosses.
  const gapOfC = (x) => c0.left + Math.round((x - c0.left) / col) * col;
  // The head stops at the cell's side, clear of a wide key inside.
  const tip = fromLeft ? b.left : b.right;
  const down = shown.src.dataset.row === "A";
  const points = down
    ? [[x0, ay], [x1, ay], [x1, underA], [gapOfC(x2), underA], [gapOfC(x2), underC], [x2, underC],
       [x2, by], [tip, by]]
    : [[x0, ay], [x1, ay], [x1, underC], [gapOfC(x1), underC], [gapOfC(x1), underA], [x2, underA],
       [x2, by], [tip, by]];
  // Its head no longer than the half gap and a little, so that the line
  // before it, which may run back from the gap's middle, stays in the gap.
  drawArrowAlong({ points, size: Math.min(half + 2, 12) });
  // The key's own way: from the middle of its cell to the middle of the
  // target, along the arrow.
  shown.route = [[(a.left + a.right) / 2, ay]].concat(points.slice(1, -1),
                                                     [[(b.left + b.right) / 2, by]]);
}

// Whether `box`, the box of `cell`, is in its lane's view.
function inLane(box, cell) {
  const port = lanes[cell.dataset.row].getBoundingClientRect();
  return box.left >= port.left - 1 && box.right <= port.right + 1;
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
figure.appendChild(ghost);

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
  const origin = figure.getBoundingClientRect();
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

// Which way a stretch runs along one axis: not at all when it moves a
// pixel or less, as between two columns a fraction of a pixel apart, which
// drawArrowAlong drops.
const towards = (d) => (Math.abs(d) <= 1 ? 0 : Math.sign(d));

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
  // Without the stretches of a pixel or less, which have no corner to round.
  const points = route.points.filter((p, i, all) =>
    i === 0 || Math.abs(p[0] - all[i - 1][0]) + Math.abs(p[1] - all[i - 1][1]) > 1);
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
    const inx = x - towards(x - lx) * r;
    const iny = y - towards(y - ly) * r;
    const outx = x + towards(nx - x) * r;
    const outy = y + towards(ny - y) * r;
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
