// A block shown at a place, perhaps in rows and columns, with its attributes. Points are in world coordinates.
#pragma once

#include "platform/database/Attribute.h"

struct AcGeScale3d {
    AcGeScale3d operator*(double factor) const { return {sx * factor, sy * factor, sz * factor}; }

    double sx = 1, sy = 1, sz = 1;
};

class AcDbBlockReference : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbBlockReference, AcDbEntity)

    AcDbBlockReference() = default;
    AcDbBlockReference(const AcGePoint3d& position, AcDbObjectId block) : m_block(block), m_position(position) {}

    AcDbObjectId blockTableRecord() const { return m_block; }
    // Empty when the block is gone.
    CString blockName() const;

    // These leave the attributes where they are; transformBy takes them along.
    const AcGePoint3d& position() const { return m_position; }
    void setPosition(const AcGePoint3d& position) { m_position = position; }
    const AcGeScale3d& scaleFactors() const { return m_scale; }
    // Refuses a factor of 0.
    Acad::ErrorStatus setScaleFactors(const AcGeScale3d& scale);

    // From the block's coordinates to those of the reference.
    AcGeMatrix3d blockTransform() const;
    // The same for each cell of an array. One that is beyond all reason gives only its first.
    std::vector<AcGeMatrix3d> cellTransforms() const;

    const std::vector<AcDbAttribute>& attributes() const { return m_attributes; }
    std::vector<AcDbAttribute>& attributes() { return m_attributes; }

    // Of what is visible. Tight, unless the nesting is beyond all reason; then they may be wider.
    std::optional<AcDbExtents> getGeomExtents() const override;
    // Copies of the block's visible entities in their order, then the attributes as plain texts. A nested reference
    // stays one. Empty for a block that contains itself or would grow without bounds, so recursing on pieces is safe.
    EntityList explode() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void dxfOutFollowers(DxfOutFiler& out) const override;

protected:
    // Refuses what would shear the block.
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    friend class BlockWalk;

    AcGeVector3d cellOffset(int column, int row) const;

    AcDbObjectId m_block;
    AcGePoint3d m_position;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    AcGeScale3d m_scale;
    double m_rotation = 0;
    int m_columns = 1;
    int m_rows = 1;
    double m_columnSpacing = 0;
    double m_rowSpacing = 0;
    std::vector<AcDbAttribute> m_attributes;
};
