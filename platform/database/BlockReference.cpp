/*
 * Shows a block through one matrix, or through one for each cell of an array. blockTransform gives
 * the first cell, cellTransforms repeats it along rows and columns, and explode and subWorldDraw
 * pass the block's contents through the result. The attributes stand outside this path: they are
 * already in the reference's coordinates, so they are drawn and exploded once, and subTransformBy
 * has to move them itself.
 */
#include "platform/database/BlockReference.h"

#include "platform/database/BlockWalk.h"
#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/EntityParts.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/PlaneAxes.h"
#include "platform/database/WorldDraw.h"

#include <array>

DEFINE_DB_CLASS(AcDbBlockReference, L"INSERT")

namespace {

// With both sides held to this on reading, their product is at most 1,073,676,289 and still fits a
// 32-bit int.
constexpr int kLongestArraySide = 32767;

} // namespace

CString AcDbBlockReference::blockName() const
{
    const auto* block = Peek<AcDbBlockTableRecord>(m_block);
    return block ? block->name() : CString();
}

Acad::ErrorStatus AcDbBlockReference::setScaleFactors(const AcGeScale3d& scale)
{
    // Besides 0, this refuses infinities, NaN and subnormal values, and leaves the old scale in
    // place. Negative factors pass, as they stand for mirrors.
    if (!std::ranges::all_of(std::array{scale.sx, scale.sy, scale.sz}, [](double s) { return std::isnormal(s); }))
        return Acad::eInvalidInput;
    m_scale = scale;
    return Acad::eOk;
}

AcGeMatrix3d AcDbBlockReference::blockTransform() const
{
    const auto* block = Peek<AcDbBlockTableRecord>(m_block);
    // Works from right to left. With the origin at (1,0), scale 2, rotation 90 degrees and
    // position (10,0), the block's point (2,0) goes to (1,0), (2,0), (0,2) and finally (10,2).
    return PlaneAxes(m_position, m_normal, m_rotation) * AcGeMatrix3d::scaling(m_scale.sx, m_scale.sy, m_scale.sz) *
           AcGeMatrix3d::translation(block ? -block->origin().asVector() : AcGeVector3d());
}

AcGeVector3d AcDbBlockReference::cellOffset(int column, int row) const
{
    // The spacing is turned with the reference but not multiplied by its scale.
    return PlaneAxes({}, m_normal, m_rotation) * AcGeVector3d(column * m_columnSpacing, row * m_rowSpacing, 0);
}

std::vector<AcGeMatrix3d> AcDbBlockReference::cellTransforms() const
{
    const AcGeMatrix3d first = blockTransform();
    if (m_columns * m_rows == 1 || !BlockWalk().isBounded(*this))
        return {first};
    std::vector<AcGeMatrix3d> cells;
    for (int row = 0; row < m_rows; ++row)
        for (int column = 0; column < m_columns; ++column)
            cells.push_back(AcGeMatrix3d::translation(cellOffset(column, row)) * first);
    return cells;
}

std::optional<AcDbExtents> AcDbBlockReference::getGeomExtents() const
{
    const AcDbExtents extents = BlockWalk().extentsOf(*this, {});
    return extents.isEmpty() ? std::nullopt : std::optional(extents);
}

EntityList AcDbBlockReference::explode() const
{
    const auto* block = Peek<AcDbBlockTableRecord>(m_block);
    if (!block || !BlockWalk().isBounded(*this))
        return {};

    std::vector<const AcDbEntity*> contents;
    // Attribute definitions come along only when they have extents, which leaves out the variable
    // ones whose text is shown as empty. Their values come from the attributes further down.
    for (const AcDbObjectId id : block->entityIds())
        if (const auto* entity = Peek<AcDbEntity>(id); entity && entity->visibility() == AcDb::kVisible)
            if (!entity->isKindOf<AcDbAttributeDefinition>() || entity->getGeomExtents())
                contents.push_back(entity);

    EntityList pieces;
    // One entity that cannot be transformed empties the whole result, so a caller never gets part
    // of a block.
    for (const AcGeMatrix3d& cell : cellTransforms())
        for (const AcDbEntity* entity : contents)
            if (!AppendTransformed(*entity, cell, pieces))
                return {};
    // The plain text made here has no flags, so invisible attributes must be left out before the
    // copy.
    for (const AcDbAttribute& attribute : m_attributes)
        if (!attribute.isInvisible())
            pieces.push_back(std::make_unique<AcDbText>(attribute));
    return pieces;
}

