"""Curves, hatches, solids and multilines made by ezdxf: we measure, move and save them, and ezdxf checks each step."""
import json
import math
import subprocess
import unittest

import ezdxf
from ezdxf.math import Matrix44, Vec3

import shapes
from program import BUILD, ProgramTest

MIRRORED = {"extrusion": (0, 0, -1)}
WAVE = [(0, 0), (30, 40), (70, -10), (100, 20), (130, 0)]
MOVES = {
    "none": Matrix44(),
    "turned": Matrix44.chain(Matrix44.z_rotate(2), Matrix44.scale(1.5), Matrix44.translate(4e7, -300, 7)),
    "mirrored": Matrix44.chain(Matrix44.scale(-1, 1, 1), Matrix44.z_rotate(0.4)),
}


def add_old_entities(space):
    space.add_line((1, 2, 3), (40, 50, 3), dxfattribs={"thickness": 2})
    for extra in ({}, MIRRORED):
        space.add_arc((10, 20, 4), 30, 300, 100, dxfattribs={**extra, "thickness": 2})
        space.add_circle((10, 20), 30, dxfattribs=extra)
        space.add_solid([(0, 0), (10, 0), (0, 10), (12, 12)], dxfattribs=extra)
        space.add_polyline2d([(0, 0, 0.5), (50, 0, 0), (50, 30, -1.4), (0, 30, 0)], format="xyb", close=True,
                             dxfattribs={**extra, "elevation": (0, 0, 3)})
    space.add_arc((10, 20, 4), 30, 10, 200, dxfattribs={"extrusion": (0.6, 0, 0.8)})
    space.add_polyline3d([(0, 0, 0), (10, 0, 5), (10, 20, -5)], close=True)


def add_new_entities(space):
    for extra in ({}, MIRRORED):
        space.add_lwpolyline([(0, 0, 1, 2, 0.5), (50, 0, 0, 0, 0), (50, 30, 0, 0, -1.4), (0, 30, 0, 0, 0.2)],
                             close=bool(extra), dxfattribs={**extra, "elevation": 3, "thickness": 2})
        space.add_ellipse((5, 5), (40, 30), 0.3, 5, 2, dxfattribs=extra)
        for add_loops in shapes.HATCH_LOOPS.values():
            add_loops(space.add_hatch(dxfattribs={**extra, "elevation": (0, 0, 3)}).paths)
    space.add_ellipse((5, 5), (40, 30), 0.3)
    space.add_open_spline(WAVE)
    space.add_rational_spline(WAVE, [1, 3, 1, 0.5, 1])
    space.add_spline().set_closed(Vec3.list(WAVE))
    space.add_spline(WAVE, dxfattribs={"start_tangent": (0, 1, 0), "end_tangent": (1, 0, 0)})
    space.add_spline(WAVE)
    space.add_mline(WAVE, dxfattribs={"scale_factor": 8})
    space.add_mline([(0, 0), (90, 0), (90, 60)], close=True)


def extents(runs):
    points = [point for run in runs for point in run]
    return [[pick(point[axis] for point in points) for axis in range(3)] for pick in (min, max)]


def length(runs):
    return sum(a.distance(b) for run in runs for a, b in zip(run, run[1:]))


