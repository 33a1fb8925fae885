#include "platform/database/BlockWalk.h"

#include "platform/database/BlockTableRecord.h"
#include "platform/database/Dimension.h"
#include "platform/database/EntityParts.h"
#include "platform/database/Open.h"

namespace {

constexpr int kDeepestNesting = 64;
// Beyond this many, a turned block is measured by its turned box.
constexpr int kMostTurnedEntities = 50'000;
constexpr double kMostPieces = 2e6;
constexpr double kEndless = std::numeric_limits<double>::infinity();

// Then the box around a block becomes the box around the transformed block.
bool KeepsBoxes(const AcGeMatrix3d& matrix)
{
    const auto runsAlongAnAxis = [](const AcGeVector3d& v) {
        const double x = std::abs(v.x), y = std::abs(v.y), z = std::abs(v.z);
        return x + y + z <= std::max({x, y, z}) * (1 + 1e-12);
    };
    return runsAlongAnAxis(matrix.xAxis()) && runsAlongAnAxis(matrix.yAxis()) && runsAlongAnAxis(matrix.zAxis());
}

AcDbExtents Transformed(AcDbExtents extents, const AcGeMatrix3d& matrix)
{
    if (!extents.isEmpty() && matrix != AcGeMatrix3d())
        extents.transformBy(matrix);
    return extents;
}

template <class Visit>
void ForEachVisible(AcDbObjectId blockId, const Visit& visit)
{
    if (const auto* block = Peek<AcDbBlockTableRecord>(blockId))
        for (const AcDbObjectId id : block->entityIds())
            if (const auto* entity = Peek<AcDbEntity>(id); entity && entity->visibility() == AcDb::kVisible)
                visit(*entity);
}

} // namespace

AcDbExtents BlockWalk::extentsOf(const AcDbBlockReference& reference, const AcGeMatrix3d& matrix)
{
    const AcDbExtents first = blockExtents(reference.blockTableRecord(), matrix * reference.blockTransform());
    AcDbExtents extents = first;
    for (const int column : {0, reference.m_columns - 1})
        for (const int row : {0, reference.m_rows - 1})
            if (column > 0 || row > 0)
                extents.addExt(
                    Transformed(first, AcGeMatrix3d::translation(matrix * reference.cellOffset(column, row))));
    for (const AcDbAttribute& attribute : reference.attributes())
        extents.addExt(entityExtents(attribute, matrix));
    return extents;
}

AcDbExtents BlockWalk::blockExtents(AcDbObjectId block, const AcGeMatrix3d& matrix)
{
    if (m_path.length() >= kDeepestNesting || m_path.contains(block))
        return {};
    if (!KeepsBoxes(matrix) && m_turnedEntities < kMostTurnedEntities)
        return contentExtents(block, matrix);
    auto known = m_extents.find(block);
    if (known == m_extents.end())
        known = m_extents.emplace(block, contentExtents(block, {})).first;
    return Transformed(known->second, matrix);
}

AcDbExtents BlockWalk::contentExtents(AcDbObjectId block, const AcGeMatrix3d& matrix)
{
    AcDbExtents extents;
    m_path.append(block);
    ForEachVisible(block, [&](const AcDbEntity& entity) { extents.addExt(entityExtents(entity, matrix)); });
    m_path.pop_back();
    return extents;
}

AcDbExtents BlockWalk::entityExtents(const AcDbEntity& entity, const AcGeMatrix3d& matrix)
{
    const bool isTurned = !KeepsBoxes(matrix);
    m_turnedEntities += isTurned;
    if (const auto* reference = AcDbBlockReference::cast(&entity))
        return extentsOf(*reference, matrix);
    if (const auto* dimension = AcDbDimension::cast(&entity))
        if (const auto reference = dimension->blockReference())
            return extentsOf(*reference, matrix);
    if (EntityList parts; isTurned && AppendTransformed(entity, matrix, parts))
        return ExtentsOfAll(parts).value_or(AcDbExtents());
    return Transformed(entity.getGeomExtents().value_or(AcDbExtents()), matrix);
}

bool BlockWalk::isBounded(const AcDbBlockReference& reference)
{
    return pieceCount(reference) <= kMostPieces;
}

double BlockWalk::pieceCount(const AcDbBlockReference& reference)
{
    // A block counts as endless while it is being counted, which is what it is when it meets itself.
    const AcDbObjectId block = reference.blockTableRecord();
    if (m_pieceCounts.emplace(block, kEndless).second && m_path.length() < kDeepestNesting) {
        double count = 1;
        m_path.append(block);
        ForEachVisible(block, [&](const AcDbEntity& entity) {
            const auto* dimension = AcDbDimension::cast(&entity);
            const auto drawing = dimension ? dimension->blockReference() : nullptr;
            const auto* nested = drawing ? drawing.get() : AcDbBlockReference::cast(&entity);
            count += nested ? pieceCount(*nested) : 1;
        });
        m_path.pop_back();
        m_pieceCounts[block] = count;
    }
    return m_pieceCounts[block] * reference.m_columns * reference.m_rows;
}
