/*
 * Reads and writes the records that are kept without being understood, and those that frame tables
 * and blocks. An opaque entity keeps its followers as opaque entities of their own, and works out
 * on reading which subclass markers an old record lacks, so that writing can supply them. The
 * framing records do the opposite with names, counts and origins: they drop them on reading and
 * take them afresh from the table or block on writing.
 */
#include "platform/database/Opaque.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/DxfFiler.h"

#include <algorithm>

DEFINE_DB_CLASS(OpaqueObject, L"")
DEFINE_DB_CLASS(OpaqueEntity, L"")
DEFINE_DB_CLASS(TableHead, L"")
DEFINE_DB_CLASS(BlockBegin, L"")
DEFINE_DB_CLASS(BlockEnd, L"")

namespace {

// Derives the markers from the record type and, for polylines and vertices, from the flags in 70.
// The views point at string literals, so they may outlive the filer.
std::vector<std::string_view> SubclassesOfOldRecord(const DxfInFiler& in)
{
    constexpr int kPolygonMesh = 16, kPolyfaceMesh = 64, kPolyfaceVertex = 128;
    const int flags = in.peekInteger(70);
    if (in.type() == "POLYLINE")
        return {flags & kPolygonMesh    ? "AcDbPolygonMesh"
                : flags & kPolyfaceMesh ? "AcDbPolyFaceMesh"
                                        : "AcDb2dPolyline"};
    // Bit 128 without 64 is a face: flags of 128 give AcDbFaceRecord, while 192 gives a polyface
    // mesh vertex and 64 alone a polygon mesh vertex. This test must come before the general one
    // for VERTEX.
    if (in.type() == "VERTEX" && flags & kPolyfaceVertex && !(flags & kPolyfaceMesh))
        return {"AcDbFaceRecord"};
    if (in.type() == "VERTEX")
        return {"AcDbVertex", flags & kPolyfaceVertex ? "AcDbPolyFaceMeshVertex"
                              : flags & kPolyfaceMesh ? "AcDbPolygonMeshVertex"
                                                      : "AcDb2dVertex"};

    constexpr std::pair<std::string_view, std::string_view> kSubclasses[] = {
        {"POINT", "AcDbPoint"},       {"3DFACE", "AcDbFace"},           {"TRACE", "AcDbTrace"},
        {"SHAPE", "AcDbShape"},       {"SOLID", "AcDbTrace"},           {"CIRCLE", "AcDbCircle"},
        {"VIEWPORT", "AcDbViewport"}, {"INSERT", "AcDbBlockReference"}, {"DIMENSION", "AcDbDimension"}};
    for (const auto& [type, subclass] : kSubclasses) {
        if (in.type() == type)
            return {subclass};
    }
    // A type that is not listed gets no markers.
    return {};
}

} // namespace

Acad::ErrorStatus OpaqueEntity::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    // Code 100 is the subclass marker. A record that has one brings its own, and
    // m_missingSubclasses stays empty.
    if (!in.has(100))
        m_missingSubclasses = SubclassesOfOldRecord(in);
    for (DxfInFiler& follower : in.followers())
        follower.readInto(m_followers.emplace_back(CString::FromUtf8(follower.type())));
    return Acad::eOk;
}

Acad::ErrorStatus OpaqueEntity::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    for (const std::string_view subclass : m_missingSubclasses)
        out.subclass(subclass);
    return Acad::eOk;
}

void OpaqueEntity::dxfOutFollowers(DxfOutFiler& out) const
{
    for (const OpaqueEntity& follower : m_followers)
        out.follower(follower);
}

Acad::ErrorStatus TableHead::dxfInFields(DxfInFiler& in)
{
    // The name and the count. What the dimension style table adds is kept as it came.
    for (const int code : {2, 70, 105})
        in.drop(code);
    return Acad::eOk;
}

Acad::ErrorStatus TableHead::dxfOutFields(DxfOutFiler& out) const
{
    // Code 70 is a 16-bit integer in DXF, so a table of 40000 records is written with a count of
    // 32767.
    constexpr int kHighestCount = 32767;
    out.subclass("AcDbSymbolTable");
    out.integer(70, std::min(m_table->ids().length(), kHighestCount));
    // Compared by address, since the head points at the table itself and not at a copy.
    if (m_table == &out.database().dimStyleTable())
        out.subclass("AcDbDimStyleTable");
    return Acad::eOk;
}

Acad::ErrorStatus BlockBegin::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    // These are written afresh from the owning block, so the values from the file are not kept.
    for (const int code : {2, 3, 10, 20, 30})
        in.drop(code);
    m_flags = in.integer(70);
    m_externalPath = in.text(1);
    return Acad::eOk;
}

Acad::ErrorStatus BlockBegin::dxfOutFields(DxfOutFiler& out) const
{
    constexpr int kAnonymous = 1, kHasAttributes = 2;
    // The owner is there for as long as this record is, if only erased.
    const auto& block = *AcDbBlockTableRecord::cast(database()->state().objects.find(ownerId().handle()));
    const auto isAttribute = [](AcDbObjectId id) { return Peek(id)->dxfName() == L"ATTDEF"; };
    // Spaces are not searched for attribute definitions, so their records do not gain this flag
    // here.
    const bool hasAttributes = !block.isLayout() && std::ranges::any_of(block.entityIds(), isAttribute);

    // In R12 a star begins an anonymous name, and the spaces begin with a dollar.
    const CString name =
        out.version() == DxfVersion::R12 && block.isLayout() ? L"$" + block.name().Mid(1) : block.name();
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbBlockBegin");
    // The name goes out twice, here and under 3. For R12 the star of *Model_Space is cut off and a
    // dollar put in its place: $Model_Space.
    out.text(2, name);
    // The two computed bits are added to those read from the file: 4 on a named block with
    // attribute definitions becomes 6.
    out.integer(70, m_flags | (block.isAnonymous() ? kAnonymous : 0) | (hasAttributes ? kHasAttributes : 0));
    out.point(10, block.origin());
    out.text(3, name);
    out.text(1, m_externalPath);
    return Acad::eOk;
}

Acad::ErrorStatus BlockEnd::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbBlockEnd");
    return Acad::eOk;
}
