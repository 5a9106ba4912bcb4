#!/usr/bin/python3
"""The walkthrough's page in a real browser (headless Chromium via Selenium).

Usage: walkthrough_page_test.py PROGRAM [--no-module] [--screenshot PNG]

Writes pages with PROGRAM --html and opens them, and the page built on its
own beside PROGRAM (counting_sort_walkthrough.html), from files. Steps
through every step, of the page's own keys and of keys typed into it, and
checks what each step shows (A, C, B, the highlights, the line of code)
against a plain counting sort written here, which is itself checked against
the program's text output. Checks the errors shown for bad input against
the program's own messages, links that reopen keys and step, Play's speed,
that typed keys are traced by WebAssembly (with it blocked, or with the
module failing, they are not and the page says why), that the page loads
nothing and fits a phone, and runs axe-core's audit. Measures what a reader
sees: subscripts below the digits, the arrow clear of every label and
other cell, the rows in one set of columns, the figure larger on a
projector, nothing overlapping when zoomed in; and the step slider. Practice:
each question and its verdict against sentences made from the oracle's values,
the score, answers that are not whole numbers, links, Play and the keyboard.
CSORT_PRACTICE_SHOTS=FOLDER saves practice's screenshots there.

--no-module: this build's pages carry no WebAssembly module. Instead of
tracing typed keys, the page must then say that it cannot; without the flag
the module must be there.

Needs Debian's chromium, chromium-driver and python3-selenium: without them
it fails. axe-core (tests/node_modules, see tests/package.json) is needed
when CSORT_REQUIRE_BROWSER is set; otherwise its audit is skipped without it.
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
    from selenium.webdriver.support.ui import Select
except ImportError:
    webdriver = None

KEYS = [2, 5, 3, 0, 2, 3, 0, 3]  # the textbook's worked example
APP_KEYS = [3, 1, 4, 1, 0, 2]  # what the page built on its own opens on
PROGRAM = None
SCREENSHOT = None
HAS_MODULE = True
AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                   "node_modules", "axe-core", "axe.min.js")
REQUIRED = bool(os.environ.get("CSORT_REQUIRE_BROWSER"))


def program_text(keys, k=None):
    """The text output, unfolded, parsed into its tables."""
    args = [PROGRAM] + (["--range", str(k)] if k else []) + [str(x) for x in keys]
    out = subprocess.run(args, env=dict(os.environ, COLUMNS="100000", NO_COLOR="1"),
                         capture_output=True, text=True, check=True).stdout

    def row(label):
        rows = [line for line in out.splitlines() if line.startswith("  " + label + " ")]
        assert len(rows) == 1, (label, out)
        return [int(x) for x in rows[0][len(label) + 2:].split()]

    placements = [[int(x) for x in m[1].split()] for m in
                  re.finditer(r"^  j=\d+: key \d+ -> B\[\d+\] +([\d ]+)$", out, re.M)]
    return {"counts": row("count C[v]"), "sums": row("sum C[v]"), "placements": placements,
            "placed": row("B[p]"), "origins": row("from j"), "sorted": row("sorted A")}


def program_error(args):
    """The program's usage error for `args`, without its name and hint."""
    run = subprocess.run([PROGRAM] + args, capture_output=True, text=True)
    assert run.returncode == 2, (args, run)
    m = re.fullmatch(r"counting_sort_walkthrough: (.*) \(see --help\)\n", run.stderr)
    assert m, run.stderr
    return m[1]


def occurrences(keys):
    """Which of the keys of its value each key is, or 0 when it is alone."""
    seen = {}
    result = []
    for key in keys:
        seen[key] = seen.get(key, 0) + 1
        result.append(seen[key] if keys.count(key) > 1 else 0)
    return result


def key_text(value, occurrence):
    """A key as the page says it: 3, or 3₂ for the second of equal keys."""
    return str(value) + ("".join("₀₁₂₃₄₅₆₇₈₉"[int(d)] for d in str(occurrence))
                         if occurrence else "")


def oracle(keys, k=None):
    """What every step must show, from a plain counting sort: A with the
    subscripts of equal keys and which of its cells are old (not yet
    copied back), C, B with the j each key came from, the highlighted
    cells, the phase, whose lines of code are highlighted, and the
    variables: the loop variable, what the step reads, what it writes."""
    k = k or max(keys) + 1
    n, occ = len(keys), occurrences(keys)
    a, a_occ, c = list(keys), list(occ), [None] * k
    b, origin = [None] * n, [None] * n
    steps = []

    def snap(phase, marks, variables, old=()):
        steps.append({"phase": phase, "A": list(a), "Aocc": list(a_occ), "C": list(c),
                      "B": list(b), "from": list(origin), "marks": marks,
                      "vars": variables, "old": [j in old for j in range(n)]})

    snap("keys", {}, ["n = %d" % n, "K = %d" % k])
    c = [0] * k
    snap("clear", {}, ["v = 0 … %d" % (k - 1), "C[v] = 0"])
    for i, key in enumerate(keys):
        c[key] += 1
        snap("count", {"src": ["A", i], "ctr": ["C", key]},
             ["i = %d" % i, "A[%d] = %s" % (i, key_text(key, occ[i])),
              "C[%d]: %d → %d" % (key, c[key] - 1, c[key])])
    for v in range(1, k):
        before = c[v]
        c[v] += c[v - 1]
        snap("sum", {"src": ["C", v - 1], "ctr": ["C", v]},
             ["v = %d" % v, "C[%d] = %d" % (v - 1, c[v - 1]), "C[%d]: %d → %d" % (v, before, c[v])])
    for j in reversed(range(n)):
        key = keys[j]
        p = c[key]
        c[key] -= 1
        b[p - 1], origin[p - 1] = key, j
        snap("place", {"src": ["A", j], "ctr": ["C", key], "dst": ["B", p]},
             ["j = %d" % j, "A[%d] = %s" % (j, key_text(key, occ[j])),
              "p = C[%d] = %d" % (key, p), "C[%d]: %d → %d" % (key, p, p - 1),
              "B[%d] = %s" % (p, key_text(key, occ[j]))])
    for i in range(n):
        a[i], a_occ[i] = b[i], occ[origin[i]]
        snap("copy", {"src": ["B", i + 1], "dst": ["A", i]},
             ["i = %d" % i, "A[%d] = B[%d] = %s" % (i, i + 1, key_text(a[i], a_occ[i]))],
             old=range(i + 1, n))
    return steps


def matches_program(keys, steps, k=None):
    """The oracle's tables are the program's: counts, sums, every placement's
    count table, B, where each key came from, the sorted keys."""
    text = program_text(keys, k)
    last = {phase: [s for s in steps if s["phase"] == phase][-1] for phase in ("count", "place")}
    sums = [s for s in steps if s["phase"] in ("count", "sum")][-1]
    return (last["count"]["C"] == text["counts"] and sums["C"] == text["sums"]
            and [s["C"] for s in steps if s["phase"] == "place"] == text["placements"]
            and last["place"]["B"] == text["placed"] and last["place"]["from"] == text["origins"]
            and steps[-1]["A"] == text["sorted"])


