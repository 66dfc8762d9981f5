#!/usr/bin/python3
"""Prints the browser version's figures: time from navigation until both windows are shown in
headless Chromium, one press of "Draw" in the page, and the site's size with and without gzip;
then, side by side with a plain-canvas page of the same scene (web/plain_canvas.html, loads
alternating in one run), the time until each page is ready and from a click on Draw to the next
frame; the lab side by side with a plain-canvas page that runs the same examples in its own
script (web/plain_lab.html): the time until each is ready and from Run to the painted picture;
and Lighthouse's scores for the page and the lab on its mobile and desktop profiles (npm, pinned
by web/package-lock.json, installed here with npm ci). The machine's load stands beside each
figure.

The browser first runs the program's code as its quick first translation and optimises the
parts that run often in the background, so a press costs more while the page is new: the first
press (which also translates the code it needs), the next hundred, and then the steady state,
which is the figure for the target.

usage: web_bench.py [SITE_DIR]   (default build-web/site; scripts/build-web.sh makes it)"""
import functools
import gzip
import http.server
import json
import os
import statistics
import subprocess
import sys
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from chromium import start_chromium  # noqa: E402

LOADS = 20
EARLY_PRESSES = 100
WARM_UP_PRESSES = 5000
BATCHES, BATCH_PRESSES = 20, 250


HERE = os.path.dirname(os.path.abspath(__file__))
PLAIN_PAGE = os.path.join(HERE, "web", "plain_canvas.html")
PLAIN_LAB = os.path.join(HERE, "web", "plain_lab.html")
SIDE_BY_SIDE_ROUNDS = 15
LAB_ROUNDS = 5
# A run's way to the screen waits for a frame: many runs a load, so that the medians are not
# those of where a few runs fell between frames.
RUNS_PER_LOAD = 10
WARM_UP_CLICKS = 5


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    """The site, and the plain-canvas page under /plain/."""

    def translate_path(self, path):
        if path.split("?", 1)[0] == "/plain/":
            return PLAIN_PAGE
        if path.split("?", 1)[0] == "/plain-lab/":
            return PLAIN_LAB
        return super().translate_path(path)

    def log_message(self, *args):
        pass


# From a click on Draw to the start of the next frame, which paints what the click changed.
CLICK_TO_FRAME = """
const done = arguments[0];
const draw = [...document.querySelectorAll('button')].find(b => b.textContent === 'Draw');
const start = performance.now();
draw.click();
requestAnimationFrame(() => done(performance.now() - start));
"""


def load():
    return f"load {os.getloadavg()[0]:.1f}"


def side_by_side(browser, url):
    """Ready time and a click's way to the next frame, the two pages alternating."""
    pages = {"page": (url, "quavenorPage.windowsShownAt"), "plain": (url + "plain/", "readyAt")}
    ready = {name: [] for name in pages}
    click = {name: [] for name in pages}
    loads = []
    for round_ in range(SIDE_BY_SIDE_ROUNDS):
        for name, (address, marker) in pages.items():
            browser.get(f"{address}?{name}{round_}")
            WebDriverWait(browser, 60).until(
                lambda b: b.execute_script("return document.body.dataset.state") == "running")
            ready[name].append(browser.execute_script("return " + marker))
            for _ in range(WARM_UP_CLICKS):
                browser.execute_async_script(CLICK_TO_FRAME)
            click[name].append(browser.execute_async_script(CLICK_TO_FRAME))
        loads.append(os.getloadavg()[0])
    return ready, click, loads


# From a click on Run to the frame after the picture is on the canvas: the lab's next run ends
# (body's data-runs changes), the plain page draws in the click.
RUN_TO_FRAME = """
const done = arguments[0];
const start = performance.now();
const frame = () => requestAnimationFrame(() => done(performance.now() - start));
if (document.body.dataset.run !== undefined) {
  const runs = document.body.dataset.runs;
  new MutationObserver((_, watch) => {
    if (document.body.dataset.runs === runs) return;
    watch.disconnect();
    frame();
  }).observe(document.body, { attributes: true });
}
document.getElementById('run').click();
if (document.body.dataset.run === undefined) frame();
"""


