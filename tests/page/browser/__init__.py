"""The walkthrough's page in a real browser, by feature: fixture.py holds
what they share (the oracle, the browser, PageTest); each other module
checks one feature. tests/walkthrough_page_test.py runs them."""
