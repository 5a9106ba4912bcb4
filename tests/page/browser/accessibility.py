"""axe-core's audit of the page: no serious or critical violation, at
several steps, with an error shown (and what the figure still shows), and at a phone's and a projector's
width. (The Czech page's and practice's audits are in their modules.)
"""
from selenium.webdriver.common.by import By

from .fixture import PageTest


class Accessibility(PageTest):
    """axe-core's audit: no serious or critical violation anywhere."""
    def setUp(self):
        self.need_axe()

    def test_no_serious_violations(self):
        self.browser.set_script_timeout(60)
        for number in (1, 3, 12, 20, len(self.steps)):
            self.open(self.url, "#step=%d" % number)
            self.audit("step %d" % number)
        self.type_keys("3 x")
        # The error at its field, and above the figure which keys it still shows.
        self.assertTrue(self.browser.find_element(By.ID, "still-shown").is_displayed())
        self.audit("with an error shown")
        page = self.write_page("phone.html", range(99, -1, -1), "--range", "100")
        try:
            for width, height in ((390, 844), (1920, 1080)):
                self.view(width, height)
                for number in (1, 2, 150, 250, 350):
                    self.open("file://" + page, "#step=%d" % number)
                    self.audit("%d wide, step %d" % (width, number))
        finally:
            self.unview()
