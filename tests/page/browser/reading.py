"""What a reader sees, measured in the browser.

The figure and the panels drawn in the page's own fonts, subscripts below
the digits, the arrow clear of every label and other cell, the figure
larger and whole on a projector, nothing overlapping when zoomed in, a
phone's width with the three rows in one set of columns scrolling
together, the step slider and its phase marks, and the legend.
"""
import json
import re
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from .fixture import PageTest, oracle


# At a phone's width: the page's width and each row's lane's, the rows'
# columns, where the variables and the current line of code are, and
# where B's last cell is once its lane is scrolled to the end.
PHONE = """
    const box = (e) => e.getBoundingClientRect();
    const lanes = ['A', 'C', 'B'].map((r) => document.getElementById('lane-' + r));
    const rows = ['A', 'C', 'B'].map((r) => [...document.querySelectorAll('#row-' + r + ' .cell')]);
    const width = Math.min(...rows.map((r) => r.length));
    const columns = [];
    for (let i = 0; i < width; i++) {
      // A column that a row leaves undrawn, far from its view, has no box.
      if (!rows.every((r) => r[i].getClientRects().length)) continue;
      columns.push(rows.map((r) => box(r[i]).left).concat(rows.map((r) => box(r[i]).width)
        .map((w, k) => rows.map((q) => box(q[i]).left)[k] + w)));
    }
    const current = document.querySelector('#code li.current');
    const result = {
      page: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
      lanes: lanes.map((l) => [l.scrollWidth, l.clientWidth]),
      columns: columns.map((c) => c.slice(0, 3)).concat(columns.map((c) => c.slice(3))),
      figure: box(document.getElementById('figure')).bottom,
      vars: box(document.getElementById('vars')).top,
      code: current ? box(current).bottom : Infinity,
      text: box(document.getElementById('phase-text')).top,
    };
    result.drawn = columns.length;
    return result;
"""

# Whether every lane draws all it shows, the frame after now: its drawn
# columns one run of them, from the view's left edge (or the row's first
# column) to its right edge (or the row's last).
LANES_DRAWN = """
    const done = arguments[arguments.length - 1];
    requestAnimationFrame(() => requestAnimationFrame(() => done(['A', 'C', 'B'].map((name) => {
      const port = document.getElementById('lane-' + name).getBoundingClientRect();
      const slots = [...document.querySelectorAll('#row-' + name + ' .slot')];
      const drawn = slots.map((s, i) => [i, s.getBoundingClientRect()])
        .filter(([, box]) => box.width > 0);
      if (!drawn.length) return name + ' draws nothing';
      const [first, left] = drawn[0];
      const [last, right] = drawn[drawn.length - 1];
      if (last - first + 1 !== drawn.length) return name + ' draws apart';
      if (first > 0 && left.left > port.left + 1) return name + ' draws from ' + first;
      if (last < slots.length - 1 && right.right < port.right - 1) return name + ' draws to ' + last;
      return '';
    }).filter(Boolean))));
"""

# What of the step is out of view, the frame after now (a pixel spare): its
# sentence, and each marked cell out of its lane's view or out of the window
# (above the phone's step bar).
STEP_OUT_OF_VIEW = """
    const done = arguments[arguments.length - 1];
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const bottom = document.getElementById('stepbar').getBoundingClientRect().top + 1;
      const out = [];
      const sentence = document.getElementById('sentence').getBoundingClientRect();
      if (sentence.top < -1 || sentence.bottom > bottom) out.push('sentence');
      for (const c of document.querySelectorAll('.row .cell.src, .row .cell.ctr, .row .cell.dst')) {
        const r = c.getBoundingClientRect();
        const lane = c.closest('.lane').getBoundingClientRect();
        const inLane = r.width > 0 && r.left >= lane.left - 1 && r.right <= lane.right + 1;
        if (!inLane || r.top < -1 || r.bottom > bottom) out.push(c.dataset.row + c.dataset.index);
      }
      done(out);
    }));
"""

