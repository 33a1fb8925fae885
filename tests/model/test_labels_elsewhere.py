"""Labels after another program has had the drawing: kept, moved or damaged."""
import subprocess
import unittest

import ezdxf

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


if __name__ == "__main__":
    unittest.main()
