"""Labels after another program has had the drawing: kept, moved or damaged."""
import re
import subprocess
import unittest

import ezdxf
from ezdxf import recover

from drawings import changed_texts, readable
from program import BUILD, ProgramTest

VERSION, LENGTH = 1, 20  # places in the XData, after the class name


class LabelsElsewhere(ProgramTest):
    def probe(self, action, name):
        return subprocess.run([BUILD / "tests" / "LabelProbe", action, name], cwd=self.folder, check=True,
                              capture_output=True, encoding="utf-8")

    def setUp(self):
        super().setUp()
        self.probe("write", "ours.dxf")
        self.drawing = ezdxf.readfile(self.folder / "ours.dxf")
        self.label = self.drawing.modelspace().query('TEXT[text=="A1"]').first

    def read_theirs(self):
        self.drawing.saveas(self.folder / "theirs.dxf")
        return self.probe("read", "theirs.dxf")

    def test_every_field_comes_back(self):
        self.assertFalse(self.drawing.audit().has_errors)
        ours = self.probe("read", "ours.dxf").stdout
        self.assertEqual([line.split()[0] for line in ours.splitlines() if " at " in line],
                         ["Quillmark", "Quillmark", "ProductBindLabel", "CProductEntityBase"])
        self.assertIn("  东立面 {1} 长", ours)
        self.assertEqual(ours.count("长"), 300)
        self.assertEqual(self.read_theirs().stdout, ours)

    def test_the_layout_is_the_documented_one(self):
        items = self.label.get_xdata("ORMASET")
        self.assertEqual((items[0].value, items[VERSION], items[LENGTH], len(items)),
                         ("Quillmark", (1071, 6), (1040, 600 + 1 / 3), 51))
        for place, kind in (19, "LWPOLYLINE"), (50, "TEXT"):
            self.assertEqual((items[place].code, self.drawing.entitydb[items[place].value].dxftype()), (1005, kind))

    def test_what_was_moved_is_where_it_was_put(self):
        self.label.translate(5000, 70, 0)
        self.drawing.modelspace().query("INSERT").first.translate(-300, 0, 0)
        found = self.read_theirs().stdout
        self.assertIn("Quillmark at 5300,220:", found)
        self.assertIn("CProductEntityBase at -200,100:", found)

    def test_unusable_data_is_reported_once_kept_and_not_billed(self):
        sound = [tuple(item) for item in self.label.get_xdata("ORMASET")]
        faults = {"later": sound[:VERSION] + [(1071, 7)] + sound[VERSION + 1:],
                  "cut short": sound[:30],
                  "too long": sound + [(1040, 1.0)],
                  "absurd": sound[:LENGTH] + [(1040, 1e300)] + sound[LENGTH + 1:],
                  "mistyped": sound[:LENGTH] + [(1000, "600")] + sound[LENGTH + 1:]}
        for fault, items in faults.items():
            with self.subTest(fault):
                self.label.set_xdata("ORMASET", items)
                result = self.read_theirs()
                self.assertEqual(len(result.stderr.splitlines()), 1, result.stderr)
                self.assertIn("billed A2", result.stdout)
                self.assertNotIn("billed A1", result.stdout)

                self.run_script(["SAVEAS again.dxf"], "theirs.dxf")
                kept = ezdxf.readfile(self.folder / "again.dxf").modelspace().query('TEXT[text=="A1"]').first
                self.assertEqual([tuple(item) for item in kept.get_xdata("ORMASET")], items)


    def test_labels_in_a_drawing_without_its_code_page_read_as_meant(self):
        """Such a drawing's bytes mean to others what they meant before, and our Chinese is written as escapes."""
        for version in ("R12", "R2000"):
            with self.subTest(version):
                doc = ezdxf.new(version)
                doc.encoding = "cp1252"
                doc.layers.add("Maße")
                for x in (0, 1000):
                    doc.modelspace().add_polyline2d([(x, 0), (x + 600, 0), (x + 600, 900), (x, 900)], close=True,
                                                    dxfattribs={"layer": "Maße"})
                doc.modelspace().add_text("Grüße Ä", dxfattribs={"layer": "Maße"})
                doc.saveas(self.folder / "in.dxf")
                stated = rb"  9\n\$DWGCODEPAGE\n  3\n\w+\n"
                (self.folder / "in.dxf").write_bytes(re.sub(stated, b"", (self.folder / "in.dxf").read_bytes()))
                self.run_script(["LabelSet CodePrefix=A MaterialNM=白麻", "AILabel", "ALL", "", "", "SAVEAS out.dxf"],
                                "in.dxf")
                self.assertEqual(changed_texts(self.folder / "in.dxf", self.folder / "out.dxf"), [])
                saved = recover.readfile(self.folder / "out.dxf")[0]
                labels = saved.modelspace().query("TEXT[layer!='Maße']")
                self.assertEqual(sorted(label.dxf.text for label in labels), ["A1", "A2"])
                for label in labels:
                    self.assertEqual(readable(label.dxf.layer), "产品编号")
                    self.assertIn((1000, "白麻"), [(code, readable(value)) for code, value in label.get_xdata("ORMASET")
                                                    if code == 1000])


if __name__ == "__main__":
    unittest.main()