# B scrolled to its end, as a reader swipes it, and the frame after: where
# B's last cell is, and the lane's view.
PHONE_END = """
    const done = arguments[arguments.length - 1];
    const lane = document.getElementById('lane-B');
    lane.scrollLeft = lane.scrollWidth;
    requestAnimationFrame(() => requestAnimationFrame(() => {
      const cells = document.querySelectorAll('#row-B .cell');
      const last = cells[cells.length - 1].getBoundingClientRect();
      const port = lane.getBoundingClientRect();
      done({port: [port.left, port.right], lastB: [last.left, last.right]});
    }));
"""

# The arrow's line and head, sampled every pixel along them, in the
# window's coordinates, and which of the boxes it must keep off it crosses:
# index numbers, "j=", the rows' names, the legend, the status line, the
# cells it does not join.
ARROW = """
    const line = document.getElementById('arrow-line');
    if (line.getAttribute('visibility') !== 'visible') return null;
    const points = [];
    for (const path of [line, document.getElementById('arrow-head')]) {
      const m = path.getScreenCTM();
      const length = path.getTotalLength();
      for (let d = 0; d <= length; d += 1) {
        const p = path.getPointAtLength(d);
        const q = new DOMPoint(p.x, p.y).matrixTransform(m);
        points.push([q.x, q.y]);
      }
    }
    const boxes = [];
    const add = (e, what) => {
      const r = e.getBoundingClientRect();
      if (r.width && r.height) boxes.push([what, r.left, r.top, r.right, r.bottom]);
    };
    document.querySelectorAll('.row .index').forEach((e) =>
      add(e, 'index of ' + e.parentNode.getAttribute('aria-label')));
    document.querySelectorAll('.row .origin').forEach((e) => {
      if (e.textContent) add(e, e.textContent);
    });
    document.querySelectorAll('.name, #legend, #sentence').forEach((e) => add(e, e.textContent));
    document.querySelectorAll('.row .cell:not(.src):not(.dst)').forEach((e) =>
      add(e, 'cell ' + e.dataset.row + '[' + e.dataset.index + ']'));
    // Points outside the figure are not drawn.
    const port = document.getElementById('figure').getBoundingClientRect();
    const pad = 1.25;  // half the line's width
    const crossed = new Set();
    for (const [x, y] of points) {
      if (x < port.left + pad || x > port.right - pad || y < port.top + pad ||
          y > port.bottom - pad) continue;
      for (const [what, x0, y0, x1, y1] of boxes) {
        if (x0 - pad < x && x < x1 + pad && y0 - pad < y && y < y1 + pad) crossed.add(what);
      }
    }
    return {points: points.length, crossed: [...crossed].sort()};
"""

# Each subscript beside its digits: the digits' box and the subscript's
# (top, bottom), and their font sizes.
SUBSCRIPTS = """
    return [...document.querySelectorAll('.row .cell sub, #vars sub')].map((sub) => {
      const range = document.createRange();
      range.selectNodeContents(sub.previousSibling);
      const d = range.getBoundingClientRect();
      const s = sub.getBoundingClientRect();
      return [sub.parentNode.textContent, d.top, d.bottom, s.top, s.bottom,
              parseFloat(getComputedStyle(sub.parentNode).fontSize),
              parseFloat(getComputedStyle(sub).fontSize)];
    });
"""

# What the page's own fonts draw: the rows' boxes, their subscripts, indices
# and "j=", the legend's samples and the variables' ①②③ (the figure's font);
# the variables and the code (the panels' font; ①②③ from the figure's).
OWN_FONTS = {
    "figure": ".row .cell, .row sub, .row .index, .row .origin, .swatch, .swatch sub, #vars .order",
    "panels": "#vars li span:not(.order), #code li",
}
FIGURE_FACES = {"DejaVuSans", "DejaVuSans-Bold"}
PANEL_FACES = {"DejaVuSansMono", "DejaVuSansMono-Bold"}

