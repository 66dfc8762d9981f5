#!/usr/bin/python3
"""Prints the browser version's figures: time from navigation until both windows are shown in
headless Chromium, one press of "Draw" in the page, and the site's size with and without gzip.

usage: web_bench.py [SITE_DIR]   (default build-web/site; scripts/build-web.sh makes it)"""
import functools
import gzip
import http.server
import os
import statistics
import sys
import threading

from selenium import webdriver
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import start_chromium  # noqa: E402

LOADS = 20
PRESSES = 500


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def site_size(site):
    plain = packed = 0
    for name in sorted(os.listdir(site)):
        with open(os.path.join(site, name), "rb") as f:
            data = f.read()
        plain += len(data)
        packed += len(gzip.compress(data, 9))
    return plain, packed



# The clicks go through the page's own button, so each includes the event's way into the
# program; the clock is read once around many presses, as the page's clock is coarse.
PRESS_DRAW = """
const draw = [...document.querySelectorAll('.client button')].find(b => b.textContent === 'Draw');
const presses = arguments[0], withCopy = arguments[1];
const start = performance.now();
for (let i = 0; i < presses; ++i) {
  draw.click();
  if (withCopy) quavenorPage.copyImages();
}
return (performance.now() - start) / presses;
"""


def main():
    site = sys.argv[1] if len(sys.argv) > 1 else "build-web/site"
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=site))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/"
    browser = start_chromium()
    try:
        shown = []
        for _ in range(LOADS):
            browser.get(url + "?" + str(len(shown)))
            WebDriverWait(browser, 60).until(
                lambda b: b.execute_script("return document.body.dataset.state") == "running")
            shown.append(browser.execute_script("return quavenorPage.windowsShownAt"))
        handler = browser.execute_script(PRESS_DRAW, PRESSES, False)
        with_copy = browser.execute_script(PRESS_DRAW, PRESSES, True)
    finally:
        browser.quit()
        server.shutdown()
    plain, packed = site_size(site)
    print(f"navigation to both windows shown: first load {shown[0]:.0f} ms, "
          f"median of {LOADS} loads {statistics.median(shown):.0f} ms (target <= 300 ms)")
    print(f"one press of Draw, handler: {handler * 1000:.0f} us (target <= 100 us); "
          f"with the canvas copy: {with_copy * 1000:.0f} us (mean of {PRESSES})")
    print(f"site: {plain / 1024:.0f} KiB, gzipped {packed / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
