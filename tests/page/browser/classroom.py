"""The page as a class uses it: on a laptop, the why beside the figure in
the first screen; on a phone, Previous, Play and Next under the thumb; the
keys that step it, whatever control was used last; presentation on a
projector; and keys that travel from their cell to their target.

Each is measured by the boxes a reader sees, at the sizes named, in both
languages.
"""
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from .fixture import KEYS, PageTest, oracle

LANGUAGES = ("en", "cs")

# Where the parts are that a step must show, in the window's coordinates,
# and how far the window is scrolled.
PARTS = """
    const box = (e) => { const r = e.getBoundingClientRect(); return [r.top, r.bottom, r.left, r.right]; };
    const all = (selector) => [...document.querySelectorAll(selector)].map(box);
    return {scrolled: [scrollX, scrollY], height: innerHeight, width: innerWidth,
            counter: all('#counter'), status: all('#sentence'), why: all('.explanation'),
            rows: all('#row-A, #row-C, #row-B'), origins: all('#row-B .origin'),
            code: all('#code li.current')};
"""

# Walks every step from the one shown with the right arrow, and names what
# a step must show that is not in the window (above a phone's step bar):
# each cell it touches, with its index and "j=", also within its row's
# view; the step's sentence; with arguments[0], the current lines of code.
# While the cells touched fit one row's view, the rows are scrolled as one
# (a shorter row as far as it goes).
WALK = """
    const withCode = arguments[0];
    const bar = document.getElementById('stepbar');
    const lanes = ['A', 'C', 'B'].map((r) => document.getElementById('lane-' + r));
    const out = [];
    const last = Number(document.getElementById('step').max);
    for (let step = Number(document.getElementById('step').value); ; step++) {
      const bottom = getComputedStyle(bar).position === 'fixed' ? bar.getBoundingClientRect().top
        : innerHeight;
      const inWindow = (r) => r.top >= -0.5 && r.bottom <= bottom + 0.5 && r.left >= -0.5 &&
        r.right <= innerWidth + 0.5;
      const cells = [...document.querySelectorAll('.row .cell.src, .row .cell.ctr, .row .cell.dst')];
      let left = Infinity, right = -Infinity;
      for (const c of cells) {
        const r = c.parentNode.getBoundingClientRect();
        const lane = c.closest('.lane');
        const port = lane.getBoundingClientRect();
        if (!inWindow(r) || r.left < port.left - 0.5 || r.right > port.right + 0.5) {
          out.push(step + ': ' + c.dataset.row + '[' + c.dataset.index + ']');
        }
        left = Math.min(left, r.left - port.left + lane.scrollLeft);
        right = Math.max(right, r.right - port.left + lane.scrollLeft);
      }
      if (right - left <= lanes[0].clientWidth) {
        const most = Math.max(...lanes.map((l) => l.scrollLeft));
        if (lanes.some((l) => Math.abs(l.scrollLeft - most) > 1 &&
                              Math.abs(l.scrollLeft - (l.scrollWidth - l.clientWidth)) > 1)) {
          out.push(step + ': rows apart ' + lanes.map((l) => l.scrollLeft));
        }
      }
      if (!inWindow(document.getElementById('sentence').getBoundingClientRect())) {
        out.push(step + ': sentence');
      }
      for (const code of document.querySelectorAll('#code li.current')) {
        if (withCode && !inWindow(code.getBoundingClientRect())) {
          out.push(step + ': code ' + code.dataset.phase + (code.dataset.order || ''));
        }
      }
      if (step >= last) break;
      document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight', bubbles: true}));
    }
    return out;
"""

