#!/usr/bin/python3
"""Screenshots of the walkthrough's page at the sizes a class meets it on,
to look at before and after a change to the page.

Usage: page_screenshots.py PAGE OUTDIR [FRAGMENT]

Opens PAGE (an HTML file, e.g. build/counting_sort_walkthrough.html) in
headless Chromium at each size below, at FRAGMENT (default "#step=23&lang=en",
a placement), and writes OUTDIR/NAME.png: the window as a reader sees it.
A phone is emulated as a phone (mobile, touch). Needs Debian's chromium,
chromium-driver and python3-selenium.
"""
import os
import sys
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# name: (width, height, device scale, mobile)
SIZES = {
    "phone-360x740": (360, 740, 2, True),
    "phone-390x844": (390, 844, 3, True),
    "laptop-1280x800": (1280, 800, 1, False),
    "laptop-1366x768": (1366, 768, 1, False),
    "projector-1920x1080": (1920, 1080, 1, False),
    # 1280x720 at 150 %: the page lays out in 853x480 CSS pixels.
    "zoom150-1280x720": (853, 480, 1.5, False),
}


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    page, outdir = os.path.abspath(sys.argv[1]), sys.argv[2]
    fragment = sys.argv[3] if len(sys.argv) == 4 else "#step=23&lang=en"
    os.makedirs(outdir, exist_ok=True)
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                 "--disable-background-networking", "--disable-component-update",
                 "--no-first-run", "--hide-scrollbars"):
        options.add_argument(flag)
    browser = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        for name, (width, height, scale, mobile) in SIZES.items():
            browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                "width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
            browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": mobile})
            browser.get("about:blank")
            browser.get("file://" + page + fragment)
            time.sleep(1.5)  # the module compiled, the step drawn, the arrow placed
            path = os.path.join(outdir, name + ".png")
            browser.get_screenshot_as_file(path)
            print(path)
    finally:
        browser.quit()


if __name__ == "__main__":
    main()