def chromium(languages="en-US,en"):
    """Headless Chromium whose reader asks for `languages`, first first."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_experimental_option("prefs", {"intl.accept_languages": languages})
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,900", "--disable-background-networking",
                 "--disable-component-update", "--no-first-run"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


def open_page(browser, url):
    """Opens `url` and waits until the page has started: its module compiled."""
    browser.get(url)
    for _ in range(100):
        if browser.execute_script("return document.getElementById('status').textContent"):
            break
        time.sleep(0.05)


# At a phone's width: the page's and the scroller's widths, the rows'
# columns, the marked cells and the scroller's view, where the variables and
# the current line of code are, and how far the rows move when scrolled.
PHONE = """
    const box = (e) => e.getBoundingClientRect();
    const scroller = document.getElementById('scroller');
    const port = box(scroller);
    const rows = ['A', 'C', 'B'].map((r) => [...document.querySelectorAll('#row-' + r + ' .cell')]);
    const width = Math.min(...rows.map((r) => r.length));
    const columns = [];
    for (let i = 0; i < width; i++) {
      columns.push(rows.map((r) => box(r[i]).left).concat(rows.map((r) => box(r[i]).width)
        .map((w, k) => rows.map((q) => box(q[i]).left)[k] + w)));
    }
    const written = document.querySelector('.row .cell.dst') || document.querySelector('.row .cell.ctr');
    const marked = [box(written).left, box(written).right];
    const current = document.querySelector('#code li.current');
    const result = {
      page: [document.documentElement.scrollWidth, document.documentElement.clientWidth],
      scroller: [scroller.scrollWidth, scroller.clientWidth],
      rowsScroll: ['A', 'C', 'B'].map((r) => {
        const e = document.getElementById('row-' + r);
        return e.scrollWidth > e.clientWidth && getComputedStyle(e).overflowX !== 'visible';
      }),
      columns: columns.map((c) => c.slice(0, 3)).concat(columns.map((c) => c.slice(3))),
      marked, port: [port.left, port.right],
      figure: box(document.getElementById('scroller')).bottom,
      vars: box(document.getElementById('vars')).top,
      code: current ? box(current).bottom : Infinity,
      text: box(document.getElementById('phase-text')).top,
    };
    const before = rows.map((r) => box(r[0]).left);
    scroller.scrollLeft = scroller.scrollWidth;
    result.moved = rows.map((r, k) => Math.round(before[k] - box(r[0]).left));
    result.lastB = [box(rows[2][rows[2].length - 1]).left, box(rows[2][rows[2].length - 1]).right];
    return result;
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
    document.querySelectorAll('.name, #legend, #status').forEach((e) => add(e, e.textContent));
    document.querySelectorAll('.row .cell:not(.src):not(.dst)').forEach((e) =>
      add(e, 'cell ' + e.dataset.row + '[' + e.dataset.index + ']'));
    // Points outside the scroller's view, or cut at its edge, are not drawn.
    const port = document.getElementById('scroller').getBoundingClientRect();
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

# The sizes a reader sees: a cell, its digits, the smallest label, and
# where the status line, B and the current line of code are in the window.
SIZES = """
    const box = (e) => e.getBoundingClientRect();
    const cell = document.querySelector('#row-A .cell');
    const labels = [...document.querySelectorAll(
      '.row .index, .row .origin, .name, .phase-mark, #legend li, .keys-help, #vars li, #code li')];
    const current = [...document.querySelectorAll('#code li.current')].pop();
    return {cell: box(cell).width, digits: parseFloat(getComputedStyle(cell).fontSize),
            label: Math.min(...labels.map((e) => parseFloat(getComputedStyle(e).fontSize))),
            status: box(document.getElementById('status')).top,
            bottom: Math.max(box(document.getElementById('row-B')).bottom, box(current).bottom),
            height: innerHeight, scrolled: scrollY,
            page: [document.documentElement.scrollWidth, document.documentElement.clientWidth]};
"""

# The page's parts, none of which may overlap another; and the rows' names,
# whose words must stay within their row.
PARTS = """
    const parts = ['h1', '.language', '#input', '.controls', '.stepper', '#keys-help', '#status',
                   '#label-A', '#label-C', '#label-B', '#scroller', '.vars-panel', '.code-panel',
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

# What the page shows: values, subscripts, origins, highlights, the code.
SHOWN = """
    const row = (name) => [...document.querySelectorAll('#row-' + name + ' .cell')]
      .filter((c) => c.dataset.index !== '0' || name !== 'B')
      .map((c) => c.dataset.value === undefined ? null : Number(c.dataset.value));
    const subs = [...document.querySelectorAll('#row-A .cell')]
      .map((c) => { const s = c.querySelector('sub'); return s ? Number(s.textContent) : 0; });
    const from = [...document.querySelectorAll('#row-B .origin')].slice(1)
      .map((o) => o.textContent ? Number(o.textContent.replace('j=', '')) : null);
    const marks = {};
    for (const cls of ['src', 'ctr', 'dst']) {
      const found = [...document.querySelectorAll('.row .cell.' + cls)];
      marks[cls] = found.map((c) => [c.dataset.row, Number(c.dataset.index)]);
    }
    const code = [...document.querySelectorAll('#code li.current')].map((li) => li.dataset.phase);
    const line = document.getElementById('arrow-line');
    // Old cells of A: drawn so, and said so.
    const old = [...document.querySelectorAll('#row-A .slot')].map((s) =>
      [s.querySelector('.cell').classList.contains('old'), /\\bold\\b/.test(s.getAttribute('aria-label'))]);
    const vars = [...document.querySelectorAll('#vars li')].map((li) => li.getAttribute('aria-label'));
    const order = [...document.querySelectorAll('#vars li')].map((li) => li.dataset.order || '');
    const slider = document.getElementById('step');
    return {A: row('A'), C: row('C'), B: row('B'), Aocc: subs, from: from, marks: marks,
            code: code, counter: document.getElementById('counter').textContent,
            status: document.getElementById('status').textContent, hash: location.hash,
            arrow: line.getAttribute('visibility') === 'visible', old: old, vars: vars,
            order: order, slider: [Number(slider.value), Number(slider.max)]};
