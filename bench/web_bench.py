#!/usr/bin/python3
"""Prints the browser version's figures: time from navigation until both windows are shown in
headless Chromium, one press of "Draw" in the page, and the site's size with and without gzip.

The browser first runs the program's code as its quick first translation and optimises the
parts that run often in the background, so a press costs more while the page is new: the first
press (which also translates the code it needs), the next hundred, and then the steady state,
which is the figure for the target.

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
EARLY_PRESSES = 100
WARM_UP_PRESSES = 5000
BATCHES, BATCH_PRESSES = 20, 250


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
        browser.get(url + "?presses")
        WebDriverWait(browser, 60).until(
            lambda b: b.execute_script("return document.body.dataset.state") == "running")
        first = browser.execute_script(PRESS_DRAW, 1, False)
        early = browser.execute_script(PRESS_DRAW, EARLY_PRESSES, False)
        browser.execute_script(PRESS_DRAW, WARM_UP_PRESSES, False)
        steady = [browser.execute_script(PRESS_DRAW, BATCH_PRESSES, False) for _ in range(BATCHES)]
        with_copy = [browser.execute_script(PRESS_DRAW, BATCH_PRESSES, True) for _ in range(5)]
    finally:
        browser.quit()
        server.shutdown()
    plain, packed = site_size(site)
    print(f"navigation to both windows shown: first load {shown[0]:.0f} ms, "
          f"median of {LOADS} loads {statistics.median(shown):.0f} ms (target <= 300 ms)")
    print(f"one press of Draw, handler, steady: {statistics.median(steady) * 1000:.0f} us "
          f"(target <= 100 us; median of {BATCHES} means of {BATCH_PRESSES} presses, "
          f"after {WARM_UP_PRESSES}; fastest {min(steady) * 1000:.0f}, "
          f"slowest {max(steady) * 1000:.0f})")
    print(f"  while the page is new: first press {first:.1f} ms, "
          f"the next {EARLY_PRESSES} {early * 1000:.0f} us each")
    print(f"  with the canvas copy: {statistics.median(with_copy) * 1000:.0f} us")
    print(f"site: {plain / 1024:.0f} KiB, gzipped {packed / 1024:.0f} KiB")


if __name__ == "__main__":
    main()
