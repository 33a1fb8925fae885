"""What a drawing holds as ezdxf sees it, and the rules of the format that ezdxf is too lenient to enforce."""
import collections

from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import POINTER_CODES


def plain(value):
    return round(value, 7) + 0.0 if isinstance(value, float) else value


def describe(entity, with_handles=True):
    """All tags of an entity, XData and followers included, with the defaults filled in."""
    collector = TagCollector(dxfversion="AC1032", optional=True)
    entity.export_dxf(collector)
    skipped = {330} if with_handles else POINTER_CODES | {5, 102}
    # ezdxf itself is not consistent in which of the two codes it gives a dictionary's entries.
    return [(350 if tag.code == 360 else tag.code, plain(tag.value)) for tag in collector.tags if tag.code not in skipped]


def contents(doc, with_handles=True):
    """The entities of each space and block, by name."""
    return {block.name.upper(): [describe(entity, with_handles) for entity in block] for block in doc.blocks}


def audit_findings(doc):
    auditor = doc.audit()
    return collections.Counter(finding.code for finding in auditor.errors + auditor.fixes)


def records(path):
    """The records of a text file, each a list of (code, value)."""
    lines = path.read_bytes().decode("latin-1").split("\n")
    found = []
    for code, value in zip(lines[::2], lines[1::2]):
        if int(code) == 0:
            found.append([])
        found[-1].append((int(code), value))
    return found


def handle_of(value):
    try:
        return int(value, 16)
    except ValueError:
        return None


def dangling_handles(path):
    """Pointers of a text file that name none of its records. Codes 320 to 329 are handles kept as they are."""
    pointers = set(range(330, 370)) | set(range(390, 400)) | {480, 481, 1005}
    every = records(path)
    own = lambda record: 105 if record[0][1] == "DIMSTYLE" else 5
    # The header has the seed under the code of a handle.
    known = {handle_of(value) for record in every if record[0][1] != "SECTION"
             for code, value in record if code == own(record)} | {0}
    return [f"{record[0][1]} {code} {value}" for record in every for code, value in record
            if code in pointers and value.strip() and handle_of(value) not in known]


def structure_faults(path):
    """What a strict program would refuse in a file whose records are all written by us."""
    every = records(path)
    header = every[0]
    variable = lambda name: header[header.index((9, name)) + 1][1]
    is_r12 = variable("$ACADVER") == "AC1009"
    frames = {"SECTION", "ENDSEC", "ENDTAB", "EOF", "CLASS"} | ({"TABLE"} if is_r12 else set())
    objects = [record for record in every if record[0][1] not in frames]
    first = lambda record, *codes: next((value for code, value in record if code in codes), None)
    handles = [first(record, 105) if record[0][1] == "DIMSTYLE" else first(record, 5) for record in objects]
    known = set(handles) | {"0"}
    applications = {first(record, 2).upper() for record in objects if record[0][1] == "APPID"}
    classes = {first(record, 1) for record in every if record[0][1] == "CLASS"}

    faults = [f"handle {handle} twice" for handle, count in collections.Counter(handles).items() if count > 1]
    for record, handle in zip(objects, handles):
        kind, codes = record[0][1], {code for code, _ in record}
        rules = {
            "no handle below the seed": handle and int(handle, 16) < int(variable("$HANDSEED"), 16),
            "a later version's tags": not is_r12 or not codes & {100, 330, 370, 390, 420},
            "no owner": is_r12 or 330 in codes,
            "no subclass": is_r12 or 100 in codes or kind == "ACDBPLACEHOLDER",
            "no plot style": is_r12 or kind != "LAYER" or first(record, 390) in known - {"0"},
            "no class": not kind.startswith(("IMAGE", "ACDB", "ARC_")) or kind in classes,
            "a lost owner": all(value in known for code, value in record if code in (330, 350, 360)),
            "an unknown application": all(value.upper() in applications for code, value in record if code == 1001),
            "a long XData text": all(len(value) <= 255 for code, value in record if code == 1000),
        }
        faults += [f"{kind} {handle}: {fault}" for fault, holds in rules.items() if not holds]
    return faults
