/*
 * Breaks entities down into parts that can stand alone: AppendTransformed tries a moved clone,
 * then the outline, then the exploded pieces, and AddCarrierBlock gathers a list of parts in an
 * anonymous block.
 */
#include "platform/database/EntityParts.h"

#include "platform/database/Curve.h"
#include "platform/database/Database.h"

bool AppendTransformed(const AcDbEntity& entity, const AcGeMatrix3d& matrix, EntityList& parts)
{
    if (auto copy = entity.clone(); copy->transformBy(matrix) == Acad::eOk) {
        parts.push_back(std::move(copy));
        return true;
    }
    if (const auto outline = OutlineOf(entity)) {
        std::ranges::move(EntitiesFromPieces(TransformedChain(*outline, matrix), entity), std::back_inserter(parts));
        return true;
    }
    const EntityList pieces = entity.explode();
    // Nothing is lost when an entity without extents yields no pieces, so that counts as success.
    if (pieces.empty())
        return !entity.getGeomExtents();
    // Stops at the first piece that fails, and `parts` then still holds those appended before.
    return std::ranges::all_of(pieces, [&](const auto& piece) { return AppendTransformed(*piece, matrix, parts); });
}

AcDbObjectId AddCarrierBlock(AcDbDatabase& database, EntityList parts)
{
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(L"*U");
    // Taken before the move, which leaves `record` null; the block itself lives on in the table.
    const AcDbBlockTableRecord& block = *record;
    const AcDbObjectId blockId = database.blockTable().add(std::move(record));
    for (auto& part : parts) {
        part->setLayer(database.layerTable().ensure(L"0"));
        part->setLinetype(database.linetypeTable().ensure(L"ByBlock"));
        part->setColorIndex(AcCmColor::kByBlock);
        part->setLineWeight(AcDb::kLnWtByBlock);
        block.appendAcDbEntity(std::move(part));
    }
    return blockId;
}
