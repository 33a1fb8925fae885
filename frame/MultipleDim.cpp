#include "frame/MultipleDim.h"

#include "platform/database/LinearDimension.h"
#include "platform/database/WorldDraw.h"

DEFINE_CUSTOM_CLASS(CMultipleDim, .dxfName = L"CDIM_INFO", .dwgVersion = 33, .maintenanceVersion = 174,
                    .appName = L"ZozeVeroz")

std::optional<CMultipleDim::Row> CMultipleDim::RowAt(const AcGePoint3d& cursor) const
{
    const auto row = [this](CDimUtil::Side side, double offset) {
        return Row{CDimUtil::ProjectOntoSide(m_points, m_extents, side), side, offset};
    };
    const AcGePoint3d &low = m_extents.minPoint(), &high = m_extents.maxPoint();
    const double middle = (low.y + high.y) / 2;
    if (cursor.x < low.x)
        return row(CDimUtil::kLeft, low.x - cursor.x);
    if (cursor.x > high.x)
        return row(CDimUtil::kRight, cursor.x - high.x);
    if (cursor.y > middle)
        return row(CDimUtil::kTop, cursor.y - high.y);
    if (cursor.y < middle)
        return row(CDimUtil::kBottom, low.y - cursor.y);
    return std::nullopt;
}

bool CMultipleDim::subWorldDraw(AcGiWorldDraw& draw) const
{
    const auto row = RowAt(m_cursor);
    if (!row)
        return true;
    const AcGeVector3d shift = CDimUtil::Outwards(row->side) * row->offset;
    for (int i = 1; i < row->points.length(); ++i) {
        const AcGePoint3d &from = row->points[i - 1], &to = row->points[i];
        const bool isLast = i + 1 == row->points.length();
        draw.polyline(std::array{from, from + shift, to + shift, isLast ? to : to + shift});
    }
    return true;
}

bool CDragMultipleDimJig::update()
{
    m_preview->SetCursor(m_Cursor);
    return true;
}

bool CDragDimAlignedJig::update()
{
    m_dimension->setDimLinePoint(m_Cursor);
    return true;
}

AcDbEntity* CDragDimAlignedJig::entity() const
{
    return m_dimension;
}
