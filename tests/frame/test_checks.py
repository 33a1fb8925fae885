"""The five drawing checks on drawings that ezdxf made: each finds exactly what was planted, and passes a clean one."""
import math
import unittest

import ezdxf

from program import ROOT, ProgramTest

TYPED_OVER, STRAY, SLANTED, RAISED, OPEN_ENDS = range(106, 111)
SURVEY = ezdxf.math.Vec3(40_123_456.789, 3_456_789.123)


class Checks(ProgramTest):
    def setUp(self):
        super().setUp()
        self.start()

    def start(self):
        self.doc = ezdxf.new("R2010", setup=["linetypes"])
        self.space = self.doc.modelspace()

    def dimension(self, first, second, angle=0, text="<>"):
        return self.space.add_linear_dim((-200, -200), first, second, angle=angle, text=text).render().dimension

    def check(self, button):
        """Gives the output, the handles of what was left selected, and the centres of the markers."""
        self.doc.saveas(self.folder / "in.dxf")
        selection = [] if button == TYPED_OVER else ["ALL", ""]
        # Enter hands what is selected to the next command, which shows it by its layer.
        output = self.run_script(["DwgCheck", f"@dialog {button}", *selection, "SAVEAS checked.dxf",
                                  "Chang2WorkProcLayer", "", "SAVEAS selected.dxf"], "in.dxf").stdout
        self.checked = ezdxf.readfile(self.folder / "checked.dxf")
        markers = [entity for entity in self.checked.modelspace() if entity.has_xdata("DRAW_NOTICE_FALG")]
        self.assertEqual(len(self.checked.modelspace()), len(self.space) + len(markers))
        for marker in markers:
            self.assertEqual(marker.dxf.layer, "产品标记")
            self.assertEqual(self.checked.layers.get("产品标记").dxf.plot, 0)
        moved = ezdxf.readfile(self.folder / "selected.dxf").modelspace().query('*[layer=="产品工艺"]')
        selected = {e.dxf.handle for e in moved if self.checked.entitydb[e.dxf.handle].dxf.layer != "产品工艺"}
        return output, selected, [marker.dxf.center for marker in markers]

    def assert_finds(self, button, defects, message):
        output, selected, markers = self.check(button)
        self.assertEqual(selected, {entity.dxf.handle for entity in defects})
        self.assertIn(message % len(defects), output)
        return markers

    def assert_marks(self, markers, places):
        self.assertEqual(len(markers), len(places), markers)
        for place in places:
            self.assertLess(min(marker.distance(place) for marker in markers), 1e-3, place)

    def test_the_sample_is_clean_but_for_the_joints_of_its_arch(self):
        self.doc = ezdxf.readfile(ROOT / "examples" / "facade.dxf")
        self.space = self.doc.modelspace()
        for button, verdict in {TYPED_OVER: "检测通过，未发现标注值与图形实际尺寸不符的标注", RAISED: "",
                                STRAY: "检测完成，没有发现标注位置异常的标注", OPEN_ENDS: "检测通过，未发现有未闭合处"}.items():
            output, selected, markers = self.check(button)
            self.assertIn(verdict, output)
            self.assertEqual((selected, markers), (set(), []), button)
        self.assertEqual(len(self.check(SLANTED)[1]), 6)

    def test_typed_over_dimensions(self):
        font = r"{\fSimSun|b0|i0;%s}"
        for length, text in [(300, "<>"), (300, ""), (300, " <> "), (300, font % "<>"), (300.4, font % "300"),
                             (305.5, "300+5"), (305, font % "300" + "+" + r"{\C1;5}")]:
            self.dimension((0, 0), (length, 0), text=text)
        wrong = [self.dimension((0, 0), (length, 0), text=text)
                 for length, text in [(301.2, font % "300"), (600, "300+5"), (400, "现场量"), (500, "<>+20")]]
        markers = self.assert_finds(TYPED_OVER, wrong, "共检测%d个标注与图形中实际尺寸不符，已选中")
        self.assert_marks(markers, [dimension.dxf.text_midpoint for dimension in wrong])

    def test_stray_dimensions(self):
        self.doc.layers.add("锁").lock()
        self.space.add_lwpolyline([(0, 0), (600, 0), (500, 400), (0, 400)], close=True,
                                  dxfattribs={"layer": "锁", "elevation": 5})
        self.space.add_line((200, -50), (200, 450))
        self.space.add_circle((350, 150), 20)
        for first, second, angle in [((0.05, 0), (599.95, 0), 0), ((0, 50), (600, 50), 0), ((200, 0), (350, 150), 0),
                                     ((-30, 0), (-30, 400), 90), ((0, 150), (0, 400), 270), ((7, 7), (90, 90), 45)]:
            self.dimension(first, second, angle)
        self.space.add_radius_dim((900, 900), radius=50, angle=0).render()
        stray = [self.dimension((0, 0), (600.2, 0)), self.dimension((-0.2, 0), (200, 0), 180),
                 self.dimension((0, 0), (0, 390), 90)]
        markers = self.assert_finds(STRAY, stray, "共%d个标注位置不对，已在图纸上将标注标明为红色，请核对")
        self.assert_marks(markers, [dimension.dxf.text_midpoint for dimension in stray])

    def test_slanted_lines(self):
        for end in (100, 0.005), (0.005, 100), (0.4, 0.4):
            self.space.add_line((0, 0), end)
        self.space.add_lwpolyline([(0, 0, 0), (600, 0, 0.4), (700, 100, 0), (0, 100, 0)], format="xyb", close=True)
        self.assertIn("检测完成，没有发现斜线", self.check(SLANTED)[0])

        corners = [(0, 0), (600, 0), (600, 400), (1, 400)]
        slanted = [self.space.add_line((0, 0), (100, 0.02)), self.space.add_line((0, 0), (0.3, 100)),
                   self.space.add_lwpolyline(corners, close=True), self.space.add_polyline2d(corners, close=True),
                   self.space.add_polyline3d([(0, 0, 0), (50, 50, 9), (90, 0, 0)])]
        self.assert_finds(SLANTED, slanted, "共检测到%d根斜线，已在图纸上将标明为红色，请核对")
        self.assertEqual([e.dxf.handle for e in self.checked.modelspace() if e.dxf.color == 1],
                         [e.dxf.handle for e in slanted])

    def test_raised_curves_are_selected_without_a_word(self):
        self.space.add_line((0, 0), (100, 0, 0.00005))
        self.space.add_circle((0, 0), 50)
        raised = [self.space.add_line((0, 0), (100, 0, 0.001)), self.space.add_arc((0, 0, -3), 50, 0, 90),
                  self.space.add_lwpolyline([(0, 0), (9, 9)], dxfattribs={"elevation": 2}),
                  self.space.add_open_spline([(0, 0), (5, 5, 1), (9, 0), (20, 4)])]
        output, selected, markers = self.check(RAISED)
        self.assertEqual((selected, markers), ({entity.dxf.handle for entity in raised}, []))
        self.assertRegex(output, r"总计 6 个\n[^\n]*(checked|工艺)")

    def draw_closed_outlines(self):
        space = self.space
        for start, end in [((0, 0), (400, 0)), ((600, 0), (300, 0)), ((600, 0, 7), (600, 400)), ((600, 400), (0, 400)),
                           ((0, 400), (0, 0)), ((0, 0), (0, 400)), ((200, 0), (200, 400)), ((0, 100), (0, 100))]:
            space.add_line(start, end)
        space.add_line((-100, 200), (700, 200), dxfattribs={"linetype": "DASHED"})
        space.add_circle((1000, 0), 100)
        space.add_circle((300, 400), 50)
        space.add_ellipse((1500, 0), (200, 0), 0.5)
        space.add_lwpolyline([(2000, 0, 1), (2300, 0, 1)], format="xyb", close=True)
        for start, end in (10, 100), (100, 250), (250, 10):
            space.add_arc((3000, 0), 200, start, end)
        for start in 0, math.pi:
            space.add_ellipse((3600, 0), (200, 0), 0.5, start, start + math.pi)
        fillet = math.tan(math.pi / 8)
        space.add_lwpolyline([(4000, 0, 0), (4500, 0, fillet), (4600, 100, 0), (4600, 400, 1), (4000, 400, 0),
                              (4000, 400, 0)], format="xyb", close=True)

    def draw_open_outlines(self):
        """Gives the places that are to be marked."""
        space = self.space
        space.add_lwpolyline([(0, 1000), (600, 1000), (600, 1400), (0, 1400)])
        space.add_lwpolyline([(1000, 1000), (1600, 1000), (1600, 1400), (1000, 1400), (1000, 1030)])
        space.add_line((400, 0), (400, 399.5))
        space.add_line((0, 300), (260, 300))
        for _ in range(2):
            space.add_ellipse((3000, 1000), (200, 0), 0.5, 0, math.pi)
        return [(0, 1000), (0, 1400), (1000, 1000), (400, 399.5), (260, 300), (3200, 1000), (2800, 1000)]

    def test_open_ends(self):
        turned_far_away = ezdxf.math.Matrix44.z_rotate(0.3) @ ezdxf.math.Matrix44.translate(*SURVEY)
        for matrix in ezdxf.math.Matrix44(), turned_far_away:
            for has_gaps in False, True:
                with self.subTest(far=matrix is turned_far_away, has_gaps=has_gaps):
                    self.start()
                    self.draw_closed_outlines()
                    places = self.draw_open_outlines() if has_gaps else []
                    for entity in self.space:
                        entity.transform(matrix)
                    output, _, markers = self.check(OPEN_ENDS)
                    self.assert_marks(markers, list(matrix.transform_vertices(places)))
                    self.assertIn(f"检测到{len(places)}处未闭合，已用红圈标出" if places else "检测通过，未发现有未闭合处", output)


if __name__ == "__main__":
    unittest.main()
