#!/usr/bin/python3
"""The walkthrough's page in a real browser (headless Chromium via Selenium).

Usage: walkthrough_page_test.py PROGRAM [--no-module] [--screenshot PNG]
                                [--only FEATURE[,FEATURE...]]
                                [--classes MODULE.CLASS[,...]]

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

The test classes run side by side, each in a process and a Chromium of its
own, as many at a time as CSORT_BROWSER_JOBS says (by default one more than
the machine has cores: a browser test waits on the browser much of its
time); each class's report is shown whole, in the order they start. --classes runs the
classes named, in this process: what each of those processes does.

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
import concurrent.futures
import importlib
import os
import subprocess
import sys
import time
import unittest

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "page"))

from browser import fixture  # noqa: E402 (found on the path above)

# The feature modules, in the order they run.
FEATURES = ["stepping", "typed_keys", "reading", "module_fails", "accessibility", "practice",
            "czech", "classroom", "radix"]
# The classes that take longest (over half a minute each), started first when
# classes run side by side, so that none is left to run alone at the end;
# the two longest in shards of a few tests each (CLASS#K/N: every Nth test
# from the Kth), each shard in its own process.
SLOWEST = ["classroom.Classroom", "reading.Reading", "practice.Practice", "typed_keys.TypedKeys"]
SHARDS = {"classroom.Classroom": 3, "reading.Reading": 3}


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


def class_name(cls):
    """A test class as --classes names it: its feature module, then its name."""
    return cls.__module__.split(".")[-1] + "." + cls.__name__


def in_shards(test, tests, names):
    """Whether `test`, one of `tests`, is in a class or a shard of one
    (CLASS#K/N) that `names` holds."""
    name = class_name(type(test))
    if name in names:
        return True
    index = [t for t in tests if type(t) is type(test)].index(test)
    return any(n.startswith(name + "#") and index % int(n.split("/")[1]) ==
               int(n.split("#")[1].split("/")[0]) for n in names)


def shards_of(name):
    """What --classes names to run the class `name` in its shards."""
    count = SHARDS.get(name, 1)
    return [name] if count == 1 else ["%s#%d/%d" % (name, k, count) for k in range(count)]


def classes_of(tests):
    """The test classes of a suite, in order, each once."""
    found = []
    for test in tests:
        if type(test) not in found:
            found.append(type(test))
    return found


def run_side_by_side(argv, names, jobs):
    """Runs each class of `names` in a process of its own (this script with
    `argv` and --classes), `jobs` at a time; shows each one's report when it
    ends. True when every one passed."""
    def run(name):
        started = time.monotonic()
        done = subprocess.run([sys.executable, os.path.abspath(__file__)] + argv +
                              ["--classes", name], stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        return name, done.returncode, done.stdout, time.monotonic() - started

    passed = True
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for name, status, output, seconds in pool.map(run, names):
            print("== %s: %s in %.1f s" % (name, "passed" if status == 0 else "FAILED",
                                             seconds))
            print(output, end="", flush=True)
            passed = passed and status == 0
    return passed


def main():
    args = sys.argv[1:]
    has_module, screenshot, features = True, None, FEATURES
    only_classes = None
    if "--classes" in args:
        at = args.index("--classes")
        only_classes = args[at + 1].split(",") if at + 1 < len(args) else []
        del args[at:at + 2]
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
    tests = suite(has_module, screenshot, features)
    if only_classes is not None:
        tests = unittest.TestSuite([test for test in tests
                                    if in_shards(test, tests, only_classes)])
    elif not screenshot:
        jobs = int(os.environ.get("CSORT_BROWSER_JOBS", "0")) or len(os.sched_getaffinity(0)) + 1
        argv = [args[0]] + ([] if has_module else ["--no-module"])
        names = [class_name(c) for c in classes_of(tests)]
        names.sort(key=lambda name: SLOWEST.index(name) if name in SLOWEST else len(SLOWEST))
        names = [shard for name in names for shard in shards_of(name)]
        passed = run_side_by_side(argv, names, jobs)
        print("browser test: %.1f s, %d at a time" % (time.monotonic() - started, jobs))
        return 0 if passed else 1
    result = unittest.TextTestRunner(verbosity=2).run(tests)
    if only_classes is None:
        print("browser test: %.1f s" % (time.monotonic() - started))
    return 0 if result.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())
