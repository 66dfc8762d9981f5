#!/usr/bin/python3
"""Quavenor's page in headless Chromium: the windows, the canvas against quavenor-render's
pictures, the end of the program and the error box.

usage: web_test.py SITE_DIR HOOKS_JS QUAVENOR_RENDER
HOOKS_JS is the test build of the program (quavenor-hooks.js with its .wasm beside it); the
page is served with it under /hooks/ for the error box, and as built everywhere else."""
import base64
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from chromium import start_chromium
from png_rgb import read_png_rgb

SITE, HOOKS_JS, RENDER = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
# Generous: it bounds a wait for a condition on a busy machine, it is not a speed target.
WAIT_SECONDS = 60


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """The site as built; under /hooks/ the same site with the test build of the program."""

    def translate_path(self, path):
        name = path.split("?", 1)[0]
        if name.startswith("/hooks/"):
            file = name[len("/hooks/") :]
            if file == "quavenor.js":
                return HOOKS_JS
            if file == "quavenor.wasm":
                return HOOKS_JS[: -len(".js")] + ".wasm"
            return super().translate_path("/" + file)
        return super().translate_path(path)

    def log_message(self, *args):
        pass



CANVAS_RGBA = """
const canvas = document.querySelector('canvas');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let text = '';
for (let i = 0; i < data.length; i += 0x8000)
  text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
return [canvas.width, canvas.height, btoa(text)];
"""


class QuavenorPage(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(SiteHandler, directory=SITE)
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/"
        cls.pictures = {}
        cls.folder = tempfile.TemporaryDirectory()
        for presses in (1, 2):
            png = os.path.join(cls.folder.name, f"presses-{presses}.png")
            subprocess.run([RENDER, "--presses", str(presses), png], check=True)
            cls.pictures[presses] = read_png_rgb(png)
        cls.browser = start_chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.folder.cleanup()

    def setUp(self):
        self.open(self.url)

    def open(self, url):
        self.browser.get(url)
        self.wait_for_state("running")

    def wait_for_state(self, state):
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.execute_script("return document.body.dataset.state") in (state, "failed")
        )
        self.assertEqual(self.body_state(), state, self.notice())

    def body_state(self):
        return self.browser.execute_script("return document.body.dataset.state")

    def notice(self):
        return self.browser.find_element(By.ID, "notice-text").get_attribute("textContent")

    def window(self, caption):
        for window in self.browser.find_elements(By.CSS_SELECTOR, "#desktop > .window"):
            if window.find_element(By.CLASS_NAME, "caption").get_attribute("textContent") == caption:
                return window
        return None

    def button(self, caption):
        return next(b for b in self.browser.find_elements(By.CSS_SELECTOR, ".client button")
                    if b.text == caption)

    def click_and_wait(self, element):
        element.click()
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.execute_script(
                "const c = document.querySelector('canvas');"
                "return !c || c.dataset.pending !== '1'"
            )
        )

    def canvas_rows(self):
        width, height, rgba = self.browser.execute_script(CANVAS_RGBA)
        data = base64.b64decode(rgba)
        rows = []
        for y in range(height):
            line = data[y * width * 4 : (y + 1) * width * 4]
            rows.append(bytes(b for i, b in enumerate(line) if i % 4 != 3))
            self.assertEqual(set(line[3::4]), {255}, f"row {y} is not opaque")
        return width, height, rows

    def assert_canvas_equals(self, picture, what):
        width, height, rows = self.canvas_rows()
        self.assertEqual((width, height), picture[:2], what)
        differing = [(x, y) for y in range(height) for x in range(width)
                     if rows[y][3 * x : 3 * x + 3] != picture[2][y][3 * x : 3 * x + 3]]
        self.assertEqual(len(differing), 0, f"{what}: first differing pixels {differing[:5]}")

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
        self.assertEqual(boxes[0].find_element(By.CLASS_NAME, "message").text,
                         "Floating point overflow")
        self.assertEqual(boxes[0].find_element(By.CLASS_NAME, "titlebar").text, "quavenor")
        self.assert_canvas_equals((500, 500, [b"\xff" * 1500] * 500), "after the raising click")
        boxes[0].find_element(By.TAG_NAME, "button").click()
        self.assertEqual(self.browser.find_elements(By.CSS_SELECTOR, "dialog"), [])
        self.click_and_wait(draw)
        self.assert_canvas_equals(self.pictures[1], "after the next click")


if __name__ == "__main__":
    if not SITE:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
