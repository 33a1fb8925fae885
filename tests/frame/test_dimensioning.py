"""The dimensions and frames that the commands make, as another program reads them."""
import unittest

import ezdxf

from program import ProgramTest

# Vertices with their bulges, then what AutoDim measures, then QuickDim's row along the top.
PIECES = {
    "rectangle": ([(0, 0, 0), (600, 0, 0), (600, 400, 0), (0, 400, 0)], [400, 600], [600]),
    "L": ([(0, 0, 0), (600, 0, 0), (600, 150, 0), (200, 150, 0), (200, 400, 0), (0, 400, 0)],
          [150, 250, 150, 250, 200, 400, 200, 400, 400, 600], [200, 400]),
    "trapezoid": ([(0, 0, 0), (600, 0, 0), (600, 400, 0), (100, 400, 0)], [400, 600, 100, 500], [100, 500]),
    "arch": ([(0, 0, 0), (600, 0, 0), (600, 400, 1), (0, 400, 0)], [300, 400, 300, 400, 300, 600, 700], [600]),
    "round": ([(0, 300, 1), (600, 300, 1)], [300, 300, 300, 300, 300, 300, 600, 600], [600]),
}


class DimensioningTest(ProgramTest):
    def run_on(self, drawing, script):
        drawing.encoding = "gbk"
        drawing.saveas(self.folder / "in.dxf")
        self.run_script([*script, "SAVEAS out.dxf"], "in.dxf")
        saved = ezdxf.readfile(self.folder / "out.dxf")
        audit = saved.audit()
        self.assertEqual([entry.message for entry in audit.errors + audit.fixes], [])
        return saved

    def assert_dimensions(self, drawing, expected):
        dimensions = drawing.modelspace().query("DIMENSION")
        self.assertEqual([round(each.get_measurement(), 6) for each in dimensions], expected)
        shown = [part.text for each in dimensions for part in each.virtual_entities() if part.dxftype() == "MTEXT"]
        self.assertEqual([float(text.lstrip("R")) for text in shown], expected)

    def test_values_are_what_another_program_measures_and_shows(self):
        for name, (vertices, automatic, row) in PIECES.items():
            with self.subTest(name):
                drawing = ezdxf.new("R2000" if name == "L" else "R2018")
                drawing.modelspace().add_lwpolyline(vertices, format="xyb", close=True)
                # A hatch is never dimensioned.
                drawing.modelspace().add_hatch().paths.add_polyline_path([(10, 10), (700, 10), (10, 90)])
                self.assert_dimensions(self.run_on(drawing, ["AutoDim", "ALL", "@enter", "@enter"]), automatic)
                self.assert_dimensions(self.run_on(drawing, ["QuickDim", "ALL", "@enter", "300,900"]), row)

    def test_an_old_drawing_takes_dimensions_and_a_frame(self):
        drawing = ezdxf.new("R12")
        drawing.modelspace().add_line((0, 0), (600, 400))
        saved = self.run_on(drawing, ["QuickDim", "ALL", "@enter", "300,900", "InsertFrame", "-100,2000", "4100,0"])

        self.assert_dimensions(saved, [600])
        frame, = saved.modelspace().query("INSERT")
        self.assertEqual((frame.dxf.name, frame.dxf.xscale, frame.dxf.insert), ("TK_H", 0.5, (-100, -970, 0)))
        self.assertIn("石材加工图", [text.dxf.text for text in frame.block().query("TEXT")])
        page, = frame.attribs
        self.assertEqual((page.dxf.tag, page.dxf.text, page.dxf.layer), ("当前页", "1", frame.dxf.layer))
        self.assertEqual((page.dxf.align_point.x, page.dxf.align_point.y, page.dxf.height), (3935, -870, 35))


if __name__ == "__main__":
    unittest.main()
