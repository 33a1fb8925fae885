"""Texts, blocks, dimensions and pictures made by another program, changed here, and read by that program again."""
import unittest

import ezdxf
from ezdxf.enums import TextEntityAlignment
from ezdxf.math import Vec3
from PIL import Image

from program import ProgramTest

SHIFT = Vec3(1000, -200, 0)
MOVE_ALL = ["MOVE", "ALL", "@enter", "0,0", "1000,-200"]
VERSIONS = ["R12", "R2000", "R2010", "R2018"]


class AnnotationTest(ProgramTest):
    def changed(self, drawing, script=MOVE_ALL, target="out.dxf"):
        """Pairs of each entity as it was and as it is saved."""
        drawing.encoding = "gbk"
        drawing.saveas(self.folder / "in.dxf")
        self.run_script([*script, f"SAVEAS {target}"], "in.dxf")
        before, after = ezdxf.readfile(self.folder / "in.dxf"), ezdxf.readfile(self.folder / target)
        audit = after.audit()
        self.assertEqual([entry.message for entry in audit.errors + audit.fixes], [])
        self.assertEqual([each.dxftype() for each in after.modelspace()], [each.dxftype() for each in before.modelspace()])
        return list(zip(before.modelspace(), after.modelspace()))

    def assert_moved(self, old, new, points, except_for=()):
        """The points have moved, and every other field is as it was."""
        old.translate(*SHIFT)
        for name in points:
            self.assertTrue(Vec3(new.dxf.get(name)).isclose(old.dxf.get(name), abs_tol=1e-6), (new, name))
        for name, value in old.dxf.all_existing_dxf_attribs().items():
            if name in (*points, *except_for, "owner"):
                continue
            saved = new.dxf.get_default(name)
            if isinstance(value, (float, Vec3)):
                self.assertAlmostEqual(abs(saved - value), 0, msg=(new, name))
            else:
                self.assertEqual(saved, value, (new, name))

    def test_texts(self):
        for version in VERSIONS:
            with self.subTest(version):
                drawing = ezdxf.new(version)
                drawing.styles.add("HZ", font="simsun.ttc")
                look = {"style": "HZ", "rotation": 30, "oblique": 15, "width": 0.7, "thickness": 4}
                for align in TextEntityAlignment:
                    drawing.modelspace().add_text("白麻%%c", height=80, dxfattribs=look).set_placement((5, 6), (300, 6), align)
                drawing.modelspace().add_text("镜", dxfattribs={"insert": (5, 6), "extrusion": (0, 0, -1)})
                for old, new in self.changed(drawing):
                    anchor = "insert" if old.get_placement()[0] == TextEntityAlignment.LEFT else "align_point"
                    self.assert_moved(old, new, [anchor], except_for=["insert", "align_point"])

    def test_long_formatted_text(self):
        for version in VERSIONS[1:]:
            with self.subTest(version):
                drawing = ezdxf.new(version)
                look = {"insert": (5, 6), "char_height": 30, "width": 900, "attachment_point": 6, "text_direction": (0, 1)}
                text = drawing.modelspace().add_mtext("{\\C1;东立面}\\Pm\\S2^ ;" * 90, dxfattribs=look)
                text.set_bg_color(3)
                (old, new), = self.changed(drawing)
                self.assert_moved(old, new, ["insert"])
                self.assertEqual(new.text, text.text)

    def test_block_references_with_attributes(self):
        for version in VERSIONS:
            with self.subTest(version):
                drawing = ezdxf.new(version)
                drawing.blocks.new("HOLE", base_point=(1, 2)).add_circle((0, 0), 10)
                place = {"rotation": 20, "xscale": -2, "yscale": 3}
                drawing.modelspace().add_blockref("HOLE", (5, 6), place).grid((2, 3), (40, 50))
                mirrored = drawing.modelspace().add_blockref("HOLE", (5, 6), {"extrusion": (0, 0, -1)})
                mirrored.add_attrib("PAGE", "12", dxfattribs={"flags": 4}).set_placement(
                    (7, 8), align=TextEntityAlignment.TOP_RIGHT)
                for old, new in self.changed(drawing):
                    self.assertEqual(len(new.attribs), len(old.attribs))
                    for before, after in zip(old.attribs, new.attribs):
                        self.assert_moved(before, after, ["align_point"], except_for=["insert"])
                    self.assert_moved(old, new, ["insert"])

    def test_dimensions_are_drawn_again_with_their_own_variables(self):
        for version in VERSIONS:
            with self.subTest(version):
                drawing = ezdxf.new(version, setup=True)
                space, own = drawing.modelspace(), {"dimlfac": 2, "dimpost": "<>+20", "dimzin": 8}
                space.add_linear_dim((0, 50), (0, 0), (300, 400), override=own).render()
                space.add_aligned_dim((0, 0), (300, 400), 30, text="约<>", override=own).render()
                space.add_radius_dim((0, 0), radius=70, angle=40, override={"dimlfac": 1}).render()
                space.add_diameter_dim((0, 0), radius=70, angle=40, override={"dimlfac": 1}).render()
                space.add_angular_dim_3p((60, 60), (0, 0), (90, 0), (0, 90), override={"dimadec": 0}).render()
                space.add_angular_dim_2l((90, 30), ((0, 0), (90, 0)), ((0, 0), (60, 60)), override={"dimadec": 0}).render()
                texts = ["600+20", "约1000+20", "R70", "%%c140", "90%%d", "45%%d"]
                if version != "R12":
                    space.add_arc_dim_cra((0, 0), 100, 0, 90, 20, override={"dimlfac": 1, "dimdec": 0}).render()
                    texts.append("⌒157")

                shown = []
                for old, new in self.changed(drawing):
                    if new.dxftype() == "DIMENSION":
                        self.assertAlmostEqual(new.get_measurement(), old.get_measurement())
                    self.assertEqual(new.xdata and new.xdata.data, old.xdata and old.xdata.data)
                    text, = new.get_geometry_block().query("MTEXT")
                    self.assertTrue(text.dxf.insert.isclose(new.dxf.text_midpoint))
                    self.assertLess(text.dxf.insert.distance(SHIFT), 600)
                    shown.append(text.text)
                self.assertEqual(shown, texts)

    def test_a_clipped_picture_shows_the_same_pixels_from_another_folder(self):
        (self.folder / "slabs").mkdir()
        (self.folder / "issued").mkdir()
        Image.new("RGB", (40, 30)).save(self.folder / "slabs/a.jpg")
        drawing = ezdxf.new("R2010")
        definition = drawing.add_image_def("slabs\\a.jpg", (40, 30))
        picture = drawing.modelspace().add_image(definition, (5, 6), (400, 300), rotation=30, dxfattribs={"fade": 20})
        picture.set_boundary_path([(0, 0), (30, 2), (10, 20)])

        (old, new), = self.changed(drawing, target="issued/out.dxf")
        self.assert_moved(old, new, ["insert"])
        self.assertEqual(new.boundary_path, old.boundary_path)
        self.assertEqual(new.image_def.dxf.filename, "../slabs/a.jpg")


if __name__ == "__main__":
    unittest.main()
