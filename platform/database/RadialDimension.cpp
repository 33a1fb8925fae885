/*
 * Dimensions a circle or arc by its radius or its diameter. Both kinds keep two definition points,
 * k10 and k15, and a leader length in a common base, which also transforms, reads and writes them.
 * The derived classes differ in the layout call that draws their figure and in the subclass name
 * they write.
 */
#include "platform/database/RadialDimension.h"

#include "platform/database/DimensionLayout.h"
#include "platform/database/DxfFiler.h"

DEFINE_DB_CLASS(AcDbCircularDimension, L"")
DEFINE_DB_CLASS(AcDbRadialDimension, L"DIMENSION")
DEFINE_DB_CLASS(AcDbDiametricDimension, L"DIMENSION")

AcDbCircularDimension::AcDbCircularDimension(Kind kind, const AcGePoint3d& from, const AcGePoint3d& chord,
                                             double leaderLength, AcDbObjectId style)
    : AcDbDimension(kind, style), m_leaderLength(leaderLength)
{
    setPoint(k10, from);
    setPoint(k15, chord);
}

Acad::ErrorStatus AcDbCircularDimension::subTransformBy(const AcGeMatrix3d& matrix)
{
    const Acad::ErrorStatus status = AcDbDimension::subTransformBy(matrix);
    // The length is a plain number that moving the points does not touch, so a scale of 2 has to
    // turn 5 into 10 here. After a refusal it stays, to keep matching the unmoved points.
    if (status == Acad::eOk)
        m_leaderLength *= matrix.scale();
    return status;
}

Acad::ErrorStatus AcDbCircularDimension::dxfInFields(DxfInFiler& in)
{
    AcDbDimension::dxfInFields(in);
    readPoints(in, {k15});
    m_leaderLength = in.real(40);
    return Acad::eOk;
}

void AcDbCircularDimension::writeCircularFields(DxfOutFiler& out, std::string_view subclass) const
{
    // Starts from AcDbDimension's fields, so that the common ones come before the subclass and its
    // own.
    AcDbDimension::dxfOutFields(out);
    out.subclass(subclass);
    writePoints(out, {k15});
    out.real(40, m_leaderLength);
}

DimensionFigure AcDbRadialDimension::figure(const DimensionLayout& layout) const
{
    return layout.radial(planePoint(k10), planePoint(k15), leaderLength());
}

Acad::ErrorStatus AcDbRadialDimension::dxfOutFields(DxfOutFiler& out) const
{
    writeCircularFields(out, "AcDbRadialDimension");
    return Acad::eOk;
}

DimensionFigure AcDbDiametricDimension::figure(const DimensionLayout& layout) const
{
    return layout.diametric(planePoint(k10), planePoint(k15), leaderLength());
}

Acad::ErrorStatus AcDbDiametricDimension::dxfOutFields(DxfOutFiler& out) const
{
    writeCircularFields(out, "AcDbDiametricDimension");
    return Acad::eOk;
}
