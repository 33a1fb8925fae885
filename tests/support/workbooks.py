"""Judges workbooks by readers that we did not write: LibreOffice calculates them, and openpyxl reads them."""
import pathlib
import posixpath
import subprocess
import xml.etree.ElementTree as ElementTree
import zipfile

import openpyxl

# The order in which the format wants children. Other programs call a file damaged for less than LibreOffice does.
ORDER = {
    "worksheet": "sheetPr dimension sheetViews sheetFormatPr cols sheetData sheetCalcPr sheetProtection autoFilter "
                 "mergeCells conditionalFormatting dataValidations hyperlinks printOptions pageMargins pageSetup "
                 "headerFooter rowBreaks colBreaks drawing legacyDrawing tableParts extLst",
    "workbook": "fileVersion workbookPr workbookProtection bookViews sheets definedNames calcPr extLst",
    "styleSheet": "numFmts fonts fills borders cellStyleXfs cellXfs cellStyles dxfs tableStyles colors extLst",
    "border": "left right top bottom diagonal",
    "xf": "alignment protection",
}


def convert(files, folder, kind):
    """Has LibreOffice open all the files and save them in the folder, in one run, since starting it is what is slow."""
    folder = pathlib.Path(folder)
    subprocess.run(["soffice", f"-env:UserInstallation={(folder.parent / 'office').as_uri()}", "--headless",
                    "--convert-to", kind, "--outdir", folder, *files], check=True, capture_output=True, timeout=600)
    return [folder / f"{pathlib.Path(file).stem}.{kind}" for file in files]


def calculate(files, folder):
    """The workbooks with the result of every formula in its cell."""
    return [openpyxl.load_workbook(file, data_only=True) for file in convert(files, folder, "xlsx")]


def _name(element):
    return element.tag.rpartition("}")[2]


def _check_element(element, part, style_count):
    names = [_name(child) for child in element]
    if _name(element) in ORDER:
        assert names == sorted(names, key=ORDER[_name(element)].split().index), f"{part}: out of order: {names}"
    if "count" in element.attrib:
        assert int(element.get("count")) == len(names), f"{part}: wrong count of {_name(element)}"
    if _name(element) in ("mergeCells", "cols", "definedNames", "rowBreaks"):
        assert names, f"{part}: empty {_name(element)}"
    if _name(element) in ("sheetData", "row"):
        places = [(len(child.get("r")), child.get("r")) for child in element]
        assert places == sorted(set(places)), f"{part}: rows or cells out of order"
    if _name(element) == "c":
        assert int(element.get("s", 0)) < style_count, f"{part}: {element.get('r')} has no style"
        assert names != ["f", "v"], f"{part}: {element.get('r')} has a result that may be stale"


def check_format(file):
    """Asserts what a strict reader demands, and gives the workbook with its formulas."""
    with zipfile.ZipFile(file) as package:
        parts = {name: ElementTree.fromstring(package.read(name)) if name.endswith((".xml", ".rels")) else None
                 for name in package.namelist()}
    types = {entry.get("PartName")[1:]: entry.get("ContentType") for entry in parts["[Content_Types].xml"]
             if entry.get("PartName")}
    assert types.keys() <= parts.keys() and "sheet.main" in types["xl/workbook.xml"], types
    style_count = len(parts["xl/styles.xml"].find("{*}cellXfs"))
    for part, root in parts.items():
        for element in root.iter() if root is not None else ():
            _check_element(element, part, style_count)
            if _name(element) == "Relationship" and element.get("TargetMode") != "External":
                target = posixpath.join("/", posixpath.dirname(posixpath.dirname(part)), element.get("Target"))
                assert posixpath.normpath(target)[1:] in parts, f"{part}: {target} is missing"
        if root is not None and _name(root) == "worksheet":
            merged = [cell for area in root.iterfind(".//{*}mergeCell")
                      for row in openpyxl.utils.rows_from_range(area.get("ref")) for cell in row]
            assert len(merged) == len(set(merged)), f"{part}: merged areas overlap"
    return openpyxl.load_workbook(file)
