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
nothing and fits a phone, and runs axe-core's audit.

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


def oracle(keys, k=None):
    """What every step must show, from a plain counting sort: A with the
    subscripts of equal keys, C, B with the j each key came from, the
    highlighted cells and the phase, whose lines of code are highlighted."""
    k = k or max(keys) + 1
    n, occ = len(keys), occurrences(keys)
    a, a_occ, c = list(keys), list(occ), [None] * k
    b, origin = [None] * n, [None] * n
    steps = []

    def snap(phase, marks):
        steps.append({"phase": phase, "A": list(a), "Aocc": list(a_occ), "C": list(c),
                      "B": list(b), "from": list(origin), "marks": marks})

    snap("keys", {})
    c = [0] * k
    for i, key in enumerate(keys):
        c[key] += 1
        snap("count", {"src": ["A", i], "ctr": ["C", key]})
    for v in range(1, k):
        c[v] += c[v - 1]
        snap("sum", {"src": ["C", v - 1], "ctr": ["C", v]})
    for j in reversed(range(n)):
        p = c[keys[j]]
        c[keys[j]] -= 1
        b[p - 1], origin[p - 1] = keys[j], j
        snap("place", {"src": ["A", j], "ctr": ["C", keys[j]], "dst": ["B", p]})
    for i in range(n):
        a[i], a_occ[i] = b[i], occ[origin[i]]
        snap("copy", {"src": ["B", i + 1], "dst": ["A", i]})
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


def chromium():
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--window-size=1280,900", "--disable-background-networking",
                 "--disable-component-update", "--no-first-run"):
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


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
    return {A: row('A'), C: row('C'), B: row('B'), Aocc: subs, from: from, marks: marks,
            code: code, counter: document.getElementById('counter').textContent,
            status: document.getElementById('status').textContent, hash: location.hash,
            arrow: line.getAttribute('visibility') === 'visible'};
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
        self.browser.get(url + fragment)
        # The page starts once its module is compiled.
        for _ in range(100):
            if self.browser.execute_script("return document.getElementById('status').textContent"):
                break
            time.sleep(0.05)
        self.browser.execute_script("document.activeElement.blur()")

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

    def check_step(self, steps, number, fragment="#step=%d"):
        want = steps[number - 1]
        got = self.shown()
        where = "step %d: %s" % (number, got["status"])
        self.assertEqual(got["counter"], "Step %d of %d" % (number, len(steps)), where)
        self.assertTrue(got["status"].startswith("Step %d of " % number), where)
        self.assertEqual(got["hash"], fragment % number, where)
        for name in ("A", "Aocc", "C", "B", "from"):
            self.assertEqual(got[name], want[name], "%s, row %s" % (where, name))
        for cls in ("src", "ctr", "dst"):
            expected = [want["marks"][cls]] if cls in want["marks"] else []
            self.assertEqual(got["marks"][cls], expected, "%s, highlight %s" % (where, cls))
        self.assertEqual(got["arrow"], "dst" in want["marks"], where)
        expected_code = {"keys": 0, "count": 1, "sum": 1, "place": 3, "copy": 1}[want["phase"]]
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
        self.assertEqual(len(self.steps), 1 + 3 * len(KEYS) + max(KEYS))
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
            self.press(" ")
            self.assertEqual(play.get_attribute("aria-pressed"), "true")
            time.sleep(seconds)
            self.press(" ")
            self.assertEqual(play.get_attribute("aria-pressed"), "false")
            reached = int(re.match(r"Step (\d+)", self.shown()["counter"])[1])
            self.check_step(self.steps, reached)
            return reached - 1

        # The default, normal speed: a step every 1.2 s.
        self.assertIn(played("1200", 2.6), (2, 3))
        # Fastest, a step every 0.15 s; the select keeps its choice on reload.
        fast = played("150", 2.6)
        self.assertGreaterEqual(fast, 10)
        self.assertLessEqual(fast, 18)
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

    def test_fits_a_phone_and_scrolls_long_rows_inside_themselves(self):
        page = self.write_page("hundred.html", range(99, -1, -1), "--range", "100")
        self.browser.set_window_size(390, 844)
        try:
            self.open("file://" + page, "#step=250")
            sizes = self.browser.execute_script("""
                const row = document.getElementById('row-A');
                return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                        row.scrollWidth, row.clientWidth];""")
            self.assertLessEqual(sizes[0], sizes[1], "the page scrolls sideways")
            self.assertGreater(sizes[2], sizes[3], "the row does not scroll")
            # The key being placed is scrolled into its row's view.
            inside = self.browser.execute_script("""
                const c = document.querySelector('#row-A .cell.src').getBoundingClientRect();
                const r = document.getElementById('row-A').getBoundingClientRect();
                return c.left >= r.left - 1 && c.right <= r.right + 1;""")
            self.assertTrue(inside)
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
        link = self.browser.current_url
        self.assertTrue(link.endswith("#keys=9,2,7,2&range=12&step=10"), link)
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
            self.check_step(self.steps, 1)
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

    def test_twenty_random_keys(self):
        self.open(self.url)
        self.browser.find_element(By.ID, "random-keys").click()
        keys = [int(x) for x in self.browser.find_element(By.ID, "keys").get_attribute("value").split()]
        self.assertEqual(len(keys), 20)
        self.assertTrue(all(0 <= x < 20 for x in keys), keys)
        self.assertEqual(self.browser.find_element(By.ID, "range").get_attribute("value"), "20")
        self.check_step(oracle(keys, 20), 1, "#keys=" + ",".join(map(str, keys)) + "&range=20&step=%d")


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
        # A link with keys opens the page's own trace, and says why.
        self.open(self.url, "#keys=1,0&range=2&step=2")
        self.assertIn("WebAssembly", self.errors()[0][0])
        self.check_step(self.steps, 2)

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
        self.check_step(self.steps, 2)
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
        self.browser.set_window_size(390, 844)
        try:
            for number in (1, 150, 250):
                self.open("file://" + page, "#step=%d" % number)
                self.audit("phone width, step %d" % number)
        finally:
            self.browser.set_window_size(1280, 900)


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
        argv += ["OwnKeys", "TypedKeys", "ModuleFails", "WithoutWebAssembly", "Accessibility"]
    else:
        argv += ["OwnKeys", "WithoutModule", "WithoutWebAssembly", "Accessibility"]
    result = unittest.main(argv=argv, exit=False).result
    print("browser test: %.1f s" % (time.monotonic() - started))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
