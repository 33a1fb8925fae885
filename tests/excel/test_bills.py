"""Bills of real labels, as LibreOffice calculates and prints them."""
import io
import math
import os
import re
import resource
import sqlite3
import subprocess
import unittest
import zipfile

import ezdxf
import openpyxl
import openpyxl.chart
import openpyxl.drawing.image
import openpyxl.worksheet.table
import PIL.Image

from program import BUILD, ProgramTest
from workbooks import calculate, check_format, convert

SELECT = ["ALL", "@enter"]
SHIPPED = (BUILD / "share/ormaset/data/product.ini").read_text(encoding="utf-8")


def label(prefix, number, kind, length, width, count=1, material="白麻", **more):
    return dict(CodePrefix=prefix, CodeIndex=number, ItemNM=kind, MaterialNM=material, SizeX=length, SizeY=width,
                Qty=length * width / 1e6, LabelCount=count, UsePosition="东立面") | more


def arc(number, radius, angle, height):
    chord = 2 * radius * math.sin(angle / 2)
    return label("H", number, "弧板", chord, radius, OuterRadius=radius, ArcLength=round(radius * angle),
                 ArcHeight=height, ChordLength=chord, Qty=round(radius * angle) * height / 1e6)


# Runs of equal panels, so that rows merge; each subtotal key changes at places of its own, and the last panel opens a box.
LABELS = [label("A", n, "平板" if n < 50 else "规格板", 605 + n // 3 * 7, 403, material="白麻" if n % 20 < 13 else "黄金麻",
                PackageNO=f"1-{n // 30}", PickBoxNumber=n // 30 + 1, UsePosition="=1+1" if n < 9 else "西立面一至三层窗间墙")
          for n in range(1, 91)]
LABELS += [label("B", 1, "水刀拼花", 900, 900, count=3), label("B", 2, "异形板", 700, 333)]
LABELS += [label("L", n, "直线条", 1200 + n, 80 if n < 3 else 120) for n in range(1, 6)]
LABELS += [arc(1, 1000, 0.8, 600), arc(2, 1000, 0.8, 600), arc(3, 450, 1.5, 1200)]
PIECES = sum(each["LabelCount"] for each in LABELS)
AREA = sum(each["LabelCount"] * each["Qty"] for each in LABELS)


def settings(**changes):
    """The shipped product.ini with some keys changed, wherever they stand."""
    text = SHIPPED
    for key, value in changes.items():
        text, count = re.subn(f"(?m)^{key}=.*", lambda _: f"{key}={value}", text)
        text += "" if count else f"\n[SystemSet]\n{key}={value}\n"
    return text


def codes(text):
    prefix, first, last = re.fullmatch(r"([A-Z])(\d+)(?:~(\d+))?", text).groups()
    return [f"{prefix}{number}" for number in range(int(first), int(last or first) + 1)]


class Bills(ProgramTest):
    def setUp(self):
        super().setUp()
        self.data = self.folder / "data"
        self.draw(LABELS)

    def draw(self, labels):
        self.run_host(["Label " + " ".join(f"{key}={value}" for key, value in each.items()) for each in labels]
                      + ["SAVEAS labels.dxf"])

    def run_host(self, lines):
        return subprocess.run([BUILD / "tests/bill_host", "data"], input="\n".join(lines) + "\n", cwd=self.folder,
                              encoding="utf-8", capture_output=True, check=True)

    def configure(self, **changes):
        (self.data / "product.ini").write_text(settings(**changes), encoding="utf-8")

    def written(self, result):
        (path,) = [line for line in result.stdout.splitlines() if line.endswith(".xlsx")]
        check_format(path)
        return path

    def bill(self, order="SC001", *arguments, **options):
        return self.run_script([f'EXCEL PrdCode="{order}"', *SELECT], "labels.dxf", *arguments, **options)

    def orders(self, query):
        with sqlite3.connect(self.data / "orders.db") as database:
            return database.execute(query).fetchall()

    def check_sums(self, sheet, tolerance):
        """Every product stands in one row, and each sum is that of its rows. Gives the rows of each subtotal."""
        groups, pending, block, seen, summary = [], [], [], [], 0
        for row in sheet.iter_rows(max_col=14, values_only=True):
            self.assertFalse([cell for cell in row if str(cell).startswith(("#", "Err:"))])
            count, area = row[10:12]
            if row[8] == "小计：" or row[7] == "合计：":
                summed = pending if row[8] else block
                self.assertEqual(count, sum(each[10] for each in summed))
                self.assertAlmostEqual(area, sum(each[11] for each in summed))
                groups += [pending] if pending else []
                pending, block = [], block + pending if pending else []
            elif isinstance(count, int):
                pending.append(row)
                seen += codes(row[1])
            elif isinstance(area, (int, float)):
                summary += area
        self.assertEqual((pending, block), ([], []))
        self.assertCountEqual(seen, [f"{each['CodePrefix']}{each['CodeIndex']}" for each in LABELS])
        self.assertEqual(sum(row[10] for group in groups for row in group), PIECES)
        self.assertAlmostEqual(sum(row[11] for group in groups for row in group), AREA, delta=tolerance)
        self.assertAlmostEqual(summary, AREA, delta=tolerance)
        return groups

    def test_sums_are_those_of_the_drawing(self):
        merges = {f"Merge{column}Col": 1 for column in ("BoxNo", "UsePosition", "ProcessState", "MatCategory", "Surface")}
        each_piece = 0.0005 * PIECES
        cases = {  # name: command, settings, subtotals, tolerance of the area
            "box": ("EXCEL", {}, 7, each_piece),
            "material": ("EXCEL", {"SubtotalBy": "材料"}, 11, each_piece),
            "kind": ("EXCEL", {"SubtotalBy": "产品"}, 6, each_piece),
            "section": ("EXCEL", {"SubtotalBy": "规格"}, 4, each_piece),
            "page": ("PagedBill", {"SubtotalBy": "页码"}, 13, each_piece),
            "titles and merges": ("EXCEL", merges | {"AddTitileEveryPage": 1, "EveryPageRowCount": 8}, 7, each_piece),
            "table in the way": ("EXCEL", {"StartRow": 2}, 7, each_piece),
            "rounded by row": ("EXCEL", {"AreaComputeType": 2}, 7, 0.01),
            "unrounded": ("EXCEL", {"AreaComputeType": 0}, 7, 0.005),
            "arc from chord": ("EXCEL", {"AreaComputeType": 0, "ArcBlkParam": "R+ChordLength+ArcHeight"}, 7, 0.005),
        }
        files = []
        for command, changes, *_ in cases.values():
            self.configure(**{"AreaComputeType": 1} | changes)
            files.append(self.written(self.run_host(["OPEN labels.dxf", command, *SELECT])))
        custom = self.written(self.run_host(["OPEN labels.dxf", "CustomBill", *SELECT]))
        *books, custom = calculate([*files, custom], self.folder / "calculated")

        for (name, (*_, subtotals, tolerance)), book in zip(cases.items(), books):
            with self.subTest(name):
                self.assertEqual(len(self.check_sums(book["生产单"], tolerance)), subtotals)
        *rows, total = custom["生产单"].iter_rows(min_row=2, values_only=True)
        self.assertEqual((len(rows), total[6], total[9]), (len(LABELS), "本单合计：", PIECES))
        self.assertAlmostEqual(total[10], AREA, delta=each_piece)

    def test_the_custom_bill_calculates_pasted_pieces_processed_lengths_and_sub_products(self):
        path = self.written(self.run_host(["OPEN labels.dxf", "WorkedCustomBill", *SELECT]))
        (book,) = calculate([path], self.folder / "calculated")
        rows = list(book["生产单"].iter_rows(min_row=2, values_only=True))
        self.assertFalse([cell for row in rows for cell in row if str(cell).startswith(("#", "Err:"))])
        # Kind, material, length, width, arc height, count and area; the processed lengths of the second product.
        self.assertEqual([(row[2], row[3], *row[5:8], *row[9:11]) for row in rows[:6]],
                         [("平板", "白麻", 605, 403, None, 1, 0.244), ("平板", "黑金沙", 600, 50, None, 3, 0.09),
                          ("弧板", "白麻", 100, 90, 40, 1, 0.004), ("平板", "白麻", 605, 403, None, 1, 0.244),
                          ("平板", "白麻", 612, 403, None, 1, 0.247), ("平板", "白麻", 300, 403, None, 2, 0.242)])
        self.assertEqual((rows[3][17], rows[3][19], rows[3][21]), (2.016, 1.008, 0.75))
        self.assertEqual((rows[1][12], rows[2][12], rows[3][12]), ("粘接", "粘接", "A2"))
        total = rows[-1]
        self.assertEqual((total[6], total[9]), ("本单合计：", PIECES + 3 + 1 + 2))
        self.assertAlmostEqual(total[10], sum(row[10] for row in rows[:-1]))
        self.assertEqual((total[17], total[19], total[21]), (2.016, 1.008, 0.75))

    def draw_panels(self):
        """Four panels of 750 × 400 in a row, 1000 apart. Gives the drawing's modelspace."""
        drawing = ezdxf.new(setup=True)
        space = drawing.modelspace()
        for left in (0, 1000, 2000, 3000):
            space.add_lwpolyline([(left, 0), (left + 750, 0), (left + 750, 400), (left, 400)], close=True)
        return drawing, space

    def test_a_facade_goes_from_its_outlines_to_a_bill_and_an_order(self):
        drawing, space = self.draw_panels()
        for start, end, linetype in (((2000, 10), (2750, 10), "DASHED"), ((2000, 390), (2750, 390), "DASHED"),
                                     ((3010, 0), (3010, 400), "CENTER")):
            space.add_line(start, end, dxfattribs={"linetype": linetype, "layer": "产品工艺"})
        drawing.saveas(self.folder / "east.dxf")
        path = self.written(self.run_script([
            "LabelSet Position=东立面 CodePrefix=A CodeIndex=1 ItemNM=平板 MaterialNM=白麻 SurfaceNM=光面 Thickness=25",
            "AILabel", *SELECT, "@enter", "EXCEL PrdCode=SC001", *SELECT], "east.dxf"))

        rows = [row[:8] + row[10:11] for row in openpyxl.load_workbook(path).active.values if row[0] == "东立面"]
        self.assertEqual(rows, [("东立面", code, "平板", "白麻", "光面", 750, 400, 25, count)
                                for code, count in (("A1~2", 2), ("A3", 1), ("A4", 1))])
        self.assertEqual(self.orders("SELECT PrdCode, SerialNO, CADItemID, ItemNM, Qty, UOM, SideFormulaNM, "
                                     "SideGraphicID FROM CADRouting"),
                         [("SC001", 1, 2, "磨光边", 1.5, "M", "两长", 3), ("SC001", 2, 3, "倒角", 0.4, "M", "一宽", 4)])

    def test_pieces_with_different_allowances_never_share_a_row(self):
        """Whichever piece of a run has an allowance, the order holds the area of each piece."""
        def panel(number, **more):
            return label("A", number, "平板", 750, 400, **more)
        longer, wider = dict(AddSizeX=50, Qty=0.32), dict(AddSizeY=20, Qty=0.315)
        cases = {  # name: labels, the order's rows as (code, number, area of one)
            "second": ([panel(1), panel(2, **longer), panel(3), panel(4)],
                       [("A1", 1, 0.3), ("A2", 1, 0.32), ("A3~4", 2, 0.3)]),
            "first": ([panel(1, **longer), panel(2), panel(3), panel(4)], [("A1", 1, 0.32), ("A2~4", 3, 0.3)]),
            "wider": ([panel(1), panel(2), panel(3, **wider), panel(4)],
                      [("A1~2", 2, 0.3), ("A3", 1, 0.315), ("A4", 1, 0.3)]),
            "label of three": ([panel(1, count=3, SplitFlag=1), panel(4, **longer)], [("A1~3", 3, 0.3), ("A4", 1, 0.32)]),
            "equal allowances": ([panel(1, **longer), panel(2, **longer)], [("A1~2", 2, 0.32)]),
        }
        for name, (labels, rows) in cases.items():
            with self.subTest(name):
                self.draw(labels)
                self.written(self.bill())
                self.assertEqual(self.orders("SELECT PartNO, Number, round(Qty, 6) FROM ProductPrdDetail "
                                             "ORDER BY CADItemID"), rows)

        drawing, _ = self.draw_panels()
        drawing.saveas(self.folder / "east.dxf")
        self.written(self.run_script([
            "LabelSet Position=东立面 CodePrefix=A CodeIndex=1 ItemNM=平板 MaterialNM=白麻 SurfaceNM=光面 Thickness=25",
            "AILabel", *SELECT, "@enter", "ModifylLabel AddSizeX=50", "1375,200", "@enter",
            "EXCEL PrdCode=SC001", *SELECT], "east.dxf"))
        ((area,),) = self.orders("SELECT sum(Number * Qty) FROM ProductPrdDetail")
        self.assertAlmostEqual(area, 0.3 * 3 + 0.32)

    def draw_two_equal_stones_and_a_longer_one(self):
        """east.dxf: two stones of 750 x 400 and one of 900 x 400, side by side."""
        drawing = ezdxf.new(setup=True)
        for left, length in ((0, 750), (1000, 750), (2000, 900)):
            drawing.modelspace().add_lwpolyline([(left, 0), (left + length, 0), (left + length, 400), (left, 400)],
                                                close=True)
        drawing.saveas(self.folder / "east.dxf")

    def test_a_code_of_two_different_products_is_named_when_it_is_made_and_when_it_is_billed(self):
        self.draw_two_equal_stones_and_a_longer_one()
        settings = "LabelSet CodePrefix=B CodeIndex=1 ItemNM=平板 MaterialNM=白麻 SurfaceNM=光面 Thickness=25"
        first = self.run_script([settings, "SingleLabel", "375,200", "1375,200", "@enter", "SAVE"], "east.dxf")
        self.assertNotIn("重复", first.stdout)
        # Reopened, numbering starts again at 1: the third stone is another B1, the second an equal B2.
        again = self.run_script([settings, "SingleLabel", "2450,200", "@enter", "LabelSet CodeIndex=2", "SingleLabel",
                                 "1375,200", "@enter", "SAVE"], "east.dxf")
        self.assertEqual(re.findall(r"编号 (\S+) 重复", again.stdout), ["B1"])
        billed = self.run_script(["EXCEL PrdCode=SC001", *SELECT], "east.dxf")
        self.assertEqual(re.findall(r"编号 (\S+) 重复", billed.stdout), ["B1"])
        self.written(billed)
        self.assertCountEqual(self.orders("SELECT PartNO, Size1, Number FROM ProductPrdDetail"),
                              [("B1~2", 750, 3), ("B1", 900, 1)])

    def test_a_code_is_named_as_repeated_when_it_stands_for_two_different_stones(self):
        """Bonded pieces are billed, so their codes count; a label changed to another's code is named at once; equal stones
        in other boxes or places are no other product."""
        self.draw_two_equal_stones_and_a_longer_one()
        settings = "LabelSet CodePrefix=B CodeIndex=1 ItemNM=平板 MaterialNM=白麻 SurfaceNM=光面 Thickness=25"
        cases = {  # name: lines, the repeated code
            "a bonded piece": (["SingleLabel", "375,200", "1375,200", "@enter", "ProductBindLabel", "375,200",
                                "1375,200", "@enter", "@enter", "@enter", "LabelSet CodeIndex=2", "SingleLabel",
                                "2450,200", "@enter"], "B2"),
            "a changed code": (["SingleLabel", "375,200", "2450,200", "@enter", "ModifylLabel CodeIndex=1", "2450,200",
                                "@enter"], "B1"),
            "a changed size": (["SingleLabel", "375,200", "@enter", "LabelSet CodeIndex=1", "SingleLabel", "1375,200",
                                "@enter", "ModifylLabel SizeX=700", "1375,200", "@enter"], "B1"),
            # Equal stones are one product wherever they lie.
            "equal in two boxes": (["SingleLabel", "375,200", "@enter", "LabelSet CodeIndex=1", "SingleLabel",
                                    "1375,200", "@enter", "ProductBoxLabel", "375,200", "@enter", "375,-300"], None),
            "equal in two places": (["LabelSet Position=东", "SingleLabel", "375,200", "@enter",
                                     "LabelSet Position=西 CodeIndex=1", "SingleLabel", "1375,200", "@enter"], None),
        }
        for name, (lines, code) in cases.items():
            with self.subTest(name):
                made = self.run_script([settings, *lines, "SAVEAS labels.dxf"], "east.dxf")
                self.assertEqual(re.findall(r"编号 (\S+) 重复", made.stdout), [code] if code else [])
                self.assertEqual(re.findall(r"编号 (\S+) 重复", self.bill().stdout), [code] if code else [])

    def test_rows_and_summary_follow_labels_that_were_changed(self):
        self.draw([label("L", 1, "直线条", 1200, 100), label("L", 2, "直线条", 1200, 100),
                   label("W", 1, "弯位线条", 800, 100), arc(1, 1000, 0.8, 600)])
        path = self.written(self.run_script(["ModifylLabel CodeAddPrefix=X SizeX=2000 LS3=900", *SELECT,
                                             "EXCEL PrdCode=SC001", *SELECT], "labels.dxf"))
        rows = list(openpyxl.load_workbook(path).active.values)
        self.assertCountEqual([(row[1], row[5], row[6]) for row in rows if row[0] == "东立面"],
                              [("XL1~2", 2000, 100), ("XW1", 2000, 100), ("XH1", 800, 900)])
        self.assertCountEqual([(row[2], row[6], row[11]) for row in rows if isinstance(row[0], int)],
                              [("直线条", "100×25", 0.4), ("弯位线条", 25, 0.2), ("弧板", 25, 0.72)])

    def test_the_printed_bill_shows_every_code_and_has_its_header_on_every_page(self):
        path = self.written(self.bill())
        (pdf,) = convert([path], self.folder / "printed", "pdf")
        pages = subprocess.check_output(["pdftotext", "-layout", pdf, "-"], encoding="utf-8").split("\f")[:-1]
        self.assertEqual(len(pages), 2)
        for page in pages:
            self.assertRegex(page, "使用部位.*备注")
            self.assertNotIn("###", page)
        self.assertLessEqual({code for (code,) in self.orders("SELECT PartNO FROM ProductPrdDetail")} | {"=1+1"},
                             set(" ".join(pages).split()))

    def test_templates_saved_by_libreoffice_keep_their_logo_and_fonts(self):
        logo = io.BytesIO()
        PIL.Image.new("RGB", (40, 20), "navy").save(logo, "png")
        design = openpyxl.Workbook()
        design.active["C1"] = "某某石业"
        font = "WenQuanYi Micro Hei Mono"
        design.active["C1"].font = openpyxl.styles.Font(name=font, size=22)
        design.active.add_image(openpyxl.drawing.image.Image(logo), "A50")
        design.create_sheet("封面")["A1"] = "=Sheet!C1"
        chart = openpyxl.chart.BarChart()
        chart.add_data("Sheet!K60:K70")
        design["封面"].add_chart(chart)
        design.save(self.folder / "own.xlsx")
        for kind, name in (("xlsx", "own.xlt"), ("xls", "own.xls")):
            with self.subTest(kind):
                convert([self.folder / "own.xlsx"], self.data, kind)
                self.configure(ExcelTemplateFile=name)
                path = self.written(self.bill())
                book = openpyxl.load_workbook(path)
                title = book["生产单"]["C1"]
                self.assertEqual((title.value, title.font.name, title.font.size), ("某某石业", font, 22))
                self.assertEqual(book["封面"]["A1"].value, "='生产单'!C1")
                self.assertEqual(book["封面"]._charts[0].series[0].val.numRef.f, "'生产单'!$K$29:$K$39")
                (logo,) = book["生产单"]._images
                self.assertLess(logo.anchor._from.row, 30, "it moves up with its row")
                self.assertEqual(PIL.Image.open(logo.ref).convert("RGB").getpixel((5, 5)), (0, 0, 128))

    def test_a_table_in_the_template_moves_up_with_its_captions(self):
        design = openpyxl.Workbook()
        design.active["P50"], design.active["P51"] = "单价", 380
        design.active.add_table(openpyxl.worksheet.table.Table(displayName="Prices", ref="P50:P51"))
        design.save(self.data / "own.xlsx")
        self.configure(ExcelTemplateFile="own.xlsx")
        sheet = openpyxl.load_workbook(self.written(self.bill())).active
        self.assertEqual([cell.value for (cell,) in sheet[sheet.tables["Prices"].ref]], ["单价", 380])

    def test_settings_count_for_the_first_bill_in_any_encoding(self):
        for encoding in ("utf-16", "gbk"):
            (self.data / "product.ini").write_text(settings(ProductCodeMaxWordCount=1), encoding=encoding)
            self.written(self.bill())
            self.assertEqual(self.orders("SELECT count(*) FROM ProductPrdDetail"), [(len(LABELS),)])

    def test_a_failure_is_explained_and_leaves_nothing(self):
        (self.data / "damaged.xltx").write_bytes((self.data / "生产单.xltx").read_bytes()[:900])
        with zipfile.ZipFile(self.data / "other.xltx", "w") as other:
            other.writestr("readme.txt", "")
        (self.folder / "file").touch()
        full_disk = {"preexec_fn": lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (2000, 2000))}
        for changes, out, options, message in (
                ({"ExcelTemplateFile": "none.xlt"}, "out", {}, "没有找到模版文档"),
                ({"ExcelTemplateFile": "damaged.xltx"}, "out", {}, "damaged.xltx"),
                ({"ExcelTemplateFile": "other.xltx"}, "out", {}, "other.xltx"),
                ({"ProcTitle": "L||W"}, "out", {}, "[ExcelSheet1] ProcTitle"),
                ({"ProcTitle": "L(长,=1+)"}, "out", {}, "生产单不完整"),
                ({}, "file/out", {}, "file/out"),
                ({}, "out", full_disk, "无法写入文件")):
            with self.subTest(message):
                self.configure(**changes)
                self.assertIn(message, self.bill("SC001", "--out", out, status=1, **options).stderr)
                self.assertEqual(list(self.folder.glob("out/*")) + list(self.data.glob("orders.db")), [])

    def test_an_order_code_steers_neither_the_file_name_nor_the_database(self):
        orders = ["SC001", "../../x", "x' OR 1=1; --", "SC001"]
        paths = [self.written(self.bill(order, "--out", "./data/../out/")) for order in orders]
        self.assertCountEqual(paths, [os.fspath(path) for path in (self.folder / "out").iterdir()])
        self.assertEqual(dict(self.orders("SELECT PrdCode, sum(Number) FROM ProductPrdDetail GROUP BY PrdCode")),
                         dict.fromkeys(orders, PIECES))
        self.assertEqual(self.orders("SELECT Position, ItemCD, Size1, Size2, Size4, Number, Qty, PackageNO FROM "
                                     "ProductPrdDetail WHERE PrdCode = 'SC001' AND PartNO = 'A3~5'"),
                         [("=1+1", "P01", 612, 403, 25, 3, 612 * 403 / 1e6, "1-0")])
        # Qty is the area of one piece, also for a label that stands for three.
        three = self.orders("SELECT Number, Qty FROM ProductPrdDetail WHERE PrdCode = 'SC001' AND PartNO = 'B1'")
        self.assertEqual(three, [(3, 0.81)])
        ((area,),) = self.orders("SELECT sum(Number * Qty) FROM ProductPrdDetail WHERE PrdCode = 'SC001'")
        self.assertAlmostEqual(area, AREA)

    def test_an_order_is_replaced_whole_or_not_at_all(self):
        self.bill()
        self.orders("UPDATE ProductPrdDetail SET Position = 'earlier'")
        self.orders("INSERT INTO CADRouting (PrdCode) VALUES ('SC001')")
        self.orders("CREATE TRIGGER refuse BEFORE DELETE ON CADRouting BEGIN SELECT RAISE(ABORT, 'refused'); END")
        self.assertIn("orders.db", self.bill(status=1).stderr)
        self.assertIn("没有选择产品", self.run_script(["EXCEL PrdCode=SC001", "@enter"], "labels.dxf").stdout)
        self.assertEqual(self.orders("SELECT DISTINCT Position FROM ProductPrdDetail"), [("earlier",)])


if __name__ == "__main__":
    unittest.main()
