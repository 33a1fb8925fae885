// Cutting curves at their crossings, so that they meet only at their ends.
#pragma once

#include "platform/database/Entity.h"

// Replaces a curve of the drawing by its pieces between the points, which come in order along it, and appends their
// ids; with no point to cut at, by a copy. A point beside a line is tied to it by a new line, which comes first.
// Gives 0, and changes nothing, when the id is no curve.
int BreakCurveAtPoints(AcGePoint3dArray points, AcDbObjectId curve, AcDbObjectIdArray& pieces);
// The same in memory, where the curve itself is left alone.
int BreakEntityAtPoints(AcGePoint3dArray points, const AcDbEntity* curve, EntityList& pieces);

// A set of curves of the drawing, kept broken. Curves that are added or crossed are erased, and their pieces stand in
// their place in the set. The pieces stay in the drawing when the set ends.
class CBreakLine {
public:
    virtual ~CBreakLine() = default;

    // Each call looks through the whole set, so add many curves with AddCurves.
    void AddCurve(AcDbObjectId curve) { AddCurves({curve}); }
    // The pieces that adding one by one gives, in near-linear time.
    void AddCurves(const AcDbObjectIdArray& curves);

    const AcDbObjectIdArray& Pieces() const { return m_pieces; }

private:
    AcDbObjectIdArray m_pieces;
};

// The same for curves in memory. New pieces go to the end.
class CBreakCurve {
public:
    virtual ~CBreakCurve() = default;

    void AddCurve(std::unique_ptr<AcDbEntity> curve);

    EntityList& Pieces() { return m_pieces; }

private:
    EntityList m_pieces;
};