"""


class PageTest(unittest.TestCase):
    browser = None

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.page = cls.write_page("walkthrough.html", KEYS)
        cls.url = "file://" + cls.page
        cls.app = "file://" + os.path.join(os.path.dirname(PROGRAM),
                                           "counting_sort_walkthrough.html")
        cls.steps = oracle(KEYS)
        if cls.browser is None:
            cls.browser = chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        shutil.rmtree(cls.folder)

    @classmethod
    def write_page(cls, name, keys, *args):
        page = os.path.join(cls.folder, name)
        subprocess.run([PROGRAM, "--html", page] + list(args) + [str(k) for k in keys],
                       check=True)
        return page

    def open(self, url, fragment=""):
        open_page(self.browser, url + fragment)
        self.browser.execute_script("document.activeElement.blur()")

    def view(self, width, height, scale=1):
        """The window as a screen of width x height CSS pixels, `scale`
        device pixels each: 1280x720 at 1.5 is 1920x1080 zoomed to 150 %."""
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": scale, "mobile": False})

    def unview(self):
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def arrow_crossings(self):
        """What the arrow's visible points cross, besides the two cells it
        joins; None when there is no arrow."""
        got = self.browser.execute_script(ARROW)
        if got is None:
            return None
        self.assertGreater(got["points"], 20)
        return got["crossed"]

    def press(self, key):
        self.browser.find_element(By.TAG_NAME, "body").send_keys(key)

    def shown(self):
        return self.browser.execute_script(SHOWN)

    def type_keys(self, keys, k=""):
        for field, text in (("keys", keys), ("range", k)):
            element = self.browser.find_element(By.ID, field)
            element.clear()
            element.send_keys(text)
        self.browser.find_element(By.ID, "range").send_keys(Keys.ENTER)

    def errors(self):
        return self.browser.execute_script("""
            return ['keys', 'range'].map((f) => [document.getElementById(f + '-error').textContent,
                    document.getElementById(f).getAttribute('aria-invalid')]);""")

    def address(self, now, expected):
        """The address's fragment once it shows `expected`, or after a second:
        the page writes it when the steps pause."""
        deadline = time.monotonic() + 1
        while now != expected and time.monotonic() < deadline:
            time.sleep(0.02)
            now = self.browser.execute_script("return location.hash")
        return now

    def check_step(self, steps, number, fragment="#step=%d"):
        """`fragment`: the address's, with %d for the step, or as it is."""
        want = steps[number - 1]
        got = self.shown()
        where = "step %d: %s" % (number, got["status"])
        self.assertEqual(got["counter"], "Step %d of %d" % (number, len(steps)), where)
        # The counter alone shows the step's number.
        self.assertTrue(got["status"] and "Step" not in got["status"], where)
        self.assertEqual(got["slider"], [number, len(steps)], where)
        self.assertEqual(self.address(got["hash"], fragment % number if "%d" in fragment
                                      else fragment), fragment % number if "%d" in fragment
                         else fragment, where)
        self.assertEqual(got["vars"], want["vars"], where)
        self.assertEqual(got["order"], ["", "", "1", "2", "3"] if want["phase"] == "place"
                         else [""] * len(want["vars"]), where)
        self.assertEqual(got["old"], [[o, o] for o in want["old"]], where)
        for name in ("A", "Aocc", "C", "B", "from"):
            self.assertEqual(got[name], want[name], "%s, row %s" % (where, name))
        for cls in ("src", "ctr", "dst"):
            expected = [want["marks"][cls]] if cls in want["marks"] else []
            self.assertEqual(got["marks"][cls], expected, "%s, highlight %s" % (where, cls))
        self.assertEqual(got["arrow"], "dst" in want["marks"], where)
        expected_code = {"keys": 0, "clear": 1, "count": 1, "sum": 1, "place": 3,
                         "copy": 1}[want["phase"]]
        self.assertEqual(got["code"], [want["phase"]] * expected_code, where)

    def walk_every_step(self, steps, fragment="#step=%d"):
        self.check_step(steps, 1, fragment)
        for number in range(2, len(steps) + 1):
            self.press(Keys.ARROW_RIGHT)
            self.check_step(steps, number, fragment)
        self.press(Keys.ARROW_RIGHT)  # the last step stays
        self.check_step(steps, len(steps), fragment)
        for number in range(len(steps) - 1, 0, -1):
            self.press(Keys.ARROW_LEFT)
            self.check_step(steps, number, fragment)


class OwnKeys(PageTest):
    """The page that --html writes, on its own keys."""

    def test_the_oracle_is_the_program(self):
        self.assertTrue(matches_program(KEYS, self.steps))
        self.assertTrue(matches_program(APP_KEYS, oracle(APP_KEYS)))
        self.assertTrue(matches_program([1, 0, 1], oracle([1, 0, 1], 4), 4))

    def test_steps_through_every_step_with_the_keyboard(self):
        self.open(self.url)
        # The keys, clearing, n counts, K - 1 sums, n placements, n copies.
        self.assertEqual(len(self.steps), 3 * len(KEYS) + (max(KEYS) + 1) + 1)
        self.walk_every_step(self.steps)

    def test_b_shows_equal_keys_in_their_input_order(self):
        self.open(self.url, "#step=%d" % len(self.steps))
        subs = self.browser.execute_script("""
            return [...document.querySelectorAll('#row-B .cell')].slice(1).map((c) => {
              const s = c.querySelector('sub'); return [Number(c.dataset.value), s ? Number(s.textContent) : 0];
            });""")
        for value in set(KEYS):
            seen = [s for v, s in subs if v == value and s]
            self.assertEqual(seen, sorted(seen), "equal keys out of order: %r" % subs)

    def test_opens_the_step_in_the_fragment(self):
        for number in (1, 5, 12, len(self.steps)):
            self.open(self.url, "#step=%d" % number)
            self.check_step(self.steps, number)
        self.open(self.url, "#step=999")
        self.check_step(self.steps, len(self.steps))

    def test_buttons_speed_and_space(self):
        self.open(self.url, "#step=4")
        buttons = self.browser.find_elements(By.CSS_SELECTOR, ".controls button")
        self.assertEqual([b.get_attribute("id") for b in buttons],
                         ["restart", "previous", "play", "next"])
        for button in buttons:
            self.assertTrue(button.accessible_name, button.get_attribute("id"))
        self.browser.find_element(By.ID, "next").click()
        self.check_step(self.steps, 5)
        self.browser.find_element(By.ID, "previous").click()
        self.browser.find_element(By.ID, "previous").click()
        self.check_step(self.steps, 3)
        self.browser.find_element(By.ID, "restart").click()
        self.check_step(self.steps, 1)
        play = self.browser.find_element(By.ID, "play")

        def played(speed, seconds):
            Select(self.browser.find_element(By.ID, "speed")).select_by_value(speed)
            self.open(self.url, "#step=1")
            start = time.monotonic()
            self.press(" ")
            self.assertEqual(play.get_attribute("aria-pressed"), "true")
            time.sleep(seconds)
            self.press(" ")
            elapsed = time.monotonic() - start
            self.assertEqual(play.get_attribute("aria-pressed"), "false")
            reached = int(re.match(r"Step (\d+)", self.shown()["counter"])[1])
            self.check_step(self.steps, reached)
            # A step comes a whole interval after Play or the step before,
            # never sooner, however slow the machine makes the presses.
            self.assertLessEqual(reached - 1, elapsed * 1000 / int(speed))
            return reached - 1

        # The default, normal speed: a step every 1.2 s.
        self.assertGreaterEqual(played("1200", 3.0), 2)
        # Fastest, a step every 0.15 s; the select keeps its choice on reload.
        self.assertGreaterEqual(played("150", 2.6), 10)
        status = self.browser.find_element(By.ID, "status")
        self.assertEqual(status.get_attribute("aria-live"), "polite")

    def test_loads_nothing_from_the_network(self):
        for path in (self.page, self.app[len("file://"):]):
            with open(path, encoding="utf-8") as f:
                html = f.read()
            # Only references within the page itself: url(#marker).
            found = re.findall(r"(?i)\w+://|\bsrc=|\bhref=|@import|url\((?!#)", html)
            self.assertEqual(found, [], "%s refers to something outside" % path)
        self.browser.get_log("performance")  # drop what came before
        self.open(self.url, "#step=6")
        self.press(Keys.ARROW_RIGHT)
        self.type_keys("1 0")
        requests = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        self.assertTrue(requests, "no request seen at all: the log is not working")
        for url in requests:
            self.assertTrue(url.split("#")[0] == self.url or url.startswith("data:"), url)

    def test_fits_a_phone_and_scrolls_the_three_rows_together(self):
        page = self.write_page("hundred.html", range(99, -1, -1), "--range", "100")
        self.browser.set_window_size(390, 844)
        try:
            for step in (5, 250, 301, 350):  # a count, placements, a copy
                self.open("file://" + page, "#step=%d" % step)
                got = self.browser.execute_script(PHONE)
                where = "step %d" % step
                self.assertLessEqual(got["page"][0], got["page"][1], "the page scrolls sideways")
                # One scroller for the three rows, which do not scroll apart.
                self.assertGreater(got["scroller"][0], got["scroller"][1], where)
                self.assertEqual(got["rowsScroll"], [False] * 3, where)
                # Index i is one column in A, C and B: same x, same width.
                for i, lefts in enumerate(got["columns"]):
                    self.assertLess(max(lefts) - min(lefts), 0.5, "%s, column %d: %r" % (where, i, lefts))
                # The cell the step writes is in view, within the scroller
                # (what it reads may be a hundred columns away).
                box = got["marked"]
                self.assertGreaterEqual(box[0], got["port"][0] - 1, where)
                self.assertLessEqual(box[1], got["port"][1] + 1, where)
                # The variables and the current line of code come right after
                # the figure, before the phase's text.
                self.assertLess(got["vars"] - got["figure"], 80, where)
                self.assertLess(got["code"], got["text"], where)
                # Scrolled, the three rows move as one, and B's last cell shows.
                self.assertEqual(len(set(got["moved"])), 1, where)
                self.assertLessEqual(got["lastB"][1], got["port"][1] + 1, where)
                self.assertGreaterEqual(got["lastB"][0], got["port"][0] - 1, where)
        finally:
            self.browser.set_window_size(1280, 900)

    def test_saves_a_screenshot_of_typed_keys_being_placed(self):
        if not SCREENSHOT:
            self.skipTest("no --screenshot")
        self.browser.set_window_size(1200, 1000)
        try:
            self.open(self.url, "#keys=2,5,3,0,2,3,0,3&range=6&step=19")
            self.browser.execute_script("window.dispatchEvent(new Event('resize'))")
            self.assertTrue(self.browser.save_screenshot(SCREENSHOT))
        finally:
            self.browser.set_window_size(1280, 900)


