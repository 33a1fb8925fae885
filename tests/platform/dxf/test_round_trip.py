"""Drawings that pass through the program come out as they went in, in the eyes of a reader that we did not write."""
import concurrent.futures
import os
import pathlib
import random
import re
import resource
import signal
import subprocess
import unittest

import ezdxf
from ezdxf import recover

from drawings import (audit_findings, changed_texts, contents, dangling_handles, describe, lost_handles, readable,
                      records, structure_faults)
from program import BUILD, ROOT, ProgramTest

PROBE = BUILD / "tests" / "DxfProbe"
HERE = pathlib.Path(__file__).parent
# Of each kind of file. Raise it, in a build with sanitizers, for a longer search.
DAMAGED_COPIES = int(os.environ.get("ORMASET_DAMAGED_COPIES", 300))
VERSIONS = ["R12", "R2000", "R2004", "R2007", "R2010", "R2013", "R2018"]
# In GBK the second byte of the first is a backslash, and that of the second a caret.
AWKWARD = "乗乛"
STATED_DEFAULTS = {(7, "Standard"), (41, 1.0), (42, 1.0), (43, 1.0), (50, 0.0), (280, 0)}


def sample(version):
    """Something of every kind: what we model, and what we only keep."""
    doc = ezdxf.new(version)
    doc.linetypes.add("DASHED", [0.75, 0.5, -0.25])
    doc.encoding = "gbk"
    doc.appids.add("OTHER")
    doc.layers.add("石材" + AWKWARD, color=3, linetype="DASHED").off()
    doc.styles.add("宋体", font="simsun.ttf")
    doc.views.new("正面")
    block = doc.blocks.new("图框" + AWKWARD, base_point=(1, 2))
    block.add_circle((0, 0), 5)
    block.add_attdef("NO", (0, 0), "编号")

    space = doc.modelspace()
    line = space.add_line((0.1, 1e-7), (1234567.891, -5), dxfattribs={"layer": "石材" + AWKWARD, "color": 1, "thickness": 2})
    line.set_xdata("OTHER", [(1000, " 白麻 "), (1002, "{"), (1010, (1, 2, 3)), (1040, 0.3), (1071, -70000),
                             (1004, b"\0\1\xff"), (1005, line.dxf.handle), (1002, "}")])
    space.add_text("东立面" + AWKWARD + "A1", dxfattribs={"style": "宋体", "height": 30})
    space.add_arc((5, 5), 3, 10, 200, dxfattribs={"extrusion": (0, 0, -1)})
    space.add_polyline2d([(0, 0, 0.5), (9, 0, 0), (9, 9, 0)], format="xyb", close=True)
    space.add_blockref(block.name, (10, 10)).add_attrib("NO", "甲-1", (10, 10))
    space.add_linear_dim((0, 10), (0, 0), (50, 0), dimstyle="Standard").render()
    space.add_point((7, 8))
    space.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    space.add_polyface().append_face([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    space.add_polymesh((2, 2))
    doc.layout().add_line((0, 0), (297, 210))
    if version == "R12":
        return doc

    doc.linetypes.add("GAS", 'A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25', length=1)
    space.add_lwpolyline([(0, 0), (600, 0), (600, 300)], close=True, dxfattribs={"lineweight": 35})
    space.add_mtext("第一行\\P" + AWKWARD * 200)
    space.add_leader([(0, 0), (5, 5), (9, 5)])
    space.add_xline((0, 0), (1, 0))
    space.add_image(doc.add_image_def("slab.jpg", (640, 480)), (0, 0), (64, 48))
    line.new_extension_dict().add_xrecord("NOTE").reset([(1, "备注"), (40, 2.5), (330, line.dxf.handle)])
    line.set_app_data("OTHER", [(70, 7)])
    doc.groups.new("组").set_data([line])
    doc.layouts.new("第二张").add_circle((1, 1), 1)
    return doc


def damaged(whole, chance):
    """Mostly in ways that leave the tags well formed, so that the damage gets past the first checks."""
    lines = whole.split(b"\n")
    for _ in range(chance.randint(1, 12)):
        value = chance.randrange(1, len(lines), 2)
        twins = [i + 1 for i in range(0, len(lines) - 1, 2) if lines[i] == lines[value - 1]]
        action = chance.randrange(20)
        if action < 8:
            lines[value] = lines[chance.choice(twins)]
        elif action < 14:
            lines[value] = chance.choice([b"0", b"-1", b"1", b"2000000000", b"1e308", b"-1e308", b"1e-300"])
        elif action < 17 and len(lines) > 50:
            del lines[value - 1:value + chance.choice([1, 1, 21])]
        elif action < 19:
            twin = chance.choice(twins)
            lines[twin - 1:twin - 1] = lines[value - 1:value + 21]
        else:
            lines[value] = chance.randbytes(3) + lines[value][chance.randrange(len(lines[value]) + 1):]
    return b"\n".join(lines)


def differences(before, after):
    new = ezdxf.readfile(after)
    try:
        old = ezdxf.readfile(before)
    except ezdxf.DXFStructureError:
        # Recovering audits and repairs too, so the two are comparable only when both go through it.
        old, new = (recover.readfile(path)[0] for path in (before, after))
    # Without handles in the file, each reader makes up its own.
    has_handles = old.dxfversion > "AC1009"
    checks = {"version": old.dxfversion == new.dxfversion,
              "contents": contents(old, has_handles) == contents(new, has_handles),
              "audit": not audit_findings(new) - audit_findings(old)}
    return [f"{before}: {name}" for name, holds in checks.items() if not holds]


class RoundTripTest(ProgramTest):
    def assert_same(self, new, old):
        """Of two lists of described entities. A default may be stated where it was left out."""
        self.assertEqual(len(new), len(old))
        for pair in zip(new, old):
            self.assertEqual(*([tag for tag in entity if tag not in STATED_DEFAULTS] for entity in pair))

    def save_again(self, name="in.dxf", script=(), **options):
        return self.run_script([*script, "SAVEAS out.dxf"], name, **options)

    def probe(self, mode, *more):
        subprocess.run([PROBE, mode, "in.dxf", "out.dxf", *more], cwd=self.folder, check=True)
        return ezdxf.readfile(self.folder / "in.dxf"), ezdxf.readfile(self.folder / "out.dxf")

    def test_every_drawing_of_a_real_library_and_ours(self):
        drawings = sorted(pathlib.Path("/usr/share/librecad").rglob("*.dxf"))
        self.assertGreater(len(drawings), 1000)
        drawings += sorted(path for folder in ("examples", "resources") for path in (ROOT / folder).rglob("*.dxf"))
        # These are scraps of files, or raised to another version, and so cannot be compared.
        scraps = sorted((ROOT / "tests").rglob("*.dxf"))
        copies = [self.folder / f"{number}.dxf" for number in range(len(drawings + scraps))]
        self.run_script([line for drawing, copy in zip(drawings + scraps, copies)
                         for line in (f"OPEN {drawing}", f"SAVEAS {copy}")])
        with concurrent.futures.ProcessPoolExecutor(4) as pool:
            self.assertEqual(sum(pool.map(differences, drawings, copies, chunksize=20), []), [])
            # Every handle that a saved file names is that of one of its records.
            self.assertEqual(sum(pool.map(dangling_handles, copies, chunksize=20), []), [])
            self.assertEqual(sum(pool.map(changed_texts, drawings, copies, chunksize=20), []), [])
            self.assertEqual(sum(pool.map(lost_handles, drawings + scraps, copies, chunksize=20), []), [])

    def test_frames_and_table_heads_keep_their_handles(self):
        space = "0|BLOCK|5|{}|8|0|2|{}|70|0|10|0|20|0|30|0|3|{}|0|ENDBLK|5|{}|8|0|"
        r12 = ("0|SECTION|2|HEADER|9|$ACADVER|1|AC1009|9|$HANDSEED|5|40|0|ENDSEC|0|SECTION|2|TABLES|"
               "0|TABLE|2|LAYER|5|2|70|1|0|LAYER|5|10|2|0|70|0|62|7|6|CONTINUOUS|0|ENDTAB|0|ENDSEC|0|SECTION|2|BLOCKS|"
               + space.format(20, *["$MODEL_SPACE"] * 2, 21) + space.format(22, *["$PAPER_SPACE"] * 2, 23) +
               "0|ENDSEC|0|SECTION|2|ENTITIES|0|LINE|5|30|8|0|10|0|20|0|11|1|21|1|0|ENDSEC|0|EOF|")
        doc = ezdxf.new("R2000")
        dimstyle = doc.dimstyles.get("Standard").dxf.handle
        doc.saveas(self.folder / "r2000.dxf")
        r2000 = (self.folder / "r2000.dxf").read_text().replace(
            "AcDbDimStyleTable\n", f"AcDbDimStyleTable\n 71\n1\n340\n{dimstyle}\n")
        for name, text in (("R12", r12.replace("|", "\n")), ("R2000", r2000)):
            with self.subTest(name):
                (self.folder / "in.dxf").write_text(text)
                self.save_again()
                self.assertEqual(lost_handles(self.folder / "in.dxf", self.folder / "out.dxf"), [])
                self.assertEqual(differences(self.folder / "in.dxf", self.folder / "out.dxf"), [])

    def test_layouts_of_an_r12_file_find_their_blocks(self):
        self.run_script(["SAVEAS out.dxf"], HERE / "r12-with-layouts.dxf")
        saved = ezdxf.readfile(self.folder / "out.dxf")
        self.assertEqual({layout.name: layout.block_record.dxf.name for layout in saved.layouts},
                         {"Model": "*Model_Space", "Layout1": "*Paper_Space"})
        self.assertFalse(audit_findings(saved))
        self.assertEqual(dangling_handles(self.folder / "out.dxf"), [])

    def test_layouts_whose_handles_fail_find_their_blocks_by_name(self):
        doc = ezdxf.new("R2000")
        doc.layouts.new("Second").add_circle((1, 1), 1)
        doc.saveas(self.folder / "whole.dxf")
        whole = (self.folder / "whole.dxf").read_text()
        blocks = {layout.name: layout.block_record.dxf.name for layout in doc.layouts}
        pairs = [(layout.dxf_layout.dxf.handle, layout.block_record.dxf.handle) for layout in doc.layouts]
        record = lambda kind, handle: re.search(rf"  0\n{kind}\n  5\n{handle}\n.*?(?=  0\n)", whole, re.S).group()

        def unlinked(layout_block):
            """With each layout's block as given, or none, and no block record naming its layout."""
            text = whole
            for number, (layout, block) in enumerate(pairs):
                given = "" if layout_block(number) is None else f"330\n{layout_block(number)}\n"
                text = text.replace(record("LAYOUT", layout), record("LAYOUT", layout).replace(
                    f"330\n{block}\n", given))
                text = text.replace(record("BLOCK_RECORD", block), record("BLOCK_RECORD", block).replace(
                    f"340\n{layout}\n", "340\n0\n"))
            return text

        _, (_, first_block), (last, last_block) = pairs
        cases = {
            "a missing block record": whole.replace(record("BLOCK_RECORD", pairs[-1][1]), ""),
            "two layouts on one block": whole.replace(record("LAYOUT", last), record("LAYOUT", last).replace(
                f"330\n{last_block}\n", f"330\n{first_block}\n")),
            "no block records": re.sub(r"  0\nTABLE\n  2\nBLOCK_RECORD\n.*?ENDTAB\n", "", whole, flags=re.S),
            "handles not in the file": unlinked(lambda number: f"FFF{number}"),
            "null handles": unlinked(lambda number: "0"),
            "no handles": unlinked(lambda number: None),
            "handles of other records": unlinked(lambda number: doc.layers.get("0").dxf.handle),
        }
        for name, text in cases.items():
            with self.subTest(name):
                (self.folder / "in.dxf").write_text(text)
                self.save_again()
                saved = ezdxf.readfile(self.folder / "out.dxf")
                self.assertEqual({layout.name: layout.block_record.dxf.name for layout in saved.layouts}, blocks)
                self.assertFalse(audit_findings(saved))
                self.assertEqual(dangling_handles(self.folder / "out.dxf"), [])

    def test_a_block_without_a_name_has_that_of_its_record(self):
        doc = ezdxf.new("R2000")
        for name in ("Test", "Test2"):
            doc.blocks.new(name).add_circle((0, 0), len(name))
            doc.modelspace().add_blockref(name, (0, 0))
        doc.saveas(self.folder / "whole.dxf")
        whole = (self.folder / "whole.dxf").read_text()
        named = lambda names, given: re.sub(rf"AcDbBlockBegin\n  2\n({names})\n(.*?)  3\n\1\n",
                                            rf"AcDbBlockBegin\n  2\n{given}\n\2  3\n{given}\n", whole, flags=re.S)
        # Or with blanks for a name, or with that of another block, which comes first.
        for names, given in (("Test2?", ""), ("Test2?", "   "), ("Test2", "Test")):
            with self.subTest(given=given):
                (self.folder / "in.dxf").write_text(named(names, given))
                self.assertRegex(self.save_again().stderr, r"\A.*in\.dxf:.*\n\Z")
                self.assertEqual(contents(ezdxf.readfile(self.folder / "out.dxf")), contents(doc))

    def test_a_dimension_style_that_names_what_it_points_at(self):
        doc = ezdxf.new("R2000")
        doc.blocks.new("_TICK")
        doc.linetypes.add("DASHED", [0.75, 0.5, -0.25])
        doc.saveas(self.folder / "whole.dxf")
        named = {340: (" standard ", doc.styles.get("Standard")), 341: ("Nothing", None),
                 342: ("_Tick", doc.block_records.get("_TICK")), 345: ("DASHED", doc.linetypes.get("DASHED"))}
        tags = "".join(f"{code}\n{name}\n" for code, (name, _) in named.items())
        (self.folder / "in.dxf").write_text((self.folder / "whole.dxf").read_text().replace("372\n-2\n",
                                                                                          "372\n-2\n" + tags))
        for mode in ("unchanged", "rewrite"):
            with self.subTest(mode):
                if mode == "unchanged":
                    self.save_again()
                else:
                    self.probe(mode)
                style = next(record for record in records(self.folder / "out.dxf") if record[0][1] == "DIMSTYLE")
                self.assertEqual({code: value for code, value in style if code in named},
                                 {code: record.dxf.handle if record else "0" for code, (_, record) in named.items()})

    def test_every_version_as_text_and_binary(self):
        for version in VERSIONS:
            for form in ("asc", "bin"):
                with self.subTest(version=version, form=form):
                    sample(version).saveas(self.folder / "in.dxf", fmt=form)
                    self.assertEqual(self.save_again().stderr, "")
                    self.assertEqual(differences(self.folder / "in.dxf", self.folder / "out.dxf"), [])
                    self.assertEqual(dangling_handles(self.folder / "out.dxf"), [])
                    self.assertEqual(lost_handles(self.folder / "in.dxf", self.folder / "out.dxf"), [])

    def test_a_drawing_saved_again_is_the_same_file(self):
        # An R12 file has no room for the objects that a later version needs, and which are made anew on each opening.
        for version in ("R2000", "R2018"):
            with self.subTest(version):
                sample(version).saveas(self.folder / "in.dxf")
                self.save_again()
                self.run_script(["SAVEAS again.dxf"], "out.dxf")
                self.assertEqual((self.folder / "again.dxf").read_bytes(), (self.folder / "out.dxf").read_bytes())

    def test_unchanged_records_keep_their_very_tags(self):
        sample("R2000").saveas(self.folder / "in.dxf")
        self.save_again()
        before, after = ([record for record in records(self.folder / name) if record[0][1] not in ("SECTION", "TABLE")]
                         for name in ("in.dxf", "out.dxf"))
        self.assertEqual(sorted(before), sorted(after))

    def test_changed_objects_keep_what_we_do_not_model(self):
        for version in ("R12", "R2000", "R2018"):
            with self.subTest(version):
                sample(version).saveas(self.folder / "in.dxf")
                old, new = self.probe("rewrite")
                self.assertEqual(new.dxfversion, old.dxfversion)
                self.assertEqual(structure_faults(self.folder / "out.dxf"), [])
                self.assert_same(self.essence(new.modelspace()), self.essence(old.modelspace()))
                for table in ("layers", "linetypes", "views", "viewports", "objects"):
                    self.assert_same(*(self.essence(getattr(doc, table), version != "R12") for doc in (new, old)))
                self.assertFalse(audit_findings(new) - audit_findings(old))

    @staticmethod
    def essence(entities, with_handles=True):
        """A dimension gets a new block when it is changed, and texts may be cut into other pieces."""
        return [[entity.text] if entity.dxftype() == "MTEXT" else describe(entity, with_handles) for entity in entities
                if entity.dxftype() not in ("DIMENSION", "IMAGEDEF_REACTOR")]

    def test_a_drawing_inserted_as_a_block_brings_what_it_needs(self):
        for version in ("R12", "R2018"):
            with self.subTest(version):
                sample(version).saveas(self.folder / "in.dxf")
                old, new = self.probe("insert")
                self.assertEqual(structure_faults(self.folder / "out.dxf"), [])
                inserted = new.blocks["Inserted"]
                self.assertEqual([e.dxftype() for e in inserted], [e.dxftype() for e in old.modelspace()])
                self.assertTrue(new.layers.get("石材" + AWKWARD).is_off())
                self.assertEqual(inserted.query("TEXT").first.dxf.style, "宋体")
                self.assertEqual(inserted.query("INSERT").first.get_attrib_text("NO"), "甲-1")
                self.assertEqual(inserted.query("INSERT").first.block().block.dxf.base_point, (1, 2, 0))
                self.assertTrue(len(inserted.query("DIMENSION").first.get_geometry_block()))
                self.assertIn((1005, inserted[0].dxf.handle), inserted[0].get_xdata("OTHER"))
                if version != "R12":
                    self.assertEqual(inserted.query("IMAGE").first.image_def.dxf.filename, "slab.jpg")
                    self.assertEqual(inserted[0].get_extension_dict()["NOTE"].tags[0], (1, "备注"))
                self.assertFalse(audit_findings(new))

    def test_r12_becomes_r2000_when_its_contents_need_that(self):
        sample("R12").saveas(self.folder / "in.dxf")
        old, new = self.probe("extend")
        self.assertEqual(new.dxfversion, "AC1015")
        self.assertEqual(structure_faults(self.folder / "out.dxf"), [])
        self.assert_same(self.essence(new.modelspace())[:-1], self.essence(old.modelspace()))
        self.assertEqual(new.modelspace()[-1].dxftype(), "LWPOLYLINE")
        self.assertFalse(audit_findings(new))

    def test_a_new_drawing_is_complete(self):
        self.run_script(["SAVEAS out.dxf"])
        self.assertEqual(structure_faults(self.folder / "out.dxf"), [])
        self.assertFalse(audit_findings(ezdxf.readfile(self.folder / "out.dxf")))

    def test_chinese_names_in_a_western_drawing(self):
        for text, code_page, written in (("plain", "gbk", "石材"), ("Maß", "cp1252", "\\U+77F3\\U+6750")):
            with self.subTest(text):
                doc = ezdxf.new("R2000")
                doc.modelspace().add_text(text)
                doc.saveas(self.folder / "in.dxf")
                _, saved = self.probe("extend")
                self.assertEqual((saved.encoding, saved.modelspace()[0].dxf.text), (code_page, text))
                self.assertEqual(saved.modelspace()[1].dxf.layer, written)

    def test_a_file_without_its_code_page_means_the_same_to_others(self):
        """We read such bytes as GBK, others as they like: they must come back as they were, and what we add be plain."""
        cases = [("R12", "cp1252", "Maße", "Grüße Ä"), ("R12", "cp1253", "Γειά", "Καλημέρα"),
                 ("R2000", "cp1251", "Слой", "Привет"), ("R2000", "gbk", "南立面", "石材"),
                 ("R2004", "utf-8", "Maße", "石材 ü"), ("R12", "cp1252", "Maße", "Ma\\U+00DFe \\U+77F3")]
        other = ezdxf.new("R2000")
        other.encoding = "gbk"
        other.layers.add("石材")
        other.modelspace().add_text("东立面", dxfattribs={"layer": "石材"})
        other.saveas(self.folder / "other.dxf")
        # With a tag that the text does not know, and so keeps as it came.
        shown = "  1\n东立面\n".encode("gbk")
        (self.folder / "other.dxf").write_bytes((self.folder / "other.dxf").read_bytes().replace(
            shown, shown + "  4\n备注\n".encode("gbk")))
        for version, code_page, layer, text in cases:
            for form in ("asc", "bin"):
                doc = ezdxf.new(version)
                doc.encoding = code_page
                doc.layers.add(layer)
                doc.modelspace().add_text(text, dxfattribs={"layer": layer})
                if version != "R12":
                    doc.modelspace().add_mtext(text * 60, dxfattribs={"layer": layer})
                doc.saveas(self.folder / "in.dxf", fmt=form)
                whole = (self.folder / "in.dxf").read_bytes()
                self.assertIn(layer.encode(code_page), whole)
                # Without the code page, and without the signature that ezdxf leaves on the block of model space.
                stated = rb"(  9\n|\t\0?)\$DWGCODEPAGE(\n  3\n|\0\x03\0?)\w+[\n\0]"
                signature = rb"(1001\n|\xff?\xe9\x03)EZDXF[\n\0](1000\n[^\n]*\n|\xff?\xe8\x03[^\0]*\0)*"
                (self.folder / "in.dxf").write_bytes(re.sub(signature, b"", re.sub(stated, b"", whole, count=1)))
                for mode in ("save", "rewrite", "extend", "receive"):
                    with self.subTest(version=version, code_page=code_page, form=form, mode=mode):
                        if mode == "save":
                            self.save_again()
                        else:
                            self.probe(mode, "other.dxf")
                        self.assertEqual(changed_texts(self.folder / "in.dxf", self.folder / "out.dxf"), [])
                        saved = recover.readfile(self.folder / "out.dxf")[0]
                        self.assertEqual("石材" in {readable(entry.dxf.name) for entry in saved.layers},
                                         mode in ("extend", "receive"))
                        if mode == "receive":
                            self.assertEqual([(readable(entity.dxf.layer), readable(entity.dxf.text))
                                              for entity in saved.blocks["Inserted"]], [("石材", "东立面")])
                            self.assertIn(b"\n  4\n\\U+5907\\U+6CE8\n", (self.folder / "out.dxf").read_bytes())

    def test_no_damage_crashes_the_reader(self):
        chance = random.Random(1)
        names = []
        for version, form in (("R12", "asc"), ("R2000", "asc"), ("R2018", "asc"), ("R2000", "bin")):
            sample(version).saveas(self.folder / "whole.dxf", fmt=form)
            whole = (self.folder / "whole.dxf").read_bytes()
            for _ in range(DAMAGED_COPIES):
                names.append(f"{len(names)}.dxf")
                (self.folder / names[-1]).write_bytes(damaged(whole, chance))
        subprocess.run([PROBE, "survive", *names], cwd=self.folder, check=True, timeout=600)

    def test_harmless_damage_is_repaired_and_told(self):
        doc = sample("R2000")
        doc.saveas(self.folder / "whole.dxf")
        whole = (self.folder / "whole.dxf").read_bytes()
        handle = lambda entity: b"  5\n%s\n" % entity.dxf.handle.encode()
        space = doc.modelspace()
        ucs = whole.index(b"  0\nTABLE\n  2\nUCS\n")
        cases = {
            "no handles": whole.replace(handle(space[1]), b"").replace(handle(space[3].vertices[1]), b""),
            "duplicate handles": whole.replace(handle(space[2]), handle(space[1])),
            "no EOF": whole.removesuffix(b"  0\nEOF\n"),
            "bytes after EOF": whole + b"\x1a\0\xffrubbish",
            "a missing table": whole[:ucs] + whole[whole.index(b"ENDTAB\n", ucs) + 7:],
            "capitals": whole.replace(b"*Model_Space", b"*MODEL_SPACE"),
            "CR LF": whole.replace(b"\n", b"\r\n"),
        }
        for name, text in cases.items():
            with self.subTest(name):
                (self.folder / "in.dxf").write_bytes(text)
                self.assertRegex(self.save_again().stderr, r"\A.*in\.dxf:.*\n\Z")
                self.assertEqual(structure_faults(self.folder / "out.dxf"), [])
                self.assertEqual(contents(ezdxf.readfile(self.folder / "out.dxf"), False),
                                 contents(ezdxf.readfile(self.folder / "whole.dxf"), False))

    def test_a_drawing_that_cannot_be_read_gives_one_error(self):
        (self.folder / "dwg.dxf").write_bytes(b"AC1032\0\0\0\0\0")
        (self.folder / "bad.dxf").write_text("0\r\nSECTION\n2\nENTITIES\n0\nLINE\n10\nnan\n0\nENDSEC\n")
        for name, message in (("dwg.dxf", "DWG.*DXF"), ("bad.dxf", "8: .*nan"), ("missing.dxf", "")):
            with self.subTest(name):
                self.assertRegex(self.save_again(name, status=1).stderr, rf"\A.*{name}.*{message}.*\n\Z")

    def test_a_block_that_contains_itself(self):
        doc = ezdxf.new("R2000")
        block = doc.blocks.new("LOOP")
        block.add_line((0, 0), (1, 1))
        for layout in (block, block, doc.modelspace()):
            layout.add_blockref("LOOP", (1, 1))
        doc.saveas(self.folder / "in.dxf")
        self.save_again(script=["ZOOM", "E"])
        self.assertEqual(differences(self.folder / "in.dxf", self.folder / "out.dxf"), [])

    def test_a_save_that_fails_at_any_write_leaves_the_old_file(self):
        doc = ezdxf.new("R2010")
        for number in range(12000):
            doc.modelspace().add_line((number, 0), (number, 1))
        doc.saveas(self.folder / "in.dxf")
        self.save_again()
        size = (self.folder / "out.dxf").stat().st_size
        (self.folder / "out.dxf").write_text("the old file")
        files = sorted(self.folder.iterdir())

        for limit in (0, size // 2, size - 1):
            def fill_the_disk():
                signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
                resource.setrlimit(resource.RLIMIT_FSIZE, (limit, limit))

            with self.subTest(limit):
                self.assertIn("out.dxf", self.save_again(status=1, preexec_fn=fill_the_disk).stderr)
                self.assertEqual((self.folder / "out.dxf").read_text(), "the old file")
                self.assertEqual(sorted(self.folder.iterdir()), files)


if __name__ == "__main__":
    unittest.main()
