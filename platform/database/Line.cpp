/*
 * Draws, transforms and stores a straight segment, held as nothing more than its two end points.
 */
#include "platform/database/Line.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbLine, L"LINE")

bool AcDbLine::subWorldDraw(AcGiWorldDraw& draw) const
{
    draw.line(m_start, m_end);
    return true;
}

Acad::ErrorStatus AcDbLine::subTransformBy(const AcGeMatrix3d& matrix)
{
    // Moving both ends is enough, because a matrix keeps a straight line straight.
    m_start = matrix * m_start;
    m_end = matrix * m_end;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfInFields(DxfInFiler& in)
{
    AcDbCurve::dxfInFields(in);
    m_start = in.point(10);
    m_end = in.point(11);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbLine::dxfOutFields(DxfOutFiler& out) const
{
    // The fields of the base class go out ahead of this class's marker.
    AcDbCurve::dxfOutFields(out);
    out.subclass("AcDbLine");
    out.point(10, m_start);
    out.point(11, m_end);
    return Acad::eOk;
}
