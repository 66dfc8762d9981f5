#!/usr/bin/python3
"""The lab in headless Chromium: every example's JavaScript draws the C++ example's picture, pixel
for pixel, and every exercise's JavaScript solution its expected picture; share addresses; an endless loop is stopped and the next run draws; errors name their
line; the text survives a reload; the lab works offline after one visit; accessibility.

usage: lab_test.py SITE_DIR HOOKS_JS QUAVENOR_RENDER   (page_fixture.py says what they are)"""
import base64
import glob
import os
import zlib

from selenium.webdriver.support.ui import WebDriverWait

from page_fixture import WAIT_SECONDS, PageTestCase, main, serve_site
from png_rgb import read_png_rgb
from web_test import AXE, AXE_RUN

HERE = os.path.dirname(os.path.abspath(__file__))
EXAMPLES = os.path.join(HERE, "..", "..", "examples")
EXERCISES = os.path.join(HERE, "..", "..", "exercises")
ENDLESS = "Your construction ran for 5 seconds without finishing; is there an endless loop?"


def raw_deflate(text):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    return packer.compress(text.encode()) + packer.flush()


class Lab(PageTestCase):
    SCALES = ()

    def setUp(self):
        self.browser.get(self.url + "lab.html")
        self.browser.execute_script("localStorage.clear()")
        self.open_lab(self.url + "lab.html")

    def open_lab(self, address):
        self.browser.get(address)
        WebDriverWait(self.browser, WAIT_SECONDS).until(lambda b: self.run_state() != "loading")
        self.assertEqual(self.run_state(), "idle", self.status())

    def run_state(self):
        return self.browser.execute_script("return document.body.dataset.run")

    def status(self):
        return self.browser.execute_script("return document.getElementById('lab-status').textContent")

    def text(self):
        return self.browser.execute_script("return document.querySelector('.CodeMirror').CodeMirror.getValue()")

    def type_text(self, text):
        self.browser.execute_script("document.querySelector('.CodeMirror').CodeMirror.setValue(arguments[0])", text)

    def run_construction(self, text=None):
        """Runs the editor's text (or the given one) and waits for the run to end; its state."""
        if text is not None:
            self.type_text(text)
        runs = self.browser.execute_script("return document.body.dataset.runs || '0'")
        self.browser.find_element("id", "run").click()
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.execute_script("return document.body.dataset.runs || '0'") != runs)
        return self.run_state()

    def example(self, name):
        with open(os.path.join(EXAMPLES, "lab", name + ".js"), encoding="utf-8") as f:
            return f.read()

    def expected(self, name):
        return read_png_rgb(os.path.join(EXAMPLES, "expected", name + ".png"))

    def test_each_example_draws_the_picture_of_its_construction_in_cpp(self):
        offered = self.browser.execute_script(
            "return [...document.querySelectorAll('#example option')].map((o) => o.value).filter(Boolean)")
        constructions = sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(EXAMPLES, "*.cpp")))
        self.assertEqual(sorted(offered), constructions)
        for name in offered:
            with self.subTest(example=name):
                self.browser.execute_script(
                    "const s = document.getElementById('example'); s.value = arguments[0];"
                    "s.dispatchEvent(new Event('change'));", name)
                WebDriverWait(self.browser, WAIT_SECONDS).until(lambda b: self.text() == self.example(name))
                self.assertEqual(self.run_construction(), "drawn", self.status())
                self.assert_pictures_equal(self.canvas_rows("#plot"), self.expected(name), name)

    def test_each_exercises_solution_draws_its_expected_picture_and_its_start_the_frame(self):
        exercises = sorted(os.path.basename(os.path.dirname(p))
                           for p in glob.glob(os.path.join(EXERCISES, "*", "exercise.json")))
        self.assertGreaterEqual(len(exercises), 8)
        for name in exercises:
            folder = os.path.join(EXERCISES, name)
            with self.subTest(exercise=name):
                with open(os.path.join(folder, "solution.js"), encoding="utf-8") as f:
                    self.assertEqual(self.run_construction(f.read()), "drawn", self.status())
                expected = read_png_rgb(os.path.join(folder, "expected.png"))
                self.assert_pictures_equal(self.canvas_rows("#plot"), expected, name)
                with open(os.path.join(folder, "start.js"), encoding="utf-8") as f:
                    self.assertEqual(self.run_construction(f.read()), "drawn", self.status())

    def test_a_share_address_holds_the_text_and_opens_it_without_running_it(self):
        text = "// 30\u00b0 and back\nDraw2D.SetWindow(-10, 10, -10, 10);\n" + "Draw2D.AxisX(-10, 10, 0, 255, 0, 0);\n" * 40
        self.type_text(text)
        self.browser.find_element("id", "share").click()
        WebDriverWait(self.browser, WAIT_SECONDS).until(
            lambda b: b.execute_script("return document.getElementById('share-address').value"))
        address = self.browser.execute_script("return document.getElementById('share-address').value")
        self.assertEqual(address, self.browser.current_url)
        page, _, packed = address.partition("#c=")
        self.assertEqual(page, self.url + "lab.html")
        self.assertRegex(packed, "^[A-Za-z0-9_-]+$")
        inflated = zlib.decompressobj(-15).decompress(base64.urlsafe_b64decode(packed + "=" * (-len(packed) % 4)))
        self.assertEqual(inflated.decode(), text)
        self.assertLess(len(packed), len(text) / 4, "compressed")
        # An address made elsewhere, opened in a new visit: the text shows, nothing is drawn.
        other = "Draw2D.Segment(TPoint3(0, 0, 1), TPoint3(1, 1, 1), 0, 0, 0); // \u00e9\n"
        made = base64.urlsafe_b64encode(raw_deflate(other)).decode().rstrip("=")
        self.browser.execute_script("localStorage.clear()")
        self.open_lab(self.url + "lab.html#c=" + made)
        self.assertEqual(self.text(), other)
        self.assertEqual(self.browser.execute_script("return document.body.dataset.runs"), None)
        white = self.canvas_rows("#plot")
        self.assertEqual(set(b"".join(white[2])), {255})

    def test_a_damaged_share_address_says_so_and_keeps_the_saved_text(self):
        self.type_text("// mine\n")
        for packed in ["%%%", "AAAA", base64.urlsafe_b64encode(b"not deflate at all").decode()]:
            with self.subTest(packed=packed):
                self.open_lab(self.url + "lab.html#c=" + packed)
                self.assertIn("does not hold a construction", self.status())
                self.assertEqual(self.text(), "// mine\n")

    def test_an_endless_loop_is_stopped_and_the_next_run_draws(self):
        self.assertEqual(self.run_construction("Draw2D.SetWindow(-1, 1, -1, 1);\nwhile (true) {}\n"), "stopped")
        self.assertEqual(self.status(), ENDLESS)
        self.assertEqual(self.run_construction(self.example("orbit")), "drawn", self.status())
        self.assert_pictures_equal(self.canvas_rows("#plot"), self.expected("orbit"), "after the stopped run")

    def test_an_error_shows_its_message_and_its_line_and_nothing_of_the_page(self):
        cases = [
            ("// a comment\nthrow new Error('mine');\n", "Line 2: Error: mine"),
            ("\n\n\nDraw2D.SetWindow(1, 1, 0, 1);\n", "Line 4: EZeroDivide: Floating point division by zero"),
            ("const A = TPoint3(0, 0, 1);\nDraw2D.Segment(A, A, 0, 0, 256);\n",
             "Line 2: RangeError: Segment: B must be from 0 to 255, not 256"),
            ("Draw2D.SetWindow(-1, 1, -1, 1);\nDraw2D.PixelX(1e300);\n",
             "Line 2: EInvalidOp: Invalid floating point operation"),
            ("let x = 1;\n\nlet y = ;\n", "Line 3: SyntaxError: Unexpected token ';'"),
            ("Draw2D.Image1.Canvas.Pen.Widht = 2;\n", "Line 1: TypeError: Cannot add property Widht, object is not extensible"),
            ("Draw2D.Triangle(TPoint3(0, 0, 1), [1, 1], TPoint3(1, 0, 1), 0, 0, 0);\n",
             "Line 1: RangeError: Triangle: P2 must hold three numbers [x, y, w], not 2"),
        ]
        for code, message in cases:
            with self.subTest(code=code):
                self.assertEqual(self.run_construction(code), "error")
                self.assertEqual(self.status(), message)
                for page_file in ["lab_page", "lab_worker", "draw2d", "quavenor.js", "http"]:
                    self.assertNotIn(page_file, self.status())
        # After an error the next run draws.
        self.assertEqual(self.run_construction(self.example("inverse")), "drawn", self.status())
        self.assert_pictures_equal(self.canvas_rows("#plot"), self.expected("inverse"), "after the errors")

    def test_the_program_page_leads_to_the_lab(self):
        self.browser.get(self.url)
        self.browser.find_element("css selector", "a[href='lab.html']").click()
        WebDriverWait(self.browser, WAIT_SECONDS).until(lambda b: b.title == "Quavenor lab")

    def test_the_text_is_kept_across_a_reload(self):
        self.type_text("// my construction\nDraw2D.SetWindow(-5, 5, -5, 5);\n")
        self.open_lab(self.url + "lab.html")
        self.assertEqual(self.text(), "// my construction\nDraw2D.SetWindow(-5, 5, -5, 5);\n")

    def test_no_accessibility_violation_before_and_after_run(self):
        with open(AXE, encoding="utf-8") as f:
            self.browser.execute_script(f.read())
        self.assertEqual(self.browser.execute_async_script(AXE_RUN), [], "before Run")
        self.assertEqual(self.run_construction(), "drawn")
        self.assertEqual(self.browser.execute_async_script(AXE_RUN), [], "after Run")
        self.assertEqual(self.run_construction("throw new Error('x');"), "error")
        self.assertEqual(self.browser.execute_async_script(AXE_RUN), [], "after an error")


class LabOffline(PageTestCase):
    SCALES = ()

    def test_after_one_visit_the_lab_runs_a_construction_with_the_network_off(self):
        server, url = serve_site()
        try:
            self.browser.get(url + "lab.html")
            WebDriverWait(self.browser, WAIT_SECONDS).until(lambda b: b.execute_async_script(
                "const done = arguments[0];"
                "navigator.serviceWorker.ready.then(() => done(!!navigator.serviceWorker.controller));"))
        finally:
            server.shutdown()
            server.server_close()
        self.browser.execute_cdp_cmd("Network.enable", {})
        self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
        try:
            self.browser.get(url + "lab.html")
            WebDriverWait(self.browser, WAIT_SECONDS).until(
                lambda b: b.execute_script("return document.body.dataset.run") == "idle")
            self.assertEqual(self.browser.title, "Quavenor lab")
            self.browser.find_element("id", "run").click()
            WebDriverWait(self.browser, WAIT_SECONDS).until(
                lambda b: b.execute_script("return document.body.dataset.run") not in ("idle", "running"))
            self.assertEqual(self.browser.execute_script("return document.body.dataset.run"), "drawn")
        finally:
            self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


if __name__ == "__main__":
    main(__doc__)