class TypedKeys(PageTest):
    """Keys typed into the page, traced by its module."""

    def test_typed_keys_step_by_step(self):
        keys, k = [4, 0, 3, 3, 1, 0, 4], 6
        steps = oracle(keys, k)
        self.assertTrue(matches_program(keys, steps, k))
        self.open(self.url, "#step=7")
        self.type_keys("4, 0 3,3  1 0 4", str(k))
        fragment = "#keys=4,0,3,3,1,0,4&range=6&step=%d"
        self.check_step(steps, 1, fragment)
        self.assertEqual(self.errors(), [["", None], ["", None]])
        # In a field the arrows and Space belong to the field.
        field = self.browser.find_element(By.ID, "keys")
        field.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_LEFT, Keys.ARROW_RIGHT, " ")
        self.check_step(steps, 1, fragment)
        self.assertEqual(field.get_attribute("value"), "4, 0 3,3  1 0 4 ")
        self.browser.execute_script("document.activeElement.blur()")
        self.walk_every_step(steps, fragment)

    def test_the_page_built_on_its_own_opens_on_the_worked_example(self):
        steps = oracle(APP_KEYS)
        self.open(self.app)
        self.walk_every_step(steps)
        self.assertEqual(self.browser.find_element(By.ID, "keys").get_attribute("value"),
                         "3 1 4 1 0 2")

    def test_a_link_reopens_the_keys_at_the_step(self):
        self.open(self.url)
        self.type_keys("9 2 7 2", "12")
        for _ in range(9):
            self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.address("", "#keys=9,2,7,2&range=12&step=10"),
                         "#keys=9,2,7,2&range=12&step=10")
        link = self.browser.current_url
        before = self.shown()
        for base in (self.url, self.app):
            self.browser.get("about:blank")
            self.open(base, link[link.index("#"):])
            self.assertEqual(self.shown(), before, base)
            self.assertEqual(self.browser.find_element(By.ID, "keys").get_attribute("value"),
                             "9 2 7 2")
            self.assertEqual(self.browser.find_element(By.ID, "range").get_attribute("value"),
                             "12")
        # #step=N alone is the page's own keys again.
        self.open(self.url, "#step=3")
        self.check_step(self.steps, 3)

    def test_the_pages_carry_their_module(self):
        for base in (self.url, self.app):
            self.open(base)
            self.assertTrue(self.browser.execute_script(
                "return document.getElementById('module').textContent.trim() !== ''"), base)

    def test_a_link_may_put_any_character_in_either_field(self):
        # A NUL is one more character of its field: the fields stay apart,
        # and the key or K it is in is refused, shown as the program shows
        # any control character.
        cases = [  # fragment, the fields it holds, field in error, its message holds
            ("#keys=1%002", ["1\x002", ""], 0, "key '1?2' is not a decimal integer"),
            ("#keys=1&range=2%003", ["1", "2\x003"], 1, "K takes a whole number"),
        ]
        for fragment, fields, field, phrase in cases:
            self.browser.get("about:blank")
            self.open(self.url, fragment)
            errors = self.errors()
            self.assertIn(phrase, errors[field][0], fragment)
            self.assertEqual(errors[field][1], "true", fragment)
            self.assertEqual(errors[1 - field], ["", None], fragment)
            self.assertEqual([self.browser.find_element(By.ID, f).get_attribute("value")
                              for f in ("keys", "range")], fields, fragment)
            # The page's own keys show, and the address keeps the link.
            self.check_step(self.steps, 1, fragment)
        # The same message as the program's for K with a control character.
        said = program_error(["--range", "2\x013", "1"])
        self.assertEqual(self.errors()[1][0], "K " + said[len("--range "):])

    def test_errors_show_by_their_field_and_the_trace_stays(self):
        cases = [  # keys, K, the command line that says the same, field
            ("3 x", "", ["3", "x"], 0),
            ("1 2 300", "", ["1", "2", "300"], 0),
            ("4 1", "3", ["--range", "3", "4", "1"], 0),
            ("1", "0", ["--range", "0", "1"], 1),
            ("1", "many", ["--range", "many", "1"], 1),
            (" ".join(["1"] * 101), "", ["1"] * 101, 0),
        ]
        self.open(self.url, "#step=5")
        for keys, k, args, field in cases:
            self.type_keys(keys, k)
            said = program_error(args)
            if field == 1:
                # The same message, but the page names its field K where the
                # command line names its option.
                self.assertTrue(said.startswith("--range "), said)
                said = "K " + said[len("--range "):]
                self.assertTrue(self.errors()[1][0].startswith("K "), self.errors())
            want = [["", None], ["", None]]
            want[field] = [said, "true"]
            self.assertEqual(self.errors(), want, keys[:20])
            # The page's words: K, never the command line's options.
            self.assertNotIn("--", self.errors()[field][0])
            self.check_step(self.steps, 5)
        self.assertEqual(
            [e.get_attribute("role") for e in
             self.browser.find_elements(By.CSS_SELECTOR, ".error")], ["alert", "alert"])
        self.type_keys("", "")
        self.assertEqual(self.errors()[0], ["type at least one key", "true"])
        # The trace shown still steps, and a good input clears the errors.
        self.browser.execute_script("document.activeElement.blur()")
        self.press(Keys.ARROW_RIGHT)
        self.check_step(self.steps, 6)
        self.type_keys("1 0")
        self.assertEqual(self.errors(), [["", None], ["", None]])

    def test_after_enter_the_arrows_and_space_step_and_play(self):
        self.open(self.url)
        keys = self.browser.find_element(By.ID, "keys")
        keys.clear()
        keys.send_keys("4 0 3", Keys.ENTER)
        steps, fragment = oracle([4, 0, 3]), "#keys=4,0,3&range=5&step=%d"
        self.check_step(steps, 1, fragment)
        # The keys go where the focus went, as a learner presses them.
        focused = self.browser.switch_to.active_element
        self.assertNotIn(focused.get_attribute("id"), ("keys", "range"))
        focused.send_keys(Keys.ARROW_RIGHT)
        self.check_step(steps, 2, fragment)
        focused.send_keys(Keys.ARROW_RIGHT, Keys.ARROW_RIGHT, Keys.ARROW_LEFT)
        self.check_step(steps, 3, fragment)
        focused.send_keys(" ")
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"),
                         "true")
        focused.send_keys(" ")
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"),
                         "false")

    def test_a_refused_link_keeps_its_keys_and_its_address(self):
        cases = [  # the link, the fields it fills, the field in error, the message
            ("#keys=1,x,3&step=4", ["1 x 3", ""], 0, "key 'x' is not a decimal integer"),
            ("#keys=1,2&range=zz&step=4", ["1 2", "zz"], 1,
             "K takes a whole number from 1 to 100, not 'zz'"),
        ]
        for link, fields, field, message in cases:
            self.browser.get("about:blank")
            self.open(self.url, link)
            want = [["", None], ["", None]]
            want[field] = [message, "true"]
            self.assertEqual(self.errors(), want, link)
            self.assertEqual([self.browser.find_element(By.ID, f).get_attribute("value")
                              for f in ("keys", "range")], fields, link)
            # Meanwhile the page's own keys show and step; the link stays.
            self.check_step(self.steps, 4, link)
            self.press(Keys.ARROW_RIGHT)
            self.check_step(self.steps, 5, link)
        # Keys that can be traced write their own link again.
        self.type_keys("1 0")
        self.check_step(oracle([1, 0]), 1, "#keys=1,0&range=2&step=%d")

    def test_numbers_agree_with_their_nouns(self):
        cases = [  # link, status
            ("#keys=3,1&range=4&step=5", "C[1] adds C[0] and becomes 1: 1 key is 1 or less."),
            ("#keys=3,1&range=4&step=7", "C[3] adds C[2] and becomes 2: 2 keys are 3 or less."),
            ("#keys=3&range=4&step=4", "C[1] adds C[0] and becomes 0: no key is 1 or less."),
            ("#keys=3&step=1", "1 key to sort, A[0], with K = 4. Press → or Play to start."),
        ]
        for link, status in cases:
            self.browser.get("about:blank")
            self.open(self.url, link)
            self.assertEqual(self.shown()["status"], status, link)
        self.assertTrue(self.browser.find_element(By.ID, "intro").text.startswith(
            "Counting sort of 1 key "))

    def test_twenty_random_keys(self):
        self.open(self.url)
        self.browser.find_element(By.ID, "random-keys").click()
        keys = [int(x) for x in self.browser.find_element(By.ID, "keys").get_attribute("value").split()]
        self.assertEqual(len(keys), 20)
        self.assertTrue(all(0 <= x < 20 for x in keys), keys)
        self.assertEqual(self.browser.find_element(By.ID, "range").get_attribute("value"), "20")
        self.check_step(oracle(keys, 20), 1, "#keys=" + ",".join(map(str, keys)) + "&range=20&step=%d")


