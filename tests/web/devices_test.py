#!/usr/bin/python3
"""Quavenor's page on a phone and a tablet (Chromium's device emulation, with touch), and with
the network off after one visit.

usage: devices_test.py SITE_DIR HOOKS_JS QUAVENOR_RENDER   (page_fixture.py says what they are)"""
import base64
import os
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

from page_fixture import WAIT_SECONDS, PageTestCase, main, serve_site
from png_rgb import read_png_rgb

# Name, CSS size, device pixel ratio, whether it has touch, and the device pixels that one
# bitmap pixel covers there: a phone fits the plot at two, the tablet shows it at its full size, a
# laptop at 125% at one device pixel a bitmap pixel. On each, the screen shows the bitmap pixel
# for pixel.
DEVICES = [
    ("phone", 360, 640, 3, True, 2),
    ("tablet", 768, 1024, 2, True, 2),
    ("laptop at 125%", 1366, 768, 1.25, False, 1),
]

BOX = "const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom];"
# Every move of a part of the page that the browser counts as a layout shift, from the start.
SHIFTS = """
window.layoutShifts = [];
const describe = (entries) => entries.map((e) => [e.value, e.sources.map((s) => s.node?.className)]);
window.shiftObserver = new PerformanceObserver((list) => window.layoutShifts.push(...describe(list.getEntries())));
window.shiftObserver.observe({type: "layout-shift", buffered: true});
window.takeLayoutShifts = () => [...window.layoutShifts, ...describe(window.shiftObserver.takeRecords())];
"""
# The windows on the page, by their captions: where their frames and client areas stand.
WINDOW_BOXES = """
return [...document.querySelectorAll('#desktop > .window:not([hidden])')].map((w) => {
  const box = (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
  return [w.querySelector('.caption').textContent, [...box(w), ...box(w.querySelector('.client'))]];
}).sort();
"""