# The sizes a reader sees: a cell, its digits, the smallest label, and
# where the status line, B and the current line of code are in the window.
SIZES = """
    const box = (e) => e.getBoundingClientRect();
    const cell = document.querySelector('#row-A .cell');
    const labels = [...document.querySelectorAll(
      '.row .index, .row .origin, .name, .phase-mark, #legend li, .keys-help, #vars li:not([hidden]), #code li')];
    const current = [...document.querySelectorAll('#code li.current')].pop();
    return {cell: box(cell).width, digits: parseFloat(getComputedStyle(cell).fontSize),
            label: Math.min(...labels.map((e) => parseFloat(getComputedStyle(e).fontSize))),
            status: box(document.getElementById('sentence')).top,
            bottom: Math.max(box(document.getElementById('row-B')).bottom, box(current).bottom),
            height: innerHeight, scrolled: scrollY,
            page: [document.documentElement.scrollWidth, document.documentElement.clientWidth]};
"""

# The page's parts, none of which may overlap another; and the rows' names,
# whose words must stay within their row.
PARTS = """
    const parts = ['h1', '.language', '#input', '.controls', '.stepper', '#keys-help', '#sentence',
                   '#label-A', '#label-C', '#label-B', '#lane-A', '#lane-C', '#lane-B', '.vars-panel', '.code-panel',
                   '.legend-panel', '.explanation'];
    const boxes = parts.map((p) => [p, document.querySelector(p).getBoundingClientRect()]);
    const overlaps = [];
    boxes.forEach(([p, a], i) => boxes.slice(i + 1).forEach(([q, b]) => {
      const w = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const h = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (w > 1 && h > 1) overlaps.push(p + ' over ' + q);
    }));
    for (const name of document.querySelectorAll('.name')) {
      const r = name.getBoundingClientRect();
      for (const part of name.children) {
        const b = part.getBoundingClientRect();
        if (b.width && (b.bottom > r.bottom + 1 || b.right > r.right + 1)) {
          overlaps.push(part.textContent + ' out of its name');
        }
      }
    }
    return {overlaps, page: [document.documentElement.scrollWidth,
                             document.documentElement.clientWidth]};
"""