class Reading(PageTest):
    """What a reader sees, measured in the browser: subscripts, the arrow's
    way, the figure's size on a projector and at zoom, the slider."""

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.random = "file://" + cls.write_page("random.html", [], "--seed", "7")
        with open(cls.random[len("file://"):], encoding="utf-8") as f:
            keys = json.loads(re.search(r'"keys":(\[[\d,]*\])', f.read())[1])
        cls.random_steps = oracle(keys, 20)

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


class WithoutWebAssembly(PageTest):
    """With WebAssembly blocked, typed keys are not traced, and the page says so."""

    @classmethod
    def setUpClass(cls):
        # As in a browser without WebAssembly, or with it turned off: every
        # page starts with no WebAssembly object. (V8's --noexpose_wasm
        # does not reach the renderers of headless Chromium.)
        cls.browser = chromium()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": "delete globalThis.WebAssembly;"})
        super().setUpClass()

    def test_typed_keys_are_not_traced(self):
        self.open(self.url, "#step=4")
        self.assertTrue(self.browser.execute_script("return typeof WebAssembly === 'undefined'"))
        self.check_step(self.steps, 4)
        self.type_keys("1 0 1")
        message = self.errors()[0][0]
        self.assertIn("cannot be traced", message)
        self.assertIn("WebAssembly", message)
        self.check_step(self.steps, 4)
        # A link with keys opens the page's own trace, says why, and keeps
        # the link in the address.
        self.open(self.url, "#keys=1,0&range=2&step=2")
        self.assertIn("WebAssembly", self.errors()[0][0])
        self.check_step(self.steps, 2, "#keys=1,0&range=2&step=2")

    def test_the_page_built_on_its_own_says_why_it_shows_nothing(self):
        self.open(self.app)
        self.assertIn("WebAssembly", self.shown()["status"])


# The module as the page gets it, but its input or trace export traps when
# `trapIn` names it, as a WebAssembly trap does: a RuntimeError. Every page
# starts with trace trapping.
TRAPS = """
globalThis.trapIn = 'trace';
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async function (...args) {
  const { module, instance } = await instantiate.apply(this, args);
  const exports = Object.assign({}, instance.exports);
  for (const name of ['input', 'trace']) {
    exports[name] = (...values) => {
      if (globalThis.trapIn === name) throw new WebAssembly.RuntimeError('unreachable in ' + name);
      return instance.exports[name](...values);
    };
  }
  return { module, instance: { exports } };
};
"""


class ModuleFails(PageTest):
    """A module that traps: the keys field says so, and the trace shown stays."""

    @classmethod
    def setUpClass(cls):
        cls.browser = chromium()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TRAPS})
        super().setUpClass()

    def test_a_trap_is_an_error_of_the_keys_field(self):
        self.open(self.url, "#step=4")
        for export in ("trace", "input"):
            self.browser.execute_script("globalThis.trapIn = arguments[0]", export)
            self.type_keys("1 0 1", "many")
            self.assertEqual(self.errors(), [
                ["These keys could not be traced: the WebAssembly module failed "
                 "(unreachable in %s)." % export, "true"], ["", None]], export)
            self.check_step(self.steps, 4)
        # A link to keys that cannot be traced opens the page's own, and says why.
        self.browser.get("about:blank")
        self.open(self.url, "#keys=1,0&range=2&step=2")
        self.assertIn("could not be traced", self.errors()[0][0])
        self.check_step(self.steps, 2, "#keys=1,0&range=2&step=2")
        # The module that trapped still traces, and the trace shown still steps.
        self.browser.execute_script("globalThis.trapIn = null")
        self.type_keys("1 0")
        self.assertEqual(self.errors(), [["", None], ["", None]])
        self.check_step(oracle([1, 0]), 1, "#keys=1,0&range=2&step=%d")
        self.press(Keys.ARROW_RIGHT)
        self.check_step(oracle([1, 0]), 2, "#keys=1,0&range=2&step=%d")


class WithoutModule(PageTest):
    """A build without the module: its pages replay the traces the program
    wrote into them, and say that typed keys cannot be traced."""

    def test_the_page_built_on_its_own_says_it_cannot_trace_typed_keys(self):
        self.open(self.app)
        self.assertTrue(self.browser.execute_script(
            "return document.getElementById('module').textContent.trim() === ''"))
        self.assertIn("built without its WebAssembly module", self.shown()["status"])

    def test_typed_keys_are_not_traced_and_the_trace_stays(self):
        self.open(self.url, "#step=4")
        self.type_keys("1 0 1")
        message, invalid = self.errors()[0]
        self.assertIn("cannot be traced", message)
        self.assertIn("built without its WebAssembly module", message)
        self.assertEqual(invalid, "true")
        self.check_step(self.steps, 4)
        self.press(Keys.ARROW_RIGHT)
        self.check_step(self.steps, 5)


