"""What a drawing holds as ezdxf sees it, and the rules of the format that ezdxf is too lenient to enforce."""
import collections
import re

import ezdxf
from ezdxf import recover
from ezdxf.lldxf.tagger import binary_tags_loader
from ezdxf.lldxf.tagwriter import TagCollector
from ezdxf.lldxf.types import POINTER_CODES

# Soft and hard pointers and owners, plot styles and the like, and handles in XData. Codes 320 to 329 are handles that
# are kept as they are.
POINTERS = set(range(330, 370)) | set(range(390, 400)) | {480, 481, 1005}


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


# Of the header's texts, those that say how the file is written, and those that ezdxf makes up where they are missing.
HOW_WRITTEN = {"$ACADVER", "$DWGCODEPAGE", "$HANDSEED", "$ACADMAINTVER", "$FINGERPRINTGUID", "$VERSIONGUID"}
NO_TEXTS = POINTER_CODES | {0, 5, 100, 102, 105, 1005}


def readable(value):
    """A text as ezdxf reads it, with the escapes that need no code page resolved, which ezdxf leaves."""
    value = re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda escape: chr(int(escape[1], 16)), value)
    pair = lambda high, low: chr(0x10000 + (ord(high) - 0xD800 << 10) + ord(low) - 0xDC00)
    return re.sub("([\ud800-\udbff])([\udc00-\udfff])", lambda found: pair(*found.groups()), value)


def texts(doc):
    """Every text and name of a drawing as ezdxf reads it, each with the record type and the code it stands under."""
    found = collections.Counter()
    # A table's head has only the table's name, which ezdxf gives tables that the file lacks as well.
    for entity in (entity for entity in doc.entitydb.values() if entity.dxftype() != "TABLE"):
        collector = TagCollector(dxfversion="AC1032", optional=True)
        entity.export_dxf(collector)
        found.update((entity.dxftype(), tag.code, readable(tag.value)) for tag in collector.tags
                     if isinstance(tag.value, str) and tag.code not in NO_TEXTS)
    for name in doc.header.varnames():
        value = doc.header[name]
        if isinstance(value, str) and name not in HOW_WRITTEN:
            found[("HEADER", name, readable(value))] += 1
    return found


def changed_texts(before, after):
    """The texts and names of the first file that ezdxf does not read in the second."""
    try:
        old, new = ezdxf.readfile(before), ezdxf.readfile(after)
    except ezdxf.DXFStructureError:
        old, new = (recover.readfile(path)[0] for path in (before, after))
    # Bytes that ezdxf cannot decode tell it nothing, and an R2007 file gets them read in its code page.
    undecodable = re.compile("[\udc80-\udcff]")
    return [f"{before}: {kind} {code} {value!r}" for (kind, code, value) in texts(old) - texts(new)
            if not (new.dxfversion >= "AC1021" and undecodable.search(value))]


def audit_findings(doc):
    auditor = doc.audit()
    return collections.Counter(finding.code for finding in auditor.errors + auditor.fixes)


def records(path):
    """The records of a file, text or binary, each a list of (code, value). Texts are read byte for byte."""
    data = path.read_bytes()
    if data.startswith(b"AutoCAD Binary DXF"):
        tags = [(tag.code, tag.value if isinstance(tag.value, str) else str(tag.value))
                for tag in binary_tags_loader(data)]
    else:
        lines = data.decode("latin-1").replace("\r\n", "\n").split("\n")
        tags = [(int(code), value) for code, value in zip(lines[::2], lines[1::2])]
    found = []
    # Other programs may begin with a comment.
    for code, value in tags:
        if code == 0:
            found.append([])
        if found:
            found[-1].append((code, value))
    return found


def handle_of(value):
    try:
        return int(value, 16)
    except ValueError:
        return None


def own_handles(every):
    """The handle of each record, with the record's type. The header has the seed under the code of a handle."""
    own = lambda record: 105 if record[0][1] == "DIMSTYLE" else 5
    return {handle_of(value): record[0][1] for record in every if record[0][1] != "SECTION"
            for code, value in record if code == own(record)}


def dangling_handles(path):
    """Pointers of a text file that name none of its records. Codes 320 to 329 are handles kept as they are."""
    every = records(path)
    known = own_handles(every).keys() | {0}
    return [f"{record[0][1]} {code} {value}" for record in every for code, value in record
            if code in POINTERS and value.strip() and handle_of(value) not in known]


def owner_index(record):
    """Where the owner stands: before the first subclass, outside the groups of applications."""
    is_in_group = False
    for index, (code, value) in enumerate(record):
        if code == 100:
            break
        if code == 102:
            is_in_group = value.strip().startswith("{")
        elif code == 330 and not is_in_group:
            return index
    return None


def linked_records(every):
    """Each record by its handle: its type, and the handles that it names but for its owner."""
    found = {}
    for record in every:
        owner = owner_index(record)
        for handle, kind in own_handles([record]).items():
            found[handle] = (kind, {handle_of(value) for index, (code, value) in enumerate(record)
                                    if code in POINTERS and index != owner})
    return found


def lost_handles(before, after):
    """What a file's saved copy lacks: records with their handles, and what a record names, but where its owner was
    wrong, which is repaired."""
    old, new = (linked_records(records(path)) for path in (before, after))
    lost = [f"{before}: {kind} {handle:X}" for handle, (kind, _) in old.items() if handle and handle not in new]
    return lost + [f"{before}: {kind} {handle:X} names {target:X}" for handle, (kind, targets) in old.items()
                   if handle in new for target in targets - new[handle][1] if target and target in old]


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
