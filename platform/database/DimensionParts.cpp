/*
 * Turns the lines, arcs, arrows and text of a dimension's figure into a list of entities. Every
 * part passes through one local function, which gives it shared by-block properties and then a
 * colour from the dimension variables. An arrow becomes a stroke, a block reference or a triangle,
 * depending on the tick setting and on what its block holds. The database is only looked into, for
 * arrow blocks.
 */
#include "platform/database/DimensionParts.h"

#include "platform/database/Arc.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/Dimension.h"
#include "platform/database/Line.h"
#include "platform/database/PlaneAxes.h"
#include "platform/database/Solid.h"

namespace {

std::unique_ptr<AcDbEntity> MakeLine(const AcGePoint2d& from, const AcGePoint2d& to)
{
    return std::make_unique<AcDbLine>(To3d(from), To3d(to));
}

// A block that holds references or dimensions could lead back to the dimension that uses it.
bool IsUsableArrow(AcDbObjectId id)
{
    // Only the direct entities are checked: a block that passes holds no references, so there is
    // no deeper level. An empty block passes too.
    const auto* block = Peek<AcDbBlockTableRecord>(id);
    return block && !block->isLayout() && std::ranges::none_of(block->entityIds(), [](AcDbObjectId entity) {
               return Peek<AcDbBlockReference>(entity) || Peek<AcDbDimension>(entity);
           });
}

// Null for an arrow of no size.
std::unique_ptr<AcDbEntity> MakeArrow(const DimensionFigure::Arrow& arrow, const DimVars& vars, int end,
                                      const AcDbDatabase* database)
{
    // A tick reaches half of this size to either side of the tip, hence the doubling: dimtsz 0.125
    // at scale 1 gives 0.25, which is 0.125 each way along the line and across it.
    const double size = (vars.dimtsz > 0 ? 2 * vars.dimtsz : vars.dimasz) * vars.scale();
    if (size <= 0)
        return nullptr;
    const AcGeVector2d along = arrow.direction * size, across = along.perpVector();
    if (vars.hasTick(end))
        return MakeLine(arrow.tip - (along + across) / 2, arrow.tip + (along + across) / 2);

    // Without a database the id stays null, and the arrow falls back to the solid.
    const AcDbObjectId block = database ? database->blockTable().getAt(vars.arrowBlock(end)) : AcDbObjectId();
    // The triangle is a third as wide as it is long: at size 3 its base lies 3 behind the tip and
    // reaches 0.5 to each side.
    if (!IsUsableArrow(block))
        return std::make_unique<AcDbSolid>(To3d(arrow.tip - along + across / 6), To3d(arrow.tip - along - across / 6),
                                           To3d(arrow.tip));
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(), block);
    // The scaling is applied first, about the block's own origin. The other way round it would
    // scale the position of the tip as well.
    reference->transformBy(PlaneAxes(To3d(arrow.tip), AcGeVector3d::kZAxis, along.angle()) *
                           AcGeMatrix3d::scaling(size));
    return reference;
}

} // namespace

EntityList DimensionParts(const DimensionFigure& figure, const DimVars& vars, std::unique_ptr<AcDbEntity> text,
                          const AcDbDatabase* database)
{
    // Only a carrier of properties; it does not join the parts.
    AcDbLine look;
    look.setLayer(L"0");
    look.setColorIndex(AcCmColor::kByBlock);
    look.setLineWeight(AcDb::kLnWtByBlock);
    look.setLinetype(L"ByBlock");

    EntityList parts;
    const auto add = [&](std::unique_ptr<AcDbEntity> part, int colorIndex) {
        if (!part)
            return;
        part->setPropertiesFrom(look);
        // Has to follow setPropertiesFrom, which brings the by-block colour of the pattern.
        part->setColorIndex(colorIndex);
        parts.push_back(std::move(part));
    };
    for (const auto& line : figure.extensionLines)
        add(MakeLine(line.from, line.to), vars.dimclre);
    for (const auto& line : figure.lines)
        add(MakeLine(line.from, line.to), vars.dimclrd);
    for (const auto& arc : figure.arcs)
        add(std::make_unique<AcDbArc>(To3d(arc.center), arc.radius, arc.startAngle, arc.startAngle + arc.sweep),
            vars.dimclrd);
    // The index advances for an arrow of no size too, so the second arrow keeps the settings of
    // end 1.
    for (int end = 0; const auto& arrow : figure.arrows)
        add(MakeArrow(arrow, vars, end++, database), vars.dimclrd);
    add(std::move(text), vars.dimclrt);
    return parts;
}