class CurvesTest(ProgramTest):
    def probe(self, drawing, move=Matrix44()):
        """What we measure after the move, and the drawing that we save."""
        drawing.saveas(self.folder / "in.dxf")
        numbers = [repr(number) for row in move.rows() for number in row[:3]]
        printed = subprocess.run([BUILD / "tests" / "EntityProbe", "in.dxf", "out.dxf", *numbers], cwd=self.folder,
                                 check=True, stdout=subprocess.PIPE).stdout
        saved = ezdxf.readfile(self.folder / "out.dxf")
        audit = saved.audit()
        self.assertEqual([entry.message for entry in audit.errors + audit.fixes], [])
        return [json.loads(line) for line in printed.splitlines()], saved

    def check(self, entity, move, measured, saved):
        runs = [list(move.transform_vertices(run)) for run in shapes.outline(entity)]
        for ours, theirs in zip(measured["extents"], extents(runs)):
            self.assertLess(Vec3(ours).distance(theirs), 0.01)
        if "length" in measured:
            self.assertAlmostEqual(measured["length"], length(runs), delta=0.02)
        if "length" in measured or entity.dxftype() == "MLINE":
            self.assertAlmostEqual(measured["drawn"], length(runs), delta=0.1)
        if entity.dxftype() == "HATCH":
            self.assertAlmostEqual(measured["area"] / shapes.even_odd_area(runs), 1, delta=1e-4)

        self.assertEqual(saved.dxftype(), entity.dxftype())
        found = shapes.outline(saved)
        self.assertLess(Vec3(extents(found)[0]).distance(extents(runs)[0]), 0.01)
        self.assertLess(shapes.distance_apart(runs, found), 0.01)
        if entity.dxf.is_supported("thickness"):
            self.assertEqual(saved.dxf.thickness, entity.dxf.thickness)

    def test_shapes_are_measured_moved_and_saved(self):
        for version, name in (("R12", "mirrored"), ("R2000", "none"), ("R2004", "turned"), ("R2018", "mirrored")):
            drawing = ezdxf.new(version)
            add_old_entities(drawing.modelspace())
            if version != "R12":
                add_new_entities(drawing.modelspace())
            measures, saved = self.probe(drawing, MOVES[name])
            self.assertEqual(saved.dxfversion, drawing.dxfversion)
            for entity, measured, found in zip(drawing.modelspace(), measures, saved.modelspace(), strict=True):
                with self.subTest(version=version, move=name, entity=str(entity)):
                    self.check(entity, MOVES[name], measured, found)

    def test_a_changed_entity_keeps_what_we_do_not_measure(self):
        drawing = ezdxf.new("R2018")
        space = drawing.modelspace()
        outline = space.add_lwpolyline([(0, 0, 1, 2), (200, 0, 3, 4), (200, 100, 0, 0)], format="xyse", close=True)
        striped, shaded = space.add_hatch(), space.add_hatch()
        for hatch in (striped, shaded):
            hatch.associate(hatch.paths.add_polyline_path(outline.get_points("xy")), [outline])
        striped.set_pattern_fill("OURS", definition=[[30, (1, 2), (-1, math.sqrt(3)), [3, -1]]])
        striped.set_seed_points([(150, 20)])
        shaded.set_gradient((1, 2, 3), (4, 5, 6), name="SPHERICAL")
        space.add_spline(WAVE)

        measures, saved = self.probe(drawing)
        outline2, striped2, shaded2, spline = saved.modelspace()
        self.assertEqual(outline2.get_points(), outline.get_points())
        self.assertAlmostEqual(measures[1]["drawn"], 10000 / 2 * 0.75, delta=20)
        line = striped2.pattern.lines[0]
        self.assertEqual((round(line.angle, 9), line.base_point, line.dash_length_items), (30, (1, 2), [3, -1]))
        self.assertEqual(striped2.seeds, [(150, 20)])
        self.assertEqual(striped2.paths[0].source_boundary_objects, [outline.dxf.handle])
        self.assertEqual((shaded2.gradient.name, shaded2.gradient.color2), ("SPHERICAL", (4, 5, 6)))
        self.assertEqual((len(spline.fit_points), len(spline.control_points)), (len(WAVE), 0))

    def test_meshes_and_modelled_regions_stay_opaque(self):
        drawing = ezdxf.new("R2010")
        drawing.modelspace().add_polyface().append_face([(0, 0, 0), (1, 0, 0), (0, 1, 0)])
        drawing.modelspace().add_region().sat = ["400 0 1 0", "body $-1 $1 $-1 $-1 #"]
        measures, saved = self.probe(drawing)
        self.assertEqual([measured["class"] for measured in measures if "Polyline" in measured["class"] or
                          measured["class"] == "AcDbRegion"], [])
        self.assertEqual(len(list(saved.modelspace()[0].faces())), 1)
        self.assertEqual(list(saved.modelspace()[1].sat), list(drawing.modelspace()[1].sat))


if __name__ == "__main__":
    unittest.main()
