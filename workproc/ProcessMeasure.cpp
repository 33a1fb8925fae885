#include "workproc/ProcessMeasure.h"

#include "base/SystemSet.h"
#include "cadutil/CADUtil.h"
#include "model/ShapeTypes.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "workproc/ProductFrame.h"

#include <cmath>

namespace {

// Anything shorter is a line's overshoot from the neighbour.
constexpr double kShortestPiece = 15;
constexpr double kLevelWithin = 1;
// A piece about as long as its edge is laid onto it; one that was not is shorter or longer than the edge by more.
constexpr double kWholeEdgeWithin = 1;
constexpr double kNoSize = 0.0001;

bool IsArcPlate(const CProductProperty& product)
{
    return IsRegularArcShape(product.ShapeType) || product.KindName == kKindArcPlate ||
           (product.KindName == L"普通弧板" && product.ArcLength > product.SizeX);
}

AcGeVector3d RunInUcs(const AcGePoint3d& start, const AcGePoint3d& end)
{
    AcGePoint3d from, to;
    CCADUtil::WCS2UCS(start, from);
    CCADUtil::WCS2UCS(end, to);
    return to - from;
}

} // namespace

ProcessMeasure::ProcessMeasure(CProductProperty& product, const MeasureRules& rules)
    : m_product(product), m_rules(rules), m_outline(product.RegionId)
{
    if (m_outline)
        m_box = m_outline->shape().extents();
    // A record collected from a label has no box sizes of its own. Without them no drawn line would match its side.
    if (!m_box.isEmpty() && product.RegionBoxWidth <= 0 && product.RegionBoxHeight <= 0) {
        product.RegionBoxWidth = m_box.width();
        product.RegionBoxHeight = m_box.height();
    }
    if (const CWorkProcDrawDist* earlier = product.WorkProcData.FindDist(rules.drawIndex))
        m_result = *earlier;
    m_result.m_DrawIndex = rules.drawIndex;
}

bool ProcessMeasure::Take(const AcDbCurve& piece)
{
    const auto pieceBox = piece.getGeomExtents();
    if (!pieceBox || !pieceBox->overlaps(m_box.padded(kTouchTolerance)) ||
        !CCADUtil::IsCurveInReg(&piece, m_outline.get()))
        return false;

    const auto snapped = WorkingCopy(piece);
    const Match match = SnapToEdge(piece, *snapped);
    const double length = snapped->length(), drawnLength = piece.length();
    if (!match.marksEdge || length <= kShortestPiece || length <= drawnLength / 20)
        return false;

    if (!m_rules.pasteEntries.IsEmpty())
        AddPastes(piece, match.subProduct);
    const auto* line = AcDbLine::cast(snapped.get());
    if (!line || !CountAsSide(*line, drawnLength, match.subProduct)) {
        m_result.m_Straight = 0;
        m_result.m_Length += length;
        // Counted at its own length, a piece that is not its whole edge must not share a row with one that is.
        if (std::abs(length - match.edgeLength) >= kWholeEdgeWithin)
            m_result.m_LengthDiffers = 1;
    }
    Store();
    return true;
}

// On a product with straight edges only, a nearly flat arc stands for its chord.
std::unique_ptr<AcDbCurve> ProcessMeasure::WorkingCopy(const AcDbCurve& piece) const
{
    if (piece.isExactly<AcDbArc>() && piece.length() - piece.startPoint().distanceTo(piece.endPoint()) < 2 &&
        CCADUtil::IsAllLineEdge(m_outline.get()))
        return std::make_unique<AcDbLine>(piece.startPoint(), piece.endPoint());
    return Clone(piece);
}

ProcessMeasure::Match ProcessMeasure::SnapToEdge(const AcDbCurve& piece, AcDbCurve& copy)
{
    const CProductProperty* holder = nullptr;
    for (const CProductProperty& subProduct : m_product.SubProducts) {
        const auto outline = OpenForRead<AcDbRegion>(subProduct.RegionId);
        if (!CCADUtil::IsCurveInReg(&piece, outline.get()))
            continue;
        holder = &subProduct;
        if (double edgeLength = 0; EdgeSnap(*outline).Snap(copy, false, &edgeLength))
            return {holder, true, edgeLength};
    }
    if (!m_edges)
        m_edges.emplace(*m_outline);
    double edgeLength = 0; // none when no edge runs alongside
    const bool marksEdge = m_edges->Snap(copy, false, &edgeLength);
    return {holder, marksEdge, edgeLength};
}

