"""Regions from hatches that ezdxf made, against the areas that Shapely works out."""
import subprocess
import unittest

import ezdxf

import shapes
from program import BUILD, ProgramTest


class HatchRegionsTest(ProgramTest):
    def regions_of(self, add_loops, gap, **attributes):
        """The areas of the regions, and the model space in which they were saved."""
        drawing = ezdxf.new("R2010")
        add_loops(drawing.modelspace().add_hatch(dxfattribs=attributes).paths, gap)
        drawing.saveas(self.folder / "in.dxf")
        printed = subprocess.run([BUILD / "tests" / "HatchProbe", "in.dxf", "out.dxf"], cwd=self.folder, check=True,
                                 stdout=subprocess.PIPE).stdout
        saved = ezdxf.readfile(self.folder / "out.dxf")
        self.assertFalse(saved.audit().has_errors)
        return [float(line) for line in printed.split()], list(saved.modelspace())

    def test_areas_and_outlines(self):
        for name, add_loops in shapes.HATCH_LOOPS.items():
            for gap, extrusion in ((0, (0, 0, 1)), (0, (0, 0, -1)), (0.5, (0, 0, 1)), (4, (0, 0, -1))):
                with self.subTest(name, gap=gap, extrusion=extrusion):
                    whole = ezdxf.new().modelspace().add_hatch(dxfattribs={"extrusion": extrusion})
                    add_loops(whole.paths)
                    outline = shapes.outline(whole)

                    (area,), (region,) = self.regions_of(add_loops, gap, extrusion=extrusion)
                    self.assertAlmostEqual(area, shapes.even_odd_area(outline), delta=2)
                    self.assertLess(shapes.distance_apart(shapes.outline(region), outline), 0.01)


if __name__ == "__main__":
    unittest.main()
