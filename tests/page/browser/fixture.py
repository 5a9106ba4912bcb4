"""The shared fixture of the page's browser test: the program it writes
pages with, a plain counting sort (the oracle) that every step is checked
against, headless Chromium, the scripts that read what the page shows, and
PageTest, the test case every feature's tests are built on.

The runner (tests/walkthrough_page_test.py) sets PROGRAM, SCREENSHOT and
HAS_MODULE with configure() before any test runs; the feature modules read
them as fixture.NAME, at run time.
"""
import os
import re
import shutil
import subprocess
import tempfile
import time
import unittest

try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.common.keys import Keys
except ImportError:
    webdriver = None

KEYS = [2, 5, 3, 0, 2, 3, 0, 3]  # the textbook's worked example
APP_KEYS = [3, 1, 4, 1, 0, 2]  # what the page built on its own opens on
PROGRAM = None
SCREENSHOT = None
HAS_MODULE = True
AXE = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))),
                   "node_modules", "axe-core", "axe.min.js")
REQUIRED = bool(os.environ.get("CSORT_REQUIRE_BROWSER"))


def configure(program, screenshot=None, has_module=True):
    """The program under test, where --screenshot saves its picture, and
    whether this build's pages carry the WebAssembly module."""
    global PROGRAM, SCREENSHOT, HAS_MODULE
    PROGRAM, SCREENSHOT, HAS_MODULE = program, screenshot, has_module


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


def oracle(keys, k=None, placement="backward"):
    """What every step must show, from a plain counting sort: A with the
    subscripts of equal keys and which of its cells are old (not yet
    copied back), C, B with the j each key came from, the highlighted
    cells, the phase, whose lines of code are highlighted, and the
    variables: the loop variable, what the step reads, what it writes.
    `placement`: "backward" from the last key to the first at end positions
    counted down; "forwardEnd" from the first at the same; "forwardStart"
    from the first at start positions (the keys less than v, plus one, from
    the top counter down) counted up."""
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
    up = placement == "forwardStart"
    if up:
        for v in reversed(range(k)):
            before = c[v]
            c[v] = sum(1 for key in keys if key < v) + 1
            snap("starts", {"src": ["C", v - 1], "ctr": ["C", v]} if v else {"ctr": ["C", v]},
                 ["v = %d" % v] + (["C[%d] = %d" % (v - 1, c[v - 1])] if v else []) +
                 ["C[%d]: %d → %d" % (v, before, c[v])])
    for j in (reversed(range(n)) if placement == "backward" else range(n)):
        key = keys[j]
        p = c[key]
        c[key] += 1 if up else -1
        b[p - 1], origin[p - 1] = key, j
        snap("place", {"src": ["A", j], "ctr": ["C", key], "dst": ["B", p]},
             ["j = %d" % j, "A[%d] = %s" % (j, key_text(key, occ[j])),
              "p = C[%d] = %d" % (key, p), "C[%d]: %d → %d" % (key, p, c[key]),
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
    """Opens `url` afresh and waits until the page has started: its module
    compiled. Afresh: were the page already open at another fragment, the
    browser would only change the fragment, and the page would open it a
    moment after get() returns."""
    browser.get("about:blank")
    browser.get(url)
    for _ in range(100):
        if browser.execute_script("return document.getElementById('status').textContent"):
            break
        time.sleep(0.05)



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
    // Old cells of A: drawn so, crossed out (the lines under the row's old
    // boxes cover the box), and said so.
    const lines = document.querySelector('#row-A .stale'); // none without keys
    const stale = lines && lines.getBoundingClientRect();
    // Its lines end a little inside the box's corners.
    const covers = (r) => !!stale && stale.width > 0 && stale.left <= r.left + 1 &&
      r.right - 1 <= stale.right && stale.top <= r.top + 4 && r.bottom - 4 <= stale.bottom;
    // A box that its row leaves undrawn, far from its view, has no lines to look at.
    const old = [...document.querySelectorAll('#row-A .slot')].map((s) => {
      const cell = s.querySelector('.cell');
      const drawn = cell.getClientRects().length > 0;
      return [cell.classList.contains('old'),
              drawn ? covers(cell.getBoundingClientRect()) : cell.classList.contains('old'),
              /\\bold\\b/.test(s.getAttribute('aria-label'))];
    });
    const vars = [...document.querySelectorAll('#vars li:not([hidden])')].map((li) => li.getAttribute('aria-label'));
    const order = [...document.querySelectorAll('#vars li:not([hidden])')].map((li) => li.dataset.order || '');
    const slider = document.getElementById('step');
    return {A: row('A'), C: row('C'), B: row('B'), Aocc: subs, from: from, marks: marks,
            code: code, counter: document.getElementById('counter').textContent,
            status: document.getElementById('status').textContent, hash: location.hash,
            arrow: line.getAttribute('visibility') === 'visible', old: old, vars: vars,
            order: order, slider: [Number(slider.value), Number(slider.max)]};
"""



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
              && ['arrow-line', 'arrow-head'].every((p) => getComputedStyle($(p)).visibility === 'hidden'),
            live: $('question').closest('[aria-live]') === $('verdict').closest('[aria-live]')
              && $('verdict').closest('[aria-live]') !== null};
"""



class PageTest(unittest.TestCase):
    """A page written with PROGRAM --html on KEYS (url), the page built on
    its own (app), the oracle's steps for KEYS, and a browser for the
    class: its own Chromium unless a subclass brings one."""
    browser = None
    # Which builds the class runs in: None either, True only with the
    # module, False only without it.
    with_module = None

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

    def press(self, key):
        self.browser.find_element(By.TAG_NAME, "body").send_keys(key)

    def shown(self):
        return self.browser.execute_script(SHOWN)

    def type_keys(self, keys, k=""):
        """Types the keys and K and presses Enter, first unfolding the form
        with Change keys where an Enter before has folded it."""
        change = self.browser.find_element(By.ID, "change-keys")
        if change.is_displayed():
            change.click()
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
        self.assertEqual(got["old"], [[o, o, o] for o in want["old"]], where)
        for name in ("A", "Aocc", "C", "B", "from"):
            self.assertEqual(got[name], want[name], "%s, row %s" % (where, name))
        for cls in ("src", "ctr", "dst"):
            expected = [want["marks"][cls]] if cls in want["marks"] else []
            self.assertEqual(got["marks"][cls], expected, "%s, highlight %s" % (where, cls))
        self.assertEqual(got["arrow"], "dst" in want["marks"], where)
        expected_code = {"keys": 0, "clear": 1, "count": 1, "sum": 1, "starts": 1,
                         "place": 3, "copy": 1}[want["phase"]]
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

    def need_axe(self):
        """axe-core's script, read; without it the test is skipped, or fails
        when CSORT_REQUIRE_BROWSER is set."""
        if not os.path.exists(AXE):
            if REQUIRED:
                self.fail("axe-core is missing: npm install --prefix tests")
            self.skipTest("axe-core is missing (npm install --prefix tests)")
        with open(AXE, encoding="utf-8") as f:
            self.axe = f.read()

    def audit(self, where):
        """axe-core's audit of the page as it is: no serious or critical
        violation."""
        self.browser.execute_script(self.axe)
        result = self.browser.execute_async_script("""
            const done = arguments[arguments.length - 1];
            axe.run(document, {resultTypes: ['violations']})
              .then((r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.length])))
              .catch((e) => done([['axe failed', 'critical', String(e)]]));""")
        bad = [v for v in result if v[1] in ("serious", "critical")]
        self.assertEqual(bad, [], where)
