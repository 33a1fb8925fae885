#include "frame/DrawRectJig.h"

#include "base/SystemSet.h"
#include "cadutil/CADUtil.h"
#include "frame/NoteTipDlg.h"
#include "model/ProductProperty.h"
#include "platform/database/Polyline.h"
#include "platform/database/Text.h"

CDrawRectJig::CDrawRectJig(const AcGePoint3d& firstCorner, AcDbPolyline* rectangle, AcDbObjectIdArray candidates,
                           AcDbObjectIdArray selection, CNoteTipDlg* tip, int deselect)
    : m_deselect(deselect), m_firstCorner(firstCorner), m_candidates(std::move(candidates)),
      m_selection(std::move(selection)), m_tip(tip), m_rectangle(rectangle)
{
    constexpr int kVertices = 5; // the last closes it
    for (int i = 0; i < kVertices; ++i)
        m_rectangle->addVertex(To2d(firstCorner));
}

AcEdJig::DragStatus CDrawRectJig::sampler()
{
    setSpecialCursorType(kInvisible);
    return CDragJig::sampler();
}

bool CDrawRectJig::update()
{
    if (m_Cursor.isEqualTo(m_firstCorner))
        return true;
    m_rectangle->setPointAt(1, {m_firstCorner.x, m_Cursor.y});
    m_rectangle->setPointAt(2, To2d(m_Cursor));
    m_rectangle->setPointAt(3, {m_Cursor.x, m_firstCorner.y});

    m_inRectangle.clear();
    AcDbObjectIdArray box;
    for (const AcDbObjectId id : m_selection)
        (m_deselect && Covers(id) ? m_inRectangle : box).append(id);
    if (!m_deselect) {
        std::ranges::copy_if(m_candidates, std::back_inserter(m_inRectangle),
                             [&](AcDbObjectId id) { return Covers(id); });
        box.append(m_inRectangle);
    }
    if (m_tip)
        m_tip->SetTipText(BoxTotalsText(box));
    return true;
}

AcDbEntity* CDrawRectJig::entity() const
{
    return m_rectangle;
}

// A rectangle that is drawn to the left takes a label by its upper edge, and one to the right by its lower edge.
bool CDrawRectJig::Covers(AcDbObjectId id) const
{
    const auto* label = Peek<AcDbText>(id);
    if (!label)
        return false;
    AcGePoint3d point = label->alignmentPoint();
    if (!m_deselect && point.isEqualTo({}))
        point = label->position();
    point.y += label->height() * (m_firstCorner.x > m_Cursor.x ? 0.5 : -0.5);
    return CCADUtil::PointInRectIncludeEdge(point, m_firstCorner, m_Cursor);
}

CString BoxTotalsText(const AcDbObjectIdArray& labels)
{
    const double area = g_SystemSet.BoxAreaComputeType == 1 ? CProductProperty::StatisticsProductArea(labels, 0, 1)
                                                            : CProductProperty::StatisticsProductValidArea(labels, 0);
    return Format(L"\n 共选中%d件产品,%.3f平方米，%.3fKG", labels.length(), area,
                  CProductProperty::StatisticsProductWeight(labels, 0));
}
