"""Stepping through a trace, and the links that reopen one.

The page that --html writes, on its own keys: every step with the keyboard
against the oracle (itself checked against the program's text), the step a
link names, the buttons, Play's speed, that the page loads nothing from the
network, and the screenshot that --screenshot saves. Links with typed keys:
they reopen the keys at their step, a refused link keeps its keys and its
address, and a link may put any character in either field.
"""
import math
import json
import re
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from . import fixture
from .fixture import APP_KEYS, KEYS, PageTest, matches_program, oracle, program_error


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

    def test_the_first_step_says_what_comes_and_the_last_what_it_cost(self):
        # Counted from the oracle's steps: each phase's, all of them after
        # the first, and what C holds at the end.
        counted = {}
        for step in self.steps[1:]:
            counted[step["phase"]] = counted.get(step["phase"], 0) + 1
        total, n, k = len(self.steps) - 1, len(KEYS), len(self.steps[-1]["C"])
        last_c = self.steps[-1]["C"][k - 1]
        # The work: each step's writes, clearing every counter; a comparison
        # sort's n log2 n beside it; the page's own step 1, the keys alone.
        # A placement writes a counter and a key.
        work, comparisons = total - 1 + k + n, round(n * math.log2(n))
        cases = [  # language, what the first step's explanation says, the last's
            ("en", ["From here the sort takes 3n + K = %d steps (on this page, steps 2 to %d): "
                    "one to clear C, then:" % (total, total + 1),
                    "Counting takes n = %d steps:" % counted["count"],
                    "Prefix sums take K - 1 = %d steps:" % counted["sum"],
                    "Placement takes n = %d steps:" % counted["place"],
                    "Copying B back into A takes n = %d steps." % counted["copy"]],
             ["here C[%d] = %d." % (k - 1, last_c),
              "The sort took 3n + K = %d steps (on this page, steps 2 to %d) and wrote "
              "4n + 2K - 1 = %d counters and keys: clearing K = %d, counting n = %d, sums "
              "K - 1 = %d, placement 2n = %d, copying n = %d."
              % (total, total + 1, work, k, n, k - 1, 2 * n, n),
              "all grows as O(n + K), using K = %d counters and n + 1 = %d places of B."
              % (k, n + 1),
              "makes about n log2 n = %d comparisons and as many moves for n = %d: %d in all, "
              "more than these %d writes" % (comparisons, n, 2 * comparisons, work)]),
            ("cs", ["Odtud zabere třídění 3n + K = %d kroků (zde kroky 2 až %d): "
                    "jeden na vynulování C, pak:" % (total, total + 1),
                    "Počítání zabere n = %d kroků:" % counted["count"],
                    "Prefixové součty zaberou K - 1 = %d kroků:" % counted["sum"],
                    "Umisťování zabere n = %d kroků:" % counted["place"],
                    "Kopírování B zpět do A zabere n = %d kroků." % counted["copy"]],
             ["tady C[%d] = %d." % (k - 1, last_c),
              "Třídění zabralo 3n + K = %d kroků (zde kroky 2 až %d) a zapsalo "
              "4n + 2K - 1 = %d čítačů a klíčů: nulování K = %d, počítání n = %d, součty "
              "K - 1 = %d, umisťování 2n = %d, kopírování n = %d."
              % (total, total + 1, work, k, n, k - 1, 2 * n, n),
              "vše roste jako O(n + K), s K = %d čítači a n + 1 = %d pozicemi v B."
              % (k, n + 1),
              "porovná asi n log2 n = %dkrát a stejněkrát přesune klíč pro n = %d: celkem %d, "
              "více než těchto %d zápisů" % (comparisons, n, 2 * comparisons, work)]),
        ]
        paragraphs = "return [...document.querySelectorAll('#phase-text p')].map((p) => p.textContent)"
        for lang, first, last in cases:
            self.open(self.url, "#step=1&lang=" + lang)
            said = self.browser.execute_script(paragraphs)
            # The keys' own words, then a paragraph a sentence.
            self.assertEqual(len(said), 1 + len(first), said)
            for paragraph, start in zip(said[1:], first):
                self.assertTrue(paragraph.startswith(start), (lang, paragraph, start))
            # The steps between say their phase's words alone.
            self.press(Keys.ARROW_RIGHT)
            self.assertEqual(len(self.browser.execute_script(paragraphs)), 1, lang)
            self.open(self.url, "#step=%d&lang=%s" % (len(self.steps), lang))
            said = " ".join(self.browser.execute_script(paragraphs))
            for part in last:
                self.assertIn(part, said, lang)

    def test_the_end_links_the_example_of_when_not_to_use_it(self):
        """At the last step, and only there, one click opens 5 keys with
        K = 100 at their own last step, whose wrap-up says why counting sort
        is the wrong choice there; that example offers itself no more."""
        self.open(self.url, "#step=%d" % (len(self.steps) - 1))
        button = self.browser.find_element(By.ID, "not-to-use")
        self.assertFalse(button.is_displayed())
        self.press(Keys.ARROW_RIGHT)
        self.assertTrue(button.is_displayed())
        button.click()
        fragment = "#keys=3,1,4,1,5&range=100&step=116"
        self.assertEqual(self.address(self.browser.execute_script("return location.hash"),
                                      fragment), fragment)
        self.assertEqual(self.shown()["counter"], "Step 116 of 116")
        said = self.browser.execute_script(
            "return document.getElementById('phase-text').textContent")
        self.assertIn("4n + 2K - 1 = 219", said)
        self.assertIn("here counting sort is the wrong choice", said)
        self.assertFalse(button.is_displayed())
        # In the language and the view shown: Czech, presenting with the why.
        self.open(self.url, "#step=%d&lang=cs&present=1&why=1" % len(self.steps))
        self.browser.find_element(By.ID, "not-to-use").click()
        fragment = "#keys=3,1,4,1,5&range=100&step=116&present=1&why=1&lang=cs"
        self.assertEqual(self.address(self.browser.execute_script("return location.hash"),
                                      fragment), fragment)
        self.assertEqual(self.shown()["counter"], "Krok 116 z 116")
        # Presenting without the why, the wrap-up offers it too.
        self.open(self.url, "#step=%d&present=1" % len(self.steps))
        self.assertTrue(self.browser.find_element(By.ID, "not-to-use").is_displayed())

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
                         ["restart", "previous", "play", "next", "menu", "present", "why"])
        for button in buttons:
            if button.is_displayed():  # not a phone's menu, nor presenting's switch
                self.assertTrue(button.accessible_name, button.get_attribute("id"))
        self.browser.find_element(By.ID, "next").click()
        self.check_step(self.steps, 5)
        self.browser.find_element(By.ID, "previous").click()
        self.browser.find_element(By.ID, "previous").click()
        self.check_step(self.steps, 3)
        self.browser.find_element(By.ID, "restart").click()
        self.check_step(self.steps, 1)

        def played(speed, seconds):
            self.open(self.url, "#step=1")
            play = self.browser.find_element(By.ID, "play")
            # Chosen with the mouse, the speed hands Space back to the page.
            Select(self.browser.find_element(By.ID, "speed")).select_by_value(speed)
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
        # Fastest, a step every 0.15 s.
        self.assertGreaterEqual(played("150", 2.6), 10)
        status = self.browser.find_element(By.ID, "status")
        self.assertEqual(status.get_attribute("aria-live"), "polite")

    def test_loads_nothing_from_the_network(self):
        for path in (self.page, self.app[len("file://"):]):
            with open(path, encoding="utf-8") as f:
                html = f.read()
            # Only references within the page itself: url(#marker), and its
            # fonts as data: URLs.
            found = re.findall(r"(?i)\w+://|\bsrc=|\bhref=|@import|"
                               r"url\((?!#|\"data:font/woff2;base64,)", html)
            self.assertEqual(found, [], "%s refers to something outside" % path)
        # A page loaded anew, not the same page at another fragment, which
        # would load nothing, whatever the page refers to.
        self.browser.get("about:blank")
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

    def test_saves_a_screenshot_of_typed_keys_being_placed(self):
        if not fixture.SCREENSHOT:
            self.skipTest("no --screenshot")
        self.browser.set_window_size(1200, 1000)
        try:
            self.open(self.url, "#keys=2,5,3,0,2,3,0,3&range=6&step=19")
            self.browser.execute_script("window.dispatchEvent(new Event('resize'))")
            self.assertTrue(self.browser.save_screenshot(fixture.SCREENSHOT))
        finally:
            self.browser.set_window_size(1280, 900)


class Links(PageTest):
    """Links to typed keys, traced by the module."""
    with_module = True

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