# A hundred keys in 0..39, the same at every run.
HUNDRED = [(i * 37 + i // 7) % 40 for i in range(100)]

# Every control a finger may need, its box, and the step bar's buttons.
CONTROLS = """
    const seen = (e) => e.getClientRects().length > 0 && !e.closest('[hidden]');
    const controls = [...document.querySelectorAll('button, select, input:not([type=checkbox]), .toggle')]
      .filter(seen).map((e) => [e.id || e.className, e.getBoundingClientRect().width,
                                e.getBoundingClientRect().height]);
    const bar = [...document.querySelectorAll('#stepbar button')].map((e) => {
      const r = e.getBoundingClientRect();
      return [e.id, r.left, r.top, r.width, r.height];
    });
    return {controls, bar, position: getComputedStyle(document.getElementById('stepbar')).position};
"""

# Text that is cut: an element whose text runs past its box where it hides
# what runs over, with an ellipsis or without.
CUT = """
    return [...document.querySelectorAll('body *')].filter((e) => {
      // Not what is said and not shown: clipped to a pixel.
      if (!e.getClientRects().length || e.closest('[hidden], .hidden, svg')
          || e.getBoundingClientRect().width <= 1) return false;
      const style = getComputedStyle(e);
      const text = [...e.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
      return text && (style.textOverflow === 'ellipsis' || style.overflowX === 'hidden')
        && e.scrollWidth > e.clientWidth + 1;
    }).map((e) => e.className + ': ' + e.textContent);
"""

# The phases' names under the slider: each one's text, within the track,
# and no two on one line that overlap.
PHASE_NAMES = """
    const track = document.querySelector('.track').getBoundingClientRect();
    const names = [...document.querySelectorAll('.phase-mark')].map((m) => {
      const range = document.createRange();
      range.selectNodeContents(m);
      const r = range.getBoundingClientRect();
      return [m.textContent, r.left, r.right, r.top, r.bottom];
    });
    const overlaps = [];
    for (const a of names) for (const b of names) {
      if (a !== b && a[1] < b[2] && b[1] < a[2] && a[3] < b[4] && b[3] < a[4]) overlaps.push([a[0], b[0]]);
    }
    return {names, overlaps, track: [track.left, track.right]};
"""


class Classroom(PageTest):
    with_module = True

    def tearDown(self):
        self.unview()
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {"features": []})

    def phone(self, width, height):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 3, "mobile": True})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})

    def parts(self):
        return self.browser.execute_script(PARTS)

    def assert_in_view(self, got, names, where, bottom=None, across=True):
        """Each box of each part named lies inside the window (above
        `bottom` when given; `across`: also between its sides). The first
        step, before the sort, has no line of code."""
        bottom = got["height"] if bottom is None else bottom
        for name in names:
            self.assertTrue(got[name] or (name == "code" and where.endswith(" step 1")),
                            "%s: %s is missing" % (where, name))
            for top, low, left, right in got[name]:
                self.assertTrue(top >= -0.5 and low <= bottom + 0.5 and (not across or (
                                    left >= -0.5 and right <= got["width"] + 0.5)),
                                "%s: %s at %s, the window %dx%d" % (
                                    where, name, (top, low, left, right), got["width"], bottom))

    def active(self):
        return self.browser.execute_script("return document.activeElement.id")

    def choose(self, menu, value):
        """Opens a menu with the mouse and picks `value` in it."""
        element = self.browser.find_element(By.ID, menu)
        element.click()
        Select(element).select_by_value(value)

    def counter(self):
        return self.browser.find_element(By.ID, "counter").text

    def test_a_laptop_shows_the_why_and_the_code_beside_the_figure(self):
        """After Enter the form folds to one line; then at every step the
        counter, the step's sentence, the phase's why, the three rows with
        B's "j=" and the line of code are all in the first screen."""
        steps = oracle(KEYS, 6)
        for lang in LANGUAGES:
            for width, height in ((1280, 800), (1366, 768)):
                where = "%s %dx%d" % (lang, width, height)
                self.view(width, height)
                self.open(self.app, "#lang=" + lang)
                self.type_keys(" ".join(map(str, KEYS)), "6")
                form = self.browser.find_element(By.ID, "input")
                change = self.browser.find_element(By.ID, "change-keys")
                self.assertFalse(form.is_displayed(), where)
                self.assertTrue(change.is_displayed(), where)
                self.assertEqual(change.get_attribute("aria-expanded"), "false", where)
                intro = self.browser.find_element(By.ID, "intro").text
                self.assertIn("8", intro, where)
                self.assertIn("K = 6", intro, where)
                # The intro and Change keys on one line.
                self.assertLess(abs(change.rect["y"] + change.rect["height"] / 2 -
                                    self.browser.find_element(By.ID, "intro").rect["y"] -
                                    self.browser.find_element(By.ID, "intro").rect["height"] / 2),
                                8, where)
                for number in range(1, len(steps) + 1):
                    got = self.parts()
                    self.assertEqual(got["scrolled"], [0, 0], "%s step %d" % (where, number))
                    self.assert_in_view(got, ("counter", "status", "why", "rows", "origins",
                                              "code"), "%s step %d" % (where, number))
                    self.press(Keys.ARROW_RIGHT)
                self.assertEqual(self.counter().split()[1], str(len(steps)), where)
                # Change keys unfolds the form, at the keys field.
                change.click()
                self.assertTrue(form.is_displayed(), where)
                self.assertFalse(change.is_displayed(), where)
                self.assertEqual(self.active(), "keys", where)

    def test_every_cell_a_step_touches_is_in_view(self):
        """At every step, for 8, 20 and 100 keys, on laptops, phones, a
        projector presenting and at 150 %: the cells the step reads and
        writes, each in its row's view and in the window, the rows scrolled
        as one while those cells fit one view, the step's sentence and the
        current line of code, with the form open as it comes."""
        pages = {8: self.url, 20: "file://" + self.write_page("twenty.html", [], "--seed", "1"),
                 100: "file://" + self.write_page("hundred.html", HUNDRED, "--range", "40")}
        for width, height, scale, mobile, present in (
                (1280, 800, 1, False, False), (1366, 768, 1, False, False),
                (1366, 657, 1, False, False),  # 1366x768 less a browser's bars
                (360, 740, 3, True, False), (390, 844, 3, True, False),
                (1920, 1080, 1, False, True), (1366, 768, 1, False, True),
                (853, 480, 1.5, False, False), (910, 512, 1.5, False, True)):
            self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
            for n, page in pages.items():
                for lang in LANGUAGES if n == 8 else ("en",):
                    where = "%dx%d%s, %d keys, %s" % (width, height, " presenting" * present, n, lang)
                    self.open(page, "#lang=%s%s" % (lang, "&present=1" * present))
                    self.assertEqual(self.browser.execute_script(WALK, True), [], where)
        # 20 random keys leave the form open on a laptop.
        for width, height in ((1280, 800), (1366, 768)):
            self.view(width, height)
            self.open(self.app)
            self.browser.find_element(By.ID, "random-keys").click()
            self.assertTrue(self.browser.find_element(By.ID, "input").is_displayed())
            self.assertEqual(self.browser.execute_script(WALK, True), [],
                             "%dx%d, 20 random keys" % (width, height))
        # Scrolled down to read the variables on a phone, Next brings the
        # sentence back rather than scrolling it away.
        self.phone(360, 740)
        self.open(pages[20], "#step=30")
        self.browser.execute_script("document.getElementById('vars').scrollIntoView()")
        self.browser.find_element(By.ID, "next").click()
        self.assertEqual(self.browser.execute_script(WALK, True), [], "360x740, scrolled down")
        # A question waits: the cells it is about in view, where the key
        # lands not scrolled to before the answer.
        self.phone(390, 844)
        self.open(pages[100], "#step=150&practice=1")
        self.browser.find_element(By.ID, "next").click()
        self.assertTrue(self.browser.find_element(By.ID, "answer").is_displayed())
        question = self.browser.find_element(By.ID, "question").text
        asked = self.browser.execute_script("""
            const bar = document.getElementById('stepbar').getBoundingClientRect().top;
            return [...document.querySelectorAll('.row .cell')].filter((c) => {
              const r = c.getBoundingClientRect(), p = c.closest('.lane').getBoundingClientRect();
              return r.left >= p.left - 0.5 && r.right <= p.right + 0.5 && r.top >= 0 && r.bottom <= bar;
            }).map((c) => c.dataset.row + '[' + c.dataset.index + ']');""")
        marks = oracle(HUNDRED, 40)[150]["marks"]
        for row, index in (marks["src"], marks["ctr"]):
            self.assertIn("%s[%d]" % (row, index), asked, question)

    def test_a_phone_steps_under_the_thumb(self):
        """Previous, Play and Next in a bar fixed at the bottom, 48 px high
        or more; every control 44 x 44 px or more; taps on one point of the
        screen step through the whole sort; the marked cells, with their
        index and "j=", above the bar at every step; no text cut; the hint
        speaks of tapping."""
        steps = oracle(KEYS)
        for lang in LANGUAGES:
            for width, height in ((360, 740), (390, 844)):
                where = "%s %dx%d" % (lang, width, height)
                self.phone(width, height)
                self.open(self.url, "#lang=" + lang)
                got = self.browser.execute_script(CONTROLS)
                self.assertEqual(got["position"], "fixed", where)
                for name, w, h in got["controls"]:
                    self.assertTrue(w >= 44 and h >= 44, "%s: %s is %.0fx%.0f" % (where, name, w, h))
                bar = {name: (left, top, w, h) for name, left, top, w, h in got["bar"]}
                self.assertEqual(sorted(bar), ["menu", "next", "play", "previous"], where)
                for name, (left, top, w, h) in bar.items():
                    self.assertGreaterEqual(h, 48, where + ": " + name)
                    self.assertLessEqual(top + h, height + 0.5, where + ": " + name)
                    self.assertGreater(top, height * 0.8, where + ": " + name)
                self.assertEqual(self.browser.execute_script(CUT), [], where)
                self.assertEqual(self.browser.execute_script(
                    "return document.documentElement.scrollWidth - innerWidth"), 0, where)
                names = self.browser.execute_script(PHASE_NAMES)
                self.assertEqual(names["overlaps"], [], where)
                for text, left, right, _, _ in names["names"]:
                    self.assertTrue(left >= names["track"][0] - 0.5 and
                                    right <= names["track"][1] + 0.5, "%s: %s" % (where, text))
                self.open("file://" + self.write_page("twenty.html", [], "--seed", "1"),
                          "#step=61&lang=" + lang)
                self.assertEqual(self.browser.execute_script(CUT), [], where + ", 20 keys")
                # Practice: a placement's question, its figure above the bar.
                self.open(self.url, "#step=14&practice=1&lang=" + lang)
                self.browser.find_element(By.ID, "next").click()
                self.assertTrue(self.browser.find_element(By.ID, "answer").is_displayed(), where)
                self.assertTrue(self.browser.execute_script("""
                    return document.getElementById('lane-B').getBoundingClientRect().bottom
                      <= document.getElementById('stepbar').getBoundingClientRect().top + 0.5"""),
                                where + ", practice")
                self.open(self.url, "#lang=" + lang)
                # The opening sentence speaks of tapping; so does the hint,
                # in the menu with the keys and the switches.
                self.assertTrue(self.browser.find_element(By.ID, "status").text.endswith(
                    {"en": "Tap Next or Play to start.",
                     "cs": "Začněte klepnutím na Další nebo Přehrát."}[lang]), where)
                folded = ("keys-help", "input", "practice", "present", "speed", "lang")
                self.assertEqual([e for e in folded
                                  if self.browser.find_element(By.ID, e).is_displayed()], [], where)
                menu = self.browser.find_element(By.ID, "menu")
                self.assertEqual(menu.get_attribute("aria-expanded"), "false", where)
                menu.click()
                self.assertEqual(menu.get_attribute("aria-expanded"), "true", where)
                self.assertEqual([e for e in folded
                                  if not self.browser.find_element(By.ID, e).is_displayed()], [],
                                 where)
                help_text = self.browser.find_element(By.ID, "keys-help").text
                self.assertIn({"en": "Tap", "cs": "Klepněte"}[lang], help_text, where)
                self.assertNotIn("←", help_text, where)
                self.browser.find_element(By.ID, "next").click()  # the lesson again
                self.assertEqual(menu.get_attribute("aria-expanded"), "false", where)
                self.open(self.url, "#lang=" + lang)
                # A thumb on Next's place on the screen: every tap a step,
                # the bar where it was, the marked cells above it.
                left, top, w, h = bar["next"]
                x, y = left + w / 2, top + h / 2
                for number in range(2, len(steps) + 1):
                    for kind in ("touchStart", "touchEnd"):
                        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {
                            "type": kind, "touchPoints": [] if kind == "touchEnd" else [
                                {"x": x, "y": y}]})
                    self.assertEqual(self.counter().split()[1], str(number), where)
                    now = self.browser.execute_script(CONTROLS)["bar"]
                    self.assertEqual([b[1:] for b in now], [b[1:] for b in got["bar"]], where)
                    marked = self.browser.execute_script("""
                        const bar = document.getElementById('stepbar').getBoundingClientRect().top;
                        return [...document.querySelectorAll('.row .cell.src, .row .cell.ctr, .row .cell.dst')]
                          .map((c) => { const r = c.parentNode.getBoundingClientRect();
                                        const port = c.closest('.lane').getBoundingClientRect();
                                        return [c.dataset.row + c.dataset.index, r.top >= 0 && r.bottom <= bar
                                                && r.left >= port.left - 0.5 && r.right <= port.right + 0.5]; });""")
                    self.assertTrue((marked or number <= 2) and all(ok for _, ok in marked),
                                    "%s step %d: %s" % (where, number, marked))
                    # One screen: the sentence, the figure, the line of code
                    # and the phase's why with its first lines; at the last
                    # step the wrap-up begins there.
                    first = self.browser.execute_script("""
                        const bar = document.getElementById('stepbar').getBoundingClientRect().top;
                        const wrap = document.querySelector('#phase-text p.wrap-up');
                        const text = wrap || document.querySelector('#phase-text p');
                        const r = text.getBoundingClientRect();
                        const line = parseFloat(getComputedStyle(text).lineHeight);
                        return [!!wrap, r.top >= 0 && r.top + 2 * line <= bar,
                                ...['sentence', 'phase-title'].map((id) => {
                                  const b = document.getElementById(id).getBoundingClientRect();
                                  return b.top >= 0 && b.bottom <= bar; })];""")
                    self.assertEqual(first, [number == len(steps), True, True, True],
                                     "%s step %d" % (where, number))

    def test_a_clicker_steps_the_page_whatever_has_the_focus(self):
        """A presenter's clicker sends Page Down and Page Up: they step the
        page forward and back whatever has the focus, the slider too, which
        would move by its own page; B blanks the screen black, W white,
        until the next key, which does nothing else."""
        self.view(1920, 1080)
        self.open(self.url, "#step=18&present=1")
        counter = lambda: self.browser.execute_script(
            "return document.getElementById('counter').textContent")
        last = len(self.steps)
        slider = self.browser.find_element(By.ID, "step")
        self.browser.execute_script("arguments[0].focus()", slider)
        for key, step in ((Keys.PAGE_DOWN, 19), (Keys.PAGE_DOWN, 20), (Keys.PAGE_UP, 19)):
            self.browser.switch_to.active_element.send_keys(key)
            self.assertEqual(counter(), "Step %d of %d" % (step, last))
        self.assertEqual(self.active(), "step")
        # From the speed menu and from nowhere in particular.
        self.browser.execute_script("document.getElementById('speed').focus()")
        self.browser.switch_to.active_element.send_keys(Keys.PAGE_DOWN)
        self.assertEqual(counter(), "Step 20 of %d" % last)
        self.press(Keys.PAGE_UP)
        self.assertEqual(counter(), "Step 19 of %d" % last)
        # Sent to the document itself, as a remote's script may: no element
        # is its target.
        for key, step in (("PageDown", 20), ("ArrowLeft", 19)):
            self.browser.execute_script(
                "document.dispatchEvent(new KeyboardEvent('keydown', "
                "{key: arguments[0], bubbles: true, cancelable: true}))", key)
            self.assertEqual(counter(), "Step %d of %d" % (step, last))
        blank = "const b = document.getElementById('blank'); " \
                "return b.hidden ? null : getComputedStyle(b).backgroundColor"
        self.assertIsNone(self.browser.execute_script(blank))
        for key, colour in (("b", "rgb(0, 0, 0)"), ("w", "rgb(255, 255, 255)"),
                            (".", "rgb(0, 0, 0)")):
            self.press(key)
            self.assertEqual(self.browser.execute_script(blank), colour, key)
            # The whole window, over the figure.
            covered = self.browser.execute_script(
                "return document.elementFromPoint(innerWidth / 2, innerHeight / 2).id")
            self.assertEqual(covered, "blank")
            self.press(Keys.ARROW_RIGHT)  # back, without a step
            self.assertIsNone(self.browser.execute_script(blank))
            self.assertEqual(counter(), "Step 19 of %d" % last)

    def test_keys_step_the_page_after_any_control(self):
        """A control used by mouse hands the keys back to the stepper; one
        reached with Tab keeps its own; Escape comes back to the stepper;
        Home and End go to the ends."""
        self.view(1280, 800)
        self.open(self.url)
        used = (
            ("Next", lambda: self.browser.find_element(By.ID, "next").click()),
            ("Previous", lambda: self.browser.find_element(By.ID, "previous").click()),
            ("Restart", lambda: self.browser.find_element(By.ID, "restart").click()),
            ("the rows", lambda: ActionChains(self.browser).move_to_element(
                self.browser.find_element(By.ID, "row-C")).click().perform()),
            ("a speed", lambda: self.choose("speed", "2400")),
            ("a language", lambda: self.choose("lang", "cs")),
            ("Practice", lambda: self.browser.find_element(By.ID, "practice").click()),
            ("Practice off", lambda: self.browser.find_element(By.ID, "practice").click()),
            ("Present", lambda: self.browser.find_element(By.ID, "present").click()),
            ("Present off", lambda: self.browser.find_element(By.ID, "present").click()),
            ("random keys", lambda: self.browser.find_element(By.ID, "random-keys").click()),
            ("Sort", lambda: self.browser.find_element(By.ID, "trace-keys").click()),
        )
        for name, use in used:
            self.browser.find_element(By.ID, "restart").click()
            self.press(Keys.ARROW_RIGHT)
            use()
            if name != "the rows":  # they keep the focus, and give the keys back
                self.assertEqual(self.active(), "step", name)
            before = self.counter()
            self.press(Keys.ARROW_RIGHT)
            # A step, or in practice the question before it.
            self.assertTrue(self.counter() != before or
                            self.browser.find_element(By.ID, "answer").is_displayed(), name)
            self.press(Keys.END)
            last = self.counter().split()
            self.assertEqual(last[1], last[3], name)
            self.press(Keys.HOME)
            self.assertEqual(self.counter().split()[1], "1", name)
        # Reached with Tab, a control keeps Space: the check box switches,
        # the button draws new keys, and the focus stays on each.
        self.browser.find_element(By.ID, "change-keys").click()
        self.browser.execute_script("document.getElementById('restart').focus()")
        practice = self.browser.find_element(By.ID, "practice")
        while self.active() != "practice":
            self.browser.switch_to.active_element.send_keys(Keys.TAB)
        self.browser.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertTrue(practice.is_selected())
        self.assertEqual(self.active(), "practice")
        self.browser.switch_to.active_element.send_keys(Keys.SPACE)
        self.assertFalse(practice.is_selected())
        random = self.browser.find_element(By.ID, "random-keys")
        self.browser.execute_script("arguments[0].focus()", random)
        keys = self.browser.find_element(By.ID, "keys").get_attribute("value")
        for _ in range(3):  # three draws of 20 keys are not all the same keys
            random.send_keys(Keys.SPACE)
            if self.browser.find_element(By.ID, "keys").get_attribute("value") != keys:
                break
        self.assertNotEqual(self.browser.find_element(By.ID, "keys").get_attribute("value"), keys)
        self.assertEqual(self.active(), "random-keys")
        # Escape, from a field or a button: back to the stepper, which steps.
        for field in ("keys", "speed", "random-keys"):
            self.browser.find_element(By.ID, field).send_keys(Keys.ESCAPE)
            self.assertEqual(self.active(), "step", field)
        # The slider's focus ring covers none of the phases' names.
        covered = self.browser.execute_script("""
            const s = document.getElementById('step');
            const style = getComputedStyle(s);
            const out = parseFloat(style.outlineWidth) + parseFloat(style.outlineOffset);
            const r = s.getBoundingClientRect();
            return [...document.querySelectorAll('.phase-mark')].filter((m) => {
              const t = m.getBoundingClientRect();
              return t.top < r.bottom + out && t.bottom > r.top - out;
            }).map((m) => m.textContent);""")
        self.assertEqual(covered, [])

    def test_presentation_fills_a_projector(self):
        """Present, or present=1 in the link: the form and the hints hide;
        for 20 keys at 1920x1080 the boxes are 70 px or more and no number
        is under 24 px, with the rows, the step's sentence and its code in
        view at every step; at 1280x720 zoomed to 150 % the rows and the
        sentence still fit."""
        page = "file://" + self.write_page("twenty.html", [], "--seed", "1")
        steps = 81  # 1 + 1 + 20 counts + 19 sums + 20 placements + 20 copies
        for lang in LANGUAGES:
            self.view(1920, 1080)
            self.open(page, "#lang=" + lang)
            self.browser.find_element(By.ID, "present").click()
            self.assertEqual(self.browser.find_element(By.ID, "present")
                             .get_attribute("aria-pressed"), "true")
            for hidden in ("input", "keys-help", "intro"):
                self.assertFalse(self.browser.find_element(By.ID, hidden).is_displayed(), hidden)
            self.assertIn("present=1", self.address(
                self.browser.execute_script("return location.hash"), "#step=1&present=1" +
                ("&lang=cs" if lang == "cs" else "")))
            for number in range(1, steps + 1):
                where = "%s step %d" % (lang, number)
                got = self.parts()
                self.assert_in_view(got, ("counter", "status", "rows", "origins", "code"), where)
                if number in (1, 30, 50, 70, steps):
                    sizes = self.browser.execute_script("""
                        const cells = [...document.querySelectorAll('.row .cell')].map((c) =>
                          Math.min(c.getBoundingClientRect().width, c.getBoundingClientRect().height));
                        const small = [...document.querySelectorAll('body *')].filter((e) =>
                          e.getClientRects().length && !e.closest('[hidden], .hidden')
                          && [...e.childNodes].some((n) => n.nodeType === 3 && /\\d/.test(n.textContent))
                          && parseFloat(getComputedStyle(e).fontSize) < 24)
                          .map((e) => (e.id || e.className) + ' ' + getComputedStyle(e).fontSize);
                        return [Math.min(...cells), cells.length, small];""")
                    self.assertEqual(sizes[1], 20 + 20 + 21, where)
                    self.assertGreaterEqual(sizes[0], 70, where)
                    self.assertEqual(sizes[2], [], where)
                self.press(Keys.ARROW_RIGHT)
            # A link opens in presentation; 1280x720 at 150 %.
            self.view(853, 480, 1.5)
            self.open(page, "#step=1&present=1&lang=" + lang)
            self.assertFalse(self.browser.find_element(By.ID, "input").is_displayed())
            for number in range(1, steps + 1, 4):
                self.browser.execute_script("location.hash = arguments[0]",
                                            "#step=%d&present=1&lang=%s" % (number, lang))
                got = self.parts()
                # The rows scroll sideways there, each in its lane.
                self.assert_in_view(got, ("status", "rows"), "%s 150 %% step %d" % (lang, number),
                                    across=False)
            self.browser.find_element(By.ID, "present").click()
            self.assertTrue(self.browser.find_element(By.ID, "input").is_displayed())
            # The worked example's larger boxes leave the code in view too;
            # Escape ends presentation.
            self.view(1920, 1080)
            self.open(self.url, "#step=1&present=1&lang=" + lang)
            for number in range(1, len(self.steps) + 1):
                self.assert_in_view(self.parts(), ("counter", "status", "rows", "origins", "code"),
                                    "%s, 8 keys, step %d" % (lang, number))
                self.press(Keys.ARROW_RIGHT)
            self.press(Keys.ESCAPE)
            self.assertEqual(self.browser.find_element(By.ID, "present")
                             .get_attribute("aria-pressed"), "false")
            self.assertTrue(self.browser.find_element(By.ID, "keys-help").is_displayed())

    def test_presenting_still_teaches(self):
        """Presenting at 1920x1080: the why and the legend on a switch that
        the link keeps; at the last step, without it, the wrap-up with the
        cost in view; the sentence's subscripts real, as large as its
        digits; practising, the question and its choices as large as the
        figure's labels, with the code in view."""
        shown = lambda: [self.browser.find_element(By.CSS_SELECTOR, e).is_displayed()
                         for e in (".explanation", ".legend-panel")]
        for lang in LANGUAGES:
            self.view(1920, 1080)
            self.open(self.url, "#step=16&present=1&lang=" + lang)
            why = self.browser.find_element(By.ID, "why")
            self.assertEqual([why.is_displayed(), why.get_attribute("aria-pressed")],
                             [True, "false"], lang)
            self.assertEqual(shown(), [False, False], lang)
            why.click()
            self.assertEqual([why.get_attribute("aria-pressed"), shown()], ["true", [True, True]],
                             lang)
            link = "#step=16&present=1&why=1" + ("&lang=cs" if lang == "cs" else "")
            self.assertEqual(self.address(self.browser.execute_script("return location.hash"),
                                          link), link)
            self.open(self.url, link)
            self.assertEqual(shown(), [True, True], lang)
            self.browser.find_element(By.ID, "why").click()
            unlinked = link.replace("&why=1", "")
            self.assertEqual(self.address(self.browser.execute_script("return location.hash"),
                                          unlinked), unlinked)
            # Placing key 3, the third of its value: a subscript of the
            # sentence's own size, below its digits; said as the trace says it.
            got = self.browser.execute_script("""
                const s = document.getElementById('sentence'), sub = s.querySelector('sub');
                const size = (e) => parseFloat(getComputedStyle(e).fontSize);
                const r = sub.getBoundingClientRect(), range = document.createRange();
                range.selectNodeContents(s.firstChild);
                return [sub.textContent, size(sub) / size(s), r.bottom > range.getBoundingClientRect().bottom,
                        document.getElementById('status').textContent];""")
            self.assertEqual(got[0], "3", lang)
            self.assertAlmostEqual(got[1], 1, 2, lang)
            self.assertTrue(got[2], lang)
            self.assertIn("3\u2083", got[3], lang)
            # The last step: the wrap-up and its cost, in view.
            self.press(Keys.END)
            wrap = self.browser.execute_script("""
                return [...document.querySelectorAll('#phase-text p')].filter((p) =>
                  p.getClientRects().length).map((p) => { const r = p.getBoundingClientRect();
                    return [p.className, p.textContent, r.top >= 0 && r.bottom <= innerHeight]; });""")
            self.assertEqual([c for c, _, _ in wrap], ["wrap-up"] * 3, lang)
            self.assertTrue(all(ok for _, _, ok in wrap), (lang, wrap))
            self.assertIn("3n + K = %d" % len(self.steps[1:]), wrap[1][1], lang)
            self.assert_in_view(self.parts(), ("status", "rows", "code"), lang + " last step")
            # Practising: the questions as large as the labels over the boxes.
            self.open(self.url, "#step=10&practice=1&present=1&lang=" + lang)
            sizes = {}
            for _ in range(12):
                self.press(Keys.ARROW_RIGHT)
                got = self.browser.execute_script("""
                    const size = (e) => parseFloat(getComputedStyle(e).fontSize);
                    const label = size(document.querySelector('.row .index'));
                    const choices = [...document.querySelectorAll('#choices button')];
                    const field = document.getElementById('answer');
                    return {label, question: size(document.getElementById('question')),
                            choices: choices.map(size), field: field.offsetParent ? size(field) : null};""")
                if got["choices"]:
                    sizes["choices"] = got
                    self.press("1")
                    self.press(Keys.ENTER)
                elif got["field"]:
                    sizes["field"] = got
                    self.assert_in_view(self.parts(), ("status", "rows", "code"),
                                        lang + " a question waiting")
                    self.browser.find_element(By.ID, "show-me").click()
            self.assertEqual(sorted(sizes), ["choices", "field"], lang)
            for got in sizes.values():
                for size in [got["question"], got["field"] or got["label"]] + got["choices"]:
                    self.assertGreaterEqual(size, got["label"] - 0.5, (lang, got))
        # A hundred keys: keys the back row reads, no subscript or index
        # number larger than they are.
        self.open("file://" + self.write_page("hundred.html", HUNDRED, "--range", "40"),
                  "#step=150&present=1")
        got = self.browser.execute_script("""
            const size = (e) => parseFloat(getComputedStyle(e).fontSize);
            const key = size(document.querySelector('#row-A .cell'));
            return [key, Math.max(...[...document.querySelectorAll('.row sub')].map(size)),
                    size(document.querySelector('.row .index'))];""")
        self.assertGreaterEqual(got[0], 24, got)
        self.assertLessEqual(got[1], 0.8 * got[0], got)
        self.assertLessEqual(got[2], got[0], got)

    def test_no_serious_violations_when_presenting_or_folded(self):
        self.need_axe()
        self.view(1280, 800)
        self.open(self.app)
        self.type_keys("3 1 2", "")
        self.audit("folded")
        self.browser.find_element(By.ID, "present").click()
        self.audit("presenting")
        self.browser.find_element(By.ID, "why").click()
        self.audit("presenting with the why")
        self.phone(390, 844)
        self.open(self.url, "#step=20")
        self.audit("phone")
        self.browser.find_element(By.ID, "menu").click()
        self.audit("phone, the menu open")

    def test_a_placed_key_travels_from_its_cell_to_its_target(self):
        """One step forward onto a placement or a copy: a copy of the key
        moves along the arrow's route, 200 to 300 ms, by transforms, from
        the cell it leaves to the cell it lands in, which shows the key once
        it has arrived. None under reduced motion, nor when the steps come
        faster than it travels."""
        travel = """
            // The copy between two travels, if any, is hidden.
            const idle = document.querySelector('.cell.ghost:not(.travelling)');
            if (idle && getComputedStyle(idle).visibility !== 'hidden') return 'shown idle';
            const ghost = document.querySelector('.cell.ghost.travelling');
            if (!ghost) return null;
            const [a] = ghost.getAnimations();
            const frames = a.effect.getKeyframes().map((f) => f.transform);
            const dst = document.querySelector('.row .cell.dst').getBoundingClientRect();
            const src = document.querySelector('.row .cell.src').getBoundingClientRect();
            const rows = document.getElementById('figure').getBoundingClientRect();
            const move = (f) => /translate\\(([-\\d.]+)px, ([-\\d.]+)px\\)/.exec(f).slice(1).map(Number);
            const first = move(frames[0]), last = move(frames[frames.length - 1]);
            // Where the copy sits before its transforms, in the figure.
            const x = ghost.offsetLeft + rows.left, y = ghost.offsetTop + rows.top;
            return {duration: a.effect.getTiming().duration, frames: frames.length,
                    start: [x + first[0] - src.left, y + first[1] - src.top],
                    end: [x + last[0] - dst.left, y + last[1] - dst.top],
                    text: ghost.textContent, arriving: document.querySelector('.cell.arriving') !== null,
                    target: document.querySelector('.row .cell.dst').textContent};
        """
        self.view(1280, 800)
        for start, phase in ((19, "placement"), (27, "copy")):
            self.open(self.url, "#step=%d" % start)
            time.sleep(0.4)
            self.press(Keys.ARROW_RIGHT)
            got = self.browser.execute_script(travel)
            self.assertIsNotNone(got, phase)
            self.assertTrue(200 <= got["duration"] <= 300, got)
            self.assertGreaterEqual(got["frames"], 3, got)  # along the route, not straight
            for offset in got["start"] + got["end"]:
                self.assertLess(abs(offset), 1.5, (phase, got))
            self.assertEqual(got["text"], got["target"], got)
            self.assertTrue(got["arriving"], got)
            time.sleep(0.5)
            self.assertIsNone(self.browser.execute_script(travel), phase)
            self.assertFalse(self.browser.execute_script(
                "return document.querySelector('.cell.arriving') !== null"), phase)
        # Steps faster than the travel: the next one does not travel.
        self.open(self.url, "#step=19")
        time.sleep(0.4)
        self.browser.execute_script("""
            for (let i = 0; i < 2; i++)
              document.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight', bubbles: true}));""")
        self.assertIsNone(self.browser.execute_script(travel))
        # Back, and under reduced motion: none.
        time.sleep(0.4)
        self.press(Keys.ARROW_LEFT)
        self.assertIsNone(self.browser.execute_script(travel))
        self.browser.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.open(self.url, "#step=19")
        time.sleep(0.4)
        self.press(Keys.ARROW_RIGHT)
        self.assertIsNone(self.browser.execute_script(travel))
