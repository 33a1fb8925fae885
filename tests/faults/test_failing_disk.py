"""Each call that saving a drawing, a bill or an order makes on the disk goes wrong in its turn, in each of the ways
that FailingDisk.cpp knows."""
import contextlib
import os
import re
import shutil
import signal
import sqlite3
import subprocess
import unittest
import zipfile

import ezdxf

from program import BUILD, PROGRAM, ProgramTest

SELECT = ["ALL", "@enter"]


class FailingDisk(ProgramTest):
    def setUp(self):
        """A numbered drawing with edge work, and an earlier bill and order of its first panel."""
        super().setUp()
        drawing = ezdxf.new(setup=True)
        for left in range(0, 30_000, 1000):
            corners = [(left, 0), (left + 750, 0), (left + 750, 400), (left, 400)]
            drawing.modelspace().add_lwpolyline(corners, close=True)
            drawing.modelspace().add_line((left, 10), (left + 750, 10), {"linetype": "DASHED", "layer": "产品工艺"})
        drawing.saveas(self.folder / "east.dxf")
        self.run_script(["AILabel", *SELECT, "@enter", "SAVE", "EXCEL PrdCode=SC001", "C -10,-10 760,410", "@enter"],
                        "east.dxf")
        self.work = self.folder.resolve() / "work"

    def attempt(self, lines, kind, number):
        """Runs the script in a fresh copy of the folder. Gives the result, and the calls that were made."""
        shutil.rmtree(self.work, ignore_errors=True)
        shutil.copytree(self.folder, self.work)
        faults = {"LD_PRELOAD": os.fspath(BUILD / "tests/libfailing_disk.so"), "FAULT_FOLDER": os.fspath(self.work),
                  "FAULT_KIND": kind, "FAULT_AT": str(number)}
        result = subprocess.run([PROGRAM, "east.dxf", "--data", "data", "--script", "-"], cwd=self.work, timeout=300,
                                input="\n".join(lines) + "\n", env=os.environ | faults, capture_output=True,
                                encoding="utf-8")
        return result, re.findall(r"(?m)^disk: (\w+) (.*)", result.stderr)

    def files(self):
        return {path.name for path in self.work.rglob("*")}

    def spoil_each_call(self, lines, read):
        """read() gives what the script changes, item by item in the order of saving. Gives the calls of a good run."""
        self.attempt([], "once", 0)
        earlier = read()
        result, calls = self.attempt(lines, "once", 0)
        self.assertEqual(result.returncode, 0, result.stderr)
        saved, expected_files = read(), self.files()
        self.assertTrue(all(old != new for old, new in zip(earlier, saved)))
        stages = [saved[:count] + earlier[count:] for count in range(len(saved) + 1)]

        for number, call in enumerate(calls, 1):
            for kind in ("once", "full", "kill") + ("short",) * (call[0] == "write"):
                with self.subTest(kind=kind, number=number, call=call):
                    result, _ = self.attempt(lines, kind, number)
                    state = read()
                    self.assertTrue(state in stages, "something is neither as it was nor as it should be")
                    self.assertIn(result.returncode, {"kill": [-signal.SIGKILL], "short": [0]}.get(kind, [0, 1]))
                    if kind == "kill":
                        continue
                    self.assertEqual(result.returncode == 0, state == saved, result.stderr)
                    self.assertLessEqual(self.files(), expected_files)
                    # Bytes that may not have reached the disk must never take the place of a good file.
                    if kind != "short" and call[0] in ("write", "sync", "close") and call[1].endswith(".tmp"):
                        self.assertEqual(result.returncode, 1)
                    if result.returncode == 1:
                        self.assertRegex(result.stderr, r"ormaset: .*\.(dxf|xlsx|db): 无法")
        return calls

    def test_a_drawing_is_replaced_whole_or_not_at_all(self):
        def read():
            # Without the header, which has the time of saving.
            text = (self.work / "east.dxf").read_text(encoding="utf-8")
            return [text[text.index("ENDSEC"):]]

        calls = self.spoil_each_call(["-LAYER", "OFF", "产品编号", "@enter", "SAVE"], read)
        self.assertLessEqual({"open", "write", "sync", "close", "rename"}, {call for call, _ in calls})

    def test_a_bill_is_whole_or_absent_and_an_order_is_the_old_one_or_the_new(self):
        def parts(bill):
            with zipfile.ZipFile(bill) as package:
                return {name: package.read(name) for name in package.namelist()}

        def read():
            with contextlib.closing(sqlite3.connect(self.work / "data/orders.db")) as orders:
                self.assertEqual(orders.execute("PRAGMA integrity_check").fetchall(), [("ok",)])
                order = list(orders.iterdump())
            return [{bill.name: parts(bill) for bill in self.work.glob("*.xlsx")}, order]

        calls = self.spoil_each_call(["EXCEL PrdCode=SC001", *SELECT], read)
        self.assertLessEqual({("rename", "生产单-SC001-2.xlsx"), ("write", "orders.db"), ("sync", "orders.db")}, set(calls))


if __name__ == "__main__":
    unittest.main()
