// Before a bill is written, each product learns how much of each work procedure its process lines call for. All the
// cutting and snapping is done on copies, so the drawing is not touched.
#include "frame/PrdCommand.h"

#include "cadutil/CADUtil.h"
#include "cadutil/CurveProbes.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/Database.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "workproc/ProcessLineCutter.h"
#include "workproc/ProcessMeasure.h"
#include "workproc/WkProcUtil.h"
#include "workproc/WorkProcDraw.h"

#include <ranges>
#include <unordered_map>

namespace {

constexpr double kOffsetPassMargin = 50;

// The curve toolkit works on the entities of the working drawing. While this lives, that is an empty one.
class ScratchDrawing {
public:
    ScratchDrawing() : m_real(WorkingDatabase()) { SetWorkingDatabase(&m_scratch); }
    ~ScratchDrawing() { SetWorkingDatabase(m_real); }

    AcDbObjectIdArray Add(const std::vector<const AcDbCurve*>& curves)
    {
        AcDbObjectIdArray ids;
        for (const AcDbCurve* curve : curves)
            ids.append(m_scratch.modelSpace().appendAcDbEntity(curve->clone()));
        return ids;
    }

    static EntityList Copies(const AcDbObjectIdArray& ids)
    {
        EntityList copies;
        for (const AcDbObjectId id : ids)
            if (const auto* entity = Peek<AcDbEntity>(id))
                copies.push_back(entity->clone());
        return copies;
    }

private:
    AcDbDatabase* m_real;
    AcDbDatabase m_scratch;
};

using Curves = std::vector<const AcDbCurve*>;
using CurvesByLineType = std::unordered_map<CString, Curves, NoCaseHash, NoCaseEqual>;

// A line counts with the linetype that it is drawn with, also when it has that from its layer: it may well have been
// drawn after the numbering moved the others to the process layer. A line on a layout is on no stone, whatever its
// coordinates.
CurvesByLineType FindProcessLines(const CWorkProcDrawList& definitions, const AcDbExtents& window)
{
    CStringArray lineTypes;
    for (const CWorkProcDraw& definition : definitions)
        if (!definition.m_LineTypeNM.IsEmpty())
            lineTypes.Add(definition.m_LineTypeNM);
    if (lineTypes.IsEmpty())
        return {};

    const SelectionFilter filter{{0, kProcessLineTypes},
                                 {-4, L"<OR"},
                                 {6, EscapeWildcards(lineTypes)},
                                 {-4, L"<AND"},
                                 {8, LinetypeLayersPattern()},
                                 {6, L"ByLayer"},
                                 {-4, L"AND>"},
                                 {-4, L"OR>"}};
    const AcDbObjectId modelSpace = WorkingDatabase()->modelSpace().objectId();
    CurvesByLineType found;
    for (const AcDbObjectId id : acedSSGetAll(filter)) {
        const auto* curve = Peek<AcDbCurve>(id);
        if (CString lineType;
            GetEntityLineType(curve, lineType) && curve->ownerId() == modelSpace && ReachesInto(*curve, window))
            found[lineType].push_back(curve);
    }
    return found;
}

// Flat, without doubles, and with polylines taken apart so that each side is judged by itself.
EntityList SimpleCopies(const Curves& lines)
{
    ScratchDrawing scratch;
    AcDbObjectIdArray ids = scratch.Add(lines);
    CCADUtil::CurveRemoveDup(ids);
    CCADUtil::SetPickSetElevation(ids);
    CCADUtil::ExplodePolyLine(ids);
    return ScratchDrawing::Copies(ids);
}

// What was drawn just outside a product comes to lie on it as a parallel.
EntityList Parallels(const Curves& pieces, const Curves& lines, double distance)
{
    Curves polylines;
    std::ranges::copy_if(lines, std::back_inserter(polylines), [](auto* line) { return AcDbPolyline::cast(line); });

    ScratchDrawing scratch;
    AcDbObjectIdArray ids = scratch.Add(pieces), polylineIds = scratch.Add(polylines);
    CCADUtil::Curve2PolyLine(ids, polylineIds);
    CCADUtil::GetOffsetCurve(ids, distance);
    CCADUtil::ExplodePolyLine(ids);
    return ScratchDrawing::Copies(ids);
}

// Empty for a product without an outline.
std::vector<AcDbExtents> OutlineBoxes(const CProductPropertyPtrList& products)
{
    std::vector<AcDbExtents> boxes;
    boxes.reserve(products.length());
    for (const auto& product : products) {
        const auto* outline = Peek<AcDbRegion>(product->RegionId);
        boxes.push_back(outline ? outline->shape().extents() : AcDbExtents());
    }
    return boxes;
}

// One point of each piece that must be in a product for the piece to count. Its box would also find all neighbours.
SpatialIndex IndexOfProbes(const Curves& pieces)
{
    constexpr double kAmpleTolerance = 1;
    std::vector<SpatialIndex::Entry> probes;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (const auto probe =
                pieces[i] ? pieces[i]->getPointAtParam(ProbeParameters(*pieces[i]).back()) : std::nullopt)
            probes.push_back({i, AcDbExtents(*probe, *probe).padded(kAmpleTolerance)});
    return SpatialIndex(probes);
}

// Each product in turn takes the pieces that lie on it, from the last to the first. Gives those that are left.
Curves Measure(const CProductPropertyPtrList& products, const std::vector<AcDbExtents>& outlines,
               const EntityList& pieces, const MeasureRules& rules, const std::function<void(int)>& beforeProduct)
{
    Curves left = CurvesOf(pieces);
    const SpatialIndex probes = IndexOfProbes(left);
    for (int i = 0; i < products.length() && !left.empty(); ++i) {
        beforeProduct(i);
        const std::vector<SpatialIndex::Key> near = probes.query(outlines[i]);
        if (near.empty())
            continue;
        ProcessMeasure measure(*products.at(i), rules);
        for (const SpatialIndex::Key piece : near | std::views::reverse)
            if (left[piece] && measure.Take(*left[piece]))
                left[piece] = nullptr;
    }
    std::erase(left, nullptr);
    return left;
}

Curves OutsideProducts(const AcDbObjectIdArray& labelIds, const Curves& curves)
{
    const std::vector<bool> isInside = FindCurvesInProducts(labelIds, curves);
    Curves outside;
    for (std::size_t i = 0; i < curves.size(); ++i)
        if (!isInside[i])
            outside.push_back(curves[i]);
    return outside;
}

} // namespace

