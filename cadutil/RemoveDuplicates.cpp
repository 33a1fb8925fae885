// Drawings often hold an edge twice, or in several strokes. The rules for merging them are in CurveMerging.h; here they
// are applied to each kind of list, and what has become redundant is disposed of.
#include "cadutil/CADUtil.h"
#include "cadutil/CurveMerging.h"
#include "cadutil/NearbyCurves.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"

#include <ranges>
#include <unordered_set>

namespace {

using Candidates = std::vector<MergeCandidate>;

// Takes the arcs out of the list, and gives them in reverse order.
template <class T>
AcArray<T> TakeArcs(AcArray<T>& list, const auto& isArc)
{
    // Copying comes before erasing, because the erase takes out of the list the very elements that
    // the copy reads.
    AcArray<T> arcs;
    std::ranges::copy_if(list | std::views::reverse, std::back_inserter(arcs), isArc);
    std::erase_if(list, isArc);
    return arcs;
}

// Entities in memory belong to the list and are deleted. Those in the database belong to it, so
// they are only marked erased and then closed. A null entity passes through both branches without
// effect.
void Destroy(AcDbEntity* entity, bool inDatabase)
{
    if (!inDatabase) {
        delete entity;
    } else if (entity && Writable(entity)) {
        entity->erase();
        entity->close();
    }
}

// Runs one merge over a list of pointers and rebuilds the list from its verdict. Candidate i
// speaks for entities[i] throughout, so neither list may be reordered or shortened before the loop
// below has read both.
void MergePointers(EntityPointers& entities, bool inDatabase, const auto& merge)
{
    Candidates candidates;
    for (const AcDbEntity* entity : entities)
        candidates.push_back({entity});
    merge(candidates, inDatabase ? CurveHolding::OpenPointers : CurveHolding::Memory);

    EntityPointers kept;
    for (int i = 0; i < entities.length(); ++i) {
        auto& [entity, isRedundant, circle] = candidates[i];
        // A circle that the database refuses is dropped here, before it can enter the list. One
        // that is accepted stands just ahead of the entity whose candidate carried it.
        if (circle && inDatabase && CCADUtil::AddToModelSpace(circle.get(), 0).isNull())
            circle.reset();
        if (circle)
            kept.append(circle.release());
        if (isRedundant)
            Destroy(entities[i], inDatabase);
        else
            kept.append(entities[i]);
    }
    entities = std::move(kept);
}

// The same for ids. The opened entities are held until the function ends, as the candidates only
// borrow their pointers and the erasing below still goes through them.
void MergeIds(AcDbObjectIdArray& ids, const auto& merge)
{
    std::vector<Opened<const AcDbEntity>> opened;
    Candidates candidates;
    opened.reserve(ids.size());
    candidates.reserve(ids.size());
    for (const AcDbObjectId id : ids)
        candidates.push_back({opened.emplace_back(id).get()});
    merge(candidates);

    AcDbObjectIdArray kept;
    for (int i = 0; i < ids.length(); ++i) {
        if (candidates[i].isRedundant)
            Writable(candidates[i].entity)->erase();
        else
            kept.append(ids[i]);
    }
    ids = std::move(kept);
}

// Arcs and other curves are merged apart, each by its own rules, and the linetype condition
// reaches only the others. The arcs come back at the end and in reverse: line1, arc1, line2, arc2
// becomes line1, line2, arc2, arc1 when nothing merges.
void RemoveDuplicateIds(AcDbObjectIdArray& ids, CurveHolding holding, bool sameLinetypeOnly)
{
    AcDbObjectIdArray arcs = TakeArcs(ids, [](AcDbObjectId id) { return Peek<AcDbArc>(id) != nullptr; });
    MergeIds(ids, [&](Candidates& lines) { MergeLines(lines, holding, sameLinetypeOnly); });
    CCADUtil::ArcRemoveDup(arcs);
    ids.append(arcs);
}

// How far a line's end may lie from a polyline's vertex and still count as the same point.
constexpr double kSameVertex = 0.01;

// The direction of the line does not matter: one drawn from b to a joins a and b as well.
bool Joins(const AcDbCurve& line, const AcGePoint3d& a, const AcGePoint3d& b)
{
    const auto runs = [&](const AcGePoint3d& from, const AcGePoint3d& to) {
        return line.startPoint().isEqualTo(from, kSameVertex) && line.endPoint().isEqualTo(to, kSameVertex);
    };
    return runs(a, b) || runs(b, a);
}

} // namespace

