"""The page's languages: the switch to Czech and back, links and written
pages that speak their language, practice and errors in Czech with what
the figure still shows, an error that stays at its field through a switch, a link naming no language of the
page's (an object's built-in name) that opens in the default, the Czech
page's audit, and the browser's first language as the default.
"""
import re

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import Select

from . import fixture
from .fixture import KEYS, PRACTICE, PageTest, chromium, open_page, oracle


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
            errors: [$('keys-error').textContent, $('range-error').textContent],
            notice: $('still-shown').hidden ? '' : $('still-shown').textContent};
"""

# What the figure says after keys are refused: it still shows the page's own.
ENGLISH_NOTICE = "The figure still shows the last keys that were sorted: 2 5 3 0 2 3 0 3 (K = 6)."
CZECH_NOTICE = "Obrázek stále ukazuje naposledy setříděné klíče: 2 5 3 0 2 3 0 3 (K = 6)."


# Collects, from a page's start, what its scripts throw and leave uncaught.
PAGE_ERRORS = """
window.pageErrors = [];
addEventListener('error', (e) => pageErrors.push(String(e.message)));
addEventListener('unhandledrejection', (e) => pageErrors.push(String(e.reason)));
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
        if fixture.HAS_MODULE:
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
        self.open(self.url, "#step=2&practice=1&lang=cs")
        self.press(Keys.ARROW_RIGHT)
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual(practice["question"], "A[0] je 2. Jakou hodnotu bude mít C[2]?")
        self.browser.switch_to.active_element.send_keys("5", Keys.ENTER)
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual([practice["verdict"], practice["score"]],
                         ["✗ Špatně: odpověděli jste 5. C[2] bude 1: je to první klíč s "
                          "hodnotou 2.", "0 z 1 správně"])
        self.assert_czech(self.said(), "practice")
        # The other language at once: the page's trace holds both.
        self.choose("en")
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual([practice["verdict"], practice["score"]],
                         ["✗ Wrong: you said 5. C[2] becomes 1: this is the first key of value 2.",
                          "0 of 1 right"])
        self.choose("cs")
        # Show me, by its key, in Czech: the next count, A[1] = 5.
        self.press(Keys.ARROW_RIGHT)
        self.assertEqual(self.browser.find_element(By.ID, "show-me").text, "Ukázat")
        self.browser.switch_to.active_element.send_keys("?")
        practice = self.browser.execute_script(PRACTICE)
        self.assertEqual([practice["verdict"], practice["score"]],
                         ["Ukázáno, bez hodnocení: C[5] bude 1: je to první klíč s hodnotou 5.",
                          "0 z 2 správně, ukázáno: 1"])
        if fixture.HAS_MODULE:
            cases = [("3 x", "", ["klíč 'x' není celé číslo v desítkovém zápisu", ""],
                      ["key 'x' is not a decimal integer", ""]),
                     ("3 1", "0", ["", "K očekává celé číslo od 1 do 100, ne '0'"],
                      ["", "K takes a whole number from 1 to 100, not '0'"]),
                     ("2 -5 3", "", ["klíč -5 je záporný: klíče jsou celá čísla od 0", ""],
                      ["key -5 is negative: keys are whole numbers from 0", ""]),
                     ("7 2", "5", ["klíč 7 je pro K = 5 příliš velký, K = 5 pojme klíče 0..4: "
                                   "pojme ho K = 8 nebo větší a prázdné K znamená největší "
                                   "klíč + 1", ""],
                      ["key 7 is too large for K = 5, which takes keys 0..4: K = 8 or more "
                       "takes it, and an empty K takes the largest key + 1", ""]),
                     ("150", "", ["klíč 150 je příliš velký: K je nejvýše 100, a klíče tedy "
                                  "nejvýše 99", ""],
                      ["key 150 is too large: K is at most 100, so keys go up to 99", ""])]
        else:
            cases = [("3 x", "", ["Zadané klíče nelze projít krok za krokem: tato stránka byla "
                                  "sestavena bez svého modulu WebAssembly.", ""],
                      ["Typed keys cannot be traced: this page was built without its "
                       "WebAssembly module.", ""])]
        for keys, k, czech, english in cases:
            self.type_keys(keys, k)
            got = self.said()
            self.assertEqual(got["errors"], czech, keys)
            self.assertEqual(got["notice"], CZECH_NOTICE, keys)
            self.assert_czech(got, "error " + keys)
            self.choose("en")
            self.assertEqual([self.said()["errors"], self.said()["notice"]],
                             [english, ENGLISH_NOTICE], keys)
            self.choose("cs")
            self.assertEqual(self.said()["errors"], czech, keys)

    def test_an_error_stays_at_its_field_through_a_switch(self):
        # The keys field's error stays until the next Enter: a switch says the
        # same error in the other language, never checks what was typed since.
        if fixture.HAS_MODULE:
            english, czech = ("key 'x' is not a decimal integer",
                              "klíč 'x' není celé číslo v desítkovém zápisu")
        else:
            english, czech = ("Typed keys cannot be traced: this page was built without its "
                              "WebAssembly module.",
                              "Zadané klíče nelze projít krok za krokem: tato stránka byla "
                              "sestavena bez svého modulu WebAssembly.")
        self.open(self.url, "#step=5")
        self.type_keys("x")
        self.assertEqual(self.said()["errors"], [english, ""])
        field = self.browser.find_element(By.ID, "keys")
        field.clear()
        field.send_keys("7 8")  # keys that would trace, without Enter
        self.assertEqual(self.said()["notice"], ENGLISH_NOTICE)
        self.choose("cs")
        got = self.said()
        self.assertEqual(got["errors"], [czech, ""])
        self.assertEqual(got["notice"], CZECH_NOTICE)
        self.assert_czech(got, "the error switched")
        self.assertEqual(field.get_attribute("value"), "7 8")
        # The trace shown stays, at its step.
        self.assertEqual(got["counter"], "Krok 5 z %d" % len(self.steps))
        for name in ("A", "C", "B"):
            self.assertEqual(self.shown()[name], self.steps[4][name], name)
        self.choose("en")
        self.assertEqual(self.said()["errors"], [english, ""])
        if fixture.HAS_MODULE:
            # Keys that trace: the error and the notice go.
            self.choose("cs")
            self.browser.find_element(By.ID, "range").send_keys(Keys.ENTER)
            got = self.said()
            self.assertEqual([got["errors"], got["notice"]], [["", ""], ""])
            self.assertEqual(got["counter"], "Krok 1 z %d" % len(oracle([7, 8])))

    def test_a_link_naming_an_objects_built_in_opens_in_the_default(self):
        # An object's built-in names are no language of the page's: the page
        # opens in its default language, whole, without a script error.
        errors = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
            "source": PAGE_ERRORS})["identifier"]
        try:
            for name in ("constructor", "__proto__", "toString"):
                self.open(self.url, "#step=3&lang=" + name)
                got = self.said()
                self.assertEqual([got["lang"], got["chosen"], got["title"]],
                                 ["en", "en", "Counting sort, step by step"], name)
                self.assertEqual(self.browser.find_element(By.TAG_NAME, "h1").text,
                                 "Counting sort, step by step", name)
                self.assertEqual([got["counter"], got["status"]],
                                 ["Step 3 of %d" % len(self.steps),
                                  "A[0] is 2\u2081, so C[2] counts up to 1."], name)
                for row in ("A", "C", "B"):
                    self.assertEqual(self.shown()[row], self.steps[2][row], name)
                self.press(Keys.ARROW_RIGHT)
                self.assertEqual(self.said()["counter"], "Step 4 of %d" % len(self.steps), name)
                self.assertEqual(self.browser.execute_script("return pageErrors"), [], name)
        finally:
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                         {"identifier": errors})

    def test_no_serious_violations_in_czech(self):
        self.need_axe()
        self.browser.set_script_timeout(60)
        for number in (1, 12, 20, len(self.steps)):
            self.open(self.url, "#step=%d&lang=cs" % number)
            self.audit("step %d" % number)
        self.open(self.url, "#step=2&practice=1&lang=cs")
        self.press(Keys.ARROW_RIGHT)
        self.audit("a question waiting")
        self.type_keys("3 x")
        self.audit("with an error shown")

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
