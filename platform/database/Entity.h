// An object that is drawn: its common properties, and the geometric operations that every kind offers.
#pragma once

#include "platform/database/Color.h"
#include "platform/database/Object.h"
#include "platform/geometry/Extents.h"
#include "platform/geometry/Matrix.h"
#include "platform/geometry/Point.h"

#include <memory>
#include <optional>
#include <vector>

class AcDbEntity;
class AcGiWorldDraw;

using EntityList = std::vector<std::unique_ptr<AcDbEntity>>;

// Setters refuse a bad value and keep the old one. Names are looked up in the entity's database, or in the working one
// while it has none, and are kept as the table spells them.
class AcDbEntity : public AcDbObject {
    DECLARE_DB_CLASS(AcDbEntity, AcDbObject)

    // An entity that was given no layer is on the current one, and stays on the one that is current when it is added.
    const CString& layer() const;
    AcDbObjectId layerId() const;
    Acad::ErrorStatus setLayer(const CString& name);
    Acad::ErrorStatus setLayer(AcDbObjectId layer);

    // "ByLayer" at first.
    const CString& linetype() const;
    AcDbObjectId linetypeId() const;
    Acad::ErrorStatus setLinetype(const CString& name);
    Acad::ErrorStatus setLinetype(AcDbObjectId linetype);
    double linetypeScale() const { return m_linetypeScale; }
    Acad::ErrorStatus setLinetypeScale(double scale);

    AcCmColor color() const { return m_color; }
    int colorIndex() const { return m_color.colorIndex(); }
    Acad::ErrorStatus setColor(const AcCmColor& color);
    Acad::ErrorStatus setColorIndex(int index) { return setColor(AcCmColor(index)); }

    AcDb::LineWeight lineWeight() const { return m_lineWeight; }
    Acad::ErrorStatus setLineWeight(AcDb::LineWeight weight);

    AcDb::Visibility visibility() const { return m_isVisible ? AcDb::kVisible : AcDb::kInvisible; }
    Acad::ErrorStatus setVisibility(AcDb::Visibility visibility);
    // Visible, and on a layer that is neither off nor frozen.
    bool isShown() const;

    // Layer, linetype and its scale, colour, lineweight and visibility.
    void setPropertiesFrom(const AcDbEntity& other);

    // Highlighting is no change of the drawing.
    void highlight() const;
    void unhighlight() const;
    bool isHighlighted() const { return m_isHighlighted; }

    std::unique_ptr<AcDbEntity> clone() const { return Clone(*this); }
    // Appends a clone to the block `owner` and enters it in the mapping, unless the mapping has this entity already.
    Acad::ErrorStatus deepClone(AcDbObjectId owner, AcDbIdMapping& mapping, bool isPrimary = true) const
    {
        return subDeepClone(owner, mapping, isPrimary);
    }
    Acad::ErrorStatus transformBy(const AcGeMatrix3d& matrix) { return subTransformBy(matrix); }

    // Tight, in world coordinates. Nothing for an entity without geometry.
    virtual std::optional<AcDbExtents> getGeomExtents() const { return std::nullopt; }
    // The pieces, with this entity's properties. Empty when it cannot be exploded.
    virtual EntityList explode() const { return {}; }
    // Nothing when the two kinds cannot be intersected; an empty array when they do not cross.
    virtual std::optional<AcGePoint3dArray> intersectWith(const AcDbEntity&,
                                                          AcDb::Intersect = AcDb::kOnBothOperands) const
    {
        return std::nullopt;
    }
    // Draws the geometry with the traits that are set. To draw an entity, call AcGiWorldDraw::draw.
    virtual bool subWorldDraw(AcGiWorldDraw&) const { return true; }

    // A carried class (DEFINE_CUSTOM_CLASS, DEFINE_CARRIED_CLASS) is saved as an ordinary entity, with its class name
    // and its dwgOutFields in that entity's XData. A class derived from an ordinary entity, such as a text, is its own
    // carrier and overrides neither of these. Any other gives its carrier here, which gets this entity's handle,
    // properties and XData.
    virtual std::unique_ptr<AcDbEntity> dxfCarrier() const { return nullptr; }
    // Called after dwgInFields with the carrier as it was found, perhaps moved by another program. When either fails,
    // the drawing gets the carrier itself, XData and all.
    virtual Acad::ErrorStatus readCarrier(const AcDbEntity&) { return Acad::eOk; }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    virtual Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) { return Acad::eNotApplicable; }
    virtual Acad::ErrorStatus subDeepClone(AcDbObjectId owner, AcDbIdMapping& mapping, bool isPrimary) const;
    bool isWriteProtected() const override;

private:
    friend class AcDbBlockTableRecord;
    friend class ObjectAccess;

    // A copy is not highlighted.
    struct Highlight {
        Highlight() = default;
        Highlight(const Highlight&) {}
        Highlight& operator=(const Highlight&) { return *this; }
        operator bool() const { return isOn; }
        bool isOn = false;
    };

    CString m_layer;
    CString m_linetype;
    double m_linetypeScale = 1;
    double m_drawOrder = 0;
    AcCmColor m_color;
    AcDb::LineWeight m_lineWeight = AcDb::kLnWtByLayer;
    bool m_isVisible = true;
    mutable Highlight m_isHighlighted;
};
