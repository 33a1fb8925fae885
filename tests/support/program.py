"""Runs the built program as a user would, for the tests that check its files with other people's readers."""
import os
import pathlib
import subprocess
import tempfile
import unittest

ROOT = pathlib.Path(__file__).resolve().parents[2]
BUILD = pathlib.Path(os.environ.get("ORMASET_BUILD", ROOT / "build")).resolve()
PROGRAM = BUILD / "bin" / "ormaset"


class ProgramTest(unittest.TestCase):
    """Each test has a folder of its own, which is the program's current folder and holds its data folder."""

    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = pathlib.Path(folder.name)

    def run_program(self, *arguments, status=0, **options):
        result = subprocess.run([PROGRAM, *arguments], cwd=self.folder, capture_output=True, encoding="utf-8",
                                timeout=300, **options)
        self.assertEqual(result.returncode, status, result.stdout[-2000:] + result.stderr)
        return result

    def run_script(self, lines, *arguments, **options):
        """The arguments are those of the command line, such as the drawing."""
        return self.run_program(*arguments, "--data", "data", "--script", "-", input="\n".join(lines) + "\n", **options)
