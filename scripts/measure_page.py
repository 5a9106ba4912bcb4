#!/usr/bin/python3
"""Measures the walkthrough's page: its sizes, and in headless Chromium the
time from pressing Enter on 100 typed keys (K = 100) to the first step drawn,
and the time of a step as a learner takes it: a keydown of → or ← on the
document, then the layout that the step leaves forced. It times the first
step at once as the page opens (the browser still drawing the page and
compiling the module beside it), and 200 steps each way once the page has
settled for a second, as a learner reads it before stepping. Also jumps
across the whole trace: Restart from the last step, and a link (a new
fragment) from step 1 to the last. Then a slow phone: at 390x844, touch,
the CPU slowed four times as Chromium's phone emulation does, 100 steps of
100 keys (K = 100), each timed from the keydown to the frame that shows it
(the second animation frame after it: the floor of this measure is two
frames, 33.3 ms at 60 frames a second); and the frames while a key travels
from A to B, each frame's time from the one before. Figures depend on the
machine; nothing here is a pass or a fail.

Usage: scripts/measure_page.py [--phone] BUILD_DIR
  --phone  only the slow phone, in a browser of its own
(Debian's chromium, chromium-driver and python3-selenium.)
"""
import math
import os
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By

# Enter in the K field, then the time until the first step is shown, until
# its layout is done (forced, as for a step), and until the frame after it.
ENTER = """
const done = arguments[arguments.length - 1];
const started = performance.now();
document.getElementById('input').requestSubmit();
const traced = performance.now();
document.getElementById('arrow-line').getBoundingClientRect();
void document.body.offsetHeight;
const laidOut = performance.now();
requestAnimationFrame(() => setTimeout(() => done([traced - started, performance.now() - started,
    document.getElementById('counter').textContent, laidOut - started]), 0));
"""

# The page's step number and its number of steps, from its counter.
COUNTER = """
const m = /Step (\\d+) of (\\d+)/.exec(document.getElementById('counter').textContent);
return [Number(m[1]), Number(m[2])];
"""

# `count` keydowns of arguments[0] on the document, each timed until its
# layout is done; a frame goes by between two. At either end of the trace the
# page moves (untimed) to the other end, so that every keydown is a step.
STEPS = """
const [key, count] = arguments;
const done = arguments[arguments.length - 1];
const line = document.getElementById('arrow-line');
const at = () => Number(/Step (\\d+) of (\\d+)/.exec(document.getElementById('counter').textContent)[1]);
const last = Number(/of (\\d+)/.exec(document.getElementById('counter').textContent)[1]);
const times = [];
function one() {
  if (times.length === count) return done(times);
  if (key === 'ArrowRight' && at() === last) document.getElementById('restart').click();
  if (key === 'ArrowLeft' && at() === 1) {
    // Once the page has written step 1 to the address (when the steps
    // pause), a link to the last step changes it.
    if (location.hash !== '#step=1') return setTimeout(one, 10);
    window.addEventListener('hashchange', () => setTimeout(one, 0), {once: true});
    location.hash = '#step=' + last;
    return;
  }
  requestAnimationFrame(() => setTimeout(() => {
    const before = at();
    const started = performance.now();
    document.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
    line.getBoundingClientRect();
    void document.body.offsetHeight;
    times.push([performance.now() - started, before]);
    if (at() === before) return done('the step did not move from ' + before);
    one();
  }, 0));
}
one();
"""

