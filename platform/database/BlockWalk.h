// One question put to the blocks beneath a reference. A file may hold a block that contains itself, or ten blocks that
// each hold the next ten times, so a walk looks at each block once where it can, and bounds its work where it cannot.
#pragma once

#include "platform/database/BlockReference.h"

#include <unordered_map>

class BlockWalk {
public:
    // Of the reference as the matrix shows it. Empty when nothing is visible.
    AcDbExtents extentsOf(const AcDbBlockReference& reference, const AcGeMatrix3d& matrix);
    // Whether exploding it down to the last piece would come to an end, and in reasonable time.
    bool isBounded(const AcDbBlockReference& reference);

private:
    AcDbExtents blockExtents(AcDbObjectId block, const AcGeMatrix3d& matrix);
    AcDbExtents contentExtents(AcDbObjectId block, const AcGeMatrix3d& matrix);
    AcDbExtents entityExtents(const AcDbEntity& entity, const AcGeMatrix3d& matrix);
    double pieceCount(const AcDbBlockReference& reference);

    // In the block's own coordinates.
    std::unordered_map<AcDbObjectId, AcDbExtents> m_extents;
    std::unordered_map<AcDbObjectId, double> m_pieceCounts;
    AcDbObjectIdArray m_path;
    int m_turnedEntities = 0;
};
