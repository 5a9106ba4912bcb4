#!/usr/bin/python3
"""Measures the walkthrough's page: its sizes, and in headless Chromium the
time from pressing Enter on 100 typed keys (K = 100) to the first step drawn,
and the time of one step. Figures depend on the machine.

Usage: scripts/measure_page.py BUILD_DIR
(Debian's chromium, chromium-driver and python3-selenium.)
"""
import os
import statistics
import subprocess
import sys
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# Enter in the K field, then the time until the frame after the first step.
ENTER = """
const done = arguments[arguments.length - 1];
const started = performance.now();
document.getElementById('input').requestSubmit();
const traced = performance.now();
requestAnimationFrame(() => setTimeout(() => done([traced - started, performance.now() - started,
    document.getElementById('counter').textContent]), 0));
"""
# Every step with the Next button, each timed to its frame.
STEPS = """
const done = arguments[arguments.length - 1];
const next = document.getElementById('next');
const times = [];
function one() {
  if (next.disabled) return done(times);
  const started = performance.now();
  next.click();
  requestAnimationFrame(() => { times.push(performance.now() - started); setTimeout(one, 0); });
}
one();
"""


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = os.path.abspath(sys.argv[1])
    program = os.path.join(build, "counting_sort_walkthrough")
    module = os.path.join(build, "generated", "walkthrough.wasm")
    print("module: %d bytes" % os.path.getsize(module))
    print("page on its own: %d bytes" % os.path.getsize(
        os.path.join(build, "counting_sort_walkthrough.html")))
    hundred = [str(k) for k in range(99, -1, -1)]
    with tempfile.TemporaryDirectory() as folder:
        for name, args in (("20 keys", ["--seed", "1"]),
                           ("100 keys, K = 100", ["--range", "100"] + hundred)):
            page = os.path.join(folder, "page.html")
            subprocess.run([program, "--html", page] + args, check=True)
            print("page for %s: %d bytes" % (name, os.path.getsize(page)))
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--window-size=1280,900"):
            options.add_argument(flag)
        browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
        try:
            browser.set_script_timeout(120)
            browser.get("file://" + os.path.join(build, "counting_sort_walkthrough.html"))
            browser.find_element(By.ID, "keys").clear()
            browser.find_element(By.ID, "keys").send_keys(" ".join(hundred))
            browser.find_element(By.ID, "range").send_keys("100")
            runs = [browser.execute_async_script(ENTER) for _ in range(5)]
            print("Enter to first step drawn, 100 keys, K = 100 (%s): traced and shown in "
                  "%.1f ms, drawn after %.1f ms (median of 5)" % (
                      runs[-1][2], statistics.median(r[0] for r in runs),
                      statistics.median(r[1] for r in runs)))
            browser.find_element(By.TAG_NAME, "body").send_keys(Keys.HOME)
            times = browser.execute_async_script(STEPS)
            print("one step, to its frame: median %.1f ms, slowest %.1f ms, over %d steps" % (
                statistics.median(times), max(times), len(times)))
        finally:
            browser.quit()


if __name__ == "__main__":
    main()
