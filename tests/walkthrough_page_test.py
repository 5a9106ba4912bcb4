#!/usr/bin/python3
"""The walkthrough's page in a real browser (headless Chromium via Selenium).

Usage: walkthrough_page_test.py PROGRAM [--no-module] [--screenshot PNG]
                                [--only FEATURE[,FEATURE...]]

Runs the browser tests of tests/page/browser/ in one run, each module one
feature of the page: stepping.py (stepping and links), typed_keys.py (typed
keys and their errors), reading.py (what a reader sees, measured),
module_fails.py (without WebAssembly, without the module, a module that
traps), accessibility.py (axe-core's audit), czech.py (the languages),
practice.py and classroom.py (a laptop, a phone, keys after any control,
presentation, keys that travel). fixture.py holds what they share: pages
written with PROGRAM --html, the page built on its own beside PROGRAM
(counting_sort_walkthrough.html), and a plain counting sort, itself checked
against the program's text output, that every step shown is checked against.
CSORT_PRACTICE_SHOTS=FOLDER saves practice's screenshots there.

--no-module: this build's pages carry no WebAssembly module. Instead of
tracing typed keys, the page must then say that it cannot; without the flag
the module must be there. --screenshot PNG: only saves a picture of typed
keys being placed there. --only stepping,practice: only those features'
tests, while working on them (the suite as a whole runs without it).

Needs Debian's chromium, chromium-driver and python3-selenium: without them
it fails. axe-core (tests/node_modules, see tests/package.json) is needed
when CSORT_REQUIRE_BROWSER is set; otherwise its audit is skipped without it.
Exits non-zero when any test fails.
"""
import importlib
import os
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "page"))

from browser import fixture  # noqa: E402 (found on the path above)

# The feature modules, in the order they run.
FEATURES = ["stepping", "typed_keys", "reading", "module_fails", "accessibility", "practice",
            "czech", "classroom"]


def suite(has_module, screenshot, features):
    """The test classes of `features` that this build runs, in order; with
    --screenshot, only the test that saves it."""
    modules = [importlib.import_module("browser." + name) for name in features]
    if screenshot:
        return unittest.TestSuite(
            [modules[0].OwnKeys("test_saves_a_screenshot_of_typed_keys_being_placed")])
    loader = unittest.TestLoader()
    tests = unittest.TestSuite()
    for module in modules:
        for cls in vars(module).values():
            if (isinstance(cls, type) and issubclass(cls, fixture.PageTest)
                    and cls.__module__ == module.__name__
                    and cls.with_module in (None, has_module)):
                tests.addTests(loader.loadTestsFromTestCase(cls))
    return tests


def main():
    args = sys.argv[1:]
    has_module, screenshot, features = True, None, FEATURES
    if "--no-module" in args:
        has_module = False
        args.remove("--no-module")
    if "--screenshot" in args:
        at = args.index("--screenshot")
        screenshot = os.path.abspath(args[at + 1])
        del args[at:at + 2]
    if "--only" in args:
        at = args.index("--only")
        features = args[at + 1].split(",") if at + 1 < len(args) else []
        del args[at:at + 2]
        if not features or not set(features) <= set(FEATURES):
            print("--only takes features of " + ",".join(FEATURES), file=sys.stderr)
            return 2
    if len(args) != 1 or (screenshot and features != FEATURES):
        print(__doc__, file=sys.stderr)
        return 2
    missing = fixture.webdriver is None or not all(
        os.path.exists(p) for p in ("/usr/bin/chromium", "/usr/bin/chromedriver"))
    if missing:
        print("cannot test the page: needs /usr/bin/chromium, /usr/bin/chromedriver and "
              "Selenium for /usr/bin/python3 (Debian: chromium chromium-driver "
              "python3-selenium)", file=sys.stderr)
        return 1
    fixture.configure(os.path.abspath(args[0]), screenshot, has_module)
    started = time.monotonic()
    result = unittest.TextTestRunner(verbosity=2).run(suite(has_module, screenshot, features))
    print("browser test: %.1f s" % (time.monotonic() - started))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
