"""The README and docs/ stay true: their examples run as shown, and the reference leaves nothing out."""
import contextlib
import csv
import json
import os
import re
import shlex
import sqlite3
import subprocess
import unittest

import openpyxl

from pages import code_blocks
from program import BUILD, PROGRAM, ROOT, ProgramTest

README, DOCS = ROOT / "README.md", ROOT / "docs"
PAGES = [README, *DOCS.glob("*.md")]


def text_of(page):
    return page.read_text(encoding="utf-8")


def shown_line(page, start):
    """The words of the page's indented example that begins so."""
    return shlex.split(re.search(rf"^    ({re.escape(start)}.*)$", text_of(page), re.MULTILINE)[1])


class PagesTest(ProgramTest):
    """The folder stands for the project's top folder, at its most awkward."""

    def setUp(self):
        super().setUp()
        self.folder /= "石材 工程"
        (self.folder / "out").mkdir(parents=True)
        (self.folder / "examples").symlink_to(ROOT / "examples")
        self.environment = {**os.environ, "LC_ALL": "C"}

    def query(self, sql, data="out/data"):
        with contextlib.closing(sqlite3.connect(self.folder / data / "orders.db")) as orders:
            return orders.execute(sql).fetchall()


class Examples(PagesTest):
    """The blocks of a page that are marked `ormaset` are one script, for the sample drawing."""

    def run_page(self, page, *files):
        arguments = shown_line(page if page.name != "scripts.md" else README, "build/bin/ormaset examples/")[1:]
        script = self.folder / arguments[arguments.index("--script") + 1]
        script.write_text("".join(code_blocks(page, "ormaset")), encoding="utf-8")
        result = self.run_program(*arguments, env=self.environment)
        self.assertEqual(result.stderr, "")
        self.assertNotRegex(result.stdout, "找到 0 个|已编号|超重|警告|错误")
        for file in files:
            self.assertTrue((self.folder / "out" / file).is_file(), file)
        return result.stdout

    def test_no_page_has_a_script_that_is_not_run(self):
        self.assertEqual({page.name for page in PAGES if code_blocks(page, "ormaset")},
                         {"README.md", "manual.md", "scripts.md"})

    def test_the_first_script_bills_the_plinth(self):
        self.run_page(README, "plinth.dxf", "生产单-SC002.xlsx")
        self.assertEqual(self.query("SELECT SUM(Number), MIN(Size2), MAX(Size2) FROM ProductPrdDetail"), [(12, 900, 900)])

    def test_the_manual_does_what_it_says(self):
        self.assertIn("检测通过", self.run_page(DOCS / "manual.md", "东立面.dxf", "生产单-SC003.xlsx"))
        self.assertEqual(self.query("SELECT SUM(Number), SUM(Number * PickBoxNumber) FROM ProductPrdDetail"), [(52, 12)])
        self.assertEqual(self.query("SELECT PartNO FROM ProductPrdDetail WHERE Size4 = 40"), [("A5",)])
        self.assertEqual(self.query("SELECT work.Qty FROM CADRouting AS work JOIN ProductPrdDetail USING (CADItemID) "
                                    "WHERE PartNO = 'B7'"), [(3.6,)])
        report = openpyxl.load_workbook(self.folder / "out/出材率-东立面.xlsx")["2318"]
        self.assertEqual(report["I8"].value, round(3300 * 1800 / (3400 * 1900), 4))

    def test_another_program_can_nest(self):
        page = DOCS / "scripts.md"
        output = self.run_page(page, "exchange.dxf")
        [product], [slab] = (json.loads(line) for line in output.splitlines() if line.startswith("["))
        answer = " ".join(shown_line(page, "TrimProductImg"))
        answer = answer.replace("PRODUCT", str(product["OldId"])).replace("SLAB", str(slab["OldId"]))
        self.run_script([answer, "DaBanOutturnPercentage"], "out/exchange.dxf")
        self.assertEqual(openpyxl.load_workbook(self.folder / "out/出材率-exchange.xlsx")["2318"]["D8"].value, "E1")

    def test_the_sample_job_has_the_edge_work_that_the_query_finds(self):
        subprocess.run([ROOT / "examples/run-sample", PROGRAM, "out"], cwd=self.folder, env=self.environment, check=True,
                       stdout=subprocess.DEVNULL)
        [query] = code_blocks(DOCS / "data-folder.md", "sql")
        # Six reveals of 1.8 m and the arch's half circle; the plinth on both sides of the door; the whole coping.
        work = {name: length for name, length, _ in self.query(query)}
        for name, length in {"磨光边": 6 * 1.8 + 0.9 * 3.1416, "倒角": 2 * 3.9, "滴水线": 9.6}.items():
            self.assertAlmostEqual(work[name], length, delta=0.01, msg=name)


class Reference(PagesTest):
    def assert_named(self, names, page):
        self.assertTrue(names)
        named = set(re.findall(r"[\w-]+", " ".join(re.findall("`([^`]+)`", text_of(DOCS / page)))))
        self.assertEqual(set(names) - named, set(), f"not in {page}")

    def test_every_command_and_key_is_named(self):
        commands = subprocess.run([BUILD / "tests/CommandsProbe", self.folder / "data"], check=True, capture_output=True,
                                  encoding="utf-8").stdout.split()
        self.assert_named(commands, "commands.md")
        for command in "LabelSet", "ModifylLabel", "InsertFrame", "EXCEL":
            refusal = self.run_script([command + " NoSuchKey=1"], status=1).stderr
            self.assert_named(refusal.split("可用的参数: ")[1].strip().split(", "), "commands.md")

    def test_every_column_and_setting_is_named(self):
        shipped = ROOT / "resources/data"
        for catalogue in shipped.glob("catalog/*.csv"):
            self.assert_named(next(csv.reader(catalogue.read_text(encoding="utf-8-sig").splitlines())), "data-folder.md")
        self.assert_named(re.findall(r"^(\w+)=", text_of(shipped / "product.ini"), re.MULTILINE), "data-folder.md")
        self.run_script(["SingleLabel", "300,300", "", "EXCEL", "ALL", ""], "examples/facade.dxf", "--out", "out")
        for table in "ProductPrdDetail", "CADRouting":
            self.assert_named([row[1] for row in self.query(f"PRAGMA table_info({table})", "data")], "data-folder.md")

    def test_links_lead_somewhere(self):
        for page in PAGES:
            for path, anchor in re.findall(r"\]\((?!http)([^)#]*)#?([^)]*)\)", text_of(page)):
                with self.subTest(page=page.name, link=f"{path}#{anchor}"):
                    target = page.parent / path if path else page
                    self.assertTrue(target.exists())
                    if anchor:
                        headings = re.findall("^#+ (.*)", text_of(target).lower(), re.MULTILINE)
                        self.assertIn(anchor, [re.sub(r"[^\w -]", "", each).replace(" ", "-") for each in headings])


if __name__ == "__main__":
    unittest.main()
