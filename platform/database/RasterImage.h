// A picture placed in the drawing, whole or clipped. It never holds pixels; the view decodes them.
//
// Pixel coordinates start at the middle of the top left pixel and run right and down, so the whole picture reaches from
// (-0.5, -0.5) to (width - 0.5, height - 0.5).
#pragma once

#include "platform/database/Entity.h"

class AcDbRasterImage : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbRasterImage, AcDbEntity)

    enum ClipBoundaryType { kRect = 1, kPoly = 2 };

    AcDbObjectId imageDefId() const { return m_definition; }
    // The picture then lies unclipped at its own size, its lower left corner at the origin. Refuses an id that is no
    // image definition.
    Acad::ErrorStatus setImageDefId(AcDbObjectId definition);
    // The reactor that ties an image in the drawing to its definition, made when it is missing. Saving does this too.
    AcDbObjectId attachReactor();

    // The size in the drawing, as a multiple of the picture's own.
    AcGeVector2d scale() const;
    // Turns it about its lower left corner, until its lower edge has this direction.
    void setRotation(double angle);
    AcGeMatrix3d getPixelToModelTransform() const;

    // In pixel coordinates, as a closed polygon that repeats its first point; the whole picture when it is not clipped.
    AcGePoint2dArray clipBoundary() const;
    // Two opposite corners, or a polygon that may be left open. Refuses a boundary that encloses nothing.
    Acad::ErrorStatus setClipBoundary(ClipBoundaryType type, const AcGePoint2dArray& points);
    void setClipBoundaryToWholeImage();
    bool isClipped() const { return m_isClipOn && !m_clip.isEmpty(); }

    // Those of the clip, when there is one.
    std::optional<AcDbExtents> getGeomExtents() const override;
    // The picture and its frame; the frame alone while the file is missing.
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void prepareForSave() override { attachReactor(); }

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    AcGePoint2dArray wholePicture() const;
    AcGePoint3dArray shownOutline() const;

    AcDbObjectId m_definition;
    AcDbObjectId m_reactor;
    AcGePoint3d m_origin;
    // One pixel along the lower edge, and one up the left edge.
    AcGeVector3d m_along = AcGeVector3d::kXAxis;
    AcGeVector3d m_up = AcGeVector3d::kYAxis;
    AcGeVector2d m_size{1, 1};
    // Two corners, or a closed polygon.
    AcGePoint2dArray m_clip;
    int m_displayFlags = 7;
    int m_brightness = 50;
    int m_contrast = 50;
    int m_fade = 0;
    bool m_isClipOn = false;
    bool m_isClipInverted = false;
};
