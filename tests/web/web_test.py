#!/usr/bin/python3
"""Quavenor's page in headless Chromium at a desktop's size: the windows, the canvas against
quavenor-render's pictures, the end of the program and the error box, the page's messages,
moving windows, accessibility, and the files that make the site installable.

usage: web_test.py SITE_DIR HOOKS_JS QUAVENOR_RENDER   (page_fixture.py says what they are)"""
import functools
import http.server
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_fixture import SITE, WAIT_SECONDS, PageTestCase, main
from png_rgb import read_png_rgb

HERE = os.path.dirname(os.path.abspath(__file__))
AXE = os.path.join(HERE, "node_modules", "axe-core", "axe.min.js")
STAMP = os.path.join(HERE, "..", "..", "platform", "web", "stamp_service_worker.cmake")
SERVICE_WORKER = os.path.join(HERE, "..", "..", "platform", "web", "service-worker.js")

# The page's windows as the page's markup sketches them, or as the program made them: caption,
# place and client size, and each button, line of text and canvas with its place and size; each
# caption with the drawing of its glyphs.
WINDOWS = """
const done = arguments[0];
const describe = (root) => [...root.querySelectorAll('#desktop > .window')].map((w) => {
  const box = (e) => ['--left', '--top', '--width', '--height'].map((p) => e.style.getPropertyValue(p));
  const caption = (e) => [e.textContent, e.querySelector('.ink path').getAttribute('d')];
  return [caption(w.querySelector('.caption')), box(w),
          [...w.querySelectorAll('.client button, .client .text')].map((c) => [caption(c), box(c)]),
          [...w.querySelectorAll('canvas')].map((c) => [c.width, c.height])];
}).sort();
fetch('index.html').then((r) => r.text()).then((html) => done(JSON.stringify(
  [describe(new DOMParser().parseFromString(html, 'text/html')), describe(document)])));
"""

AXE_RUN = """
const done = arguments[0];
axe.run(document, {resultTypes: ['violations']}).then(
  (r) => done(r.violations.map((v) => [v.id, v.impact, v.nodes.map((n) => n.target)])),
  (e) => done(String(e)));
"""


FIXTURES = os.path.join(HERE, "..", "fixtures")

def contrast(foreground, background):
    """The contrast ratio of two colours given as #rgb or #rrggbb, as WCAG defines it."""
    def luminance(colour):
        digits = colour[1:] if len(colour) == 7 else "".join(2 * d for d in colour[1:])
        channels = [int(digits[i : i + 2], 16) / 255 for i in (0, 2, 4)]
        linear = [c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4 for c in channels]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    light, dark = sorted([luminance(foreground), luminance(background)], reverse=True)
    return (light + 0.05) / (dark + 0.05)