void ProcessMeasure::AddPastes(const AcDbCurve& piece, const CProductProperty* subProduct)
{
    const CProductProperty& owner = subProduct && subProduct->SizeX > 0.001 ? *subProduct : m_product;
    const auto outline = OpenForRead<AcDbRegion>(owner.RegionId);
    const auto edge = WorkingCopy(piece);
    EdgeSnap(*outline).Snap(*edge, true);
    m_product.AddPaste(edge.get(), m_rules.pasteEntries, &piece, outline.get(), m_rules.pasteRounding);
}

// A side counts once, at the size that the product is made to, however many pieces it is drawn in. On a sub-product
// every piece counts.
bool ProcessMeasure::CountAsSide(const AcDbLine& line, double drawnLength, const CProductProperty* subProduct)
{
    const AcGeMatrix3d frame = IntoProductFrame(m_product);
    const bool isTurned = IsTurned(m_product);
    const AcDbExtents box = isTurned ? ChainExtents(TransformedChain(m_outline->shape().edges(), frame)) : m_box;
    const double width = isTurned ? box.width() : m_product.RegionBoxWidth;
    const double height = isTurned ? box.height() : m_product.RegionBoxHeight;

    const AcGePoint3d start = frame * line.startPoint();
    const AcGeVector3d run = RunInUcs(start, frame * line.endPoint());
    const auto spans = [&](double side, double tolerance) {
        return m_rules.sideMode != 0 || std::abs(line.length() - side) < tolerance;
    };
    const bool isLevel = std::abs(run.y) < kLevelWithin && spans(width, 0.01 * m_product.RegionBoxWidth);
    if (!isLevel && !(std::abs(run.x) < kLevelWithin && spans(height, 0.1 * height)))
        return false;

    const double side = isLevel ? width : height;
    if (std::abs(drawnLength - side) > 0.1 * side)
        m_result.m_LengthDiffers = 1;

    const auto size = isLevel ? &CProductProperty::SizeX : &CProductProperty::SizeY;
    if (subProduct && subProduct->*size > kNoSize) {
        m_result.m_Length += subProduct->*size;
        return true;
    }
    int& flag = isLevel ? (start.y < box.center().y ? m_result.m_Bottom : m_result.m_Top)
                        : (start.x < box.center().x ? m_result.m_Left : m_result.m_Right);
    const bool onSizedPiece = subProduct && std::max(subProduct->SizeX, subProduct->SizeY) >= kNoSize;
    if (std::exchange(flag, 1) == 0 && !onSizedPiece) {
        m_result.m_Length += m_product.*size;
        if (isLevel)
            ApplyArcRule();
    }
    return true;
}

// What looks straight in the elevation of an arc plate runs along its arc. That length replaces the sum so far.
void ProcessMeasure::ApplyArcRule()
{
    if (!IsArcPlate(m_product) || (m_product.RadiusSide != 0 && m_product.RadiusSide != 1))
        return;
    const bool alongInside =
        m_product.RadiusSide == 1 && !g_SystemSet.IsInsideRGetOutsideArcLength && m_product.InnerArcLength >= 0.001;
    // A plate that was numbered by its outline has no arc yet, and its edges are still worked.
    if (const double arc = alongInside ? m_product.InnerArcLength : m_product.ArcLength; arc > kNoSize) {
        m_result.m_Length = arc;
        m_result.m_Straight = 0;
    }
}

void ProcessMeasure::Store()
{
    if (m_result.m_Length < 1)
        return;
    CProductWorkProcData& processing = m_product.WorkProcData;
    CWorkProcDrawDist* stored = processing.FindDist(m_rules.drawIndex);
    (stored ? *stored : processing.m_Dists.emplace_back()) = m_result;
    m_product.ProcessedCode = m_product.PartNO;
}
