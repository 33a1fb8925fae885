// The preview of a row of dimensions, and the jigs that drag dimensions. The preview is never added to a drawing.
#pragma once

#include "cadutil/DimUtil.h"
#include "cadutil/DragJig.h"

class AcDbAlignedDimension;

class CMultipleDim : public AcDbEntity {
    DECLARE_DB_CLASS(CMultipleDim, AcDbEntity)

    struct Row {
        AcGePoint3dArray points;
        CDimUtil::Side side;
        // Negative when the cursor is inside the extents.
        double offset;
    };

    static void rxInit() { RegisterClass(desc()); }

    CMultipleDim() = default;
    CMultipleDim(AcGePoint3dArray points, const AcGePoint3d& minCorner, const AcGePoint3d& maxCorner)
        : m_points(std::move(points)), m_extents(minCorner, maxCorner), m_cursor(minCorner)
    {
    }

    void SetCursor(const AcGePoint3d& cursor) { m_cursor = cursor; }
    // Left or right when the cursor is beside the extents, else above or below; none at exactly half their height.
    std::optional<Row> RowAt(const AcGePoint3d& cursor) const;

    bool subWorldDraw(AcGiWorldDraw& draw) const override;

protected:
    Acad::ErrorStatus subTransformBy(const AcGeMatrix3d&) override { return Acad::eOk; }

private:
    AcGePoint3dArray m_points;
    AcDbExtents m_extents{{}, {}};
    AcGePoint3d m_cursor;
};

// Neither jig owns what it drags.
class CDragMultipleDimJig : public CDragJig {
public:
    explicit CDragMultipleDimJig(CMultipleDim* preview) : m_preview(preview) {}

    bool update() override;
    AcDbEntity* entity() const override { return m_preview; }

private:
    CMultipleDim* m_preview;
};

// Drags the dimension line.
class CDragDimAlignedJig : public CDragJig {
public:
    explicit CDragDimAlignedJig(AcDbAlignedDimension* dimension) : m_dimension(dimension) {}

    bool update() override;
    AcDbEntity* entity() const override;

private:
    AcDbAlignedDimension* m_dimension;
};
