// Dimensions of the distance between two points.
#pragma once

#include "platform/database/Dimension.h"

class AcDbLinearDimension : public AcDbDimension {
    DECLARE_DB_CLASS(AcDbLinearDimension, AcDbDimension)

    // The measured points, where the extension lines start.
    const AcGePoint3d& xLine1Point() const { return point(k13); }
    void setXLine1Point(const AcGePoint3d& point) { setPoint(k13, point); }
    const AcGePoint3d& xLine2Point() const { return point(k14); }
    void setXLine2Point(const AcGePoint3d& point) { setPoint(k14, point); }
    // Any point of the dimension line.
    const AcGePoint3d& dimLinePoint() const { return point(k10); }
    void setDimLinePoint(const AcGePoint3d& point) { setPoint(k10, point); }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    AcDbLinearDimension(Kind kind, const AcGePoint3d& first, const AcGePoint3d& second, const AcGePoint3d& onLine,
                        AcDbObjectId style);

    // Of the dimension line, in the dimension's plane.
    virtual double lineAngle() const = 0;
    double rawMeasurement() const override;
    DimensionFigure figure(const DimensionLayout& layout) const override;
    AcGePoint3d definitionPoint() const override;

private:
    AcGeVector2d extensionDirection() const;

    // From the dimension line to the extension lines; 0 for square ones.
    double m_oblique = 0;
};

// Measures from point to point.
class AcDbAlignedDimension : public AcDbLinearDimension {
    DECLARE_DB_CLASS(AcDbAlignedDimension, AcDbLinearDimension)

    explicit AcDbAlignedDimension(const AcGePoint3d& first = {}, const AcGePoint3d& second = {},
                                  const AcGePoint3d& onLine = {}, AcDbObjectId style = {})
        : AcDbLinearDimension(kAligned, first, second, onLine, style)
    {
    }

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kAligned); }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;

protected:
    double lineAngle() const override { return (planePoint(k14) - planePoint(k13)).angle(); }
};

// Measures along a fixed direction.
class AcDbRotatedDimension : public AcDbLinearDimension {
    DECLARE_DB_CLASS(AcDbRotatedDimension, AcDbLinearDimension)

    explicit AcDbRotatedDimension(double rotation = 0, const AcGePoint3d& first = {}, const AcGePoint3d& second = {},
                                  const AcGePoint3d& onLine = {}, AcDbObjectId style = {})
        : AcDbLinearDimension(kRotated, first, second, onLine, style), m_rotation(NormalizeAngle(rotation))
    {
    }

    // In [0, 2 pi).
    double rotation() const { return m_rotation; }

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kRotated); }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    double lineAngle() const override { return m_rotation; }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    double m_rotation;
};

// The x or y of a point, measured from a datum. Only files bring these.
class AcDbOrdinateDimension : public AcDbDimension {
    DECLARE_DB_CLASS(AcDbOrdinateDimension, AcDbDimension)

    AcDbOrdinateDimension() : AcDbDimension(kOrdinate) {}

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kOrdinate); }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    double rawMeasurement() const override;
    DimensionFigure figure(const DimensionLayout& layout) const override;
};
