// Dimensions of a circle or an arc. The leader runs outwards from the chord point to the text, or inwards when its
// length is negative.
#pragma once

#include "platform/database/Dimension.h"

// Radius and diameter dimensions share a base that keeps one point in slot k10, the chord point in
// slot k15, and a leader length. The measured value comes from those two points alone, so what k10
// stands for decides whether it is a radius (centre) or a diameter (far chord point). Each derived
// class passes its own kind to the base constructor and accepts the same kind when reading, which
// keeps the two apart.
class AcDbCircularDimension : public AcDbDimension {
    DECLARE_DB_CLASS(AcDbCircularDimension, AcDbDimension)

    // On the circle.
    const AcGePoint3d& chordPoint() const { return point(k15); }
    void setChordPoint(const AcGePoint3d& point) { setPoint(k15, point); }
    double leaderLength() const { return m_leaderLength; }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;

protected:
    AcDbCircularDimension(Kind kind, const AcGePoint3d& from, const AcGePoint3d& chord, double leaderLength,
                          AcDbObjectId style);

    // Both points go through planePoint first. For points already in that plane, k10 at (0, 0) and
    // k15 at (3, 4) measure 5, the radius; with k10 moved to (-3, -4) the same line gives 10, the
    // diameter.
    double rawMeasurement() const override { return planePoint(k10).distanceTo(planePoint(k15)); }
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    void writeCircularFields(DxfOutFiler& out, std::string_view subclass) const;

private:
    double m_leaderLength;
};

class AcDbRadialDimension : public AcDbCircularDimension {
    DECLARE_DB_CLASS(AcDbRadialDimension, AcDbCircularDimension)

    explicit AcDbRadialDimension(const AcGePoint3d& center = {}, const AcGePoint3d& chord = {}, double leaderLength = 0,
                                 AcDbObjectId style = {})
        : AcDbCircularDimension(kRadius, center, chord, leaderLength, style)
    {
    }

    const AcGePoint3d& center() const { return point(k10); }
    void setCenter(const AcGePoint3d& point) { setPoint(k10, point); }

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kRadius); }
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    CString symbol() const override { return L"R"; }
    DimensionFigure figure(const DimensionLayout& layout) const override;
};

// The constructor takes the chord point first, but the base expects the k10 point first, so the
// two are swapped on the way; keep that order when adding parameters.
class AcDbDiametricDimension : public AcDbCircularDimension {
    DECLARE_DB_CLASS(AcDbDiametricDimension, AcDbCircularDimension)

    explicit AcDbDiametricDimension(const AcGePoint3d& chord = {}, const AcGePoint3d& farChord = {},
                                    double leaderLength = 0, AcDbObjectId style = {})
        : AcDbCircularDimension(kDiameter, farChord, chord, leaderLength, style)
    {
    }

    const AcGePoint3d& farChordPoint() const { return point(k10); }
    void setFarChordPoint(const AcGePoint3d& point) { setPoint(k10, point); }

    static bool acceptsDxf(const DxfInFiler& in) { return isOfKind(in, kDiameter); }
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    // The drawing text code for the diameter sign.
    CString symbol() const override { return L"%%c"; }
    DimensionFigure figure(const DimensionLayout& layout) const override;
};