class Accessibility(PageTest):
    """axe-core's audit: no serious or critical violation anywhere."""

    def setUp(self):
        if not os.path.exists(AXE):
            if REQUIRED:
                self.fail("axe-core is missing: npm install --prefix tests")
            self.skipTest("axe-core is missing (npm install --prefix tests)")
        with open(AXE, encoding="utf-8") as f:
            self.axe = f.read()

    def audit(self, where):
        self.browser.execute_script(self.axe)
        result = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']})
              .then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.length])))
              .catch((e) => done([['axe failed', 'critical', String(e)]]));""")
        bad = [v for v in result if v[1] in ("serious", "critical")]
        self.assertEqual(bad, [], where)

    def test_no_serious_violations(self):
        self.browser.set_script_timeout(60)
        for number in (1, 3, 12, 20, len(self.steps)):
            self.open(self.url, "#step=%d" % number)
            self.audit("step %d" % number)
        self.type_keys("3 x")
        self.audit("with an error shown")
        page = self.write_page("phone.html", range(99, -1, -1), "--range", "100")
        try:
            for width, height in ((390, 844), (1920, 1080)):
                self.view(width, height)
                for number in (1, 2, 150, 250, 350):
                    self.open("file://" + page, "#step=%d" % number)
                    self.audit("%d wide, step %d" % (width, number))
        finally:
            self.unview()


# Words of the page's English, none of which its Czech may show.
ENGLISH = re.compile(r"\b(the|of|and|is|from|step|steps|key|keys|phase|previous|next|play|"
                     r"pause|restart|speed|answer|practice|read|variables|code|sort|sorting|"
                     r"counter|empty|never|right|go)\b", re.IGNORECASE)

# All that the page says, in what a reader sees and what is said aloud:
# texts, accessible names and titles; not the code's own identifiers.
SAID = """
    const $ = (id) => document.getElementById(id);
    const texts = [document.title, ...document.querySelectorAll('[aria-label], [title]')]
      .map((e) => typeof e === 'string' ? e : e.getAttribute('aria-label') || e.title);
    texts.push(document.body.innerText.replace($('code').innerText, '')
               .replace($('vars').innerText, '').replace('English', ''));
    return {lang: document.documentElement.lang, title: document.title,
            chosen: $('lang').value, said: texts.join('\\n'),
            counter: $('counter').textContent, status: $('status').textContent,
            phase: $('phase-text').textContent, hash: location.hash,
            errors: [$('keys-error').textContent, $('range-error').textContent]};
"""


class Czech(PageTest):
    """The page in Czech: the switch, links that ask for it, pages written in
    it, practice and errors, and the browser's own language."""

    def said(self):
        return self.browser.execute_script(SAID)

    def choose(self, lang):
        Select(self.browser.find_element(By.ID, "lang")).select_by_value(lang)

    def assert_czech(self, got, where):
        self.assertEqual([got["lang"], got["chosen"], got["title"]],
                         ["cs", "cs", "Třídění počítáním krok za krokem"], where)
        self.assertEqual(ENGLISH.findall(got["said"]), [], where)

    def test_the_switch_speaks_czech_and_back(self):
        self.open(self.url, "#step=12")
        figure = self.shown()
        self.choose("cs")
        got = self.said()
        self.assert_czech(got, "switched")
        self.assertEqual([got["counter"], got["status"]],
                         ["Krok 12 z %d" % len(self.steps),
                          "C[2] se zvětší o C[1] na 4: 4 klíče mají hodnotu nejvýše 2."])
        self.assertTrue(got["phase"].startswith("Každý čítač přičte ten před sebou"),
                        got["phase"])
        self.assertEqual(self.address(got["hash"], "#step=12&lang=cs"), "#step=12&lang=cs")
        # The same step, figure and all, and it steps on in Czech.
        now = self.shown()
        for name in ("A", "C", "B", "marks", "vars", "slider"):
            self.assertEqual(now[name], figure[name], name)
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.said()["status"],
                         "C[3] se zvětší o C[2] na 7: 7 klíčů má hodnotu nejvýše 3.")
        self.choose("en")
        got = self.said()
        self.assertEqual([got["lang"], got["counter"]], ["en", "Step 13 of %d" % len(self.steps)])
        self.assertEqual(self.address(got["hash"], "#step=13"), "#step=13")

    def test_links_and_written_pages_open_in_their_language(self):
        self.open(self.url, "#step=4&lang=cs")
        got = self.said()
        self.assert_czech(got, "a link")
        self.assertEqual(got["status"], "A[1] je 5, takže C[5] vzroste na 1.")
        if HAS_MODULE:
            # Typed keys, traced by the module in Czech.
            self.open(self.app, "#keys=3,1,4,1&range=5&step=4&lang=cs")
            got = self.said()
            self.assert_czech(got, "typed keys")
            self.assertEqual([got["status"], got["counter"]],
                             ["A[1] je 1\u2081, takže C[1] vzroste na 1.", "Krok 4 z 18"])
            self.assertTrue(got["phase"].startswith("Každý klíč přičte jedničku"), got["phase"])
            self.choose("en")
            got = self.said()
            self.assertEqual(got["status"], "A[1] is 1\u2081, so C[1] counts up to 1.")
            self.assertTrue(got["phase"].startswith("Every key adds one"), got["phase"])
        # A page written in Czech speaks Czech without asking; English is
        # what its link must then ask for.
        page = self.write_page("czech.html", KEYS, "--lang", "cs")
        self.open("file://" + page, "#step=1")
        got = self.said()
        self.assert_czech(got, "written in Czech")
        self.assertTrue(got["status"].startswith("8 klíčů k setřídění, A[0..7], s K = 6."),
                        got["status"])
        self.assertEqual(self.address(got["hash"], "#step=1"), "#step=1")
        self.choose("en")
        self.assertEqual(self.address(self.said()["hash"], "#step=1&lang=en"), "#step=1&lang=en")

    def test_practice_and_errors_in_czech(self):
        self.browser.get("about:blank")  # no answers kept from another test
        self.open(self.url, "#step=2&practice=1&lang=cs")
        self.press(Keys.ARROW_RIGHT)
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual(practice["question"], "A[0] je 2. Jakou hodnotu bude mít C[2]?")
        self.browser.switch_to.active_element.send_keys("5", Keys.ENTER)
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual([practice["verdict"], practice["score"]],
                         ["C[2] bude 1: je to první klíč s hodnotou 2.", "0 z 1 správně"])
        self.assert_czech(self.said(), "practice")
        # The other language at once: the page's trace holds both.
        self.choose("en")
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual([practice["verdict"], practice["score"]],
                         ["C[2] becomes 1: this is the first key of value 2.", "0 of 1 right"])
        self.choose("cs")
        if HAS_MODULE:
            cases = [("3 x", "", ["klíč 'x' není celé číslo v desítkovém zápisu", ""],
                      ["key 'x' is not a decimal integer", ""]),
                     ("3 1", "0", ["", "K očekává celé číslo od 1 do 100, ne '0'"],
                      ["", "K takes a whole number from 1 to 100, not '0'"])]
        else:
            cases = [("3 x", "", ["Zadané klíče nelze projít krok za krokem: tato stránka byla "
                                  "sestavena bez svého modulu WebAssembly.", ""],
                      ["Typed keys cannot be traced: this page was built without its "
                       "WebAssembly module.", ""])]
        for keys, k, czech, english in cases:
            self.type_keys(keys, k)
            got = self.said()
            self.assertEqual(got["errors"], czech, keys)
            self.assert_czech(got, "error " + keys)
            self.choose("en")
            self.assertEqual(self.said()["errors"], english, keys)
            self.choose("cs")
            self.assertEqual(self.said()["errors"], czech, keys)

    def test_no_serious_violations_in_czech(self):
        Accessibility.setUp(self)
        self.browser.set_script_timeout(60)
        for number in (1, 12, 20, len(self.steps)):
            self.open(self.url, "#step=%d&lang=cs" % number)
            Accessibility.audit(self, "step %d" % number)
        self.open(self.url, "#step=2&practice=1&lang=cs")
        self.press(Keys.ARROW_RIGHT)
        Accessibility.audit(self, "a question waiting")
        self.type_keys("3 x")
        Accessibility.audit(self, "with an error shown")

    def test_the_browsers_first_language_is_the_default(self):
        czech = chromium("cs-CZ,cs,en")
        try:
            for url, lang in ((self.app, "cs"), (self.url, "en")):
                open_page(czech, url)
                # The page on its own follows the browser; a written page
                # speaks the walkthrough's language.
                self.assertEqual(czech.execute_script(
                    "return [document.documentElement.lang, document.getElementById('lang').value]"),
                    [lang, lang], url)
        finally:
            czech.quit()