# From the last step (where the page opens), Restart; from step 1, a link to
# the last step (the fragment changes, the page opens it on hashchange). Each
# timed until its layout is done, `count` times.
JUMPS = """
const count = arguments[0];
const done = arguments[arguments.length - 1];
const counter = document.getElementById('counter');
const last = Number(/of (\\d+)/.exec(counter.textContent)[1]);
const restart = [], link = [];
let started = 0;
const settle = (then) => requestAnimationFrame(() => setTimeout(then, 0));
// Registered after the page's own listener, so it runs after the page opened the step.
window.addEventListener('hashchange', () => {
  void document.body.offsetHeight;
  link.push(performance.now() - started);
  if (!counter.textContent.startsWith('Step ' + last + ' ')) return done('link: ' + counter.textContent);
  settle(toFirst);
});
function toFirst() {
  if (restart.length === count) return done([restart, link]);
  started = performance.now();
  document.getElementById('restart').click();
  void document.body.offsetHeight;
  restart.push(performance.now() - started);
  if (!counter.textContent.startsWith('Step 1 ')) return done('restart: ' + counter.textContent);
  // The page writes the address once the steps pause: then a link to the
  // last step is a change of address.
  const jump = () => {
    if (location.hash !== '#step=1') return setTimeout(jump, 10);
    started = performance.now();
    location.hash = '#step=' + last;
  };
  settle(jump);
}
toFirst();
"""


# `count` keydowns of → on the document, each timed until the second
# animation frame after it, when the frame that shows the step is drawn; a
# frame goes by between two. Also, while `watch` is set, the time between
# frames during the 400 ms after each keydown, when a key may travel.
FRAMES = """
const [count, watch] = arguments;
const done = arguments[arguments.length - 1];
const times = [], frames = [];
function one() {
  if (times.length === count) return done([times, frames]);
  const from = /Step (\d+)/.exec(document.getElementById('counter').textContent)[1];
  const started = performance.now();
  document.dispatchEvent(new KeyboardEvent('keydown', {key: 'ArrowRight', bubbles: true,
                                                       cancelable: true}));
  requestAnimationFrame(() => requestAnimationFrame(() => {
    times.push([performance.now() - started, Number(from)]);
    if (!watch) return requestAnimationFrame(() => setTimeout(one, 0));
    let last = performance.now();
    const frame = (now) => {
      frames.push(now - last);
      last = now;
      if (now - started < 400) requestAnimationFrame(frame);
      else setTimeout(one, 0);
    };
    requestAnimationFrame(frame);
  }));
}
requestAnimationFrame(() => setTimeout(one, 0));
"""

# Seconds for the page to settle after it opens before steps are timed.
SETTLE = 1.0


def summary(times):
    """Median, 90th percentile (nearest rank) and maximum, in ms."""
    ordered = sorted(times)
    p90 = ordered[math.ceil(0.9 * len(ordered)) - 1]
    return "median %.2f ms, 90th percentile %.2f ms, max %.2f ms over %d" % (
        statistics.median(ordered), p90, ordered[-1], len(ordered))


