"""Keys typed into the page and traced by its module, and the errors shown.

Typed keys step by step against the oracle, the page built on its own on
its worked example, that both pages carry the module, each bad input's
error at its field with the program's own message (or how to mend the
page's K) while the trace shown stays and says which keys it still shows,
the keyboard after Enter, numbers that agree with their nouns, and
twenty random keys.
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from .fixture import APP_KEYS, PageTest, matches_program, oracle, program_error


class TypedKeys(PageTest):
    """Keys typed into the page, traced by its module."""
    with_module = True

    def test_typed_keys_step_by_step(self):
        keys, k = [4, 0, 3, 3, 1, 0, 4], 6
        steps = oracle(keys, k)
        self.assertTrue(matches_program(keys, steps, k))
        self.open(self.url, "#step=7")
        self.type_keys("4, 0 3,3  1 0 4", str(k))
        fragment = "#keys=4,0,3,3,1,0,4&range=6&step=%d"
        self.check_step(steps, 1, fragment)
        self.assertEqual(self.errors(), [["", None], ["", None]])
        # Enter folded the form; unfolded, in a field the arrows and Space
        # belong to the field.
        self.browser.find_element(By.ID, "change-keys").click()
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

    def test_the_pages_carry_their_module(self):
        for base in (self.url, self.app):
            self.open(base)
            self.assertTrue(self.browser.execute_script(
                "return document.getElementById('module').textContent.trim() !== ''"), base)

    def notice(self):
        """What the figure says of itself after a refusal, and whether it shows."""
        notice = self.browser.find_element(By.ID, "still-shown")
        return [notice.text, notice.is_displayed()]

    def test_errors_show_by_their_field_and_the_trace_stays(self):
        cases = [  # keys, K, the command line that says the same, field
            ("3 x", "", ["3", "x"], 0),
            ("1 2 300", "", ["1", "2", "300"], 0),
            ("2 -5 3", "", ["2", "-5", "3"], 0),
            ("1", "0", ["--range", "0", "1"], 1),
            ("1", "many", ["--range", "many", "1"], 1),
            (" ".join(["1"] * 101), "", ["1"] * 101, 0),
            # The command line says how to mend its --range; the page its K.
            ("4 1", "3", "key 4 is too large for K = 3, which takes keys 0..2: K = 5 or "
             "more takes it, and an empty K takes the largest key + 1", 0),
        ]
        self.assertIn("--range 5 or more takes it", program_error(["--range", "3", "4", "1"]))
        self.open(self.url, "#step=5")
        self.assertEqual(self.notice(), ["", False])
        for keys, k, args, field in cases:
            self.type_keys(keys, k)
            said = args if isinstance(args, str) else program_error(args)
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
            # The figure says which keys it still shows: the page's own.
            self.assertEqual(self.notice(), [
                "The figure still shows the last keys that were sorted: 2 5 3 0 2 3 0 3 "
                "(K = 6).", True], keys[:20])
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
        self.assertEqual(self.notice(), ["", False])

    def test_after_a_refusal_the_figure_says_which_keys_it_still_shows(self):
        self.open(self.url)
        # Many keys are counted, few are named; a good Enter takes the notice away.
        self.browser.find_element(By.ID, "random-keys").click()
        self.type_keys("5 -1")
        self.assertEqual(self.errors()[0][0], "key -1 is negative: keys are whole numbers from 0")
        self.assertEqual(self.notice(), [
            "The figure still shows the last 20 keys that were sorted (K = 20).", True])
        self.type_keys("5 1")
        self.assertEqual(self.notice(), ["", False])
        self.type_keys("5 1", "4")
        self.assertEqual(self.notice(), [
            "The figure still shows the last keys that were sorted: 5 1 (K = 6).", True])
        # It stays while the figure steps the keys it names.
        self.browser.execute_script("document.activeElement.blur()")
        self.press(Keys.ARROW_RIGHT)
        self.check_step(oracle([5, 1]), 2, "#keys=5,1&range=6&step=%d")
        self.assertTrue(self.notice()[1])
        # It sits above the figure, by the step's sentence.
        above = self.browser.execute_script("""
            const box = (id) => document.getElementById(id).getBoundingClientRect();
            return [box('still-shown').bottom <= box('status').top + 1,
                    box('status').bottom <= box('figure').top + 1];""")
        self.assertEqual(above, [True, True])
        self.type_keys("5 1", "7")
        self.assertEqual(self.notice(), ["", False])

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
