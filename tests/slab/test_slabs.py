"""From outlines to the yield report with the real program, on a photograph of coloured squares."""
import contextlib
import json
import shutil
import sqlite3
import subprocess
import unittest

import ezdxf
from PIL import Image
from shapely.affinity import rotate, translate
from shapely.geometry import Point, Polygon, box

from drawings import audit_findings, structure_faults
from program import PROGRAM, ROOT, ProgramTest
from workbooks import calculate, check_format

# 6 by 4 squares of 64 pixels; at its true size of 3000 by 2000, each is 500 wide.
PHOTOGRAPH = "DB_白麻_A_光面_7_1_3_2000_3000_25_正面.jpg"
SLAB = 10000  # its left edge
PRODUCTS = {"A1": Polygon([(0, 0), (1000, 0), (1000, 400), (400, 400), (400, 800), (0, 800)]),
            "A2": box(2000, 0, 2900, 600), "A3": box(4000, 0, 4500, 500)}
START = ["LabelSet CodePrefix=A CodeIndex=1", "SingleLabel", "100,100", "2100,100", "4100,100", "@enter",
         "InsertDaBan", f"@files {PHOTOGRAPH}", f"{SLAB},0",
         "XGDB", "ALL", "@enter", "@dialog 119", "@dialog 201=3000 202=2000 OK"]


def colour_of_square(column, row):
    return 30 + 40 * column, 40 + 60 * row, 220 - 160 * ((column + row) % 2)


def alike(colour, other):
    return max(abs(a - b) for a, b in zip(colour, other)) < 8


