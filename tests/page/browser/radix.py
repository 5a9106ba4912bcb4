"""Radix sort on the page: each pass a counting sort by one digit, as a
learner steps through it.

Against a textbook radix sort worked out here: each pass's digit marked in
every key of A and B and named over the figure, B empty as a pass begins,
the keys as each pass left them, the sorted end; forwards from end
positions the end out of order, said with the pass and the pair; the
switch and the link; practice by the digit, and the question why each pass
must be stable before the second.
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from .fixture import KEYS, PageTest

TEXTBOOK = [170, 45, 75, 90, 802, 24, 2, 66]
DIGITS = {1: "ones", 10: "tens", 100: "hundreds"}


def radix_passes(keys, passes, reversed_groups=False):
    """The keys after each pass, by the ones digit first: a stable sort by
    the digit; with `reversed_groups` (a forward walk with end positions)
    keys of an equal digit end in reverse order."""
    after, now = [], list(keys)
    for p in range(passes):
        weight = 10 ** p
        now = sorted(now, key=lambda key: key // weight % 10)
        if reversed_groups:
            groups = {}
            for key in now:
                groups.setdefault(key // weight % 10, []).append(key)
            now = [key for d in sorted(groups) for key in reversed(groups[d])]
        after.append(now)
    return after


# What the figure shows of a radix pass: each cell's marked digit and the
# heading over the phase.
FIGURE = """
    const row = (name) => [...document.querySelectorAll('#row-' + name + ' .cell')]
      .filter((c) => c.dataset.index !== '0' || name !== 'B');
    const digits = (name) => row(name).map((c) => {
      const d = c.querySelector('.digit');
      return d ? d.textContent : null;
    });
    const values = (name) => row(name).map((c) =>
      c.dataset.value === undefined ? null : Number(c.dataset.value));
    return {A: values('A'), B: values('B'), digitsA: digits('A'), digitsB: digits('B'),
            heading: document.getElementById('phase-title').textContent,
            sentence: document.getElementById('status').textContent,
            wrapUp: [...document.querySelectorAll('#phase-text .wrap-up')]
              .map((p) => p.textContent).join(' '),
            counter: document.getElementById('counter').textContent,
            code: document.querySelector('#code li[data-phase="count"]').textContent,
            hash: location.hash, radix: document.getElementById('radix').checked};