// Only curves survive, save in the first place after the arcs are taken out, which is exempt from
// the test below. Other entities count as redundant and are destroyed with the duplicates, so a
// caller must not expect to find them afterwards.
void CCADUtil::CurveRemoveDup(EntityPointers& curves, int inDatabase)
{
    EntityPointers arcs = TakeArcs(curves, [](const AcDbEntity* entity) { return AcDbArc::cast(entity) != nullptr; });
    MergePointers(curves, inDatabase, [](Candidates& lines, CurveHolding holding) {
        MergeLines(lines, holding, false);
        for (MergeCandidate& candidate : lines | std::views::drop(1))
            candidate.isRedundant |= !AcDbCurve::cast(candidate.entity);
    });
    ArcRemoveDup(arcs, inDatabase);
    curves.append(arcs);
}

// Ownership passes to bare pointers for the merge and back to the list after it. The 0 says that
// the entities are in memory, so redundant ones are deleted on the way.
void CCADUtil::CurveRemoveDup(EntityList& curves)
{
    EntityPointers pointers;
    for (auto& curve : curves)
        pointers.append(curve.release());
    CurveRemoveDup(pointers, 0);
    curves = EntityList(pointers.begin(), pointers.end());
}

void CCADUtil::CurveRemoveDup(AcDbObjectIdArray& curves)
{
    RemoveDuplicateIds(curves, CurveHolding::Ids, false);
}

void CCADUtil::CurveRemoveDup(SelectionSet& curves, int sameLinetypeOnly)
{
    AcDbObjectIdArray ids = curves.ids();
    RemoveDuplicateIds(ids, CurveHolding::Selection, sameLinetypeOnly);
    curves = SelectionSet::OfDistinct(std::move(ids));
}

void CCADUtil::ArcRemoveDup(EntityPointers& arcs, int inDatabase)
{
    MergePointers(arcs, inDatabase, MergeArcs);
}

void CCADUtil::ArcRemoveDup(AcDbObjectIdArray& arcs)
{
    MergeIds(arcs, [](Candidates& candidates) { MergeArcs(candidates, CurveHolding::Ids); });
}

// Puts polylines in the place of the loose lines they run over. Each segment uses up one line that
// joins its two vertices, and a curve that uses up none is erased. With lines A (0,0)-(10,0), B
// (10,0)-(10,5) and C far away, a polyline P through the first three points leaves C and P in
// lines, and P in curves.
void CCADUtil::Curve2PolyLine(AcDbObjectIdArray& lines, AcDbObjectIdArray& curves)
{
    // An id that is no line leaves a null here, so that places in this list, which the search
    // returns, stay those of the ids.
    std::vector<const AcDbCurve*> loose;
    for (const AcDbObjectId id : lines)
        loose.push_back(Peek<AcDbLine>(id));
    const NearbyCurves nearby(loose, 2 * kSameVertex);
    std::unordered_set<AcDbObjectId> gone;
    const auto eraseLineBetween = [&](const AcGePoint3d& a, const AcGePoint3d& b) {
        const std::vector<SpatialIndex::Key> near = nearby.Near(a);
        for (const std::size_t i : near | std::views::reverse) {
            if (loose[i] && Joins(*loose[i], a, b)) {
                // The slot is emptied before the line is deleted, so no later segment can match
                // that line again or follow its pointer.
                const AcDbObjectId id = std::exchange(loose[i], nullptr)->objectId();
                gone.insert(id);
                DeleteObject(id);
                return true;
            }
        }
        return false;
    };

    AcDbObjectIdArray polylines;
    for (const AcDbObjectId id : curves | std::views::reverse) {
        // A curve that cannot be opened is passed over: it is neither erased nor added to the
        // lines.
        const auto curve = OpenForWrite<AcDbCurve>(id);
        if (!curve)
            continue;
        // Without an exact polyline the loop below does not run, so a curve of another kind stays
        // unmatched and is erased.
        const AcDbPolyline* polyline = curve->isExactly<AcDbPolyline>() ? AcDbPolyline::cast(curve.get()) : nullptr;
        bool matched = false;
        // The assignment does not stop at the first match, as every segment visited has to use up
        // its own line.
        for (int i = 1; polyline && i < polyline->numVerts(); ++i)
            matched |= eraseLineBetween(polyline->getPointAt(i - 1), polyline->getPointAt(i));
        if (matched)
            polylines.append(id);
        else
            curve->erase();
    }
    std::erase_if(curves, [](AcDbObjectId id) { return id.isErased(); });
    std::erase_if(lines, [&](AcDbObjectId id) { return gone.contains(id); });
    lines.append(polylines);
}