class Devices(PageTestCase):
    SCALES = (1, 2)

    def emulate(self, width, height, ratio, touch=True):
        self.browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": ratio, "mobile": touch})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                     {"enabled": touch, "maxTouchPoints": 5})

    def tearDown(self):
        self.browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
        self.browser.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})

    def touch(self, kind, x, y):
        points = [] if kind == "touchEnd" else [{"x": x, "y": y}]
        self.browser.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def centre(self, element):
        left, top, right, bottom = self.browser.execute_script(BOX, element)
        return (left + right) / 2, (top + bottom) / 2

    def tap(self, element):
        x, y = self.centre(element)
        self.touch("touchStart", x, y)
        self.touch("touchEnd", x, y)

    def screen(self):
        """The viewport as the screen shows it, one pixel per device pixel."""
        png = self.browser.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
        with tempfile.NamedTemporaryFile(suffix=".png") as f:
            f.write(base64.b64decode(png["data"]))
            f.flush()
            return read_png_rgb(f.name)

    def assert_shown_on_screen(self, element, picture, what):
        """The picture stands on the screen exactly, from the device pixel where the element's box
        starts."""
        ratio = self.browser.execute_script("return devicePixelRatio")
        box = [edge * ratio for edge in self.browser.execute_script(BOX, element)]
        # Within what a scale stored in single precision leaves.
        self.assertTrue(all(abs(edge - round(edge)) < 0.01 for edge in box),
                        f"{what}: {box} is not on device pixels' edges")
        left, top = round(box[0]), round(box[1])
        width, height, rows = picture
        screen = self.screen()
        shown = (width, height, [line[3 * left : 3 * (left + width)]
                                 for line in screen[2][top : top + height]])
        self.assert_pictures_equal(shown, picture, what)

    def test_the_plot_fits_and_a_tap_on_draw_draws_it_with_even_squares(self):
        for name, width, height, ratio, touch, pixels in DEVICES:
            with self.subTest(device=name):
                self.emulate(width, height, ratio, touch)
                self.open(self.url)
                self.assertEqual(self.browser.execute_script("return [innerWidth, innerHeight]"),
                                 [width, height], "the page is not at the device's width")
                canvas = self.browser.find_element(By.TAG_NAME, "canvas")
                buttons = [self.button("Draw"), self.button("Exit")]
                for element in [canvas, *buttons]:
                    left, top, right, bottom = self.browser.execute_script(BOX, element)
                    self.assertTrue(0 <= left and right <= width and 0 <= top and bottom <= height,
                                    f"{element.tag_name} {element.text} at {left, top, right, bottom}")
                if width < 576:
                    for button in buttons:
                        left, top, right, bottom = self.browser.execute_script(BOX, button)
                        self.assertGreaterEqual(min(right - left, bottom - top), 44, button.text)
                if touch:
                    self.tap(buttons[0])
                else:
                    buttons[0].click()
                WebDriverWait(self.browser, WAIT_SECONDS).until(
                    lambda b: b.execute_script("return document.querySelector('canvas')"
                                               ".getAttribute('aria-description')").find("triangle") >= 0)
                self.wait_for_canvas()
                self.assert_canvas_equals(self.pictures[1], "the bitmap after a tap")
                left, top, right, bottom = self.browser.execute_script(BOX, canvas)
                self.assertAlmostEqual((right - left) * ratio, 500 * pixels, delta=0.01)
                self.assert_shown_on_screen(canvas, self.pictures[1, pixels], "the screen after a tap")

    def test_the_windows_return_to_their_places_when_the_stacked_layout_ends(self):
        # A laptop's browser narrowed and widened again, and a phone turned to landscape.
        for name, wide, narrow, ratio, touch in [("laptop", (1366, 768), (500, 768), 1, False),
                                                 ("phone", (740, 360), (360, 740), 3, True)]:
            with self.subTest(device=name):
                self.emulate(*wide, ratio, touch)
                self.open(self.url)
                places = self.browser.execute_script(WINDOW_BOXES)
                self.emulate(*narrow, ratio, touch)
                WebDriverWait(self.browser, WAIT_SECONDS).until(
                    lambda b: b.execute_script(WINDOW_BOXES) != places, "the windows never stacked")
                self.emulate(*wide, ratio, touch)
                WebDriverWait(self.browser, WAIT_SECONDS).until(
                    lambda b: b.execute_script(WINDOW_BOXES) == places,
                    f"the windows stand elsewhere: {self.browser.execute_script(WINDOW_BOXES)}, "
                    f"not {places}")

    def test_a_phone_sees_the_sketch_fitted_at_once_and_until_the_windows_show(self):
        # A server of its own, with no service worker between the page and the network.
        server, url = serve_site()
        self.emulate(360, 640, 3)
        self.browser.execute_cdp_cmd("Network.enable", {})
        self.browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        watch = self.browser.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SHIFTS})
        try:
            # The page's first paint needs none of its scripts: the sketch is fitted already.
            self.browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": ["*.js"]})
            self.browser.get(url + "?no-scripts")
            WebDriverWait(self.browser, WAIT_SECONDS).until(
                lambda b: b.execute_script("return document.readyState") == "complete")
            for caption, box in self.browser.execute_script(WINDOW_BOXES):
                self.assertTrue(0 <= box[0] < box[2] <= 360, f"{caption} at {box}")
            self.assertEqual(len(self.browser.execute_script(WINDOW_BOXES)), 2)
            self.browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            # The program's code takes seconds to come; the page and its scripts come first.
            self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": 30000, "uploadThroughput": 30000})
            self.browser.get(url + "?slow")
            WebDriverWait(self.browser, WAIT_SECONDS).until(
                lambda b: b.execute_script("return document.body.dataset.state") == "starting")
            sketched = self.browser.execute_script(WINDOW_BOXES)
            self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            self.wait_for_state("running")
            made = self.browser.execute_script(WINDOW_BOXES)
            # Shifts are counted as a frame is painted: two frames on, every one is known.
            shifts = self.browser.execute_async_script(
                "const done = arguments[0];"
                "requestAnimationFrame(() => requestAnimationFrame(() => done(takeLayoutShifts())));")
        finally:
            self.browser.execute_cdp_cmd("Network.setBlockedURLs", {"urls": []})
            self.browser.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": False})
            self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})
            self.browser.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", watch)
            server.shutdown()
            server.server_close()
        self.assertEqual([caption for caption, _ in sketched], ["Control Panel", "Quavenor"],
                         "the sketch is gone while the program loads")
        self.assertEqual(shifts, [], "parts of the page moved as it started")
        self.assertEqual([caption for caption, _ in made], ["Control Panel", "Quavenor"])
        for (caption, sketch), (_, window) in zip(sketched, made):
            for a, b in zip(sketch, window):
                self.assertAlmostEqual(a, b, delta=0.01, msg=f"{caption}: {sketch} then {window}")

    def test_a_finger_drags_a_window_by_its_title_bar_and_the_page_stays(self):
        self.emulate(360, 640, 3)
        self.open(self.url)
        panel = self.window("Control Panel")
        before = self.browser.execute_script(BOX, panel)
        x, y = self.centre(panel.find_element(By.CLASS_NAME, "caption"))
        self.touch("touchStart", x, y)
        for step in range(1, 11):
            self.touch("touchMove", x + 2 * step, y + 6 * step)
        self.touch("touchEnd", x + 20, y + 60)
        after = self.browser.execute_script(BOX, panel)
        self.assertEqual([a - b for a, b in zip(after, before)], [20, 60, 20, 60])
        self.assertEqual(self.browser.execute_script("return [scrollX, scrollY]"), [0, 0])


class Offline(PageTestCase):
    def test_after_one_visit_the_page_starts_and_draws_with_the_network_off(self):
        # A server of its own: it is stopped, and its address has a service worker of its own.
        server, url = serve_site()
        try:
            self.open(url)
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
            self.open(url)
            self.click_and_wait(self.button("Draw"))
            self.assert_canvas_equals(self.pictures[1], "after a press, offline")
            # Nothing comes from the network: a file the site never had cannot be fetched.
            self.assertFalse(self.browser.execute_async_script(
                "const done = arguments[0]; fetch('never-kept.txt').then(() => done(true), () => done(false));"))
        finally:
            self.browser.execute_cdp_cmd("Network.emulateNetworkConditions", {
                "offline": False, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})


if __name__ == "__main__":
    main(__doc__)
