/*
 * Walks model space and the block references in it, and gathers world-space curve pieces whose
 * extents overlap a box. The walk goes from a block to its entities and, at a reference, into the
 * next block, multiplying the matrix to world coordinates at each level. The blocks still open, a
 * depth limit and a count of nested entities bound it, so past a limit the result is partial and
 * no error is raised.
 */
#include "platform/editor/NearCurves.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Curve.h"
#include "platform/database/Database.h"
#include "platform/database/Mline.h"
#include "platform/editor/Document.h"

namespace editor {

namespace {

// Blocks that refer to each other many times over could otherwise keep us for ever.
constexpr long kMostNestedEntities = 2'000'000;
constexpr std::size_t kDeepestBlock = 32;

class Collector {
public:
    explicit Collector(const AcDbExtents& box) : m_box(box) {}

    std::vector<CurvePiece> collect()
    {
        addBlock(CurrentDatabase().modelSpace(), {});
        return std::move(m_pieces);
    }

private:
    bool isNested() const { return m_openBlocks.size() > 1; }

    void addBlock(const AcDbBlockTableRecord& block, const AcGeMatrix3d& transform)
    {
        // The first test stops a block that contains itself. Model space is the first open block,
        // so 32 nested levels are entered and the 33rd is refused. The count is looked at only
        // here, so a block once begun is finished.
        if (m_openBlocks.contains(&block) || m_openBlocks.size() > kDeepestBlock || m_nestedCount > kMostNestedEntities)
            return;
        m_openBlocks.append(&block);
        // The search needs the box in the block's own coordinates. That is only a rough choice, so
        // addPiece tests again in the world's.
        AcDbExtents localBox = m_box;
        if (isNested())
            localBox.transformBy(transform.inverse());
        for (const AcDbObjectId id : block.entitiesIn(localBox)) {
            m_nestedCount += isNested();
            addEntity(*Peek<AcDbEntity>(id), transform);
        }
        m_openBlocks.pop_back();
    }

    void addEntity(const AcDbEntity& entity, const AcGeMatrix3d& transform)
    {
        // Inside a block, layer 0 stands for the reference's layer, which is shown.
        if (!entity.isShown() && !(isNested() && entity.layer() == L"0" && entity.visibility() == AcDb::kVisible))
            return;
        if (const auto outline = OutlineOf(entity)) {
            for (const CurvePiece& piece : *outline)
                addPiece(isNested() ? piece.transformed(transform) : piece);
        } else if (const auto* const reference = AcDbBlockReference::cast(&entity)) {
            if (const auto* const block = Peek<AcDbBlockTableRecord>(reference->blockTableRecord())) {
                // The cell's matrix is applied first and the outer transform after it; the other
                // order would misplace nested blocks.
                for (const AcGeMatrix3d& cell : reference->cellTransforms())
                    addBlock(*block, transform * cell);
            }
        } else if (entity.isKindOf<AcDbMline>()) {
            for (const auto& line : entity.explode())
                addEntity(*line, transform);
        }
    }

    void addPiece(CurvePiece piece)
    {
        if (piece.extents().overlaps(m_box))
            m_pieces.push_back(std::move(piece));
    }

    AcDbExtents m_box;
    std::vector<CurvePiece> m_pieces;
    AcArray<const AcDbBlockTableRecord*> m_openBlocks;
    long m_nestedCount = 0;
};

} // namespace

std::vector<CurvePiece> CurvesNear(const AcDbExtents& box)
{
    return Collector(box).collect();
}

} // namespace editor
