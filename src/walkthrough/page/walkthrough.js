// Replays a counting sort trace that the page carries as JSON, one step at a
// time. Everything shown comes from the trace: this script sorts nothing.
"use strict";

(function () {
  const trace = JSON.parse(document.getElementById("trace").textContent);
  const n = trace.keys.length;
  const k = trace.range;

  // The steps: the keys, counting, prefix sums, each placement, the copy.
  const steps = [{ phase: "keys" }, { phase: "counting" }, { phase: "sums" }];
  trace.placements.forEach((p, i) => steps.push({ phase: "placement", index: i }));
  steps.push({ phase: "copy" });

  const titles = {
    keys: "The keys",
    counting: "Phase 1: counting",
    sums: "Phase 2: prefix sums",
    placement: "Phase 3: placement",
    copy: "Copying back",
  };

  const $ = (id) => document.getElementById(id);
  const rows = { A: $("row-A"), C: $("row-C"), B: $("row-B") };
  const SUB = "₀₁₂₃₄₅₆₇₈₉";
  let current = 0;
  let timer = null;

  // A key as shown: its value, and which of equal keys it is when several.
  function keyText(value, occurrence) {
    if (!occurrence) return String(value);
    return value + String(occurrence).replace(/\d/g, (d) => SUB[d]);
  }

  function keyHtml(cell, value, occurrence) {
    cell.textContent = String(value);
    if (occurrence) {
      const sub = document.createElement("sub");
      sub.textContent = String(occurrence);
      cell.appendChild(sub);
    }
  }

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
      slot.append(index, cell, origin);
      row.appendChild(slot);
    }
  }

  function cell(name, index) {
    return rows[name].querySelector('.cell[data-index="' + index + '"]');
  }

  function setCell(c, value, occurrence, label) {
    c.className = "cell";
    if (value === null) {
      c.textContent = "";
      c.classList.add("empty");
      delete c.dataset.value;
      c.setAttribute("aria-label", label + " empty");
    } else {
      keyHtml(c, value, occurrence);
      c.dataset.value = String(value);
      c.setAttribute("aria-label", label + " " + keyText(value, occurrence));
    }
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

  // Draws the arrow from A[j] to B[position], or hides it.
  function drawArrow() {
    const line = $("arrow-line");
    const from = rows.A.querySelector(".cell.src");
    const to = rows.B.querySelector(".cell.dst");
    if (!from || !to) {
      line.setAttribute("visibility", "hidden");
      return;
    }
    const box = $("figure").getBoundingClientRect();
    const a = from.getBoundingClientRect();
    const b = to.getBoundingClientRect();
    line.setAttribute("x1", a.left + a.width / 2 - box.left);
    line.setAttribute("y1", a.bottom - box.top);
    line.setAttribute("x2", b.left + b.width / 2 - box.left);
    line.setAttribute("y2", b.top - box.top - 2);
    line.setAttribute("visibility", "visible");
  }

  function describe(step, number) {
    const head = "Step " + number + " of " + steps.length + ": ";
    switch (step.phase) {
      case "keys":
        return head + "the " + n + " keys to sort, A[0.." + (n - 1) + "].";
      case "counting":
        return head + "counting: C[v] is the number of keys equal to v.";
      case "sums":
        return head + "prefix sums: C[v] is the number of keys up to v.";
      case "placement": {
        const p = trace.placements[step.index];
        return head + "j = " + p.j + ", key " +
          keyText(p.key, trace.occurrence[p.j]) + " goes to B[" + p.position +
          "]; C[" + p.key + "] counts down to " + p.counts[p.key] + ".";
      }
      default:
        return head + "B[1.." + n + "] is copied back into A: the keys are sorted.";
    }
  }

  function show(index) {
    current = Math.max(0, Math.min(steps.length - 1, index));
    const step = steps[current];
    const placement = step.phase === "placement" ? trace.placements[step.index] : null;
    const done = step.phase === "copy" ? trace.placements.length
      : placement ? step.index + 1 : 0;

    // A: the keys, and the sorted keys once copied back.
    for (let j = 0; j < n; j++) {
      const c = cell("A", j);
      if (step.phase === "copy") {
        const from = trace.origins[j];
        setCell(c, trace.sorted[j], trace.occurrence[from], "A[" + j + "]");
      } else {
        setCell(c, trace.keys[j], trace.occurrence[j], "A[" + j + "]");
      }
    }
    if (placement) cell("A", placement.j).classList.add("src");

    // C: empty until counted, then as the trace recorded it.
    let counts = null;
    if (step.phase === "counting") counts = trace.counts;
    else if (step.phase === "sums") counts = trace.sums;
    else if (placement) counts = placement.counts;
    else if (step.phase === "copy") counts = trace.placements[trace.placements.length - 1].counts;
    for (let v = 0; v < k; v++) {
      setCell(cell("C", v), counts ? counts[v] : null, 0, "C[" + v + "]");
    }
    if (placement) cell("C", placement.key).classList.add("ctr");

    // B: the placements made so far, each with the j it came from.
    for (let p = 1; p <= n; p++) {
      setCell(cell("B", p), null, 0, "B[" + p + "]");
      cell("B", p).parentElement.querySelector(".origin").textContent = "";
    }
    for (let i = 0; i < done; i++) {
      const q = trace.placements[i];
      const c = cell("B", q.position);
      setCell(c, q.key, trace.occurrence[q.j], "B[" + q.position + "]");
      c.parentElement.querySelector(".origin").textContent = "j=" + q.j;
    }
    if (placement) cell("B", placement.position).classList.add("dst");

    let words = trace.words[step.phase === "placement" ? "placement" : step.phase];
    if (step.phase === "keys") words = trace.words.seed + trace.words.title + "\n" + words;
    if (step.phase === "copy") words = trace.words.output + "\n" + trace.words.copy;
    $("phase-title").textContent = titles[step.phase];
    paragraphs(words);
    $("counter").textContent = "Step " + (current + 1) + " of " + steps.length;
    $("status").textContent = describe(step, current + 1);
    $("previous").disabled = current === 0;
    $("next").disabled = current === steps.length - 1;

    for (const c of document.querySelectorAll(".cell.src, .cell.ctr, .cell.dst")) {
      c.scrollIntoView({ block: "nearest", inline: "nearest" });
    }
    drawArrow();
    const fragment = "#step=" + (current + 1);
    if (location.hash !== fragment) {
      try {
        history.replaceState(null, "", fragment);
      } catch (e) {
        location.replace(fragment);
      }
    }
  }

  function stepFromHash() {
    const m = /^#step=(\d+)$/.exec(location.hash);
    return m ? Number(m[1]) - 1 : 0;
  }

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
    if (timer !== null) return;
    if (current === steps.length - 1) show(0);
    timer = setInterval(() => {
      if (current >= steps.length - 1) pause();
      else show(current + 1);
    }, 1200);
    const button = $("play");
    button.textContent = "‖ Pause";
    button.setAttribute("aria-label", "Pause");
    button.setAttribute("aria-pressed", "true");
  }

  function togglePlay() {
    if (timer === null) play();
    else pause();
  }

  makeRow(rows.A, "A", n);
  makeRow(rows.C, "C", k);
  makeRow(rows.B, "B", n + 1);
  const unused = cell("B", 0);
  unused.classList.add("unused");
  unused.textContent = "–";
  unused.setAttribute("aria-label", "B[0], never used");
  $("intro").textContent = (trace.words.seed + trace.words.title).trim();

  $("restart").addEventListener("click", () => { pause(); show(0); });
  $("previous").addEventListener("click", () => { pause(); show(current - 1); });
  $("next").addEventListener("click", () => { pause(); show(current + 1); });
  $("play").addEventListener("click", togglePlay);
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const onButton = event.target instanceof HTMLButtonElement;
    if (event.key === "ArrowRight") {
      pause();
      show(current + 1);
    } else if (event.key === "ArrowLeft") {
      pause();
      show(current - 1);
    } else if (event.key === " " && !onButton) {
      togglePlay();
    } else {
      return;
    }
    event.preventDefault();
  });
  window.addEventListener("hashchange", () => show(stepFromHash()));
  window.addEventListener("resize", drawArrow);
  for (const row of Object.values(rows)) row.addEventListener("scroll", drawArrow);

  show(stepFromHash());
})();