def right_answers(steps):
    """Practice: each asked step's right answer, by step number (1 is the
    keys): a count's or a sum's new counter, a placement's position in B."""
    answers = {}
    for number, step in enumerate(steps, 1):
        if step["phase"] in ("count", "sum"):
            row, index = step["marks"]["ctr"]
            answers[number] = step["C"][index]
        elif step["phase"] == "place":
            answers[number] = step["marks"]["dst"][1]
    return answers


ORDINALS = ["first", "second", "third", "fourth", "fifth", "sixth", "seventh", "eighth"]


def practice_sentences(keys, steps, number):
    """Step `number`'s question and why its answer is right, in the words of
    the program's practice, from the oracle's values."""
    step, occ = steps[number - 1], occurrences(keys)
    if step["phase"] == "count":
        i, key = step["marks"]["src"][1], step["marks"]["ctr"][1]
        value = step["C"][key]
        return ("A[%d] is %d. What does C[%d] become?" % (i, key, key),
                "C[%d] becomes %d: this is the %s key of value %d."
                % (key, value, ORDINALS[value - 1], key))
    if step["phase"] == "sum":
        v = step["marks"]["ctr"][1]
        value, before = step["C"][v], steps[number - 2]["C"][v]
        return ("What does C[%d] become?" % v,
                "C[%d] becomes %d: it adds C[%d] = %d to its own %d, so %s %d or less."
                % (v, value, v - 1, step["C"][v - 1], before,
                   "1 key is" if value == 1 else "%d keys are" % value, v))
    j, p = step["marks"]["src"][1], step["marks"]["dst"][1]
    key = key_text(keys[j], occ[j])
    return ("Where in B does key %s go?" % key,
            "Key %s goes to B[%d]: C[%d] is %d, the last free position for a key of value %d."
            % (key, p, keys[j], p, keys[j]))


# Practice's parts as a learner meets them.
PRACTICE = """
    const $ = (id) => document.getElementById(id);
    const seen = (e) => !e.closest('[hidden]');
    return {on: $('practice').checked, panel: seen($('practice-panel')),
            question: $('question').textContent, field: seen($('answer')),
            focused: document.activeElement.id, verdict: $('verdict').textContent,
            score: $('score').textContent, summary: seen($('summary')),
            phases: [...document.querySelectorAll('#phase-scores li')].map((li) => li.textContent),
            counter: $('counter').textContent, hash: location.hash,
            // The marks of the step before, and its arrow, drawn as plain cells.
            dimmed: [...document.querySelectorAll('.row .cell.src, .row .cell.ctr, .row .cell.dst')]
              .every((c) => getComputedStyle(c).backgroundColor === getComputedStyle(
                document.querySelector('.row .cell:not(.src):not(.ctr):not(.dst)')).backgroundColor)
              && getComputedStyle($('arrow')).visibility === 'hidden',
            live: $('question').closest('[aria-live]') === $('verdict').closest('[aria-live]')
              && $('verdict').closest('[aria-live]') !== null};
"""


