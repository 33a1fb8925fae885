// A filled quadrangle or triangle, such as the arrowhead of a dimension.
#pragma once

#include "platform/database/Entity.h"

#include <array>

class AcDbSolid : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbSolid, AcDbEntity)

    static constexpr int kCornerCount = 4;

    AcDbSolid() = default;
    AcDbSolid(const AcGePoint3d& a, const AcGePoint3d& b, const AcGePoint3d& c) : m_corners{a, b, c, c} {}

    // In the world. The outline passes the corners in the order 0, 1, 3, 2.
    const AcGePoint3d& getPointAt(int index) const { return m_corners.at(static_cast<std::size_t>(index)); }
    void setPointAt(int index, const AcGePoint3d& point) { m_corners.at(static_cast<std::size_t>(index)) = point; }

    std::optional<AcDbExtents> getGeomExtents() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    std::array<AcGePoint3d, kCornerCount> m_corners;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
};