"""


class Radix(PageTest):
    """A radix run, written by the program and traced by the module."""
    with_module = True

    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        cls.radix_url = "file://" + cls.write_page("radix.html", TEXTBOOK, "--radix")

    def open(self, url, fragment=""):
        """A fresh page: a fragment alone would keep the last test's state."""
        self.browser.get("about:blank")
        PageTest.open(self, url, fragment)

    def figure(self):
        return self.browser.execute_script(FIGURE)

    def test_each_pass_marks_its_digit_and_leaves_its_order(self):
        n, passes = len(TEXTBOOK), 3
        per_pass = 3 * n + 10  # clearing, n counts, 9 sums, n placements, n copies
        after = radix_passes(TEXTBOOK, passes)
        self.assertEqual(after[0], [170, 90, 802, 2, 24, 45, 75, 66])
        self.assertEqual(after[1], [802, 2, 24, 45, 66, 170, 75, 90])
        self.open(self.radix_url)
        total = 1 + passes * per_pass
        got = self.figure()
        self.assertEqual(got["counter"], "Step 1 of %d" % total)
        self.assertEqual(got["digitsA"], [None] * n)  # the keys alone: no pass yet
        self.assertTrue(got["radix"])
        for number in range(2, total + 1):
            self.press(Keys.ARROW_RIGHT)
            got = self.figure()
            p = (number - 2) // per_pass
            weight, where = 10 ** p, "step %d" % number
            self.assertEqual(got["counter"], "Step %d of %d" % (number, total), where)
            self.assertTrue(got["heading"].startswith(
                "Pass %d of 3: the %s digit · " % (p + 1, DIGITS[weight])), got["heading"])
            # Every key in A and B with this pass's digit marked, written
            # with three digits: 2 as 002.
            for row in ("A", "B"):
                for value, digit in zip(got[row], got["digits" + row]):
                    if value is not None:
                        self.assertEqual(digit, str(value // weight % 10), "%s %s" % (where, row))
            first = (number - 2) % per_pass == 0
            if first:
                self.assertEqual(got["B"], [None] * n, where)  # B empty as a pass begins
                self.assertEqual(got["A"], TEXTBOOK if p == 0 else after[p - 1], where)
            if (number - 1) % per_pass == 0:  # a pass's last copy
                self.assertEqual(got["A"], after[p], where)
                if p < passes - 1:
                    self.assertIn("after pass %d, by the %s digit, A holds %s." % (
                        p + 1, DIGITS[weight], " ".join(map(str, after[p]))), got["sentence"])
        self.assertEqual(got["code"], "countKeys:  C[d(A[i])] += 1")
        self.assertTrue(got["sentence"].endswith("the keys are sorted."), got["sentence"])
        self.assertIn("After 3 passes the keys are sorted: 2 24 45 66 75 90 170 802.",
                      got["wrapUp"])
        # The link keeps the run a radix run.
        self.assertEqual(self.address(got["hash"], "#step=%d&radix=1" % total),
                         "#step=%d&radix=1" % total)

    def test_forwards_from_end_positions_the_end_is_out_of_order(self):
        after = radix_passes(TEXTBOOK, 3, reversed_groups=True)
        self.assertEqual(after[2], [90, 75, 66, 45, 24, 2, 170, 802])
        self.open(self.radix_url, "#step=103&forward=1&radix=1")
        got = self.figure()
        self.assertEqual(got["A"], after[2])
        self.assertIn("The keys are not sorted: 90 stands before 75.", got["sentence"])
        self.assertIn("Pass 3, by the hundreds digit, put 90 before 75: both have 0 as that "
                      "digit, and pass 2 had left 75 before 90", got["wrapUp"])

    def test_the_switch_sorts_the_keys_shown_by_radix_and_back(self):
        self.open(self.url, "#step=5")
        plain = self.figure()
        self.assertFalse(plain["radix"])
        self.assertEqual(plain["digitsA"], [None] * len(KEYS))
        self.browser.find_element(By.ID, "radix").click()
        got = self.figure()
        # The same keys, K = 6: one pass, by the ones digit, another run
        # from its first step.
        self.assertTrue(got["radix"])
        self.assertEqual(got["counter"], "Step 1 of %d" % (1 + 3 * len(KEYS) + 10))
        self.press(Keys.ARROW_RIGHT)
        got = self.figure()
        self.assertTrue(got["heading"].startswith("Pass 1 of 1: the ones digit"), got["heading"])
        self.assertEqual(got["digitsA"], [str(k) for k in KEYS])
        link = "#keys=%s&range=%d&step=2&radix=1" % (",".join(map(str, KEYS)), max(KEYS) + 1)
        self.assertEqual(self.address(got["hash"], link), link)
        self.browser.find_element(By.ID, "radix").click()
        back = self.figure()
        self.assertFalse(back["radix"])
        self.assertEqual(back["counter"], "Step 1 of %d" % (1 + 3 * len(KEYS) + max(KEYS) + 1))
        self.assertEqual(back["digitsA"], [None] * len(KEYS))

    def practice(self):
        return self.browser.execute_script("""
            return {question: document.getElementById('question').textContent,
                    verdict: document.getElementById('verdict').textContent,
                    choices: [...document.querySelectorAll('#choices button')]
                      .filter((b) => b.offsetParent !== null).map((b) => b.textContent)};""")

    def answer(self, text):
        self.browser.switch_to.active_element.send_keys(text, Keys.ENTER)

    def test_practice_asks_by_the_digit_and_why_each_pass_keeps_the_order(self):
        self.open(self.radix_url, "#step=1&practice=1&radix=1")
        self.press(Keys.ARROW_RIGHT)  # clearing: shown, not asked
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.practice()["question"], "A[0] is 170. What does C[0] become?")
        self.answer("2")
        self.assertIn("C[0] becomes 1: this is the first key whose digit is 0.",
                      self.practice()["verdict"])
        # The last copy of the first pass, then the question before the second.
        self.open(self.radix_url, "#step=35&practice=1&radix=1")
        self.press(Keys.ARROW_RIGHT)
        asked = self.practice()
        self.assertEqual(asked["question"], "Pass 2 sorts by the tens digit. Why must it keep "
                         "keys of an equal tens digit in the order pass 1 left them in?")
        self.assertEqual(len(asked["choices"]), 4)
        self.answer("1")
        self.assertIn("lower digits", self.practice()["verdict"])
