// The marked cells kept in view, the arrow between them, and a key on its
// way from its cell to its target.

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