void CPrdCommand::GetEdgeWkProcStoneBlkPaste(CProductPropertyPtrList& products, const CWorkProcDrawList& definitions,
                                             int sideMode, int withOtherLabels, double margin, int pasteMode)
{
    ProgressMeter meter(L"正在准备数据(计算工艺加工量)...", 10);
    const CurvesByLineType linesByType = FindProcessLines(definitions, products.Window(margin));
    const AcDbObjectIdArray neighbours = withOtherLabels ? NeighbourLabels(products, margin) : AcDbObjectIdArray();
    meter.setPosition(20);

    std::optional<ProcessLineCutter> cutter; // most bills have no process lines, and need none
    std::vector<AcDbExtents> outlines;
    const int count = definitions.GetSize();
    for (int i = 0; i < count; ++i) {
        const int position = 20 + 80 * i / count;
        meter.setPosition(position);
        const auto lines = linesByType.find(definitions[i].m_LineTypeNM);
        if (lines == linesByType.end())
            continue;
        if (!cutter) {
            cutter.emplace(products, neighbours, margin);
            outlines = OutlineBoxes(products);
        }

        const MeasureRules rules{i, definitions[i].m_PasteSpec, sideMode, pasteMode};
        const EntityList pieces = cutter->Cut(SimpleCopies(lines->second));
        const Curves left = Measure(products, outlines, pieces, rules, [&](int done) {
            meter.setPosition(position, position + 80 / count, done, products.length());
        });
        if (!withOtherLabels)
            continue;
        if (const Curves strays = OutsideProducts(neighbours, left); !strays.empty()) {
            const ProcessLineCutter ownOutlines(products, {}, kOffsetPassMargin);
            Measure(products, outlines, ownOutlines.Cut(Parallels(strays, lines->second, margin)), rules, [](int) {});
        }
    }
    meter.setPosition(100);
}

int CPrdCommand::GetServiceDistAndPaste(CProductPropertyPtrList& products, const CWorkProcDrawList& definitions)
{
    GetEdgeWkProcStoneBlkPaste(products, definitions, 1, 0, 0.0, 2);
    return 1;
}