class Reading(PageTest):
    """What a reader sees, measured in the browser: subscripts, the arrow's
    way, the figure's size on a projector, at zoom and on a phone, the
    slider."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.random = "file://" + cls.write_page("random.html", [], "--seed", "7")
        with open(cls.random[len("file://"):], encoding="utf-8") as f:
            keys = json.loads(re.search(r'"keys":(\[[\d,]*\])', f.read())[1])
        cls.random_steps = oracle(keys, 20)

    def arrow_crossings(self):
        """What the arrow's visible points cross, besides the two cells it
        joins; None when there is no arrow."""
        got = self.browser.execute_script(ARROW)
        if got is None:
            return None
        self.assertGreater(got["points"], 20)
        return got["crossed"]

    def test_subscripts_sit_below_the_digits(self):
        # B full of equal keys, A being copied back, and a placement's variables.
        for number in (23, 27, 19):
            self.open(self.url, "#step=%d" % number)
            found = self.browser.execute_script(SUBSCRIPTS)
            self.assertGreater(len(found), 5, number)
            for text, top, bottom, sub_top, sub_bottom, size, sub_size in found:
                where = "step %d, %s" % (number, text)
                self.assertLess(sub_size, 0.75 * size, where)
                self.assertGreater(sub_bottom, bottom + 1, where)  # lowered below the digits
                self.assertGreater(sub_top, (top + bottom) / 2, where)  # not beside them
        # The status line's subscript: Unicode's own, below the baseline.
        self.open(self.url, "#step=19")
        self.assertIn("key 2₂ goes to B[4]", self.shown()["status"])

    def test_subscripts_end_inside_their_boxes_at_every_size(self):
        # The digits of a subscript, which sit on its baseline (a fifth of
        # its size above the bottom of its text), end 2 px clear of a
        # highlight's border, 4 px inside the box: on a phone, a laptop, a
        # projector and at 150 %, presenting or not. The legend's end inside
        # their samples.
        self.addCleanup(self.unview)
        for width, height, scale in ((360, 740, 2), (1366, 768, 1), (1920, 1080, 1),
                                     (853, 480, 1.5)):
            self.view(width, height, scale)
            for present in ("", "&present=1"):
                self.open(self.url, "#step=23" + present)
                found = self.browser.execute_script("""
                    return [...document.querySelectorAll('.row .cell sub, .swatch sub')]
                      .filter((sub) => sub.getClientRects().length).map(
                      (sub) => [sub.parentNode.textContent, sub.getBoundingClientRect().bottom,
                                parseFloat(getComputedStyle(sub).fontSize),
                                sub.closest('.cell, .swatch').getBoundingClientRect().bottom,
                                !!sub.closest('.swatch')]);""")
                self.assertGreater(len(found), 5)
                for text, bottom, size, box, sample in found:
                    # The legend's samples have no highlight's border.
                    room = 1 if sample else 6
                    self.assertLessEqual(bottom - 0.2 * size, box - room, "%dx%d%s, %s" % (
                        width, height, present, text))

    def drawn_with(self, selector):
        """For each element that `selector` finds and that shows text, the
        fonts that drew it: their PostScript names, whether each is one the
        page brought (a web font) rather than one of the machine's, and how
        many glyphs each drew."""
        browser = self.browser
        root = browser.execute_cdp_cmd("DOM.getDocument", {"depth": 0})["root"]["nodeId"]
        found = browser.execute_cdp_cmd("DOM.querySelectorAll",
                                        {"nodeId": root, "selector": selector})["nodeIds"]
        drawn = []
        for node in found:
            fonts = browser.execute_cdp_cmd("CSS.getPlatformFontsForNode",
                                            {"nodeId": node})["fonts"]
            if fonts:
                drawn.append([(f["postScriptName"], f["isCustomFont"], f["glyphCount"])
                              for f in fonts])
        return drawn

    def test_the_figure_and_the_panels_are_drawn_in_the_page_s_own_fonts(self):
        # Whatever fonts the machine has (CI installs some that would take
        # over): every character the figure and the panels show, at a step
        # of each phase, in both languages, regular and bold.
        self.browser.execute_cdp_cmd("DOM.enable", {})
        self.browser.execute_cdp_cmd("CSS.enable", {})
        seen = set()
        try:
            for lang in ("en", "cs"):
                for number in (1, 2, 3, 11, 23, 27, len(self.steps)):
                    self.open(self.url, "#step=%d&lang=%s" % (number, lang))
                    for part, selector in OWN_FONTS.items():
                        drawn = self.drawn_with(selector)
                        where = "step %d, %s, %s: %r" % (number, lang, part, drawn)
                        self.assertGreater(len(drawn), 5, where)
                        for fonts in drawn:
                            self.assertTrue(all(own for _, own, _ in fonts), where)
                            names = {name for name, _, _ in fonts}
                            seen |= names
                            if part == "figure":
                                self.assertLessEqual(names, FIGURE_FACES, where)
                                continue
                            # A line of code takes its ①②③ alone from the figure's font.
                            self.assertTrue(names & PANEL_FACES, where)
                            self.assertLessEqual(names, PANEL_FACES | FIGURE_FACES, where)
                            self.assertTrue(all(glyphs == 1 for name, _, glyphs in fonts
                                                if name in FIGURE_FACES), where)
        finally:
            self.browser.execute_cdp_cmd("CSS.disable", {})
            self.browser.execute_cdp_cmd("DOM.disable", {})
        self.assertEqual(seen, FIGURE_FACES | PANEL_FACES)
        # The four faces, from the page's own data: URLs, each of which
        # loads (a face no text of this step needs loads when asked).
        faces = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            Promise.allSettled([...document.fonts].map((f) => f.load())).then(() =>
              done([...document.fonts].map((f) => [f.family, f.weight, f.status])));""")
        self.assertEqual(sorted(faces), [[family, weight, "loaded"]
                                         for family in ("Walkthrough Mono", "Walkthrough Sans")
                                         for weight in ("bold", "normal")])

    def test_the_arrow_keeps_off_labels_headings_and_other_cells(self):
        views = [(390, 844, 1), (1280, 900, 1), (1920, 1080, 1), (1280, 720, 1.5), (960, 540, 2)]
        pages = [(self.url, self.steps), (self.random, self.random_steps)]
        try:
            for width, height, scale in views:
                self.view(width, height, scale)
                for url, steps in pages:
                    first = [s["phase"] for s in steps].index("place") + 1
                    self.open(url, "#step=%d" % first)
                    for number in range(first, len(steps) + 1):
                        where = "%dx%d at %s, step %d" % (width, height, scale, number)
                        self.assertEqual(self.arrow_crossings(), [], where)
                        self.press(Keys.ARROW_RIGHT)
        finally:
            self.unview()

    def test_a_projector_shows_it_larger_and_whole(self):
        got = {}
        try:
            for width, height in ((1280, 900), (1920, 1080)):
                self.view(width, height)
                for number in (3, 30, 52, len(self.random_steps)):  # each phase's line of code
                    self.open(self.random, "#step=%d" % number)
                    got[width, number] = self.browser.execute_script(SIZES)
        finally:
            self.unview()
        small, large = got[1280, 3], got[1920, 3]
        self.assertGreater(large["cell"], 1.2 * small["cell"], (small, large))
        self.assertGreater(large["digits"], 1.2 * small["digits"], (small, large))
        for (width, number), sizes in got.items():
            where = "%d wide, step %d: %r" % (width, number, sizes)
            self.assertLessEqual(sizes["page"][0], sizes["page"][1], where)
            if width == 1920:
                self.assertGreaterEqual(sizes["label"], 16, where)
                # The status line, the three rows and the line of code, unscrolled.
                self.assertEqual(sizes["scrolled"], 0, where)
                self.assertGreaterEqual(sizes["status"], 0, where)
                self.assertLessEqual(sizes["bottom"], sizes["height"], where)

    def test_zoomed_in_nothing_overlaps_and_nothing_scrolls_sideways(self):
        try:
            for width, height, scale in ((1280, 720, 1.5), (960, 540, 2), (390, 844, 1)):
                self.view(width, height, scale)
                for url, number, lang in ((self.url, 19, ""), (self.url, 27, ""),
                                          (self.random, 52, ""), (self.url, 27, "&lang=cs"),
                                          (self.random, 52, "&lang=cs")):
                    self.open(url, "#step=%d%s" % (number, lang))
                    got = self.browser.execute_script(PARTS)
                    where = "%dx%d at %s, step %d%s" % (width, height, scale, number, lang)
                    self.assertEqual(got["overlaps"], [], where)
                    self.assertLessEqual(got["page"][0], got["page"][1], where)
        finally:
            self.unview()

    def test_the_slider_goes_to_any_step_and_marks_the_phases(self):
        self.open(self.url, "#step=1")
        slider = self.browser.find_element(By.ID, "step")
        self.assertEqual(slider.accessible_name, "Go to step")
        # A jump, as a drag does it.
        self.browser.execute_script("""
            const s = document.getElementById('step');
            s.value = '20';
            s.dispatchEvent(new Event('input', {bubbles: true}));""")
        self.check_step(self.steps, 20)
        # From the keyboard: one step a press, Home and End; Space plays.
        slider.send_keys(Keys.ARROW_RIGHT)
        self.check_step(self.steps, 21)
        slider.send_keys(Keys.ARROW_LEFT, Keys.ARROW_LEFT)
        self.check_step(self.steps, 19)
        slider.send_keys(Keys.END)
        self.check_step(self.steps, len(self.steps))
        slider.send_keys(Keys.HOME)
        self.check_step(self.steps, 1)
        slider.send_keys(" ")
        time.sleep(1.5)
        slider.send_keys(" ")
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"),
                         "false")
        reached = int(re.match(r"Step (\d+)", self.shown()["counter"])[1])
        self.assertGreater(reached, 1)
        self.check_step(self.steps, reached)  # the slider followed Play
        # Under it, where each phase begins, in order, at its first step.
        marks = self.browser.execute_script("""
            return [...document.querySelectorAll('#phases .phase-mark')].map((m) =>
              [m.textContent, m.title, m.getBoundingClientRect().left]);""")
        phases = [s["phase"] for s in self.steps]
        self.assertEqual([m[0] for m in marks], ["counting", "sums", "placement", "copying"])
        for (name, title, _), phase in zip(marks, ("count", "sum", "place", "copy")):
            self.assertTrue(title.endswith("from step %d" % (phases.index(phase) + 1)), title)
        lefts = [m[2] for m in marks]
        self.assertEqual(lefts, sorted(lefts))
        box = self.browser.execute_script(
            "const r = document.getElementById('step').getBoundingClientRect(); return [r.left, r.right];")
        self.assertGreater(lefts[0], box[0])
        self.assertLess(lefts[-1], box[1])

    def test_the_legend_shows_from_the_first_step(self):
        self.open(self.url, "#step=1")
        legend = self.browser.find_element(By.ID, "legend")
        self.assertTrue(legend.is_displayed())
        text = legend.text
        for phrase in ("j=", "B[0]", "equal keys"):
            self.assertIn(phrase, text)
        self.assertTrue(legend.find_elements(By.TAG_NAME, "sub"))
        # No heading says what its paragraph says again.
        for number in range(1, len(self.steps) + 1, 3):
            self.open(self.url, "#step=%d" % number)
            title = self.browser.find_element(By.ID, "phase-title").text
            text = self.browser.find_element(By.ID, "phase-text").text
            self.assertFalse(text.lower().startswith(title.lower()), (title, text))
            self.assertNotIn(title.split(":")[-1].strip().lower(), text.lower()[:40], (title, text))

    def test_fits_a_phone_each_row_in_a_lane_of_its_own(self):
        page = self.write_page("hundred.html", range(99, -1, -1), "--range", "100")
        self.browser.set_window_size(390, 844)
        try:
            for step in (5, 250, 301, 350):  # a count, placements, a copy
                self.open("file://" + page, "#step=%d" % step)
                got = self.browser.execute_script(PHONE)
                where = "step %d" % step
                self.assertLessEqual(got["page"][0], got["page"][1], "the page scrolls sideways")
                # Each row scrolls in its own lane, as wide as the others.
                for scroll_width, client_width in got["lanes"]:
                    self.assertGreater(scroll_width, client_width, where)
                    self.assertEqual(client_width, got["lanes"][0][1], where)
                # Index i is one column in A, C and B where the step's cells
                # fit one view (here the copy): same x, same width.
                if step == 350:
                    self.assertGreater(got["drawn"], 5, where)
                    for i, lefts in enumerate(got["columns"]):
                        self.assertLess(max(lefts) - min(lefts), 0.5,
                                        "%s, column %d: %r" % (where, i, lefts))
                # The current line of code comes right after the figure, then
                # the phase's text, then the variables.
                self.assertLess(got["code"] - got["figure"], 200, where)
                self.assertLess(got["code"], got["text"], where)
                self.assertLess(got["text"], got["vars"], where)
                # Scrolled to its end, B's last cell shows.
                got.update(self.browser.execute_async_script(PHONE_END))
                self.assertLessEqual(got["lastB"][1], got["port"][1] + 1, where)
                self.assertGreaterEqual(got["lastB"][0], got["port"][0] - 1, where)
                self.assertEqual(self.browser.execute_async_script(LANES_DRAWN), [], where)
            # Turned: wider lanes, each drawing all it shows; and back, the
            # step in view again.
            self.browser.set_window_size(844, 390)
            self.assertEqual(self.browser.execute_async_script(LANES_DRAWN), [], "turned")
            # A step there scrolls the short window down to its code line.
            self.browser.execute_script("document.dispatchEvent(new KeyboardEvent("
                                        "'keydown', {key: 'ArrowRight', bubbles: true}))")
            self.browser.set_window_size(390, 844)
            self.assertEqual(self.browser.execute_async_script(STEP_OUT_OF_VIEW), [],
                             "turned back")
            # From the end, Home: the rows from their start, in one column.
            self.open("file://" + page, "#step=401")
            self.browser.execute_script(
                "document.dispatchEvent(new KeyboardEvent('keydown', {key: 'Home', bubbles: true}))")
            self.assertEqual(self.browser.execute_async_script(
                "const done = arguments[arguments.length - 1];"
                "requestAnimationFrame(() => requestAnimationFrame(() => done("
                "['A', 'C', 'B'].map((r) => document.getElementById('lane-' + r).scrollLeft))));"),
                [0, 0, 0])
        finally:
            self.browser.set_window_size(1280, 900)
