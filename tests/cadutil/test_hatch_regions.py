"""Regions from hatches that ezdxf made, against the areas that Shapely works out."""
import subprocess
import unittest

import ezdxf

import shapes
from program import BUILD, ProgramTest


def touching(paths, gap=0):
    """A polyline loop that comes back to one of its corners, and a loop beside it that stops short by the gap."""
    paths.add_polyline_path([(0, 0, 0), (100, 0, 0), (100, 100, 0), (140, 100, 1), (140, 140, 0), (100, 140, 0),
                             (100, 100, 0), (0, 100, 0)], flags=1)
    edges = paths.add_edge_path(flags=1)
    for start, end in (((200, 0), (300, 0)), ((300, 0), (300, 80)), ((300, 80), (200, 80)), ((200, 80), (200, gap))):
        edges.add_line(start, end)


LOOPS = shapes.HATCH_LOOPS | {"touching": touching}


class HatchRegionsTest(ProgramTest):
    def regions_of(self, add_loops, gap, **attributes):
        """The areas of the regions, and the model space in which they were saved."""
        drawing = ezdxf.new("R2010")
        add_loops(drawing.modelspace().add_hatch(dxfattribs=attributes).paths, gap)
        drawing.saveas(self.folder / "in.dxf")
        printed = subprocess.run([BUILD / "tests" / "HatchProbe", "in.dxf", "out.dxf"], cwd=self.folder, check=True,
                                 stdout=subprocess.PIPE, encoding="utf-8").stdout.split()
        saved = ezdxf.readfile(self.folder / "out.dxf")
        self.assertFalse(saved.audit().has_errors)
        self.warnings = [line for line in printed if not line[0].isdigit()]
        return [float(line) for line in printed if line[0].isdigit()], list(saved.modelspace())

    def test_areas_and_outlines(self):
        for name, add_loops in LOOPS.items():
            for gap, extrusion in ((0, (0, 0, 1)), (0, (0, 0, -1)), (0.5, (0, 0, 1)), (4, (0, 0, -1))):
                with self.subTest(name, gap=gap, extrusion=extrusion):
                    whole = ezdxf.new().modelspace().add_hatch(dxfattribs={"extrusion": extrusion})
                    add_loops(whole.paths)
                    outline = shapes.outline(whole)

                    (area,), (region,) = self.regions_of(add_loops, gap, extrusion=extrusion)
                    self.assertAlmostEqual(area, shapes.even_odd_area(outline), delta=2)
                    self.assertLess(shapes.distance_apart(shapes.outline(region), outline), 0.01)

    def test_loops_beyond_repair_give_no_region_and_leave_only_their_edges_in_yellow(self):
        def apart(paths, gap):
            for bottom in (0, 2000):
                edges = paths.add_edge_path(flags=1)
                edges.add_line((0, bottom), (1000, bottom))
                edges.add_line((1000, bottom + 500), (0, bottom + 500))

        areas, saved = self.regions_of(apart, 0)
        self.assertEqual((areas, self.warnings), ([], ["发现有不能形成面域的填充，已用黄线标出，请查对"] * 2))
        self.assertEqual(sorted((entity.dxftype(), entity.dxf.color, entity.dxf.start.y) for entity in saved),
                         [("LINE", 2, y) for y in (0, 500, 2000, 2500)])


if __name__ == "__main__":
    unittest.main()
