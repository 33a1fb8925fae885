// Parallel lines along one run of vertices, as walls are drawn. It is no curve. The lines are known from the entity
// itself; caps, fills and the colours of single lines belong to its style, which is kept but not looked into.
#pragma once

#include "platform/database/Entity.h"
#include "platform/geometry/CurveChain.h"

class AcDbMline : public AcDbEntity {
    DECLARE_DB_CLASS(AcDbMline, AcDbEntity)

    std::optional<AcDbExtents> getGeomExtents() const override;
    // A line for each stretch that is drawn.
    EntityList explode() const override;
    bool subWorldDraw(AcGiWorldDraw& draw) const override;

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d& matrix) override;

private:
    // Where one of the lines passes a vertex.
    struct Element {
        // The distance along the mitre; then, along the line, where it starts, stops, starts again and so on.
        std::vector<double> distances;
        std::vector<double> fillDistances;
    };
    struct Vertex {
        AcGePoint3d point;
        AcGeVector3d direction;
        AcGeVector3d mitre;
        std::vector<Element> elements;
    };

    CurveChain stretches() const;

    CString m_styleName;
    AcDbObjectId m_style;
    double m_scale = 1;
    int m_justification = 0;
    int m_flags = 0;
    AcGeVector3d m_normal = AcGeVector3d::kZAxis;
    std::vector<Vertex> m_vertices;
};
