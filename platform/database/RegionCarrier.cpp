// How a region is saved as ordinary entities, and made again from them. They are its only record, so what another
// program does to them it does to the region.
#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/EntityParts.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// Ends are worked out again from centres and angles, which at survey coordinates costs some digits.
constexpr double kEndTolerance = 100 * kTouchTolerance;

bool FitsPolyline(const CurvePiece& edge)
{
    return edge.isLine() || (edge.isArc() && !edge.isClosed());
}

bool IsOneCurve(const CurveChain& loop)
{
    return loop.size() == 1 || std::ranges::all_of(loop, FitsPolyline);
}

bool IsOneCurve(const PlanarRegion& shape)
{
    return shape.loops().size() == 1 && IsOneCurve(shape.loops().front());
}

// In the order and the direction of the loop: a polyline for each run of lines and arcs, and a curve for any other
// edge.
EntityList LoopEntities(const CurveChain& loop)
{
    EntityList entities;
    for (auto edge = loop.begin(); edge != loop.end();) {
        const CurveSpan run(edge, std::find_if_not(edge, loop.end(), FitsPolyline));
        if (run.empty()) {
            const bool keepsDirection = edge->conic() && loop.size() > 1;
            entities.push_back(
                AcDbCurve::fromPiece(*edge, keepsDirection ? edge->conic()->normal() : AcGeVector3d::kZAxis));
            ++edge;
        } else {
            entities.push_back(std::make_unique<AcDbPolyline>(run, run.size() == loop.size()));
            edge += std::ssize(run);
        }
    }
    return entities;
}

// Nothing unless the edges, in their order, form closed loops.
std::optional<std::vector<CurveChain>> ClosedLoops(CurveSpan edges)
{
    std::vector<CurveChain> loops;
    CurveChain loop;
    for (const CurvePiece& edge : edges) {
        const AcGePoint3d start = loop.empty() ? edge.startPoint() : loop.back().endPoint();
        if (!start.isEqualTo(edge.startPoint(), kEndTolerance))
            return std::nullopt;
        const AcGePoint3d first = loop.empty() ? start : loop.front().startPoint();
        const auto endsAtFirst = [&](const CurvePiece& piece) {
            return first.isEqualTo(piece.endPoint(), kEndTolerance);
        };
        // The last edge of a loop may itself be shorter than the tolerance.
        const CurvePiece* next = &edge == &edges.back() ? nullptr : &edge + 1;
        const bool isClosing = endsAtFirst(edge) && ChainLength(loop) + edge.length() > 10 * kEndTolerance &&
                               !(next && endsAtFirst(*next) && next->length() <= 2 * kEndTolerance);
        loop.push_back(edge.withEnds(start, isClosing ? first : edge.endPoint()));
        if (isClosing)
            loops.push_back(std::exchange(loop, {}));
    }
    return loop.empty() && !loops.empty() ? std::optional(std::move(loops)) : std::nullopt;
}

CurveChain EdgesOf(const AcDbBlockReference& reference)
{
    CurveChain edges;
    if (const auto* block = Peek<AcDbBlockTableRecord>(reference.blockTableRecord())) {
        for (const AcDbObjectId id : block->entityIds()) {
            if (const auto* curve = Peek<AcDbCurve>(id))
                std::ranges::move(curve->pieces(), std::back_inserter(edges));
        }
    }
    return TransformedChain(edges, reference.blockTransform());
}

} // namespace

void AcDbRegion::prepareForSave()
{
    if (IsOneCurve(shape()) || (m_edgeBlock.database() == database() && Peek(m_edgeBlock)))
        return;

    EntityList edges;
    for (const CurveChain& loop : shape().loops())
        std::ranges::move(LoopEntities(loop), std::back_inserter(edges));
    m_edgeBlock = AddCarrierBlock(*database(), std::move(edges));
}

std::unique_ptr<AcDbEntity> AcDbRegion::dxfCarrier() const
{
    if (IsOneCurve(shape()))
        return std::move(LoopEntities(shape().loops().front()).front());
    return std::make_unique<AcDbBlockReference>(AcGePoint3d::kOrigin, m_edgeBlock);
}

Acad::ErrorStatus AcDbRegion::readCarrier(const AcDbEntity& carrier)
{
    const auto* reference = AcDbBlockReference::cast(&carrier);
    const CurveChain edges = reference ? EdgesOf(*reference) : OutlineOf(carrier).value_or(CurveChain());
    auto loops = ClosedLoops(edges);
    if (!loops)
        return Acad::eDegenerateGeometry;

    setShape(loops->size() == 1 ? PlanarRegion(std::move(loops->front())) : PlanarRegion::fromLoops(std::move(*loops)));
    if (reference && reference->blockTransform() == AcGeMatrix3d())
        m_edgeBlock = reference->blockTableRecord();
    return isNull() ? Acad::eDegenerateGeometry : Acad::eOk;
}
