"""The window as a script shows it, read back with Pillow; and the program without a display."""
import os
import unittest

import ezdxf
from PIL import Image, ImageChops

from program import ProgramTest

NO_DISPLAY = {name: value for name, value in os.environ.items() if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
DRAWING_AREA = (0, 70, 1000, 620)
RED = (255, 0, 0)


class ScreenshotTest(ProgramTest):
    def setUp(self):
        super().setUp()
        drawing = ezdxf.new()
        drawing.modelspace().add_solid([(0, 0), (800, 0), (0, 600), (800, 600)], dxfattribs={"color": 1})
        drawing.modelspace().add_line((0, 0), (4000, 2000))
        drawing.saveas(self.folder / "in.dxf")

    def picture(self, name):
        with Image.open(self.folder / name) as picture:
            return picture.convert("RGB")

    def red_pixels(self, name):
        picture = self.picture(name)
        return {color: count for count, color in picture.getcolors(picture.width * picture.height)}.get(RED, 0)

    def test_a_screenshot_shows_the_view_as_it_is_and_ends_nothing(self):
        result = self.run_script(["@screenshot whole.png", "ZOOM", "@screenshot asking.png", "0,0", "1600,1200",
                                  "@screenshot near.png"], "in.dxf", env={**NO_DISPLAY, "DISPLAY": ":no-such"})
        self.assertEqual(result.stderr, "")
        self.assertGreater(self.red_pixels("whole.png"), 10000)
        self.assertGreater(self.red_pixels("near.png"), 2 * self.red_pixels("whole.png"))
        self.assertIsNotNone(ImageChops.difference(self.picture("whole.png"), self.picture("asking.png")).getbbox())

    def test_a_screenshot_shows_an_open_dialog_and_what_is_dragged(self):
        self.run_script(["@screenshot plain.png", "AutoDim", "@screenshot dialog.png", "@esc",
                         "InsertFrame nFrameStyle=0 nInsertMode=0 bApplyPre=false", "1000,1500", "@screenshot drag.png",
                         "@esc", "@screenshot after.png"], "in.dxf")
        plain, dialog, drag, after = (self.picture(f"{name}.png").crop(DRAWING_AREA)
                                      for name in ("plain", "dialog", "drag", "after"))
        self.assertEqual([picture == plain for picture in (dialog, drag, after)], [False, False, True])

    def test_a_screenshot_that_cannot_be_written_stops_the_script(self):
        self.assertIn("missing/a.png", self.run_script(["@screenshot missing/a.png"], status=1).stderr)

    def test_the_screen_capture_is_the_corner_of_the_window(self):
        self.run_script(["ScreenToBitmap", "ScreenToBitmap", "@screenshot whole.png"], "in.dxf")
        self.assertEqual((self.folder / "Test.bmp").stat().st_size, 1_000_054)
        corner = self.picture("whole.png").crop((0, 0, 500, 500))
        self.assertIsNone(ImageChops.difference(self.picture("Test.bmp"), corner).getbbox())

    def test_without_a_display_the_window_is_wrong_usage(self):
        for display in ({}, {"DISPLAY": ":no-such", "QT_QPA_PLATFORM": "xcb"}):
            result = self.run_program("in.dxf", "--data", "data", status=2, env={**NO_DISPLAY, **display})
            self.assertIn("--script", result.stderr)


if __name__ == "__main__":
    unittest.main()