def main():
    args = sys.argv[1:]
    only_phone = args[:1] == ["--phone"]
    if only_phone:
        args = args[1:]
    if len(args) != 1:
        sys.exit(__doc__)
    build = os.path.abspath(args[0])
    program = os.path.join(build, "counting_sort_walkthrough")
    module = os.path.join(build, "generated", "walkthrough.wasm")
    print("module: %d bytes" % os.path.getsize(module))
    print("page on its own: %d bytes" % os.path.getsize(
        os.path.join(build, "counting_sort_walkthrough.html")))
    hundred = [str(k) for k in range(99, -1, -1)]
    with tempfile.TemporaryDirectory() as folder:
        pages = []
        for name, args in (("100 keys, K = 100", ["--range", "100"] + hundred),
                           ("20 keys", ["--seed", "1"])):
            page = os.path.join(folder, "page%d.html" % len(pages))
            subprocess.run([program, "--html", page] + args, check=True)
            print("page for %s: %d bytes" % (name, os.path.getsize(page)))
            pages.append((name, page))
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # In English, whatever the machine's language: the counter is read.
        options.add_experimental_option("prefs", {"intl.accept_languages": "en-US,en"})
        # Chromium ignores a page's fragment changes past 200 in 10 s, as it
        # would these steps' without the flag, which would time steps that
        # skip writing their link.
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900",
                     "--disable-ipc-flooding-protection"):
            options.add_argument(flag)
        browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            browser.set_script_timeout(300)
            if only_phone:
                phone(browser, pages[0][1])
                return
            # Each time on the page as it opens, on the worked example of 6
            # keys: the rows grow from 7 columns to 101. Then Enter again on
            # the same page: the same keys traced and drawn anew.
            runs, again = [], []
            for _ in range(10):
                browser.get("file://" + os.path.join(build, "counting_sort_walkthrough.html"))
                browser.find_element(By.ID, "keys").clear()
                browser.find_element(By.ID, "keys").send_keys(" ".join(hundred))
                browser.find_element(By.ID, "range").send_keys("100")
                runs.append(browser.execute_async_script(ENTER))
                again.append(browser.execute_async_script(ENTER))
            for name, times in (("on the page as it opens", runs), ("again", again)):
                print("Enter to first step drawn, 100 keys, K = 100 (%s), %s: traced and shown "
                      "in %.1f ms, laid out after %.1f ms, drawn after %.1f ms (median of 10; "
                      "laid out after %s ms)" % (
                          times[-1][2], name, statistics.median(r[0] for r in times),
                          statistics.median(r[3] for r in times),
                          statistics.median(r[1] for r in times),
                          ", ".join("%.1f" % r[3] for r in times)))
            for name, page in pages:
                browser.get("file://" + page + "#step=1")
                browser.execute_script("document.activeElement.blur()")
                total = browser.execute_script(COUNTER)[1]
                print("%s, %d steps:" % (name, total))
                # Forward: the 200 steps that end at the last one (the
                # placements and copies, the arrow drawn), from step 1 again
                # when the trace is shorter.
                start = max(1, total - 200)
                # The first step at once as the page opens, while the browser
                # still draws the page and compiles the module.
                first = []
                for _ in range(10):
                    browser.get("file://" + page + "#step=%d" % start)
                    first.append(browser.execute_async_script(STEPS, "ArrowRight", 1)[0][0])
                print("  the first step, as the page opens: %s" % summary(first))
                # Then steps as a learner takes them, after reading the page
                # for a moment.
                browser.get("file://" + page + "#step=%d" % start)
                time.sleep(SETTLE)
                for key, word in (("ArrowRight", "forward"), ("ArrowLeft", "backward")):
                    times = browser.execute_async_script(STEPS, key, 200)
                    if isinstance(times, str):
                        sys.exit(times)
                    slowest = max(times)
                    print("  one step %s (%s, then layout): %s; the slowest is number %d, "
                          "from step %d" % (word, key, summary([t for t, _ in times]),
                                            times.index(slowest) + 1, slowest[1]))
                browser.get("file://" + page + "#step=%d" % total)
                jumps = browser.execute_async_script(JUMPS, 20)
                if isinstance(jumps, str):
                    sys.exit(jumps)
                print("  Restart, last step to step 1: %s" % summary(jumps[0]))
                print("  a link, step 1 to the last step: %s" % summary(jumps[1]))
            phone(browser, pages[0][1])
        finally:
            browser.quit()


def phone(browser, page):
    """A slow phone: 390x844, touch, the CPU four times slower; 100 steps of
    the placements of 100 keys (K = 100), keydown to frame, then the frames
    of 20 steps whose key travels."""
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": 390, "height": 844, "deviceScaleFactor": 3, "mobile": True})
    browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True})
    browser.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
    try:
        # Step 202 of 401: the placements begin, the arrow and the travel with them.
        browser.get("file://" + page + "#step=202")
        time.sleep(SETTLE * 2)
        browser.execute_script("document.activeElement.blur()")
        times, _ = browser.execute_async_script(FRAMES, 100, False)
        slowest = sorted(times, reverse=True)[:3]
        print("slow phone (390x844, CPU 4x slower), 100 keys, K = 100, keydown to the frame "
              "that shows the step: %s; the slowest from steps %s" % (
                  summary([t for t, _ in times]),
                  ", ".join("%d (%.1f ms)" % (step, t) for t, step in slowest)))
        _, frames = browser.execute_async_script(FRAMES, 20, True)
        print("  frames in the 400 ms after a placement's keydown (a key travels): %s; "
              "over 20 ms: %d" % (summary(frames), sum(1 for f in frames if f > 20)))
    finally:
        browser.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


if __name__ == "__main__":
    main()
