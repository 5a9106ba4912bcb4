"""Typed keys when they cannot be traced: the page says why at the keys
field, and the trace shown stays.

Without WebAssembly in the browser; with a module whose exports are
wrapped to throw as a trap does, before the module is entered; with the
module itself trapping part-way through a call, its instance left
half-updated, after which the next keys are still traced right; and, in a
build without the module, pages that replay the traces written into them.
"""
from selenium.webdriver.common.keys import Keys

from .fixture import PageTest, chromium, oracle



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
        # With no trace to bring its words, it still names its parts and
        # its controls, as written in it.
        said = self.browser.execute_script("""
            const text = (id) => document.getElementById(id).textContent;
            return [document.title, document.querySelector('h1').textContent, text('next'),
                    text('play'), document.getElementById('previous').getAttribute('aria-label')];
        """)
        self.assertEqual(said, ["Counting sort, step by step", "Counting sort, step by step",
                                "Next ▶", "▶ Play", "Previous step"])


# The module as the page gets it, but its input or trace export traps when
# `trapIn` names it, as a WebAssembly trap does: a RuntimeError, thrown
# before the module is entered. The same for each fresh instance the page
# makes of the compiled module. Every page starts with trace trapping.
TRAPS = """
globalThis.trapIn = 'trace';
const wrap = (instance) => {
  const exports = Object.assign({}, instance.exports);
  for (const name of ['input', 'trace']) {
    exports[name] = (...values) => {
      if (globalThis.trapIn === name) throw new WebAssembly.RuntimeError('unreachable in ' + name);
      return instance.exports[name](...values);
    };
  }
  return { exports };
};
const instantiate = WebAssembly.instantiate;
WebAssembly.instantiate = async function (...args) {
  const { module, instance } = await instantiate.apply(this, args);
  return { module, instance: wrap(instance) };
};
const Instance = WebAssembly.Instance;
WebAssembly.Instance = function (...args) {
  return wrap(new Instance(...args));
};
"""


class ModuleFails(PageTest):
    """A module whose exports throw as a trap does: the keys field says so,
    and the trace shown stays."""
    with_module = True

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


# Before the page starts: the text "TRAP" encodes as 2^32 - 16 bytes, the
# size the page then asks the module's input buffer for. The module cannot
# have that memory and aborts inside the call (an `unreachable` trap),
# leaving its stack and globals part-way. Any other text encodes as usual.
HUGE_INPUT = """
const encode = TextEncoder.prototype.encode;
TextEncoder.prototype.encode = function (text) {
  return text === 'TRAP' ? { length: 0xFFFFFFF0 } : encode.call(this, text);
};
"""

TRAPPED = "These keys could not be traced: the WebAssembly module failed (unreachable)."


class ModuleTraps(PageTest):
    """The module itself traps, part-way through a call: the keys field says
    so, the trace shown stays, and the next keys typed are traced right,
    trap after trap."""
    with_module = True

    @classmethod
    def setUpClass(cls):
        cls.browser = chromium()
        cls.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                    {"source": HUGE_INPUT})
        super().setUpClass()

    def typed_and_traced(self, keys):
        """Types `keys`, Enter: traced, no error, the first two steps right.
        Returns the oracle's steps and the address's fragment."""
        self.type_keys(" ".join(map(str, keys)))
        self.assertEqual(self.errors(), [["", None], ["", None]], keys)
        steps = oracle(keys)
        fragment = "#keys=%s&range=%d&step=%%d" % (",".join(map(str, keys)), max(keys) + 1)
        self.check_step(steps, 1, fragment)
        self.press(Keys.ARROW_RIGHT)
        self.check_step(steps, 2, fragment)
        return steps, fragment

    def test_keys_after_a_trap_are_traced(self):
        self.open(self.url, "#step=4")
        shown, number, fragment = self.steps, 4, "#step=%d"
        for keys in ([1, 0], [2, 0, 1], [3, 1, 3, 0]):
            self.type_keys("TRAP")
            self.assertEqual(self.errors(), [[TRAPPED, "true"], ["", None]], keys)
            self.check_step(shown, number, fragment)
            shown, fragment = self.typed_and_traced(keys)
            number = 2
        # The last keys traced step all the way, and back.
        self.press(Keys.ARROW_LEFT)
        self.walk_every_step(shown, fragment)

    def test_a_link_whose_keys_trap_opens_the_pages_own(self):
        self.open(self.url, "#keys=TRAP&step=3")
        self.assertEqual(self.errors(), [[TRAPPED, "true"], ["", None]])
        self.check_step(self.steps, 3, "#keys=TRAP&step=3")
        self.typed_and_traced([1, 0, 1])


class WithoutModule(PageTest):
    """A build without the module: its pages replay the traces the program
    wrote into them, and say that typed keys cannot be traced."""
    with_module = False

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
