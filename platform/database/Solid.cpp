/*
 * Draws, moves and files a four-cornered filled face. Corners are held in world coordinates, while
 * DXF gives them in the plane of the normal, so reading and writing convert in opposite directions
 * with the same m_normal.
 */
#include "platform/database/Solid.h"

#include "platform/database/DxfFiler.h"
#include "platform/database/EntityPlane.h"
#include "platform/database/WorldDraw.h"

DEFINE_DB_CLASS(AcDbSolid, L"SOLID")

std::optional<AcDbExtents> AcDbSolid::getGeomExtents() const
{
    AcDbExtents box;
    for (const AcGePoint3d& corner : m_corners)
        box.addPoint(corner);
    return box;
}

bool AcDbSolid::subWorldDraw(AcGiWorldDraw& draw) const
{
    // The stored order zigzags; taking 0, 1, 2, 3 would draw a bow tie.
    const AcGePoint3dArray outline{m_corners[0], m_corners[1], m_corners[3], m_corners[2]};
    draw.polygon({&outline, 1});
    return true;
}

Acad::ErrorStatus AcDbSolid::subTransformBy(const AcGeMatrix3d& matrix)
{
    // The normal must turn with the corners, since dxfOutFields projects them by it.
    m_normal = MovedPlane(m_normal, 0, matrix).normal;
    for (AcGePoint3d& corner : m_corners)
        corner = matrix * corner;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dxfInFields(DxfInFiler& in)
{
    AcDbEntity::dxfInFields(in);
    m_normal = UsableNormal(in.normal());
    const AcGeMatrix3d toWorld = AcGeMatrix3d::planeToWorld(m_normal);
    // A triangle may leave its fourth corner out.
    AcGePoint3d corner;
    // The last point carries over: without code 13 corner 3 repeats corner 2, the same form that
    // the three-point constructor makes.
    for (int i = 0; i < kCornerCount; ++i) {
        if (in.has(10 + i))
            corner = in.point(10 + i);
        setPointAt(i, toWorld * corner);
    }
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSolid::dxfOutFields(DxfOutFiler& out) const
{
    AcDbEntity::dxfOutFields(out);
    out.subclass("AcDbTrace");
    const AcGeMatrix3d toPlane = AcGeMatrix3d::worldToPlane(m_normal);
    for (int i = 0; i < kCornerCount; ++i)
        out.point(10 + i, toPlane * getPointAt(i));
    out.normal(m_normal);
    return Acad::eOk;
}