class QuavenorPage(PageTestCase):
    def setUp(self):
        self.open(self.url)

    def test_both_windows_with_captions_places_and_controls(self):
        panel, plot = self.window("Control Panel"), self.window("Quavenor")
        self.assertIsNotNone(panel)
        self.assertIsNotNone(plot)
        self.assertTrue(panel.is_displayed() and plot.is_displayed())
        # Outer frame at the stored place, client area of the stored size.
        placement = """
          const w = arguments[0], c = w.querySelector('.client');
          return [w.offsetLeft, w.offsetTop, c.clientWidth, c.clientHeight];"""
        self.assertEqual(self.browser.execute_script(placement, panel), [178, 35, 211, 85])
        self.assertEqual(self.browser.execute_script(placement, plot), [60, 150, 500, 500])
        # Buttons are the page's own, in tab order; then the credit line.
        client = panel.find_element(By.CLASS_NAME, "client")
        self.assertEqual([b.text for b in client.find_elements(By.TAG_NAME, "button")],
                         ["Draw", "Exit"])
        texts = [t.get_attribute("textContent") for t in client.find_elements(By.CLASS_NAME, "text")]
        self.assertEqual(texts, ["\u00a9", "Quavenor 2026"])
        canvases = self.browser.find_elements(By.TAG_NAME, "canvas")
        self.assertEqual(len(canvases), 1)
        self.assertEqual(self.browser.execute_script(
            "const c = arguments[0]; return [c.width, c.height, c.clientWidth, c.clientHeight,"
            " getComputedStyle(c).imageRendering]", canvases[0]), [500, 500, 500, 500, "pixelated"])
        # The page's icon is the program's own, and the site has it.
        icon = self.browser.execute_async_script(
            "const done = arguments[0], link = document.querySelector('link[rel=icon]');"
            "fetch(link.href).then(r => r.text().then(t => done([r.status, t])));")
        self.assertEqual(icon[0], 200)
        self.assertIn("<svg", icon[1])

    def control_window_shown(self):
        client = self.window("Control Panel").find_element(By.CLASS_NAME, "client")
        path = os.path.join(self.folder.name, "control-window.png")
        with open(path, "wb") as f:
            f.write(client.screenshot_as_png)
        return read_png_rgb(path)

    def assert_control_window_drawn_as(self, fixture):
        """Every pixel of the client area, texts included, as the platform's own screenshot
        shows it."""
        self.assert_pictures_equal(self.control_window_shown(),
                                   read_png_rgb(os.path.join(FIXTURES, fixture)),
                                   f"the control window against {fixture}")

    def test_the_control_window_is_drawn_as_the_platform_draws_it(self):
        """At one device pixel per CSS pixel, the focus on "Draw", and with "Exit" held down (then
        let go outside it, which does not press it)."""
        self.browser.set_window_size(1000, 800)
        self.browser.execute_script("document.querySelector('.client button').focus()")
        self.assert_control_window_drawn_as("control_panel_wine.png")
        actions = ActionChains(self.browser).move_to_element(self.button("Exit")).click_and_hold()
        actions.perform()
        try:
            self.assert_control_window_drawn_as("control_panel_wine_exit_held.png")
        finally:
            ActionChains(self.browser).move_by_offset(0, 200).release().perform()
        self.assertEqual(self.body_state(), "running")

    def test_canvas_is_white_at_start_and_equals_the_desktop_after_each_draw(self):
        white = (500, 500, [b"\xff" * 1500] * 500)
        self.assert_canvas_equals(white, "at start")
        canvas = self.browser.find_element(By.TAG_NAME, "canvas")
        self.assertEqual((canvas.get_attribute("role"), canvas.get_attribute("aria-label")),
                         ("img", "Plot"))
        self.assertIn("Empty white surface", canvas.get_attribute("aria-description"))
        draw = self.button("Draw")
        for presses in (1, 2):
            self.click_and_wait(draw)
            self.assert_canvas_equals(self.pictures[presses], f"after {presses} presses")
        self.assertIn("triangle", canvas.get_attribute("aria-description"))

    def test_exit_ends_the_program_and_it_starts_again(self):
        self.click_and_wait(self.button("Exit"))
        self.wait_for_state("ended")
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "#desktop > *"), [])
        self.assertEqual(self.notice(), "Quavenor has ended.")
        self.browser.find_element(By.ID, "start-again").click()
        self.wait_for_state("running")
        self.assertIsNotNone(self.window("Control Panel"))
        self.assertFalse(self.browser.find_element(By.ID, "notice").is_displayed())

    def test_closing_the_control_window_hides_it_closing_the_plot_window_ends(self):
        self.window("Control Panel").find_element(By.CLASS_NAME, "close").click()
        self.assertEqual(self.body_state(), "running")
        self.assertFalse(self.window("Control Panel").is_displayed())
        self.assertTrue(self.window("Quavenor").is_displayed())
        self.window("Quavenor").find_element(By.CLASS_NAME, "close").click()
        self.wait_for_state("ended")
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "#desktop > *"), [])

    def test_error_box_shows_the_message_and_the_next_click_runs(self):
        self.open(self.url + "hooks/")
        draw = self.button("Draw")
        self.browser.execute_script(
            "quavenorPage.program._WebTestRaiseOnNextClick(Number(arguments[0].dataset.peer))",
            draw)
        self.click_and_wait(draw)
        boxes = self.browser.find_elements(By.CSS_SELECTOR, "dialog.error-box[open]")
        self.assertEqual(len(boxes), 1)
        self.assertTrue(self.browser.execute_script("return arguments[0].matches(':modal')",
                                                    boxes[0]), "the error box is not modal")
        self.assertEqual(boxes[0].find_element(By.CLASS_NAME, "message").get_attribute("textContent"),
                         "Floating point overflow")
        self.assertEqual(boxes[0].find_element(By.CLASS_NAME, "titlebar").get_attribute("textContent"),
                         "quavenor")
        self.assert_canvas_equals((500, 500, [b"\xff" * 1500] * 500), "after the raising click")
        boxes[0].find_element(By.TAG_NAME, "button").click()
        # The dialog's close event, which removes it, comes as a task of its own after the click.
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.find_elements(By.CSS_SELECTOR, "dialog") == [])
        self.click_and_wait(draw)
        self.assert_canvas_equals(self.pictures[1], "after the next click")

    def test_failures_are_named_at_the_top_of_the_window(self):
        for path, expected in [
            ("without/quavenor.wasm/", "quavenor.wasm could not be loaded (404"),
            ("damaged/quavenor.wasm/", "quavenor.wasm is damaged"),
            ("without/quavenor.js/", "quavenor.js is missing or damaged"),
        ]:
            with self.subTest(path=path):
                self.browser.get(self.url + path)
                self.wait_for_state("failed")
                self.assertIn(expected, self.notice())
                self.assertNotIn("Aborted", self.notice())
                self.assert_notice_at_the_top()
        self.browser.get("file://" + os.path.abspath(os.path.join(SITE, "index.html")))
        self.wait_for_state("failed")
        self.assertIn("Serve this folder", self.notice())
        self.assertIn("python3 -m http.server", self.notice())

    def assert_notice_at_the_top(self):
        notice = self.browser.find_element(By.ID, "notice")
        self.assertTrue(notice.is_displayed())
        left, top, right, bottom = self.rect(notice)
        self.assertLess(top, 20, "the message is not at the top of the window")
        self.assertLessEqual(bottom, self.browser.execute_script("return innerHeight"))

    def test_after_exit_the_message_is_at_the_top_has_the_focus_and_is_announced(self):
        self.click_and_wait(self.button("Exit"))
        self.wait_for_state("ended")
        self.assert_notice_at_the_top()
        self.assertEqual(self.browser.execute_script("return document.activeElement.id"), "notice")
        notice = self.browser.find_element(By.ID, "notice")
        self.assertEqual(notice.get_attribute("aria-live"), "polite")

    def test_a_second_start_while_the_program_runs_starts_nothing(self):
        error = self.browser.execute_async_script(
            "const done = arguments[0];"
            "Promise.all([quavenorPage.start(), quavenorPage.start()]).then(() => done(null), done);")
        self.assertIsNone(error)
        self.assertEqual(len(self.browser.find_elements(By.CSS_SELECTOR, "#desktop > .window")), 2)
        self.assertEqual(self.body_state(), "running")
        self.click_and_wait(self.button("Draw"))
        self.assert_canvas_equals(self.pictures[1], "after a press")

    def test_a_title_bar_drag_moves_the_window_and_stops_at_the_page_edge(self):
        plot = self.window("Quavenor")
        bar = plot.find_element(By.CLASS_NAME, "caption")
        before = self.rect(plot)
        ActionChains(self.browser).click_and_hold(bar).move_by_offset(40, 30).release().perform()
        self.assertEqual(self.rect(plot), [before[0] + 40, before[1] + 30, before[2] + 40, before[3] + 30])
        # Past the top left corner (the pointer itself stays in the viewport, near its corner).
        ActionChains(self.browser).click_and_hold(bar).move_by_offset(-340, -190).release().perform()
        left, top, _, _ = self.rect(plot)
        self.assertEqual((left, top), (0, 0))
        close = plot.find_element(By.CLASS_NAME, "close")
        self.assertGreaterEqual(self.rect(close)[1], 0)
        close.click()
        self.wait_for_state("ended")

    def test_the_page_sketches_the_windows_that_the_program_makes(self):
        sketched, made = json.loads(self.browser.execute_async_script(WINDOWS))
        self.assertEqual(sketched, made)
        self.assertEqual(len(made), 2)

    def test_no_accessibility_violation_before_and_after_draw(self):
        with open(AXE, encoding="utf-8") as f:
            self.browser.execute_script(f.read())
        self.assertEqual(self.browser.execute_async_script(AXE_RUN), [], "before Draw")
        self.click_and_wait(self.button("Draw"))
        self.assertEqual(self.browser.execute_async_script(AXE_RUN), [], "after Draw")
        # Each window is named by its caption, each close box by its window.
        names = self.browser.execute_script("""
          return [...document.querySelectorAll('#desktop > .window')].map((w) => [
            document.getElementById(w.getAttribute('aria-labelledby')).textContent,
            w.querySelector('.close').getAttribute('aria-label')]);""")
        self.assertEqual(sorted(names), [["Control Panel", "Close Control Panel"],
                                         ["Quavenor", "Close Quavenor"]])
        # axe cannot judge text on a gradient: white captions against both of its ends.
        colours = self.browser.execute_script(
            "const s = getComputedStyle(document.documentElement);"
            "return ['--caption-text', '--caption-colour', '--caption-fade'].map("
            "  (p) => s.getPropertyValue(p).trim());")
        for end in colours[1:]:
            self.assertGreaterEqual(contrast(colours[0], end), 4.5, f"caption on {end}")

    def test_the_manifest_names_the_program_with_its_icons(self):
        manifest = json.loads(self.browser.execute_async_script(
            "const done = arguments[0];"
            "fetch(document.querySelector('link[rel=manifest]').href).then(r => r.text()).then(done);"))
        self.assertEqual((manifest["name"], manifest["display"]), ("Quavenor", "standalone"))
        self.assertRegex(manifest["theme_color"], "^#[0-9a-f]{6}$")
        icons = {icon["src"]: icon for icon in manifest["icons"]}
        maskable = [src for src, icon in icons.items() if icon.get("purpose") == "maskable"]
        self.assertEqual(len(maskable), 1)
        for src, icon in icons.items():
            if icon["type"] == "image/png":
                # As the browser decodes it: the icons are palette pictures.
                size = self.browser.execute_async_script(
                    "const done = arguments[1], image = new Image();"
                    "image.onload = () => done(image.naturalWidth + 'x' + image.naturalHeight);"
                    "image.onerror = () => done('not a picture');"
                    "image.src = arguments[0];", src)
                self.assertEqual(size, icon["sizes"], src)

    def test_the_service_worker_keeps_every_file_of_the_site(self):
        with open(os.path.join(SITE, "service-worker.js"), encoding="utf-8") as f:
            worker = f.read()
        files = json.loads(re.search(r"const FILES = (\[.*\]);", worker).group(1))
        kept = [os.path.relpath(os.path.join(folder, name), SITE)
                for folder, _, names in os.walk(SITE) for name in names]
        self.assertEqual(sorted(files), sorted(set(kept) - {"service-worker.js"}))


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class StaleBuild(PageTestCase):
    """A site copied keeping its files' times and served with Last-Modified and no Cache-Control,
    which the browser's HTTP cache keeps for long: a new build must still reach the visitor."""

    SCALES = ()

    def test_a_new_build_copied_with_old_times_replaces_the_old_one(self):
        with tempfile.TemporaryDirectory() as folder:
            site = os.path.join(folder, "site")
            shutil.copytree(SITE, site)
            def stamp(when):
                for root, _, names in os.walk(site):
                    for name in names:
                        os.utime(os.path.join(root, name), (when, when))
            stamp(1_600_000_000)
            handler = functools.partial(QuietHandler, directory=site)
            server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
            threading.Thread(target=server.serve_forever, daemon=True).start()
            url = f"http://127.0.0.1:{server.server_address[1]}/"
            try:
                self.open(url)
                old_cache = self.browser.execute_async_script(
                    "const done = arguments[0];"
                    "navigator.serviceWorker.ready.then(() => caches.keys()).then((k) => done(k));")
                # The next build: another style sheet, so another cache name.
                with open(os.path.join(site, "quavenor.css"), "a", encoding="utf-8") as f:
                    f.write("/* the next build */\n")
                worker = os.path.join(site, "service-worker.js")
                with open(worker, encoding="utf-8") as f:
                    text = f.read()
                with open(worker, "w", encoding="utf-8") as f:
                    f.write(re.sub(r'const CACHE = "quavenor-[0-9a-f]+"', 'const CACHE = "quavenor-next"', text))
                stamp(1_600_100_000)
                self.open(url)
                kept = self.browser.execute_async_script("""
                  const done = arguments[0];
                  (async () => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    await registration.update();
                    // The new worker is active once it has dropped the old build's cache.
                    while ((await caches.keys()).join() !== 'quavenor-next')
                      await new Promise((r) => setTimeout(r, 50));
                    const cache = await caches.open('quavenor-next');
                    const inCache = await (await cache.match('quavenor.css')).text();
                    const fetched = await (await fetch('quavenor.css')).text();
                    return [inCache, fetched];
                  })().then(done, (e) => done(String(e)));""")
            finally:
                server.shutdown()
                server.server_close()
        self.assertEqual(len(old_cache), 1)
        self.assertIsInstance(kept, list, kept)
        self.assertIn("the next build", kept[0], "the new cache holds the new style sheet")
        self.assertIn("the next build", kept[1], "the page gets the new style sheet")


class CacheName(unittest.TestCase):
    """The service worker's cache is named after the site's files: any change makes a new one."""

    def stamp(self, site, files):
        subprocess.run(["cmake", f"-DSITE={site}", f"-DTEMPLATE={SERVICE_WORKER}",
                        "-DFILES=" + ";".join(files), "-P", STAMP], check=True)
        with open(os.path.join(site, "service-worker.js"), encoding="utf-8") as f:
            return re.search(r'const CACHE = "(quavenor-[0-9a-f]{16})";', f.read()).group(1)

    def test_a_changed_file_changes_the_cache_name(self):
        with tempfile.TemporaryDirectory() as site:
            for name, text in [("index.html", "<p>one"), ("quavenor.wasm", "code")]:
                with open(os.path.join(site, name), "w") as f:
                    f.write(text)
            files = ["index.html", "quavenor.wasm"]
            first = self.stamp(site, files)
            self.assertEqual(self.stamp(site, files), first)
            with open(os.path.join(site, "quavenor.wasm"), "a") as f:
                f.write(" changed")
            self.assertNotEqual(self.stamp(site, files), first)


if __name__ == "__main__":
    main(__doc__)