class Practice(PageTest):
    """Practice: a question before each count, sum and placement, answered
    in the page's own field and judged by the trace's step."""
    FRAGMENT = "#step=%d&practice=1"

    def practice(self):
        return self.browser.execute_script(PRACTICE)

    def open(self, url, fragment=""):
        """A fresh page: a fragment alone would keep the last test's answers."""
        self.browser.get("about:blank")
        PageTest.open(self, url, fragment)

    def answer(self, text):
        """Types `text` where the focus is, as a learner would, and Enter."""
        self.browser.switch_to.active_element.send_keys(text, Keys.ENTER)

    def step_on(self):
        self.browser.switch_to.active_element.send_keys(Keys.ARROW_RIGHT)

    def test_a_whole_sort_answered_right_with_the_keyboard_alone(self):
        self.open(self.url, "#step=1&practice=1")
        answers = right_answers(self.steps)
        # A count and a sum for each value but 0, and a placement for each key.
        self.assertEqual(len(answers), 2 * len(KEYS) + max(KEYS))
        self.check_step(self.steps, 1, self.FRAGMENT)
        got = self.practice()
        self.assertEqual([got["on"], got["panel"], got["field"], got["score"]],
                         [True, True, False, "0 of 0 right"])
        self.browser.find_element(By.ID, "step").send_keys("")  # the focus, as Tab gives it
        for number in range(2, len(self.steps) + 1):
            self.step_on()
            got = self.practice()
            if number in answers:
                # The question waits, the figure stays at the step before.
                self.check_step(self.steps, number - 1, self.FRAGMENT)
                asked = len([n for n in answers if n < number])
                question = practice_sentences(KEYS, self.steps, number)[0]
                self.assertEqual([got["question"], got["field"], got["focused"], got["verdict"]],
                                 [question, True, "answer", ""], number)
                self.assertTrue(got["live"])
                self.assertTrue(got["dimmed"], number)
                self.answer(str(answers[number]))
                got = self.practice()
                self.assertEqual([got["verdict"], got["field"], got["score"], got["dimmed"]],
                                 ["Right.", False, "%d of %d right" % (asked + 1, asked + 1),
                                  False], number)
            else:
                self.assertEqual([got["field"], got["verdict"]], [False, ""], number)
            self.check_step(self.steps, number, self.FRAGMENT)
        got = self.practice()
        counts = [len([s for s in self.steps if s["phase"] == p]) for p in ("count", "sum", "place")]
        self.assertEqual(got["score"], "%d of %d right" % (len(answers), len(answers)))
        self.assertEqual(got["phases"], ["counting: %d of %d" % (counts[0], counts[0]),
                                         "prefix sums: %d of %d" % (counts[1], counts[1]),
                                         "placement: %d of %d" % (counts[2], counts[2])])
        self.assertTrue(got["summary"])
        # Back and forward again: nothing is asked twice.
        for _ in range(6):
            self.browser.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        for number in range(len(self.steps) - 5, len(self.steps) + 1):
            self.step_on()
            self.assertFalse(self.practice()["field"], number)
            self.check_step(self.steps, number, self.FRAGMENT)
        # Try again: the same keys from step 1, the score reset, by the keyboard.
        again = self.browser.find_element(By.ID, "again")
        again.send_keys(Keys.ENTER)
        got = self.practice()
        self.assertEqual([got["score"], got["summary"], got["on"]], ["0 of 0 right", False, True])
        self.check_step(self.steps, 1, self.FRAGMENT)
        self.step_on()
        self.step_on()
        self.assertEqual(self.practice()["question"], practice_sentences(KEYS, self.steps, 3)[0])

    def test_a_wrong_answer_shows_why_the_step_and_the_score(self):
        answers = right_answers(self.steps)
        first = {p: min(n for n in answers if self.steps[n - 1]["phase"] == p)
                 for p in ("count", "sum", "place")}
        cases = [  # the step, what the page must say of its right answer
            (first["count"] + 5, "C[3] becomes 2: this is the second key of value 3."),
            (first["sum"] + 1, "C[2] becomes 4: it adds C[1] = 2 to its own 2, so 4 keys are"),
            (first["place"], "Key 3₃ goes to B[7]: C[3] is 7,"),
        ]
        for number, right in cases:
            self.open(self.url, self.FRAGMENT % (number - 1))
            self.press(Keys.ARROW_RIGHT)
            question, because = practice_sentences(KEYS, self.steps, number)
            got = self.practice()
            self.assertEqual([got["question"], got["focused"]], [question, "answer"], number)
            self.check_step(self.steps, number - 1, self.FRAGMENT)
            self.answer(str(answers[number] + 1))
            got = self.practice()
            self.assertEqual([got["question"], got["verdict"], got["score"], got["field"]],
                             [question, because, "0 of 1 right", False], number)
            self.assertIn(right, because)
            self.check_step(self.steps, number, self.FRAGMENT)
            # Back and on again: shown, not asked again, the score as it was.
            self.press(Keys.ARROW_LEFT)
            self.press(Keys.ARROW_RIGHT)
            got = self.practice()
            self.assertEqual([got["field"], got["score"]], [False, "0 of 1 right"], number)
            self.check_step(self.steps, number, self.FRAGMENT)

    def test_an_answer_that_is_not_a_whole_number_is_asked_again(self):
        self.open(self.url, "#step=2&practice=1")
        self.press(Keys.ARROW_RIGHT)
        question = self.practice()["question"]
        self.assertTrue(question.endswith("?"), question)
        for text in ("", "x", "2.5", "1 2"):
            self.answer(text)
            got = self.practice()
            self.assertEqual([got["question"], got["verdict"], got["score"], got["field"],
                              got["focused"], got["counter"]],
                             [question, "Answer with a whole number.", "0 of 0 right", True,
                              "answer", "Step 2 of %d" % len(self.steps)], repr(text))
            # Emptied as a learner would; WebDriver's clear() takes the focus away.
            self.browser.switch_to.active_element.send_keys(Keys.CONTROL, "a", Keys.DELETE)
        self.answer(str(right_answers(self.steps)[3]))
        self.assertEqual(self.practice()["score"], "1 of 1 right")
        self.check_step(self.steps, 3, self.FRAGMENT)

    def test_the_switch_play_links_and_random_keys(self):
        self.open(self.url, "#step=2")
        toggle = self.browser.find_element(By.ID, "practice")
        self.assertFalse(self.practice()["on"])
        toggle.send_keys(" ")  # a check box, turned on by the keyboard
        self.assertTrue(self.practice()["on"])
        self.assertEqual(self.address(self.practice()["hash"], "#step=2&practice=1"),
                         "#step=2&practice=1")
        # Play stops at the next question, its field in focus.
        Select(self.browser.find_element(By.ID, "speed")).select_by_value("150")
        self.browser.find_element(By.ID, "play").click()
        time.sleep(0.6)
        got = self.practice()
        self.assertEqual([got["counter"], got["field"], got["focused"]],
                         ["Step 2 of %d" % len(self.steps), True, "answer"])
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"),
                         "false")
        toggle.click()
        got = self.practice()
        self.assertEqual([got["on"], got["panel"]], [False, False])
        self.assertEqual(self.address(got["hash"], "#step=2"), "#step=2")
        # Typed keys: a link opens them in practice.
        self.open(self.url, "#keys=1,0&range=2&step=2&practice=1")
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.practice()["question"], "A[0] is 1. What does C[1] become?")
        # 20 new random keys, from the summary, stay in practice.
        self.open(self.url, "#step=%d&practice=1" % len(self.steps))
        self.assertTrue(self.practice()["summary"])
        self.browser.find_element(By.ID, "practice-random").click()
        keys = [int(x) for x in self.browser.find_element(By.ID, "keys").get_attribute("value").split()]
        self.assertEqual(len(keys), 20)
        fragment = "#keys=" + ",".join(map(str, keys)) + "&range=20&step=%d&practice=1"
        self.check_step(oracle(keys, 20), 1, fragment)
        got = self.practice()
        self.assertEqual([got["on"], got["score"], got["summary"]], [True, "0 of 0 right", False])

    def test_no_serious_violations_while_practising(self):
        Accessibility.setUp(self)
        self.browser.set_script_timeout(60)
        for width, height in ((390, 844), (1280, 900)):
            self.view(width, height)
            try:
                self.open(self.url, "#step=11&practice=1")
                self.press(Keys.ARROW_RIGHT)
                self.assertTrue(self.practice()["field"], self.practice())
                Accessibility.audit(self, "%d wide, a question waiting" % width)
                if width == 390:
                    # The field sits by the figure: above it, within a screen.
                    field = self.browser.find_element(By.ID, "answer").rect
                    figure = self.browser.find_element(By.ID, "scroller").rect
                    self.assertLess(field["y"], figure["y"])
                    self.assertLess(figure["y"] - (field["y"] + field["height"]), 200)
                self.shot("question-%d" % width)
                self.answer("99")
                self.assertIn("becomes", self.practice()["verdict"])
                Accessibility.audit(self, "%d wide, after a wrong answer" % width)
                self.shot("wrong-%d" % width)
            finally:
                self.unview()

    def shot(self, name):
        folder = os.environ.get("CSORT_PRACTICE_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.browser.save_screenshot(os.path.join(folder, name + ".png"))


def main():
    global PROGRAM, SCREENSHOT, HAS_MODULE
    args = sys.argv[1:]
    if "--no-module" in args:
        HAS_MODULE = False
        args.remove("--no-module")
    if "--screenshot" in args:
        at = args.index("--screenshot")
        SCREENSHOT = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    if len(args) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    PROGRAM = os.path.abspath(args[0])
    missing = webdriver is None or not all(
        os.path.exists(p) for p in ("/usr/bin/chromium", "/usr/bin/chromedriver"))
    if missing:
        print("cannot test the page: needs /usr/bin/chromium, /usr/bin/chromedriver and "
              "Selenium for /usr/bin/python3 (Debian: chromium chromium-driver "
              "python3-selenium)", file=sys.stderr)
        return 1
    started = time.monotonic()
    argv = [sys.argv[0], "-v"]
    if SCREENSHOT:
        argv.append("OwnKeys.test_saves_a_screenshot_of_typed_keys_being_placed")
    elif HAS_MODULE:
        argv += ["OwnKeys", "Reading", "TypedKeys", "ModuleFails", "WithoutWebAssembly",
                 "Accessibility", "Practice", "Czech"]
    else:
        argv += ["OwnKeys", "Reading", "WithoutModule", "WithoutWebAssembly", "Accessibility",
                 "Czech"]
    result = unittest.main(argv=argv, exit=False).result
    print("browser test: %.1f s" % (time.monotonic() - started))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