class SlabRoadTest(ProgramTest):
    def setUp(self):
        super().setUp()
        self.photograph = Image.new("RGB", (384, 256))
        for column in range(6):
            for row in range(4):
                self.photograph.paste(colour_of_square(column, row), (64 * column, 192 - 64 * row, 64 * column + 64, 256 - 64 * row))
        self.photograph.save(self.folder / PHOTOGRAPH, quality=98, subsampling=0)
        drawing = ezdxf.new(units=4)
        for outline in PRODUCTS.values():
            drawing.modelspace().add_lwpolyline(outline.exterior.coords[:-1], close=True)
        (self.folder / "job").mkdir()
        drawing.saveas(self.folder / "job/east.dxf")

    def work(self, *lines, drawing="job/east.dxf"):
        return self.run_script([*lines, "SAVE"], drawing).stdout

    def assert_products_show(self, onto_slab, drawing="job/east.dxf"):
        """`onto_slab` has, for each nested product, the function that takes its points to the slab."""
        doc = ezdxf.readfile(self.folder / drawing)
        self.assertEqual(structure_faults(self.folder / drawing), [])
        self.assertFalse(audit_findings(doc))
        clips = doc.modelspace().query("IMAGE[layer=='排版']")
        self.assertEqual(len(clips), len(onto_slab))
        for code, carry in onto_slab.items():
            product = PRODUCTS[code]
            (clip,) = [clip for clip in clips if Polygon(clip.boundary_path_wcs()).intersects(product)]
            self.assertLess(Polygon(clip.boundary_path_wcs()).hausdorff_distance(product), 8, code)
            with Image.open((self.folder / drawing).parent / clip.image_def.dxf.filename) as file:
                pixels = file.convert("RGB")
            left, bottom, right, top = map(int, product.bounds)
            for point in (Point(x, y) for x in range(left + 25, right, 50) for y in range(bottom + 25, top, 50)):
                if product.contains(point):
                    offset = ezdxf.math.Vec3(point.x, point.y) - clip.dxf.insert
                    u, v = (offset.dot(axis) / axis.dot(axis) for axis in (clip.dxf.u_pixel, clip.dxf.v_pixel))
                    stone = carry(point)
                    expected = colour_of_square(int(stone.x - SLAB) // 500, int(stone.y) // 500)
                    self.assertTrue(alike(pixels.getpixel((int(u), 255 - int(v))), expected), f"{code} at {point}")

    def squares_shown(self, drawing, window):
        """For each square of the photograph that the screen shows, its share of all those pixels."""
        self.run_script(["ZOOM", *window, "@screenshot view.png"], drawing)
        with Image.open(self.folder / "view.png") as view:
            colours = view.convert("RGB").getcolors(view.width * view.height)
        counts = {(column, row): sum(count for count, colour in colours if count > 200 and alike(colour, colour_of_square(column, row)))
                  for column in range(6) for row in range(4)}
        return {square: count / sum(counts.values()) for square, count in counts.items() if count > 1000}

    def assert_yield(self, output, rows):
        report = next(line for line in output.splitlines() if line.endswith(".xlsx"))
        check_format(report)
        (workbook,) = calculate([report], self.folder / "calculated")
        self.assertEqual(list(workbook["7"].iter_rows(8, 7 + len(rows), max_col=9, values_only=True)), rows)

    def test_nesting_by_hand_in_one_sitting_and_in_several(self):
        stages = [START,
                  ["TrimCADImg", "W -10,-10 1010,810", "@enter", f"{SLAB + 100},100",
                   "W 1990,-10 2910,610", "@enter", f"{SLAB + 1500},200",
                   "W 3990,-10 4510,510", "@enter", f"{SLAB + 100},1300", "@enter"],
                  ["ModifyCutCmd", "@dialog 111", f"W {SLAB + 1400},100 {SLAB + 2500},900", "@enter", f"{SLAB + 1800},700"],
                  ["ModifyCutCmd", "@dialog 114", f"W {SLAB + 1700},600 {SLAB + 2800},1400", "@enter"],
                  ["DelCut", f"W {SLAB + 50},1250 {SLAB + 650},1850", "@enter"],
                  ["DaBanOutturnPercentage"]]
        shutil.copy(self.folder / "job/east.dxf", self.folder / "job/west.dxf")
        at_once = self.work(*sum(stages, []), drawing="job/west.dxf")
        by_stages = [self.work(*stage) for stage in stages][-1]

        for drawing, output in ("job/west.dxf", at_once), ("job/east.dxf", by_stages):
            self.assert_products_show({"A1": lambda p: translate(p, SLAB + 100, 100),
                                       "A2": lambda p: rotate(translate(p, SLAB - 200, 700), 90, (SLAB + 2250, 1000))},
                                      drawing)
            self.assert_yield(output, [(1, "7_1_3", 6, "A1", 1000, 800, 0.8, 1.34, 0.2233),
                                       (2, "7_1_3", None, "A2", 900, 600, 0.54, None, None),
                                       ("合并：", None, 6, None, None, None, 1.34, 1.34, 0.2233)])

        # The L lies on the slab from 100,100, across four squares.
        shares = self.squares_shown("job/east.dxf", ["-100,-100", "1100,900"])
        expected = {(0, 0): 4 / 14, (1, 0): 5 / 14, (2, 0): 1 / 14, (0, 1): 4 / 14}
        self.assertEqual(shares.keys(), expected.keys())
        for square, share in expected.items():
            self.assertAlmostEqual(shares[square], share, delta=0.03)

    def test_nesting_by_the_host(self):
        output = self.work(*START, "GetProductGeomInfo", "ALL", "@enter", "GetDabanGeomInfo", "ALL", "@enter")
        products, (slab,) = (json.loads(line) for line in output.splitlines() if line.startswith("[{"))
        self.assertEqual(slab["points"][2], [SLAB + 3000, 2000])

        def placing(product, place, angle):
            points = ";".join(f"{x},{y}" for x, y in product["points"][:-1])
            return f"TrimProductImg pts={points} textOldId={product['OldId']} imgOldId={slab['OldId']} basePt={place} rotation={angle}"

        self.work(placing(products[0], "0,0", 0), placing(products[1], "2200,-1700", 90))
        first = {"A1": lambda p: translate(p, SLAB, 0)}
        self.assert_products_show({**first, "A2": lambda p: translate(rotate(p, 90, (0, 0)), SLAB + 2200, -1700)})
        output = self.work("ModifyCutCmd", "@dialog 111", f"{SLAB + 1900},750", "@enter", f"{SLAB + 2400},1100",
                           "DaBanOutturnPercentage")
        self.assert_products_show({**first, "A2": lambda p: translate(rotate(p, 90, (0, 0)), SLAB + 3000, -900)})
        self.assert_yield(output, [(1, "7_1_3", 6, "A1", 1000, 800, 0.8, 1.34, 0.2233)])

    def test_pictures_follow_their_drawing_and_data_outlives_them(self):
        self.work(*START, "TrimCADImg", "W 3990,-10 4510,510", "@enter", f"{SLAB + 500},1000", "@enter")
        (self.folder / PHOTOGRAPH).unlink()
        (self.folder / "job").rename(self.folder / "moved")
        (self.folder / "else/where").mkdir(parents=True)
        self.work("SAVEAS else/where/copy.dxf", drawing="moved/east.dxf")
        view = ["3000,-500", "5500,1000"]
        for drawing in "moved/east.dxf", "else/where/copy.dxf":
            self.assertEqual(list(self.squares_shown(drawing, view)), [(1, 2)])

        (self.folder / "moved/east").rename(self.folder / "away")
        self.assertEqual(self.squares_shown("moved/east.dxf", view), {})
        self.work("DaBanOutturnPercentage", drawing="moved/east.dxf")
        self.assertEqual(check_format(self.folder / "moved/出材率-east.xlsx")["7"]["I8"].value, 0.0417)
        (self.folder / "away").rename(self.folder / "moved/east")
        self.assert_products_show({"A3": lambda p: translate(p, SLAB - 3500, 1000)}, "moved/east.dxf")

    def test_a_bill_of_the_pieces_on_a_slab_is_that_of_their_labels(self):
        nest = ["TrimCADImg", "W -10,-10 1010,810", "@enter", f"{SLAB + 100},100", "W 1990,-10 2910,610", "@enter",
                f"{SLAB + 1500},200", "W 3990,-10 4510,510", "@enter", f"{SLAB + 100},1300", "@enter"]
        output = self.work(*START, *nest, "ModifylLabel Thickness=40 SizeY=450", "W 1990,-10 2910,610", "@enter",
                           "EXCEL PrdCode=all", "ALL", "@enter", "DelLabel", "W 3990,-10 4510,510", "@enter",
                           # The outline of A1's piece goes, and its copy of the label stays.
                           "DelCut", f"{SLAB + 100},700", "@enter",
                           "EXCEL PrdCode=slab", f"W {SLAB - 10},-10 {SLAB + 3010},2010", "@enter",
                           "DaBanOutturnPercentage")
        with contextlib.closing(sqlite3.connect(self.folder / "data/orders.db")) as orders:
            bills = {order: orders.execute("SELECT PartNO, Size1, Size2, Size4, Number, Qty FROM ProductPrdDetail"
                                           " WHERE PrdCode = ? ORDER BY PartNO", (order,)).fetchall()
                     for order in ("slab", "all")}
        self.assertIn(("A2", 900, 450, 40, 1, 0.405), bills["all"])
        self.assertEqual(bills["slab"], [row for row in bills["all"] if row[0] not in ("A1", "A3")])

        # The yield report over the same slab counts and names the same pieces.
        report = next(line for line in output.splitlines() if line.endswith(".xlsx") and "出材率" in line)
        check_format(report)
        (workbook,) = calculate([report], self.folder / "calculated")
        pieces = sorted(row[3:6] for row in workbook["7"].iter_rows(8, max_col=9, values_only=True)
                        if isinstance(row[0], int))
        self.assertEqual(pieces, [row[:3] for row in bills["slab"]])
        self.assertEqual(output.count("1个产品的编号已删除，留在大板上的副本未计入: A3"), 2)
        self.assertIn("1个产品在大板上的轮廓已删除，副本未计入: A1", output)
        self.assertIn("1个产品在大板上的轮廓已删除，不计入出材率: A1", output)

    def test_the_sample_job_names_its_results_and_can_be_run_again(self):
        for _ in range(2):
            output = subprocess.run([ROOT / "examples/run-sample", PROGRAM, self.folder / "out"], check=True,
                                    capture_output=True, encoding="utf-8").stdout
            drawing, bill, report, picture = (line[line.index("/"):] for line in output.splitlines()[-4:])
            self.assertNotRegex((self.folder / "out/job.log").read_text(encoding="utf-8"), "警告|错误")

        space = ezdxf.readfile(drawing).modelspace()
        self.assertEqual(len(space.query("IMAGE[layer=='排版']")), len(space.query("TEXT[layer=='产品编号']")))
        outlines = [Polygon(outline.vertices()).buffer(-1) for outline in space.query("LWPOLYLINE[layer=='排版']")]
        self.assertFalse([1 for i, a in enumerate(outlines) for b in outlines[:i] if a.intersects(b)])
        check_format(bill)
        sheets = check_format(report)
        self.assertEqual(sheets.sheetnames, ["2318", "5706"])
        self.assertEqual(sheets["5706"].page_setup.paperSize, 9)
        self.assertEqual(sheets["5706"]["G20"].number_format, "0.000")
        Image.open(picture).verify()


if __name__ == "__main__":
    unittest.main()
