"""The program's command line, exit statuses and data folder."""
import os
import subprocess
import unittest

from program import BUILD, PROGRAM, ROOT, ProgramTest


class CommandLine(ProgramTest):
    def test_wrong_usage_gives_status_2(self):
        for arguments in (["--nonsense"], ["--script"], ["a.dxf", "b.dxf", "--script", "-"]):
            self.assertTrue(self.run_program(*arguments, status=2).stderr)
        self.assertIn("--script", self.run_program("--help").stdout)
        self.assertIn("ormaset 1", self.run_program("--version").stdout)

    def test_a_script_stops_at_the_line_that_fails(self):
        (self.folder / "job.txt").write_text("; 注释\nSAVEAS 前.dxf\nNoSuchCommand\nSAVEAS 后.dxf\n", encoding="utf-8")
        result = self.run_program("--script", "job.txt", "--data", "data", status=1, env={**os.environ, "LC_ALL": "C"})
        self.assertIn("job.txt:3", result.stderr)
        self.assertEqual([path.name for path in self.folder.glob("*.dxf")], ["前.dxf"])

    def test_the_output_folder_is_there_from_the_start(self):
        self.run_script(["SAVEAS new/out/a.dxf"], "--out", "new/out")
        # One that cannot be made is refused with its cause before anything is done.
        (self.folder / "file").touch()
        for out, cause in (("file", "这是文件，不是文件夹"), ("file/out", "路径中有一项不是文件夹")):
            with self.subTest(out):
                result = self.run_script(["SAVEAS a.dxf"], "--out", out, status=1)
                self.assertIn(f"{out}: 不能作为输出文件夹 ({cause})", result.stderr)
                self.assertFalse((self.folder / "a.dxf").exists())

    def test_missing_files_are_named(self):
        self.assertIn("none.dxf", self.run_script([], "none.dxf", status=1).stderr)
        photograph = self.run_script(["SAVEAS a.dxf", "InsertDaBan", "@files gone.jpg", "0,0"], status=1)
        self.assertRegex(photograph.stderr, r":3: .*gone\.jpg")
        self.assertIn("none.txt", self.run_program("--script", "none.txt", "--data", "data", status=1).stderr)

    def test_a_drawing_whose_name_is_no_utf_8_opens_and_saves(self):
        for name in ("南立面图".encode("gbk") + b".dxf", b"\xff\xfe.dxf"):
            with self.subTest(name):
                self.run_script(["SAVEAS first.dxf"])
                os.rename(self.folder / "first.dxf", os.path.join(os.fsencode(self.folder), name))
                result = subprocess.run([PROGRAM, name, "--data", "data", "--script", "-"], cwd=self.folder,
                                        input=b"SAVE\nSAVEAS copy.dxf\n", capture_output=True, timeout=300)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn("\ufffd", result.stdout.decode("utf-8"))
                self.assertIn(name, os.listdir(os.fsencode(self.folder)))
                self.assertTrue((self.folder / "copy.dxf").exists())

    def test_the_data_folder_is_completed_but_never_overwritten(self):
        home = self.folder / "home"
        home.mkdir()
        environment = {**os.environ, "HOME": str(home), "XDG_DATA_HOME": ""}
        surfaces = self.folder / "data/catalog/v_bas_surface.csv"
        surfaces.parent.mkdir(parents=True)
        surfaces.write_bytes("SurfaceNM\n仿古面\n".encode("gbk"))
        self.run_script(["LabelSet SurfaceNM=仿古面 MaterialNM=白麻"], env=environment)
        self.assertEqual(list(home.iterdir()), [])

        self.run_program("--script", "-", input="", env=environment)
        self.assertTrue((home / ".local/share/Morvane/CAD/catalog/WorkProc.csv").exists())


class ExampleHost(ProgramTest):
    def test_it_numbers_the_sample_reads_a_label_and_unloads(self):
        result = subprocess.run([BUILD / "bin" / "example_host", ROOT / "examples" / "facade.dxf", self.folder],
                                capture_output=True, encoding="utf-8", timeout=300)
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        self.assertEqual(result.stdout.splitlines()[-2:], ["Numbered 69 products", "东立面 E1: 600 x 900 mm, definition 7"])

    def test_it_fills_its_data_folder_or_says_why_it_cannot(self):
        data = self.folder / "new" / "data"
        self.run_example_host(data)
        self.assertTrue((data / "TK" / "TK_H.dxf").is_file())
        self.assertTrue((data / "product.ini").is_file())

        (self.folder / "file").write_text("")
        result = self.run_example_host(self.folder / "file" / "data", status=1)
        self.assertIn(str(self.folder / "file" / "data"), result.stderr)
        self.assertNotIn("Numbered", result.stdout)

    def run_example_host(self, data, status=0):
        result = subprocess.run([BUILD / "bin" / "example_host", ROOT / "examples" / "facade.dxf", data],
                                capture_output=True, encoding="utf-8", timeout=300)
        self.assertEqual(result.returncode, status, result.stderr)
        return result


if __name__ == "__main__":
    unittest.main()