bool AcDbBlockReference::subWorldDraw(AcGiWorldDraw& draw) const
{
    for (const AcGeMatrix3d& cell : cellTransforms())
        draw.drawBlock(m_block, cell);
    for (const AcDbAttribute& attribute : m_attributes)
        draw.draw(attribute);
    return true;
}

Acad::ErrorStatus AcDbBlockReference::subTransformBy(const AcGeMatrix3d& matrix)
{
    if (!IsTranslation(matrix)) {
        // Stretching along the reference's own axes is accepted, but they must stay perpendicular.
        // Doubling world x suits an unrotated reference; at 45 degrees the axes become (1.41,
        // 0.71) and (-1.41, 0.71), and it is refused. That happens before any member has changed.
        const AcGeMatrix3d axes = matrix * PlaneAxes({}, m_normal, m_rotation);
        const AcGeVector3d x = axes.xAxis().normal(), y = axes.yAxis().normal(), z = axes.zAxis().normal();
        if (!AcGeMatrix3d::coordSystem({}, x, y, z).isUniScaledOrtho() || axes.det() == 0)
            return Acad::eCannotScaleNonUniformly;

        // A mirror goes into the x factor, so the reference keeps facing the same way.
        const double sign = axes.det() < 0 ? -1 : 1;
        // Mirroring an unrotated reference in x gives x = (-1,0) and sign = -1: the x factor and
        // the column spacing change sign, and the rotation stays 0.
        const AcGeScale3d stretch{sign * axes.xAxis().length(), axes.yAxis().length(), axes.zAxis().length()};
        m_scale = {m_scale.sx * stretch.sx, m_scale.sy * stretch.sy, m_scale.sz * stretch.sz};
        m_columnSpacing *= stretch.sx;
        m_rowSpacing *= stretch.sy;
        m_normal = z;
        m_rotation = RotationInPlane(x * sign, z);
    }
    m_position = matrix * m_position;
    for (AcDbAttribute& attribute : m_attributes)
        attribute.transformBy(matrix);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    m_block = in.symbol(2, in.database().blockTable());
    if (m_block.isNull())
        return Acad::eKeyNotFound;

    m_normal = UsableNormal(in.normal());
    // Point 10 is given in the plane of the normal, so the normal has to be known first.
    m_position = AcGeMatrix3d::planeToWorld(m_normal) * in.point(10);
    // A factor of 0 in a file reads as 1, as does a missing one.
    const auto factor = [&in](int code) {
        const double value = in.real(code, 1);
        return value != 0 ? value : 1;
    };
    m_scale = {factor(41), factor(42), factor(43)};
    m_rotation = NormalizeAngle(ToRadians(in.real(50)));
    m_columns = std::clamp(in.integer(70), 1, kLongestArraySide);
    m_rows = std::clamp(in.integer(71), 1, kLongestArraySide);
    m_columnSpacing = in.real(44);
    m_rowSpacing = in.real(45);
    // The followers themselves show whether there are attributes, and dxfOutFields works 66 out
    // again.
    in.drop(66);
    for (DxfInFiler& follower : in.followers())
        if (follower.type() != "ATTRIB" || !follower.readInto(m_attributes.emplace_back()))
            return Acad::eBadDxfSequence;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockReference::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    // Spacings are written for an array alone, so those of a single cell are not kept in the file.
    const bool isArray = m_columns > 1 || m_rows > 1;
    out.subclass(isArray ? "AcDbMInsertBlock" : "AcDbBlockReference");
    if (!m_attributes.empty())
        out.integer(66, 1);
    out.symbol(2, m_block);
    out.point(10, AcGeMatrix3d::worldToPlane(m_normal) * m_position);
    out.real(41, m_scale.sx);
    out.real(42, m_scale.sy);
    out.real(43, m_scale.sz);
    out.real(50, ToDegrees(m_rotation));
    if (isArray) {
        out.integer(70, m_columns);
        out.integer(71, m_rows);
        out.real(44, m_columnSpacing);
        out.real(45, m_rowSpacing);
    }
    out.normal(m_normal);
    return Acad::eOk;
}

void AcDbBlockReference::dxfOutFollowers(DxfOutFiler& out) const
{
    for (const AcDbAttribute& attribute : m_attributes)
        out.follower(attribute);
}
