/*
 * Hands the tags of one DXF record to the classes that read it by group code. The constructor
 * parts the fields from the XData; subclass and wholeRecord then move the scope in which lookups
 * search for the first tag not yet taken. readInto lets the object read its fields and afterwards
 * stores what was left over with it, as text grouped by subclass. The taken marks sit in the tags
 * themselves, so copies of a filer share them.
 */
#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/DxfValues.h"
#include "platform/database/ObjectAccess.h"
#include "platform/database/Opaque.h"

#include <algorithm>
#include <charconv>

namespace {

bool IsMarker(const DxfTag& tag)
{
    // A 101 tag counts only with the embedded object's text; a 100 tag counts with any.
    return tag.code == 100 || (tag.code == 101 && tag.raw == UnknownTags::kEmbedded);
}

int ToInt(double number)
{
    // Some programs write 32 bits of flags or colour without a sign.
    return static_cast<int>(ResBuf(0, number).integer());
}

// An opaque object writes no markers of its own, so it keeps even those that have no tags under them.
void KeepUnknownTags(std::span<const DxfTag> fields, AcDbObject& object)
{
    const bool keepsMarkers = object.isExactly<OpaqueObject>() || object.isExactly<OpaqueEntity>();
    std::string_view subclass = UnknownTags::kNoSubclass;
    std::string* lines = nullptr;
    // The pointer may go stale when another group is added, which is why each call's result
    // replaces the previous one in lines.
    const auto beginGroup = [&] {
        return &ObjectAccess::extras(object).unknown.emplace_back(UnknownTags{std::string(subclass)}).lines;
    };
    for (const DxfTag& tag : fields) {
        if (IsMarker(tag)) {
            subclass = tag.raw;
            // For other objects a group waits for its first tag left over. With marker A and a
            // taken 62, then marker B and an untaken 370, only a group for B arises, holding the
            // 370.
            lines = keepsMarkers ? beginGroup() : nullptr;
        } else if (!tag.isTaken) {
            lines = lines ? lines : beginGroup();
            dxf::AppendTag(*lines, tag.code, tag.raw);
        }
    }
}

} // namespace

double DxfTag::real()
{
    take();
    return number;
}

int DxfTag::integer()
{
    return ToInt(real());
}

CString DxfTag::text()
{
    take();
    return dxf::DecodeText(raw);
}

AcDbHandle DxfTag::handle()
{
    take();
    // An all-blank value gives npos, which min turns into an empty range, so the handle is 0.
    const char* first = raw.data() + std::min(raw.find_first_not_of(' '), raw.size());
    const char* last = raw.data() + raw.size();
    AcDbHandle value = 0;
    const char* end = std::from_chars(first, last, value, 16).ptr;
    // Only blanks may follow the digits: "1F " gives 31, but "1G" gives 0 rather than 1. A number
    // too large for the type leaves value at 0.
    return std::all_of(end, last, [](char c) { return c == ' '; }) ? value : 0;
}

DxfInFiler::DxfInFiler(std::span<DxfTag> tags, AcDbDatabase& database, DxfVersion version,
                       std::span<DxfInFiler> followers)
    : m_record(tags), m_followers(followers), m_database(&database), m_version(version)
{
    // Everything from the first application name on is XData; when there is none, find gives the
    // end and m_xdata is empty. The fields begin after the 0 tag, so the record must have at least
    // that one.
    const auto xdata = std::ranges::find(tags, AcDb::kDxfRegAppName, &DxfTag::code);
    m_fields = {tags.begin() + 1, xdata};
    m_xdata = {xdata, tags.end()};
    wholeRecord();
}

bool DxfInFiler::subclass(std::string_view name)
{
    // Searches all fields and not the present scope, so subclasses can be visited in any order. Of
    // two markers with the same name the first is found.
    const auto marker =
        std::ranges::find_if(m_fields, [&](const DxfTag& tag) { return IsMarker(tag) && tag.raw == name; });
    if (marker == m_fields.end()) {
        wholeRecord();
        return false;
    }
    m_scope = {marker + 1, std::find_if(marker + 1, m_fields.end(), IsMarker)};
    return true;
}

void DxfInFiler::wholeRecord()
{
    m_scope = {m_fields.begin(), std::ranges::find(m_fields, 101, &DxfTag::code)};
}