def lab_side_by_side(browser, url):
    """For each example, the lab's and the plain page's ready time and a run's way to the
    painted picture, the two pages alternating."""
    examples = sorted(name[:-3] for name in os.listdir(os.path.join(HERE, "..", "examples", "lab")))
    ready = {"lab": [], "plain": []}
    runs = {name: {"lab": [], "plain": []} for name in examples}
    for round_ in range(LAB_ROUNDS):
        for name in examples:
            browser.get(f"{url}lab.html?{round_}{name}")
            WebDriverWait(browser, 60).until(
                lambda b: b.execute_script("return document.body.dataset.run") == "idle")
            ready["lab"].append(browser.execute_script("return labReadyAt"))
            browser.execute_async_script(
                "const done = arguments[1]; fetch('examples/' + arguments[0] + '.js').then((r) => r.text())"
                ".then((t) => { document.querySelector('.CodeMirror').CodeMirror.setValue(t); done(); });",
                name)
            for _ in range(WARM_UP_CLICKS):
                browser.execute_async_script(RUN_TO_FRAME)
            runs[name]["lab"] += [browser.execute_async_script(RUN_TO_FRAME) for _ in range(RUNS_PER_LOAD)]
            assert browser.execute_script("return document.body.dataset.run") == "drawn", name
            browser.get(f"{url}plain-lab/?example={name}&{round_}")
            WebDriverWait(browser, 60).until(
                lambda b: b.execute_script("return document.body.dataset.state") == "running")
            ready["plain"].append(browser.execute_script("return readyAt"))
            for _ in range(WARM_UP_CLICKS):
                browser.execute_async_script(RUN_TO_FRAME)
            runs[name]["plain"] += [browser.execute_async_script(RUN_TO_FRAME) for _ in range(RUNS_PER_LOAD)]
    return ready, runs


def lighthouse(url):
    """Lighthouse's category scores (0-100) on its mobile and desktop profiles."""
    folder = os.path.join(HERE, "web")
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund", "--prefix", folder], check=True,
                   stdout=subprocess.DEVNULL)
    flags = ("--headless=new --no-sandbox --disable-gpu --disable-background-networking "
             "--disable-component-update --disable-sync")
    scores = {}
    for profile in ("mobile", "desktop"):
        with tempfile.NamedTemporaryFile(suffix=".json") as report:
            preset = ["--preset=desktop"] if profile == "desktop" else []
            subprocess.run(
                [os.path.join(folder, "node_modules", ".bin", "lighthouse"), url, *preset,
                 "--output=json", "--output-path=" + report.name, "--quiet",
                 "--only-categories=performance,accessibility,best-practices,seo",
                 "--chrome-flags=" + flags],
                check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
            result = json.load(report)
        scores[profile] = ({name: round(category["score"] * 100)
                            for name, category in result["categories"].items()}, load())
    return scores


def site_size(site):
    plain = packed = 0
    for folder, _, names in os.walk(site):
        for name in names:
            with open(os.path.join(folder, name), "rb") as f:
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
        ready, click, loads = side_by_side(browser, url)
        lab_loads = [os.getloadavg()[0]]
        lab_ready, lab_runs = lab_side_by_side(browser, url)
        lab_loads.append(os.getloadavg()[0])
    finally:
        browser.quit()
    try:
        scores = lighthouse(url)
        lab_scores = lighthouse(url + "lab.html")
    finally:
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
    print(f"site with the lab: {plain / 1024:.0f} KiB, gzipped {packed / 1024:.0f} KiB "
          "(target <= 200 KiB)")
    median = {name: statistics.median(values) for name, values in ready.items()}
    clicks = {name: statistics.median(values) for name, values in click.items()}
    print(f"side by side with the plain-canvas page, {SIDE_BY_SIDE_ROUNDS} rounds alternating, "
          f"load {min(loads):.1f} to {max(loads):.1f}:")
    print(f"  ready: {median['page']:.0f} ms against {median['plain']:.0f} ms, "
          f"{median['page'] / median['plain']:.2f}x (target <= 2x)")
    print(f"  click on Draw to the next frame: {clicks['page']:.2f} ms against "
          f"{clicks['plain']:.2f} ms, {clicks['page'] / clicks['plain']:.2f}x (target <= 1x)")
    print(f"the lab side by side with the plain-canvas lab page, {LAB_ROUNDS} rounds alternating "
          f"({RUNS_PER_LOAD} runs of each example a round), "
          f"load {min(lab_loads):.1f} to {max(lab_loads):.1f}:")
    lab_median = {name: statistics.median(values) for name, values in lab_ready.items()}
    print(f"  ready to type: {lab_median['lab']:.0f} ms against {lab_median['plain']:.0f} ms, "
          f"{lab_median['lab'] / lab_median['plain']:.2f}x (target <= 2x)")
    for name, times in lab_runs.items():
        lab, plain = statistics.median(times["lab"]), statistics.median(times["plain"])
        print(f"  Run to the painted picture, {name}: {lab:.1f} ms against {plain:.1f} ms, "
              f"{lab / plain:.2f}x (target <= 2x)")
    for page, results in (("the page", scores), ("the lab", lab_scores)):
        for profile, (categories, when) in results.items():
            figures = ", ".join(f"{name} {score}" for name, score in categories.items())
            print(f"Lighthouse, {page}, {profile}: {figures} ({when}; targets: performance >= 95, "
                  "the others 100)")


if __name__ == "__main__":
    main()
