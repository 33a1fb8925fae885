// One line of text. Points are in world coordinates, angles in radians.
#pragma once

#include "platform/database/Entity.h"

struct AcGiTextRun;

namespace AcDb {

enum TextHorzMode : unsigned char { kTextLeft, kTextCenter, kTextRight, kTextAlign, kTextMid, kTextFit };
enum TextVertMode : unsigned char { kTextBase, kTextBottom, kTextVertMid, kTextTop };

} // namespace AcDb

// A text at the left of its baseline stands on its position, an aligned or fitted one runs from its position to its
// alignment point, and any other hangs on its alignment point. The setters may be called in any order.
class AcDbText : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbText, AcDbEntity)

    AcDbText() = default;
    AcDbText(const AcGePoint3d& position, CString text, AcDbObjectId style = {}, double height = 0,
             double rotation = 0);

    // As it is stored, with its %% codes.
    const CString& textString() const { return m_text; }
    void setTextString(CString text) { m_text = std::move(text); }

    // The left end of the baseline. For a text that hangs on its alignment point it follows from that.
    AcGePoint3d position() const;
    void setPosition(const AcGePoint3d& position) { m_position = position; }
    // The origin, for a text that has never needed one.
    const AcGePoint3d& alignmentPoint() const { return m_alignmentPoint; }
    void setAlignmentPoint(const AcGePoint3d& point) { m_alignmentPoint = point; }
    AcDb::TextHorzMode horizontalMode() const { return m_horizontalMode; }
    void setHorizontalMode(AcDb::TextHorzMode mode) { m_horizontalMode = mode; }
    AcDb::TextVertMode verticalMode() const { return m_verticalMode; }
    void setVerticalMode(AcDb::TextVertMode mode) { m_verticalMode = mode; }
    // Middle-centre justification on this point.
    void centerOn(const AcGePoint3d& point);

    // These refuse a size that is not positive, a slant beyond 85 degrees, a zero normal and an id that is no style.
    double height() const { return m_height; }
    Acad::ErrorStatus setHeight(double height);
    double widthFactor() const { return m_widthFactor; }
    Acad::ErrorStatus setWidthFactor(double factor);
    double oblique() const { return m_oblique; }
    Acad::ErrorStatus setOblique(double angle);
    const AcGeVector3d& normal() const { return m_normal; }
    Acad::ErrorStatus setNormal(const AcGeVector3d& normal);
    // The drawing's current style until one is set.
    AcDbObjectId textStyle() const;
    Acad::ErrorStatus setTextStyle(AcDbObjectId style);

    // In [0, 2 pi).
    double rotation() const { return m_rotation; }
    void setRotation(double angle) { m_rotation = NormalizeAngle(angle); }

    // From the baseline to the top of the capitals. A text with nothing to show has no extents.
    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;
    // Attributes keep the vertical mode under another code and in another subclass, so the caller writes it.
    void readTextFields(DxfInFiler& in, int verticalModeCode);
    void writeTextFields(DxfOutFiler& out) const;

private:
    bool standsOnPosition() const;
    bool spansTwoPoints() const;
    AcGiTextRun placed(CString shown) const;

    CString m_text;
    AcDbObjectId m_style;
    AcGePoint3d m_position;
    AcGePoint3d m_alignmentPoint;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_height = 2.5;
    double m_widthFactor = 1;
    double m_oblique = 0;
    double m_rotation = 0;
    AcDb::TextHorzMode m_horizontalMode = AcDb::kTextLeft;
    AcDb::TextVertMode m_verticalMode = AcDb::kTextBase;
    unsigned char m_mirrorFlags = 0;
};
