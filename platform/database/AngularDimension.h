// Dimensions whose line is an arc. Of the possible turns, each measures the one that its arc point lies in.
#pragma once

#include "platform/database/Dimension.h"

struct DimensionSector;

// Defined by a centre and a point on each of two rays.
class AcDbSectorDimension : public AcDbDimension {
    DECLARE_DB_CLASS(AcDbSectorDimension, AcDbDimension)

    const AcGePoint3d& centerPoint() const { return point(k15); }
    void setCenterPoint(const AcGePoint3d& point) { setPoint(k15, point); }
    const AcGePoint3d& xLine1Point() const { return point(k13); }
    void setXLine1Point(const AcGePoint3d& point) { setPoint(k13, point); }
    const AcGePoint3d& xLine2Point() const { return point(k14); }
    void setXLine2Point(const AcGePoint3d& point) { setPoint(k14, point); }
    const AcGePoint3d& arcPoint() const { return point(k10); }
    void setArcPoint(const AcGePoint3d& point) { setPoint(k10, point); }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;

protected:
    AcDbSectorDimension(const AcGePoint3d& center, const AcGePoint3d& first, const AcGePoint3d& second,
                        const AcGePoint3d& onArc, AcDbObjectId style);

    DimensionSector sector() const;
    DimensionFigure figure(const DimensionLayout& layout) const override;
    // Counter-clockwise, as some programs measure from the first point to the second whatever the arc point says.
    void writeSector(DxfOutFiler& out, std::string_view subclass) const;
};

class AcDb3PointAngularDimension : public AcDbSectorDimension {
    DECLARE_DB_CLASS(AcDb3PointAngularDimension, AcDbSectorDimension)

    explicit AcDb3PointAngularDimension(const AcGePoint3d& center = {}, const AcGePoint3d& first = {},
                                        const AcGePoint3d& second = {}, const AcGePoint3d& onArc = {},
                                        AcDbObjectId style = {})
        : AcDbSectorDimension(center, first, second, onArc, style)
    {
    }

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kThreePointAngle); }
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    double rawMeasurement() const override;
    bool measuresAngle() const override { return true; }
};

// The length of the arc that runs from one extension-line point to the other.
class AcDbArcDimension : public AcDbSectorDimension {
    DECLARE_DB_CLASS(AcDbArcDimension, AcDbSectorDimension)

    explicit AcDbArcDimension(const AcGePoint3d& center = {}, const AcGePoint3d& first = {},
                              const AcGePoint3d& second = {}, const AcGePoint3d& onArc = {}, AcDbObjectId style = {})
        : AcDbSectorDimension(center, first, second, onArc, style)
    {
    }

    // Its record is an ARC_DIMENSION, but to a selection it is a dimension like the others.
    std::wstring_view dxfName() const override { return L"DIMENSION"; }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    double rawMeasurement() const override;
    CString symbol() const override { return L"⌒"; }

private:
    bool m_isPartial = false;
};

// The angle between two lines.
class AcDb2LineAngularDimension : public AcDbDimension {
    DECLARE_DB_CLASS(AcDb2LineAngularDimension, AcDbDimension)

    explicit AcDb2LineAngularDimension(const AcGePoint3d& firstStart = {}, const AcGePoint3d& firstEnd = {},
                                       const AcGePoint3d& secondStart = {}, const AcGePoint3d& secondEnd = {},
                                       const AcGePoint3d& onArc = {}, AcDbObjectId style = {});

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kTwoLineAngle); }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    double rawMeasurement() const override;
    bool measuresAngle() const override { return true; }
    DimensionFigure figure(const DimensionLayout& layout) const override;

private:
    DimensionSector sector() const;
};
