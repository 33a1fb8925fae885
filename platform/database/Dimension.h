// What all dimensions share. Points are in world coordinates, angles in radians.
//
// A dimension that was read from a file shows the block it came with. A new or changed one is drawn from its points and
// its style, and gets a block of that drawing when it is saved, which is what other programs show.
#pragma once

#include "platform/database/DimVars.h"
#include "platform/database/Entity.h"

#include <array>

struct DimensionFigure;
struct DimensionLayout;
class AcDbBlockReference;
class AcDbMText;

class AcDbDimension : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbDimension, AcDbEntity)

    // A length times DIMLFAC, or an angle.
    double measurement() const;
    // The override: empty shows the measurement, "<>" stands for it, and a single blank shows nothing.
    const CString& dimensionText() const { return m_text; }
    void setDimensionText(const CString& text) { change(m_text, text); }
    // What DIMPOST puts after the value.
    CString suffix() const;
    // The contents of the MTEXT that a drawing of it shows.
    CString formattedText() const;

    // The style's, with this dimension's overrides.
    DimVars dimVars() const;

    // The middle of the text. Moving it within the dimension's plane pins it there.
    AcGePoint3d textPosition() const;
    void setTextPosition(const AcGePoint3d& position);
    void setElevation(double elevation) { change(m_elevation, elevation); }
    const AcGePoint3d& dimBlockPosition() const { return m_blockPosition; }
    void setDimBlockPosition(const AcGePoint3d& position) { m_blockPosition = position; }
    // A reference that shows its block where it stands; null while it is drawn from its points.
    std::unique_ptr<AcDbBlockReference> blockReference() const;

    std::optional<AcDbExtents> getGeomExtents() const override;
    // Its lines, arcs, arrows and text.
    EntityList explode() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void prepareForSave() override;

protected:
    // As in the low bits of group 70.
    enum Kind { kRotated, kAligned, kTwoLineAngle, kDiameter, kRadius, kThreePointAngle, kOrdinate };
    // The defining points go by their group codes; each kind gives them its own meaning.
    enum PointCode { k10 = 10, k13 = 13, k14, k15, k16 };

    // A null style is the working drawing's current one.
    explicit AcDbDimension(Kind kind, AcDbObjectId style = {});
    static bool isOfKind(const DxfInFiler& in, Kind kind);

    virtual double rawMeasurement() const = 0;
    virtual bool measuresAngle() const { return false; }
    // "R" and the like, unless DIMPOST has a prefix of its own.
    virtual CString symbol() const { return {}; }
    virtual DimensionFigure figure(const DimensionLayout& layout) const = 0;
    // What is saved under 10, where other programs expect a particular point of the figure.
    virtual AcGePoint3d definitionPoint() const { return point(k10); }

    const AcGePoint3d& point(PointCode code) const { return m_points[slotOf(code)]; }
    void setPoint(PointCode code, const AcGePoint3d& point) { change(m_points[slotOf(code)], point); }
    void readPoints(DxfInFiler& in, std::initializer_list<PointCode> codes);
    void writePoints(DxfOutFiler& out, std::initializer_list<PointCode> codes) const;
    // In the dimension's own plane, and back.
    AcGePoint2d planePoint(PointCode code) const { return toPlane(point(code)); }
    AcGePoint2d toPlane(const AcGePoint3d& point) const;
    AcGePoint3d toWorld(const AcGePoint2d& point) const;
    const AcGeVector3d& normal() const { return m_normal; }
    int typeFlags() const { return m_typeFlags; }

    // Refuses a stretch or shear.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

    template <class T>
    void change(T& member, const T& value)
    {
        if (member != value)
            m_block.setNull();
        member = value;
    }

private:
    static std::size_t slotOf(PointCode code) { return code == k10 ? 0 : code - k13 + 1; }
    // Also puts the text where the figure has it.
    DimensionFigure layOut(const DimVars& vars, AcDbMText& text) const;
    // In the dimension's own plane.
    EntityList drawnParts() const;

    std::array<AcGePoint3d, 5> m_points;
    AcGePoint3d m_textPosition;
    AcGePoint3d m_blockPosition;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_elevation = 0;
    double m_textRotation = 0;
    CString m_text;
    AcDbObjectId m_style;
    // Null once it no longer shows this dimension.
    AcDbObjectId m_block;
    int m_typeFlags;
    int m_attachment = 5;
    bool m_isTextPinned = false;
};
