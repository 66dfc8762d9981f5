"""The page's push buttons in headless Chromium, as the site's style sheet draws them at one
device pixel per CSS pixel: the two-pixel bevel and the dotted focus mark right inside it, with
"Draw" focused and with "Exit" held down, pixel for pixel as the Win32 build shows them under Wine
(tests/fixtures/control_panel_wine.png and control_panel_wine_exit_held.png), here with the style
sheet alone, in the error box and the narrow layout too. The captions inside are left out: the
program draws them, and web_test.py compares the program's whole control window.

usage: button_bevel_test.py SITE_DIR [...]"""
import pathlib
import sys
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

from chromium import start_chromium
from png_rgb import read_png_rgb

SITE = sys.argv[1] if len(sys.argv) > 1 else None
FIXTURES = pathlib.Path(__file__).resolve().parent.parent / "fixtures"

# The control window's client area with its buttons at their stored places, in the site's style;
# every control has its colours set on it, as the page sets them, the buttons' too.
PAGE = """<!doctype html>
<link rel="stylesheet" href="{css}">
<div class="window" style="--left: 0px; --top: 0px">
  <div class="client" id="client" style="--width: 211px; --height: 85px; --font-size: 11px;
       background: #f0f0f0; color: #000">
    <button type="button" class="control" id="draw" style="--left: 7px; --top: 7px;
            --width: 72px; --height: 33px; background: #f0f0f0; color: #000">Draw</button>
    <button type="button" class="control" id="exit" style="--left: 91px; --top: 7px;
            --width: 59px; --height: 33px; background: #f0f0f0; color: #000">Exit</button>
  </div>
</div>"""

BUTTONS = {"Draw": (7, 7, 72, 33), "Exit": (91, 7, 59, 33)}

# The error box as the page's template makes it (index.html).
ERROR_BOX = """<dialog class="error-box" id="box"><div class="titlebar">quavenor</div>
<p class="message">Floating point overflow</p><form method="dialog"><button id="ok">OK</button></form>
</dialog>"""

# The box of a button's focus mark, and the button's own, in CSS pixels.
MARK_AND_BUTTON = """const button = document.getElementById(arguments[0]);
button.focus();
const mark = getComputedStyle(button, "::before");
return [[parseFloat(mark.width), parseFloat(mark.height)],
        [button.clientWidth, button.clientHeight]];"""


def ring_pixels(rows, box):
    """The pixels of a button's outer three rings, the bevel's two and the focus mark's, by place."""
    left, top, width, height = box
    pixels = {}
    for y in range(top, top + height):
        for x in range(left, left + width):
            if min(x - left, y - top, left + width - 1 - x, top + height - 1 - y) < 3:
                pixels[(x, y)] = rows[y][3 * x : 3 * x + 3]
    return pixels


class ButtonBevel(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.page = pathlib.Path(cls.folder.name) / "buttons.html"
        css = (pathlib.Path(SITE) / "quavenor.css").resolve().as_uri()
        cls.page.write_text(PAGE.format(css=css) + ERROR_BOX)
        cls.browser = start_chromium()

    def setUp(self):
        self.browser.set_window_size(1000, 800)
        self.browser.get(self.page.as_uri())

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.folder.cleanup()

    def shown(self):
        png = self.browser.find_element(By.ID, "client").screenshot_as_png
        path = pathlib.Path(self.folder.name) / "shown.png"
        path.write_bytes(png)
        return read_png_rgb(str(path))

    def assert_rings_equal(self, fixture):
        width, height, rows = self.shown()
        platform_width, platform_height, platform = read_png_rgb(str(FIXTURES / fixture))
        self.assertEqual((width, height), (platform_width, platform_height))
        for name, box in BUTTONS.items():
            shown, expected = ring_pixels(rows, box), ring_pixels(platform, box)
            differing = sorted(place for place in shown if shown[place] != expected[place])
            self.assertFalse(
                differing, f"{name}: {len(differing)} pixels differ from {fixture}: {differing[:4]}..."
            )

    def test_raised_with_the_focus_on_draw(self):
        self.browser.execute_script("document.getElementById('draw').focus()")
        self.assert_rings_equal("control_panel_wine.png")

    def test_exit_held_down(self):
        exit_button = self.browser.find_element(By.ID, "exit")
        ActionChains(self.browser).move_to_element(exit_button).click_and_hold().perform()
        try:
            self.assert_rings_equal("control_panel_wine_exit_held.png")
        finally:
            ActionChains(self.browser).release().perform()

    def test_the_focus_mark_stays_inside_its_button(self):
        """On the desktop, in the stacked layout of a narrow screen, and in the error box."""
        for name, button, width, opened in [
            ("Draw", "draw", 1000, ""),
            ("Draw, stacked", "draw", 400, ""),
            ("OK of the error box", "ok", 1000, "document.getElementById('box').showModal()"),
        ]:
            with self.subTest(name):
                self.browser.set_window_size(width, 800)
                self.browser.get(self.page.as_uri())
                self.browser.execute_script(opened)
                mark, box = self.browser.execute_script(MARK_AND_BUTTON, button)
                self.assertEqual(mark, [box[0] - 4, box[1] - 4])


if __name__ == "__main__":
    if not SITE:
        sys.exit(__doc__)
    unittest.main(argv=sys.argv[:1], verbosity=2)
