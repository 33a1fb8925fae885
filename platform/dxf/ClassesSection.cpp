// Record types that came after R12's fixed list must be announced before they are used.
#include "platform/dxf/ClassesSection.h"

#include "platform/dxf/Tags.h"

#include <set>

namespace dxf {
namespace {

struct ClassEntry {
    std::wstring_view type;
    std::string_view className;
    std::string_view application;
    int proxyFlags;
    bool isEntity;
};

constexpr std::string_view kCore = "ObjectDBX Classes";
constexpr ClassEntry kEntries[] = {
    {L"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault", kCore, 0, false},
    {L"ACDBPLACEHOLDER", "AcDbPlaceHolder", kCore, 0, false},
    {L"ARC_DIMENSION", "AcDbArcDimension", kCore, 1025, true},
    {L"IMAGE", "AcDbRasterImage", "ISM", 2175, true},
    {L"IMAGEDEF", "AcDbRasterImageDef", "ISM", 0, false},
    {L"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", "ISM", 1, false},
    {L"RASTERVARIABLES", "AcDbRasterVariables", "ISM", 0, false},
};

// From R2004 on a class has a count of its objects, which readers do not rely on.
void WriteCount(RecordWriter& out)
{
    if (out.version() >= DxfVersion::R2004)
        out.integer(91, 0);
}

// Gives the type that the record announces.
CString Rewrite(std::string_view record, RecordWriter& out)
{
    // Copies the tags in their order and adds a count just before code 280 if no 91 has come by
    // then: 90, 280, 281 becomes 90, 91, 280, 281 for R2004 and later.
    CString type;
    bool hasCount = false;
    for (TagScanner scanner(record); scanner.next();) {
        hasCount = hasCount || scanner.code() == 91;
        if (scanner.code() == 1)
            type = CString::FromUtf8(scanner.value());
        if (scanner.code() == 280 && !hasCount)
            WriteCount(out);
        out.raw(scanner.code(), scanner.value());
    }
    return type;
}

std::set<std::wstring_view> TypesOfChangedObjects(const DatabaseState& state)
{
    // Holds views, not copies, so the characters behind the record types must outlive the set.
    std::set<std::wstring_view> types;
    for (const AcDbHandle handle : state.objects.handles()) {
        // An empty source means that the object has no kept text and is written anew.
        if (const AcDbObject* object = state.findLive(handle); object && ObjectAccess::source(*object).empty())
            types.insert(RecordTypeOf(*object));
    }
    return types;
}

} // namespace

void WriteClasses(const DatabaseState& state, RecordWriter& out)
{
    std::set<std::wstring_view> needed = TypesOfChangedObjects(state);
    // Each record that came with the drawing is written, needed or not. Erasing its type keeps the
    // loop below from announcing it twice.
    for (const std::string_view record : state.origin.classes)
        needed.erase(Rewrite(record, out).View());
    // Types outside the list, such as LINE, get no record even when they are in the set. A new
    // IMAGE whose class the drawing lacks gets 1 IMAGE, 2 AcDbRasterImage, 3 ISM, 90 2175, the
    // count if the version has one, 280 0 and 281 1.
    for (const ClassEntry& entry : kEntries) {
        if (!needed.contains(entry.type))
            continue;
        out.raw(0, "CLASS");
        out.text(1, entry.type);
        out.raw(2, entry.className);
        out.raw(3, entry.application);
        out.integer(90, entry.proxyFlags);
        WriteCount(out);
        out.integer(280, 0);
        out.integer(281, entry.isEntity);
    }
}

} // namespace dxf
