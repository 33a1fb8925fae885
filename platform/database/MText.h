// Formatted text of any number of lines. Points are in world coordinates, angles in radians.
#pragma once

#include "platform/database/Entity.h"

struct MTextLayout;

class AcDbMText : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbMText, AcDbEntity)

    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter,
        kTopRight,
        kMiddleLeft,
        kMiddleCenter,
        kMiddleRight,
        kBottomLeft,
        kBottomCenter,
        kBottomRight
    };

    // With its format codes.
    const CString& contents() const { return m_contents; }
    void setContents(CString contents) { m_contents = std::move(contents); }
    const AcGePoint3d& location() const { return m_location; }
    void setLocation(const AcGePoint3d& location) { m_location = location; }
    void setAttachment(AttachmentPoint attachment) { m_attachment = attachment; }
    double textHeight() const { return m_height; }
    // Refuses a height that is not positive.
    Acad::ErrorStatus setTextHeight(double height);
    void setRotation(double angle) { m_rotation = NormalizeAngle(angle); }
    void setTextStyle(AcDbObjectId style) { m_style = style; }

    // Where the pieces stand, measured from the location along and across the lines.
    MTextLayout layout() const;

    // Those of its pieces, not of the width at which it wraps.
    std::optional<AcDbExtents> getGeomExtents() const override;
    // One AcDbText for each evenly formatted part of a line, in reading order. An underlined or overlined one begins
    // with %%u or %%o.
    EntityList explode() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    CString m_contents;
    AcDbObjectId m_style;
    AcGePoint3d m_location;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    double m_rotation = 0;
    double m_height = 2.5;
    double m_wrapWidth = 0;
    double m_spacingFactor = 1;
    int m_spacingStyle = 1;
    int m_flowDirection = 1;
    AttachmentPoint m_attachment = kTopLeft;
};
