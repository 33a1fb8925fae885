"""A drawing from another program is converted, revised, bound and boxed, and the bill follows."""
import math
import unittest

import ezdxf

from drawings import audit_findings, structure_faults
from program import ProgramTest
from workbooks import calculate

CODE, LENGTH, WIDTH, THICKNESS, SUM, COUNT, AREA, BOX = 1, 5, 6, 7, 8, 10, 11, 12


class RevisedBill(ProgramTest):
    def draw(self):
        doc = ezdxf.new("R2010", setup=True)
        doc.entitydb.handles.reset("1000000A0")  # A double click must send the whole id.
        space = doc.modelspace()
        for n, (left, right) in enumerate([(0, 600), (600, 1400), (1400, 2400)], 1):
            space.add_lwpolyline([(left, 0), (right, 0), (right, 500), (left, 500)], close=True)
            if n < 3:
                space.add_text(f"A{n}", height=60).set_placement((left + 200, 200))
            else:
                space.add_mtext(r"{\C3;A3}", dxfattribs={"char_height": 60, "insert": (left + 200, 300)})
        space.add_arc_dim_cra(center=(5000, 0), radius=1000, start_angle=45, end_angle=135, distance=200,
                              override={"dimlfac": 1}).render()
        doc.saveas(self.folder / "plain.dxf")

    def test_each_box_has_its_subtotal(self):
        self.draw()
        self.run_script([
            "LabelSet Thickness=25", "TransLable", "ALL", "",
            "LabelSet ItemNM=弧板 CodePrefix=H CodeIndex=1",
            "AILabel", "@dialog 201=600 889", "5000,1200", "", "AILabel", "@dialog 201=900 890", "5000,1200", "",
            "SAVEAS numbered.dxf", "OPEN numbered.dxf",
            "@dblclick 1900,250", "@dialog 114=30 OK",
            "ProductBindLabel", "300,250", "1000,250", "", "700,700", "",
            "ProductBoxLabel", "W -10,-10 1400,1000", "", "0,-300",
            "ProductBoxLabel", "W 1400,-10 7000,2000", "", "2000,-300",
            "SAVEAS packed.dxf"], "plain.dxf")
        self.run_script(["EXCEL PrdCode=SC1", "ALL", ""], "packed.dxf")

        (book,) = calculate(list(self.folder.glob("*.xlsx")), self.folder / "calculated")
        rows = [row for row in book.active.iter_rows(max_col=14, values_only=True) if isinstance(row[COUNT], int)]
        arc = round(1000 * math.pi / 2)
        plates = [round(arc * height / 1e6, 3) for height in (600, 900)]
        self.assertEqual([(row[CODE], row[LENGTH], row[WIDTH], row[THICKNESS], row[AREA], str(row[BOX]))
                          for row in rows if row[CODE]],
                         [("A1", 600, 500, 25, 0.3, "1"), ("A2", 800, 500, 25, 0.4, "1"), ("A3", 1000, 500, 30, 0.5, "2"),
                          ("H1", arc, 600, 25, plates[0], "2"), ("H2", arc, 900, 25, plates[1], "2")])
        self.assertEqual([(row[COUNT], round(row[AREA], 3)) for row in rows if row[SUM] == "小计："],
                         [(2, 0.7), (1, 0.5), (2, round(sum(plates), 3))])

        packed = ezdxf.readfile(self.folder / "packed.dxf")
        self.assertCountEqual([(text.dxf.text, text.dxf.layer) for text in packed.modelspace().query("TEXT MTEXT")],
                              [("A1", "产品子编号"), ("A2", "产品子编号"), ("A1", "产品编号"), ("A3", "产品编号"),
                               ("H1", "产品编号"), ("H2", "产品编号"), ("箱号:1", "产品箱号"), ("箱号:2", "产品箱号")])
        self.assertFalse(audit_findings(packed))
        self.assertFalse(structure_faults(self.folder / "packed.dxf"))


if __name__ == "__main__":
    unittest.main()
