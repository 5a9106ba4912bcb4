#!/usr/bin/python3
"""The walkthrough's page in a real browser (headless Chromium via Selenium).

Usage: walkthrough_page_test.py PROGRAM [--screenshot PNG]

Writes the page for a fixed input with PROGRAM --html, opens it from a file,
steps through every step with the keyboard and checks what the page shows
(the highlighted cells, the count table, B) against the program's own text
output for the same keys. Also opens #step=N directly, checks that the page
loads nothing from the network and fits a phone's width, and can save a
screenshot of a placement step.

Exits 77 (skipped) when Selenium or Chromium is missing, unless
CSORT_REQUIRE_BROWSER is set. Needs Debian's chromium, chromium-driver and
python3-selenium.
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
except ImportError:
    webdriver = None

KEYS = [2, 5, 3, 0, 2, 3, 0, 3]  # the textbook's worked example
PROGRAM = None
SCREENSHOT = None


def walkthrough_text(keys):
    """The text output, unfolded, parsed into its tables."""
    out = subprocess.run(
        [PROGRAM] + [str(k) for k in keys],
        env=dict(os.environ, COLUMNS="100000", NO_COLOR="1"),
        capture_output=True, text=True, check=True).stdout

    def row(label):
        rows = [line for line in out.splitlines() if line.startswith("  " + label + " ")]
        assert len(rows) == 1, (label, out)
        return [int(x) for x in rows[0][len(label) + 2:].split()]

    placements = []
    for m in re.finditer(r"^  j=(\d+): key (\d+) -> B\[(\d+)\] +([\d ]+)$", out, re.M):
        placements.append({"j": int(m[1]), "key": int(m[2]), "position": int(m[3]),
                           "counts": [int(x) for x in m[4].split()]})
    return {"counts": row("count C[v]"), "sums": row("sum C[v]"),
            "placements": placements, "placed": row("B[p]"),
            "origins": row("from j"), "sorted": row("sorted A")}


def occurrences(keys):
    """Which of the keys of its value each key is, or 0 when it is alone."""
    seen = {}
    result = []
    for key in keys:
        seen[key] = seen.get(key, 0) + 1
        result.append(seen[key] if keys.count(key) > 1 else 0)
    return result


def expected_steps(keys, text):
    """What every step must show: values of A, C and B, and the highlights."""
    n, k = len(keys), len(text["counts"])
    occ = occurrences(keys)
    steps = [
        {"A": keys, "C": [None] * k, "B": [None] * n, "marks": {}},
        {"A": keys, "C": text["counts"], "B": [None] * n, "marks": {}},
        {"A": keys, "C": text["sums"], "B": [None] * n, "marks": {}},
    ]
    b = [None] * n
    for p in text["placements"]:
        b[p["position"] - 1] = p["key"]
        steps.append({"A": keys, "C": p["counts"], "B": list(b),
                      "marks": {"src": ("A", p["j"]), "ctr": ("C", p["key"]),
                                "dst": ("B", p["position"])}})
    steps.append({"A": text["sorted"], "C": text["placements"][-1]["counts"],
                  "B": text["placed"], "marks": {}})
    for step in steps:
        step["Aocc"] = occ if step is not steps[-1] else [occ[j] for j in text["origins"]]
    return steps


@unittest.skipIf(webdriver is None, "python3-selenium is missing")
class WalkthroughPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp()
        cls.page = os.path.join(cls.folder, "walkthrough.html")
        subprocess.run([PROGRAM, "--html", cls.page] + [str(k) for k in KEYS], check=True)
        cls.url = "file://" + cls.page
        cls.text = walkthrough_text(KEYS)
        cls.steps = expected_steps(KEYS, cls.text)
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu",
                     "--disable-dev-shm-usage", "--window-size=1280,900"):
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
        cls.browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"),
                                       options=options)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        shutil.rmtree(cls.folder)

    def open(self, fragment=""):
        self.browser.get(self.url + fragment)
        self.browser.execute_script("document.activeElement.blur()")

    def press(self, key):
        self.browser.find_element(By.TAG_NAME, "body").send_keys(key)

    def shown(self):
        """The page's state: values, subscripts and highlights, read from the DOM."""
        return self.browser.execute_script("""
            const row = (name) => [...document.querySelectorAll('#row-' + name + ' .cell')]
              .filter((c) => c.dataset.index !== '0' || name !== 'B')
              .map((c) => c.dataset.value === undefined ? null : Number(c.dataset.value));
            const subs = [...document.querySelectorAll('#row-A .cell')]
              .map((c) => { const s = c.querySelector('sub'); return s ? Number(s.textContent) : 0; });
            const marks = {};
            for (const cls of ['src', 'ctr', 'dst']) {
              const found = [...document.querySelectorAll('.row .cell.' + cls)];
              marks[cls] = found.map((c) => [c.dataset.row, Number(c.dataset.index)]);
            }
            const line = document.getElementById('arrow-line');
            return {A: row('A'), C: row('C'), B: row('B'), Aocc: subs, marks: marks,
                    counter: document.getElementById('counter').textContent,
                    status: document.getElementById('status').textContent,
                    hash: location.hash,
                    arrow: line.getAttribute('visibility') === 'visible'};
        """)

    def check_step(self, number):
        want = self.steps[number - 1]
        got = self.shown()
        where = "step %d: %s" % (number, got["status"])
        self.assertEqual(got["counter"], "Step %d of %d" % (number, len(self.steps)), where)
        self.assertTrue(got["status"].startswith("Step %d of " % number), where)
        self.assertEqual(got["hash"], "#step=%d" % number, where)
        for name in ("A", "C", "B", "Aocc"):
            self.assertEqual(got[name], want[name], "%s, row %s" % (where, name))
        for cls in ("src", "ctr", "dst"):
            expected = [list(want["marks"][cls])] if cls in want["marks"] else []
            self.assertEqual(got["marks"][cls], expected, "%s, highlight %s" % (where, cls))
        self.assertEqual(got["arrow"], bool(want["marks"]), where)

    def test_steps_through_every_step_with_the_keyboard(self):
        self.open()
        self.assertEqual(len(self.steps), 4 + len(KEYS))
        self.check_step(1)
        for number in range(2, len(self.steps) + 1):
            self.press(Keys.ARROW_RIGHT)
            self.check_step(number)
        self.press(Keys.ARROW_RIGHT)  # the last step stays
        self.check_step(len(self.steps))
        for number in range(len(self.steps) - 1, 0, -1):
            self.press(Keys.ARROW_LEFT)
            self.check_step(number)

    def test_b_shows_equal_keys_in_their_input_order(self):
        self.open("#step=%d" % len(self.steps))
        subs = self.browser.execute_script("""
            return [...document.querySelectorAll('#row-B .cell')].slice(1).map((c) => {
              const s = c.querySelector('sub'); return [Number(c.dataset.value), s ? Number(s.textContent) : 0];
            });""")
        occ = occurrences(KEYS)
        self.assertEqual(subs, [[KEYS[j], occ[j]] for j in self.text["origins"]])
        for value in set(KEYS):
            seen = [s for v, s in subs if v == value and s]
            self.assertEqual(seen, sorted(seen), "equal keys out of order: %r" % subs)

    def test_opens_the_step_in_the_fragment(self):
        for number in (1, 5, len(self.steps)):
            self.open("#step=%d" % number)
            self.check_step(number)
        self.open("#step=99")
        self.check_step(len(self.steps))

    def test_buttons_and_space(self):
        self.open("#step=4")
        buttons = self.browser.find_elements(By.CSS_SELECTOR, ".controls button")
        self.assertEqual([b.get_attribute("id") for b in buttons],
                         ["restart", "previous", "play", "next"])
        for button in buttons:
            self.assertTrue(button.accessible_name, button.get_attribute("id"))
        # Tab reaches the buttons in order.
        body = self.browser.find_element(By.TAG_NAME, "body")
        body.send_keys(Keys.TAB)
        self.assertEqual(self.browser.switch_to.active_element.get_attribute("id"), "restart")
        self.browser.find_element(By.ID, "next").click()
        self.check_step(5)
        self.browser.find_element(By.ID, "previous").click()
        self.browser.find_element(By.ID, "previous").click()
        self.check_step(3)
        self.browser.find_element(By.ID, "restart").click()
        self.check_step(1)
        # Space plays, one step a little over a second, and pauses again.
        self.browser.execute_script("document.activeElement.blur()")
        self.press(" ")
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"), "true")
        time.sleep(2.6)
        self.press(" ")
        self.assertEqual(self.browser.find_element(By.ID, "play").get_attribute("aria-pressed"), "false")
        reached = int(re.match(r"Step (\d+)", self.shown()["counter"])[1])
        self.assertIn(reached, (2, 3))
        self.check_step(reached)
        status = self.browser.find_element(By.ID, "status")
        self.assertEqual(status.get_attribute("aria-live"), "polite")

    def test_loads_nothing_from_the_network(self):
        with open(self.page, encoding="utf-8") as f:
            html = f.read()
        # Only references within the page itself: url(#marker).
        found = re.findall(r"(?i)\w+://|\bsrc=|\bhref=|@import|url\((?!#)", html)
        self.assertEqual(found, [], "the page refers to something outside")
        self.browser.get_log("performance")  # drop what came before
        self.open("#step=6")
        self.browser.find_element(By.TAG_NAME, "body").send_keys(Keys.ARROW_RIGHT)
        requests = []
        for entry in self.browser.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Network.requestWillBeSent":
                requests.append(message["params"]["request"]["url"])
        self.assertTrue(requests, "no request seen at all: the log is not working")
        for url in requests:
            self.assertTrue(url.split("#")[0] == self.url or url.startswith("data:"), url)

    def test_fits_a_phone_and_scrolls_long_rows_inside_themselves(self):
        page = os.path.join(self.folder, "hundred.html")
        subprocess.run([PROGRAM, "--html", page, "--range", "100"] +
                       [str(k) for k in range(99, -1, -1)], check=True)
        self.browser.set_window_size(390, 844)
        try:
            self.browser.get("file://" + page + "#step=50")
            sizes = self.browser.execute_script("""
                const row = document.getElementById('row-A');
                return [document.documentElement.scrollWidth, document.documentElement.clientWidth,
                        row.scrollWidth, row.clientWidth];""")
            self.assertLessEqual(sizes[0], sizes[1], "the page scrolls sideways")
            self.assertGreater(sizes[2], sizes[3], "the row does not scroll")
            # The highlighted key is scrolled into its row's view.
            inside = self.browser.execute_script("""
                const c = document.querySelector('#row-A .cell.src').getBoundingClientRect();
                const r = document.getElementById('row-A').getBoundingClientRect();
                return c.left >= r.left && c.right <= r.right;""")
            self.assertTrue(inside)
        finally:
            self.browser.set_window_size(1280, 900)

    def test_saves_a_screenshot_of_a_placement(self):
        if not SCREENSHOT:
            self.skipTest("no --screenshot")
        self.open("#step=7")
        self.browser.set_window_size(1200, 860)
        try:
            self.browser.execute_script("window.dispatchEvent(new Event('resize'))")
            self.assertTrue(self.browser.save_screenshot(SCREENSHOT))
        finally:
            self.browser.set_window_size(1280, 900)


def main():
    global PROGRAM, SCREENSHOT
    args = sys.argv[1:]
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
        print("Chromium, chromedriver or Selenium is missing", file=sys.stderr)
        return 1 if os.environ.get("CSORT_REQUIRE_BROWSER") else 77
    started = time.monotonic()
    result = unittest.main(argv=[sys.argv[0], "-v"], exit=False).result
    print("browser test: %.1f s" % (time.monotonic() - started))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