bool DxfInFiler::hasSubclass(std::string_view name) const
{
    // Works on a copy, so the caller's scope stays where it was.
    return DxfInFiler(*this).subclass(name);
}

DxfTag* DxfInFiler::find(int code) const
{
    // Since taken tags are passed over, repeated reads of one code step through its occurrences in
    // order.
    for (DxfTag& tag : m_scope) {
        if (tag.code == code && !tag.isTaken)
            return &tag;
    }
    return nullptr;
}

int DxfInFiler::peekInteger(int code, int fallback) const
{
    const DxfTag* tag = find(code);
    // Goes to the number directly, as tag->integer() would take the tag.
    return tag ? ToInt(tag->number) : fallback;
}

double DxfInFiler::real(int code, double fallback)
{
    DxfTag* tag = find(code);
    return tag ? tag->real() : fallback;
}

int DxfInFiler::integer(int code, int fallback)
{
    DxfTag* tag = find(code);
    return tag ? tag->integer() : fallback;
}

CString DxfInFiler::text(int code, const CString& fallback)
{
    DxfTag* tag = find(code);
    return tag ? tag->text() : fallback;
}

AcGePoint3d DxfInFiler::point(int code, const AcGePoint3d& fallback)
{
    // Each coordinate falls back on its own: with 10 and 20 present but no 30, only z comes from
    // the fallback.
    return {real(code, fallback.x), real(code + 10, fallback.y), real(code + 20, fallback.z)};
}

AcGeVector3d DxfInFiler::vector(int code, const AcGeVector3d& fallback)
{
    return point(code, AcGePoint3d() + fallback).asVector();
}

AcDbObjectId DxfInFiler::id(int code)
{
    DxfTag* tag = find(code);
    return tag ? idOf(*tag) : AcDbObjectId();
}

AcDbObjectId DxfInFiler::id(int code, const AcDbSymbolTable& namedIn)
{
    DxfTag* tag = find(code);
    const AcDbObjectId handle = tag ? idOf(*tag) : AcDbObjectId();
    // A value of zeros and blanks is a null handle on purpose and is not looked up as a name.
    // Something like "STANDARD" gives no handle but is not null either, so it is tried as a name.
    const bool isNull = !tag || tag->raw.find_first_not_of("0 ") == std::string_view::npos;
    return handle.isNull() && !isNull ? namedIn.getAt(tag->text().Trimmed()) : handle;
}

AcDbObjectId DxfInFiler::idOf(DxfTag& tag) const
{
    return m_database->forwardId(tag.handle());
}

AcDbObjectId DxfInFiler::symbol(int code, const AcDbSymbolTable& table)
{
    DxfTag* tag = find(code);
    return tag ? table.getAt(tag->text()) : AcDbObjectId();
}

void DxfInFiler::drop(int code)
{
    // Reaches only the present scope; the same code under another subclass stays untaken.
    for (DxfTag& tag : m_scope) {
        if (tag.code == code)
            tag.take();
    }
}

bool DxfInFiler::readInto(AcDbObject& object)
{
    // The record may have been offered to another class before.
    for (DxfTag& tag : m_fields)
        tag.isTaken = false;
    // The owner reads its followers' tags within its own dxfInFields, so their marks must be
    // cleared as well.
    for (const DxfInFiler& follower : m_followers) {
        for (DxfTag& tag : follower.m_fields)
            tag.isTaken = false;
    }
    wholeRecord();

    dxf::RecordHead head(*this);
    // On failure the object may be partly filled, but no links, unknown tags or XData have been
    // stored with it yet.
    if (object.dxfInFields(*this) != Acad::eOk)
        return false;
    if (head.extensionDictionary || !head.reactors.empty())
        ObjectAccess::extras(object).links = {head.extensionDictionary, std::move(head.reactors)};
    if (!head.otherGroups.empty())
        ObjectAccess::extras(object).unknown.push_back({std::string(UnknownTags::kHead), std::move(head.otherGroups)});
    // Must come after dxfInFields, whose marks tell what is left over. It goes over all fields,
    // whatever scope the class ended in.
    KeepUnknownTags(m_fields, object);
    if (!m_xdata.empty())
        ObjectAccess::extras(object).xdata = dxf::ToItems(m_xdata);
    return true;
}
