"""What the page's browser tests share: the site on a local server, one headless Chromium, the
pictures quavenor-render makes, and ways to read the page.

The tests take SITE_DIR HOOKS_JS QUAVENOR_RENDER on their command line. HOOKS_JS is the test
build of the program (quavenor-hooks.js with its .wasm beside it); the page is served with it
under /hooks/ for the error box, and as built everywhere else. Under /without/FILE/ the site
lacks FILE, and under /damaged/FILE/ FILE is garbage, for the page's messages."""
import base64
import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from chromium import start_chromium
from png_rgb import read_png_rgb

SITE, HOOKS_JS, RENDER = sys.argv[1:4] if len(sys.argv) >= 4 else (None, None, None)
# Generous: it bounds a wait for a condition on a busy machine, it is not a speed target.
WAIT_SECONDS = 60


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """The site as built, with the variants that the module's text describes."""

    def do_GET(self):
        parts = self.path.split("?", 1)[0].split("/")
        if len(parts) > 3 and parts[1] in ("without", "damaged") and parts[3] == parts[2]:
            if parts[1] == "without":
                self.send_error(404)
                return
            self.send_response(200)
            self.send_header("Content-Type", "application/wasm")
            self.end_headers()
            self.wfile.write(b"\0asm\1\0\0\0 not a program")
            return
        super().do_GET()

    def translate_path(self, path):
        name = path.split("?", 1)[0]
        parts = name.split("/")
        if len(parts) > 3 and parts[1] in ("without", "damaged"):
            return super().translate_path("/" + "/".join(parts[3:]))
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


def serve_site():
    """A server for the site on a free port of 127.0.0.1, and its address."""
    handler = functools.partial(SiteHandler, directory=SITE)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


CANVAS_RGBA = """
const canvas = document.querySelector(arguments[0]);
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
let text = '';
for (let i = 0; i < data.length; i += 0x8000)
  text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
return [canvas.width, canvas.height, btoa(text)];
"""


class PageTestCase(unittest.TestCase):
    """One browser and one server for a class of tests; quavenor-render's pictures after one
    and two presses, at the scales the class names (none for a class that needs none)."""

    SCALES = (1,)

    @classmethod
    def setUpClass(cls):
        cls.server, cls.url = serve_site()
        cls.pictures = {}
        cls.folder = tempfile.TemporaryDirectory()
        for presses in (1, 2):
            for scale in cls.SCALES:
                png = os.path.join(cls.folder.name, f"presses-{presses}-{scale}.png")
                subprocess.run([RENDER, "--presses", str(presses), "--scale", str(scale), png],
                               check=True)
                cls.pictures[presses, scale] = read_png_rgb(png)
        if 1 in cls.SCALES:
            cls.pictures.update({presses: cls.pictures[presses, 1] for presses in (1, 2)})
        cls.browser = start_chromium()

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.shutdown()
        cls.folder.cleanup()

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
                    if b.get_attribute("textContent") == caption)

    def wait_for_canvas(self):
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.execute_script(
                "const c = document.querySelector('canvas');"
                "return !c || c.dataset.pending !== '1'"
            )
        )

    def click_and_wait(self, element):
        element.click()
        self.wait_for_canvas()

    def rect(self, element):
        """The element's box in CSS pixels of the viewport: left, top, right, bottom."""
        return self.browser.execute_script(
            "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]",
            element)

    def canvas_rows(self, selector="canvas"):
        width, height, rgba = self.browser.execute_script(CANVAS_RGBA, selector)
        data = base64.b64decode(rgba)
        rows = []
        for y in range(height):
            line = data[y * width * 4 : (y + 1) * width * 4]
            rows.append(bytes(b for i, b in enumerate(line) if i % 4 != 3))
            self.assertEqual(set(line[3::4]), {255}, f"row {y} is not opaque")
        return width, height, rows

    def assert_pictures_equal(self, actual, expected, what):
        self.assertEqual(actual[:2], expected[:2], what)
        width, height = actual[:2]
        differing = [(x, y) for y in range(height) if actual[2][y] != expected[2][y]
                     for x in range(width)
                     if actual[2][y][3 * x : 3 * x + 3] != expected[2][y][3 * x : 3 * x + 3]]
        self.assertEqual(len(differing), 0, f"{what}: first differing pixels {differing[:5]}")

    def assert_canvas_equals(self, picture, what):
        self.assert_pictures_equal(self.canvas_rows(), picture, what)


def main(doc):
    if not SITE:
        sys.exit(doc)
    unittest.main(argv=sys.argv[:1], verbosity=2)
