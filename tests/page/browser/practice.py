"""Practice: a question before each count, sum and placement, answered in
the page's own field and judged by the trace's step.

Each question and its verdict against sentences made from the oracle's
values, the score, answers that are not whole numbers, answers read as the
console reads them (a sign, spaces, a number too big), the switch, Play,
links and random keys, and the audit while practising.
CSORT_PRACTICE_SHOTS=FOLDER saves practice's screenshots there.
"""
import os
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from .fixture import KEYS, PRACTICE, PageTest, key_text, occurrences, oracle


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


def score_text(right, answered, skipped=0, shown=0):
    """The score as the page writes it: right of all asked or passed, then
    how many were shown and skipped, when any were."""
    return ("%d of %d right" % (right, answered + skipped) +
            (", %d shown" % shown if shown else "") + (", %d skipped" % skipped if skipped else ""))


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


class Practice(PageTest):
    """Practice: a question before each count, sum and placement, answered
    in the page's own field and judged by the trace's step."""
    with_module = True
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

    def choices(self):
        """The choices of the question about why that waits, as listed."""
        return [b.text for b in self.browser.find_elements(By.CSS_SELECTOR, "#choices button")
                if b.is_displayed()]

    def right_choice(self):
        """The number of the waiting question's right choice, by the test's
        own reckoning: after the sums C[v] counts the keys up to v,
        forwards start positions keep the order, placement walks backwards
        for stability at end positions, the sort writes 4n + 2K - 1
        counters and keys, which grows as n + K."""
        question = self.practice()["question"]
        right = ("how many keys are v or smaller" if question.startswith("The prefix")
                 else "start positions, the keys less than v plus one, counted up"
                 if question.startswith("Placing from the first")
                 else "so that equal keys keep their order, at end positions that count down"
                 if question.startswith("Why") else "as n + K"
                 if question.startswith("And as n and K grow")
                 else "4n + 2K - 1 = %d" % (4 * len(KEYS) + 2 * (max(KEYS) + 1) - 1))
        listed = [text.split(". ", 1)[1] for text in self.choices()]
        self.assertIn(right, listed, question)
        return listed.index(right) + 1

    def test_a_whole_sort_answered_right_with_the_keyboard_alone(self):
        self.open(self.url, "#step=1&practice=1")
        answers = right_answers(self.steps)
        # A count and a sum for each value but 0, and a placement for each key.
        self.assertEqual(len(answers), 2 * len(KEYS) + max(KEYS))
        self.check_step(self.steps, 1, self.FRAGMENT)
        got = self.practice()
        self.assertEqual([got["on"], got["panel"], got["field"], got["score"]],
                         [True, True, False, ""])  # no score before a question
        self.browser.find_element(By.ID, "step").send_keys("")  # the focus, as Tab gives it
        whys = 0  # questions about why answered
        for number in range(2, len(self.steps) + 1):
            self.step_on()
            while self.choices():  # a question about why comes first, by its number
                self.check_step(self.steps, number - 1, self.FRAGMENT)
                self.assertEqual(self.practice()["focused"], "answer")
                self.answer(str(self.right_choice()))
                whys += 1
                got = self.practice()
                self.assertTrue(got["verdict"].startswith("✓ Right. The answer is "), got)
                self.assertEqual(self.choices(), [])
                self.step_on()
            got = self.practice()
            if number in answers:
                # The question waits, the figure stays at the step before.
                self.check_step(self.steps, number - 1, self.FRAGMENT)
                asked = len([n for n in answers if n < number]) + whys
                question = practice_sentences(KEYS, self.steps, number)[0]
                self.assertEqual([got["question"], got["field"], got["focused"], got["verdict"]],
                                 [question, True, "answer", ""], number)
                self.assertTrue(got["live"])
                self.assertTrue(got["dimmed"], number)
                self.answer(str(answers[number]))
                got = self.practice()
                self.assertEqual([got["verdict"], got["field"], got["score"], got["dimmed"]],
                                 ["✓ Right.", False, "%d of %d right" % (asked + 1, asked + 1),
                                  False], number)
            else:
                self.assertEqual([got["field"], got["verdict"]], [False, ""], number)
            self.check_step(self.steps, number, self.FRAGMENT)
        got = self.practice()
        counts = [len([s for s in self.steps if s["phase"] == p]) for p in ("count", "sum", "place")]
        self.assertEqual(whys, 5)
        self.assertEqual(got["score"], "%d of %d right" % (len(answers) + 5, len(answers) + 5))
        self.assertEqual(got["phases"], ["counting: %d of %d" % (counts[0], counts[0]),
                                         "prefix sums: %d of %d" % (counts[1], counts[1]),
                                         "placement: %d of %d" % (counts[2], counts[2]),
                                         "why: 5 of 5"])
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
        self.assertEqual([got["score"], got["summary"], got["on"]], ["", False, True])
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
            (first["place"] + 2, "Key 3₂ goes to B[6]: C[3] is 6,"),
        ]
        for number, right in cases:
            self.open(self.url, self.FRAGMENT % (number - 1))
            # A link starts practice at its step: nothing before it was
            # asked, nor counts.
            self.press(Keys.ARROW_RIGHT)
            question, because = practice_sentences(KEYS, self.steps, number)
            got = self.practice()
            self.assertEqual([got["question"], got["focused"]], [question, "answer"], number)
            self.check_step(self.steps, number - 1, self.FRAGMENT)
            # An answer that no known wrong version gives: the step's own reason.
            self.answer(str(answers[number] + 10))
            got = self.practice()
            self.assertEqual([got["question"], got["verdict"], got["score"], got["field"]],
                             [question, "✗ Wrong: you said %d. %s" % (answers[number] + 10, because),
                              score_text(0, 1), False], number)
            self.assertIn(right, because)
            self.check_step(self.steps, number, self.FRAGMENT)
            # Back: the step before, which the link did not ask, is shown,
            # not asked; on again: this one, answered, is not asked again.
            self.press(Keys.ARROW_LEFT)
            got = self.practice()
            self.assertEqual([got["field"], got["score"]], [False, score_text(0, 1)], number)
            self.check_step(self.steps, number - 1, self.FRAGMENT)
            self.press(Keys.ARROW_RIGHT)
            got = self.practice()
            self.assertEqual([got["field"], got["score"]], [False, score_text(0, 1)], number)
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
                             [question, "Answer with a whole number.", "", True,
                              "answer", "Step 2 of %d" % len(self.steps)], repr(text))
            # Emptied as a learner would; WebDriver's clear() takes the focus away.
            self.browser.switch_to.active_element.send_keys(Keys.CONTROL, "a", Keys.DELETE)
        self.answer(str(right_answers(self.steps)[3]))
        self.assertEqual(self.practice()["score"], "1 of 1 right")
        self.check_step(self.steps, 3, self.FRAGMENT)

    def test_answers_follow_the_consoles_grammar(self):
        # As the console reads an answer: spaces around it, a sign right
        # before its digits; a number too big for any answer is wrong.
        answers = right_answers(self.steps)
        number = min(n for n in answers if answers[n] == 3)
        question, because = practice_sentences(KEYS, self.steps, number)
        invalid = "Answer with a whole number."
        wrong = "✗ Wrong: you said %s. " + because  # the answer echoed as given
        # The link asked nothing before its step: no score until an answer.
        right, wrong_score, unread = score_text(1, 1), score_text(0, 1), ""
        cases = [  # the answer, its verdict, the score after it
            ("+3", "✓ Right.", right),
            (" 3 ", "✓ Right.", right),
            ("-3", wrong % "-3", wrong_score),
            (" -03 ", wrong % "-03", wrong_score),
            ("1" * 25, wrong % ("1" * 25), wrong_score),
            ("+ 3", invalid, unread),
            ("3+", invalid, unread),
        ]
        for text, verdict, score in cases:
            self.open(self.url, self.FRAGMENT % (number - 1))
            self.press(Keys.ARROW_RIGHT)
            self.assertEqual(self.practice()["question"], question, repr(text))
            self.answer(text)
            got = self.practice()
            self.assertEqual([got["verdict"], got["score"], got["field"]],
                             [verdict, score, verdict == invalid], repr(text))
            self.check_step(self.steps, number - 1 if verdict == invalid else number,
                            self.FRAGMENT)

    def test_a_link_starts_there_and_a_reload_keeps_the_score(self):
        """A teacher's link to a step starts practice there, nothing before
        it skipped; the page's own storage keeps the answers on this device,
        so that a reload of the address it wrote opens with the same score,
        and the same link opened afresh starts afresh."""
        self.open(self.url, "#step=19&practice=1")
        got = self.practice()
        self.assertEqual([got["score"], got["question"]], ["", ""])
        self.step_on()
        self.answer(str(right_answers(self.steps)[20]))
        self.assertEqual(self.practice()["score"], score_text(1, 1))
        time.sleep(0.5)  # the address written
        self.browser.refresh()
        for _ in range(100):
            if self.practice()["score"]:
                break
            time.sleep(0.05)
        got = self.practice()
        self.assertEqual([got["score"], got["counter"]],
                         [score_text(1, 1), "Step 20 of %d" % len(self.steps)])
        self.open(self.url, "#step=20&practice=1")
        self.assertEqual(self.practice()["score"], "")

    def test_show_me_and_questions_skipped(self):
        self.open(self.url, "#step=2&practice=1")
        answers = right_answers(self.steps)
        numbers = sorted(answers)
        counts = {p: len([n for n in numbers if self.steps[n - 1]["phase"] == p])
                  for p in ("count", "sum", "place")}
        show_me = self.browser.find_element(By.ID, "show-me")
        # Show me three ways: its button, the ? key in the field, Next.
        ways = [show_me.click, lambda: self.browser.switch_to.active_element.send_keys("?"),
                self.browser.find_element(By.ID, "next").click]
        self.browser.find_element(By.ID, "step").send_keys("")
        for shown, way in enumerate(ways, 1):
            number = numbers[shown - 1]
            self.step_on()
            self.assertTrue(show_me.is_displayed(), number)
            way()
            got = self.practice()
            because = practice_sentences(KEYS, self.steps, number)[1]
            self.assertEqual([got["verdict"], got["score"], got["field"], got["focused"]],
                             ["Shown, not scored: " + because, score_text(0, shown, shown=shown),
                              False, "step"], number)
            self.assertFalse(show_me.is_displayed(), number)
            self.check_step(self.steps, number, self.FRAGMENT)
        self.step_on()
        self.answer(str(answers[numbers[3]]))
        self.assertEqual(self.practice()["score"], score_text(1, 4, shown=3))
        # The slider to the end: every question passed by is skipped, and named.
        self.browser.switch_to.active_element.send_keys(Keys.END)  # the slider
        got = self.practice()
        skipped = len(numbers) - 4 + 5  # and the five questions about why
        self.assertEqual(got["score"], score_text(1, 4, skipped, shown=3))
        self.assertEqual(got["phases"], [
            "counting: 1 of %d, 3 shown, %d skipped" % (counts["count"], counts["count"] - 4),
            "prefix sums: 0 of %d, %d skipped" % (counts["sum"], counts["sum"]),
            "placement: 0 of %d, %d skipped" % (counts["place"], counts["place"]),
            "why: 0 of 5, 5 skipped"])
        # Back to the step that a skipped question comes before: it is asked.
        # First the one about why before copying, then the last placement's
        # but one, the figure at the placement before it.
        first_copy = 1 + min(i for i, s in enumerate(self.steps) if s["phase"] == "copy")
        for _ in range(len(self.steps) - first_copy):
            self.browser.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        got = self.practice()
        self.assertEqual([got["field"], got["focused"]], [True, "answer"])
        self.assertTrue(got["question"].startswith("Placement is done."), got["question"])
        self.check_step(self.steps, first_copy - 1, self.FRAGMENT)
        self.answer(str(self.right_choice()))
        self.assertEqual(self.practice()["score"], score_text(2, 5, skipped - 1, shown=3))
        self.browser.switch_to.active_element.send_keys(Keys.ARROW_LEFT)
        last = numbers[-2]
        got = self.practice()
        self.assertEqual([got["question"], got["field"], got["focused"]],
                         [practice_sentences(KEYS, self.steps, last)[0], True, "answer"])
        self.check_step(self.steps, last - 1, self.FRAGMENT)
        self.answer(str(answers[last]))
        self.assertEqual(self.practice()["score"], score_text(3, 6, skipped - 2, shown=3))
        # At the end, a run that asks only the phase missed most: counting
        # (7 missed, as placement, which comes later; the sums 5; the
        # questions about why are no phase).
        self.browser.switch_to.active_element.send_keys(Keys.END)
        missed = self.browser.find_element(By.ID, "again-missed")
        self.assertEqual(missed.text, "Again, only the counting questions")
        missed.click()
        got = self.practice()
        self.assertEqual([got["score"], got["summary"]], ["", False])
        # Its address asks the same: a link a teacher can hand on.
        self.check_step(self.steps, 1, self.FRAGMENT + "&only=count")
        for number in numbers:
            if self.steps[number - 1]["phase"] != "count":
                continue
            while not self.practice()["field"]:
                self.step_on()
            self.assertEqual(self.practice()["question"],
                             practice_sentences(KEYS, self.steps, number)[0])
            self.answer(str(answers[number]))
        while self.practice()["counter"] != "Step %d of %d" % (len(self.steps), len(self.steps)):
            self.step_on()
            self.assertFalse(self.practice()["field"])  # no other phase asked
        got = self.practice()
        self.assertEqual([got["score"], got["phases"]],
                         [score_text(counts["count"], counts["count"]),
                          ["counting: %d of %d" % (counts["count"], counts["count"])]])
        self.assertFalse(missed.is_displayed())  # nothing missed

    def test_a_known_mistake_is_named_and_the_end_lists_it(self):
        """A wrong answer that a known wrong version gives is named, with
        what is right and why; the end of practice lists the mistakes made
        most; an answer no known version gives gets the step's own reason."""
        # A[4] = 2 is the second key of value 2: C[2] counts up to 2; 1 is
        # counting from nothing. The question comes after step 6.
        self.open(self.url, "#step=6&practice=1")
        self.step_on()
        self.answer("1")
        self.assertEqual(self.practice()["verdict"],
                         "✗ Wrong: you said 1. That counts from nothing: C[2] already held 1, "
                         "so it counts up to 2.")
        self.step_on()
        self.answer("7")  # A[5] = 3: C[3] becomes 2; no known version says 7
        self.assertEqual(self.practice()["verdict"],
                         "✗ Wrong: you said 7. C[3] becomes 2: this is the second key of value 3.")
        self.browser.switch_to.active_element.send_keys(Keys.END)
        most = self.browser.find_element(By.ID, "mistakes-most")
        self.assertTrue(most.is_displayed())
        self.assertEqual(most.text, "Mistakes made most: counting from nothing (1).")
        self.open(self.url, "#step=%d&practice=1&lang=cs" % len(self.steps))
        self.assertFalse(self.browser.find_element(By.ID, "mistakes-most").is_displayed())

    def test_placement_each_way(self):
        """The choice traces the keys shown with the module, each step as the
        oracle's sort of the same way has it: forwards from end positions
        equal keys land reversed; from start positions, made as steps of
        their own with their code, they keep their order."""
        self.open(self.url, "#step=1")
        choice = Select(self.browser.find_element(By.ID, "placement"))
        self.assertEqual(choice.first_selected_option.get_attribute("value"), "backward")
        starts_code = self.browser.find_elements(By.CSS_SELECTOR, "#code li.starts")
        self.assertEqual([li.is_displayed() for li in starts_code], [False, False])
        loop = lambda: self.browser.find_element(
            By.CSS_SELECTOR, '#code li[data-phase="place-loop"]').text
        fragment = "#keys=" + ",".join(map(str, KEYS)) + "&range=%d&step=%%d" % (max(KEYS) + 1)
        for way, link, kept in (("forwardEnd", "&forward=1", False),
                                ("forwardStart", "&forward=start", True)):
            steps = oracle(KEYS, placement=way)
            choice.select_by_value(way)
            self.press(Keys.HOME)
            self.assertEqual(loop(), "for j = 0 up to n − 1:")
            self.assertEqual([li.is_displayed() for li in starts_code], [kept, kept])
            origin = steps[-1]["from"]
            for p in range(1, len(KEYS)):  # among equal keys, j ascends where kept
                if KEYS[origin[p]] == KEYS[origin[p - 1]]:
                    self.assertEqual(origin[p] > origin[p - 1], kept, way)
            self.walk_every_step(steps, fragment + link)
            self.press(Keys.END)
            got = self.shown()
            self.assertEqual(got["B"], sorted(KEYS))
            self.assertIn("kept their order" if kept else "equal keys came out in reverse order",
                          got["status"])
            self.shot("placement-" + way)
        # From start positions: the code counts up, in the placement's own call.
        first_place = min(i for i, s in enumerate(oracle(KEYS, placement="forwardStart"))
                          if s["phase"] == "place")
        self.open(self.url, (fragment + "&forward=start") % (first_place + 1))
        lines = [li.text for li in self.browser.find_elements(By.CSS_SELECTOR, "#code li.current")]
        self.assertEqual(lines, ["placeKeyAtStart:  ① p = C[A[j]]",
                                 "placeKeyAtStart:  ② C[A[j]] += 1",
                                 "placeKeyAtStart:  ③ B[p] = A[j]"])
        self.assertIn("C[2] counts up to 4", self.shown()["status"])
        # From end positions: the second 2, A[4], lands before the first.
        steps = oracle(KEYS, placement="forwardEnd")
        first_place = min(i for i, s in enumerate(steps) if s["phase"] == "place")
        self.open(self.url, (fragment + "&forward=1") % (first_place + 5))
        self.assertIn("2₂ lands before 2₁, which came before it in A", self.shown()["status"])
        # Back to the sort's own: the page's own trace, placed from the last
        # key to the first.
        Select(self.browser.find_element(By.ID, "placement")).select_by_value("backward")
        self.check_step(self.steps, first_place + 5)
        self.assertEqual(loop(), "for j = n − 1 down to 0:")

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
        self.assertEqual([got["on"], got["score"], got["summary"]], [True, "", False])

    def test_no_serious_violations_while_practising(self):
        self.need_axe()
        self.browser.set_script_timeout(60)
        for width, height in ((390, 844), (1280, 900)):
            self.view(width, height)
            try:
                self.open(self.url, "#step=11&practice=1")
                self.press(Keys.ARROW_RIGHT)
                self.assertTrue(self.practice()["field"], self.practice())
                self.audit("%d wide, a question waiting" % width)
                if width == 390:
                    # The field sits by the figure: above it, within a screen.
                    field = self.browser.find_element(By.ID, "answer").rect
                    figure = self.browser.find_element(By.ID, "figure").rect
                    self.assertLess(field["y"], figure["y"])
                    self.assertLess(figure["y"] - (field["y"] + field["height"]), 200)
                self.shot("question-%d" % width)
                self.answer("99")
                self.assertIn("becomes", self.practice()["verdict"])
                self.audit("%d wide, after a wrong answer" % width)
                self.shot("wrong-%d" % width)
            finally:
                self.unview()

    def shot(self, name):
        folder = os.environ.get("CSORT_PRACTICE_SHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.browser.save_screenshot(os.path.join(folder, name + ".png"))
