// Regions are built from simple curves at Z = 0. These helpers make such curves from whatever the user has drawn.
#include "cadutil/CADUtil.h"
#include "platform/database/AngularDimension.h"
#include "platform/database/Arc.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Ellipse.h"
#include "platform/database/Hatch.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/MText.h"
#include "platform/database/Mline.h"
#include "platform/database/Polyline2d.h"
#include "platform/database/RadialDimension.h"
#include "platform/database/Region.h"
#include "platform/database/Solid.h"
#include "platform/database/Spline.h"
#include "platform/database/Text.h"

#include <ranges>

namespace {

// The entity, as const as it was, when its class is T and no class derived from that.
template <class T, class Entity>
auto* Exactly(Entity& entity)
{
    return entity.template isExactly<T>() ? T::cast(&entity) : nullptr;
}

AcGePoint3d Flat(const AcGePoint3d& point)
{
    return {point.x, point.y, 0};
}

// The heights that decide whether an entity is flat.
std::vector<double> HeightsOf(const AcDbEntity& entity)
{
    if (const auto* line = Exactly<AcDbLine>(entity))
        return {line->startPoint().z, line->endPoint().z};
    if (entity.isExactly<AcDbArc>() || entity.isExactly<AcDbCircle>())
        return {AcDbCircularCurve::cast(&entity)->center().z};
    if (entity.isExactly<AcDbPolyline>() || entity.isExactly<AcDb2dPolyline>())
        return {AcDbPolylineBase::cast(&entity)->elevation()};
    if (const auto* ellipse = Exactly<AcDbEllipse>(entity))
        return {ellipse->center().z};
    if (const auto* hatch = Exactly<AcDbHatch>(entity))
        return {hatch->elevation()};
    if (const auto* region = Exactly<AcDbRegion>(entity))
        return {region->shape().elevation()};
    // Control points decide for a spline. Any class not asked for above, such as text or a
    // dimension, ends here with an empty list, which IsElevation takes for flat.
    std::vector<double> heights;
    if (const auto* spline = Exactly<AcDbSpline>(entity))
        for (int i = 0; i < spline->numControlPoints(); ++i)
            heights.push_back(spline->getControlPointAt(i)->z);
    return heights;
}

// Drops the Z of the defining points and keeps their X and Y, so a sloping line gets shorter: from
// (0, 0, 0) to (3, 0, 4) it measures 5 before and 3 after. A curve of a class not named here stays
// unchanged.
void FlattenCurve(AcDbCurve& curve)
{
    if (auto* line = Exactly<AcDbLine>(curve)) {
        line->setStartPoint(Flat(line->startPoint()));
        line->setEndPoint(Flat(line->endPoint()));
    } else if (curve.isExactly<AcDbArc>() || curve.isExactly<AcDbCircle>()) {
        auto* round = AcDbCircularCurve::cast(&curve);
        round->setCenter(Flat(round->center()));
    } else if (curve.isExactly<AcDbPolyline>() || curve.isExactly<AcDb2dPolyline>()) {
        AcDbPolylineBase::cast(&curve)->setElevation(0);
    } else if (auto* ellipse = Exactly<AcDbEllipse>(curve)) {
        ellipse->setCenter(Flat(ellipse->center()));
    } else if (auto* spline = Exactly<AcDbSpline>(curve)) {
        // Points already at 0 are not written again, so a flat spline is not modified.
        for (int i = 0; i < spline->numControlPoints(); ++i)
            if (const AcGePoint3d point = *spline->getControlPointAt(i); point.z != 0)
                spline->setControlPointAt(i, Flat(point));
    }
}

void FlattenDimension(AcDbDimension& dimension)
{
    dimension.setElevation(0);
    dimension.setTextPosition(Flat(dimension.textPosition()));
    dimension.setDimBlockPosition(Flat(dimension.dimBlockPosition()));
    // The cast also accepts classes derived from the linear dimension, while the branches below
    // ask for the exact class. The parts that all dimensions share are done by then, so a
    // dimension of another kind still gets those.
    if (auto* linear = AcDbLinearDimension::cast(&dimension)) {
        linear->setXLine1Point(Flat(linear->xLine1Point()));
        linear->setXLine2Point(Flat(linear->xLine2Point()));
        linear->setDimLinePoint(Flat(linear->dimLinePoint()));
    } else if (auto* angular = Exactly<AcDb3PointAngularDimension>(dimension)) {
        angular->setXLine1Point(Flat(angular->xLine1Point()));
        angular->setXLine2Point(Flat(angular->xLine2Point()));
        angular->setCenterPoint(Flat(angular->centerPoint()));
        angular->setArcPoint(Flat(angular->arcPoint()));
    } else if (auto* diametric = Exactly<AcDbDiametricDimension>(dimension)) {
        diametric->setChordPoint(Flat(diametric->chordPoint()));
        diametric->setFarChordPoint(Flat(diametric->farChordPoint()));
    } else if (auto* radial = Exactly<AcDbRadialDimension>(dimension)) {
        radial->setCenter(Flat(radial->center()));
        radial->setChordPoint(Flat(radial->chordPoint()));
    }
}

void FlattenText(AcDbText& text)
{
    // Text has two points of its own, and both are brought down so that neither keeps the old
    // height.
    text.setPosition(Flat(text.position()));
    text.setAlignmentPoint(Flat(text.alignmentPoint()));
}

// Without the XData and thickness that a clone would take along.
std::unique_ptr<AcDbEntity> PlainCopy(const AcDbLine& line)
{
    auto copy = std::make_unique<AcDbLine>(line.startPoint(), line.endPoint());
    copy->setPropertiesFrom(line);
    // Has to follow setPropertiesFrom, so that the copy of a hidden line is visible whatever was
    // taken over.
    copy->setVisibility(AcDb::kVisible);
    return copy;
}

} // namespace

// Gives 1 when every height is within 0.0001 of zero, so an entity lying level at Z = 5 gives 0. A
// null entity and one without heights count as flat.
int CCADUtil::IsElevation(const AcDbEntity* entity)
{
    constexpr double kFlat = 1e-4;
    return !entity || std::ranges::all_of(HeightsOf(*entity), [](double z) { return std::abs(z) <= kFlat; });
}

void CCADUtil::SetElevation(AcDbEntity* entity)
{
    if (!entity)
        return;
    // The first cast that succeeds decides. Entities of classes that no branch accepts are left as
    // they are.
    if (auto* curve = AcDbCurve::cast(entity)) {
        FlattenCurve(*curve);
    } else if (auto* dimension = AcDbDimension::cast(entity)) {
        FlattenDimension(*dimension);
    } else if (auto* reference = AcDbBlockReference::cast(entity)) {
        reference->setPosition(Flat(reference->position()));
        // Attributes hold positions of their own, which setting the position of the reference does
        // not bring to zero here.
        std::ranges::for_each(reference->attributes(), FlattenText);
    } else if (auto* text = AcDbText::cast(entity)) {
        FlattenText(*text);
    } else if (auto* mtext = AcDbMText::cast(entity)) {
        mtext->setLocation(Flat(mtext->location()));
    } else if (auto* hatch = Exactly<AcDbHatch>(*entity)) {
        hatch->setElevation(0);
    } else if (auto* solid = Exactly<AcDbSolid>(*entity)) {
        for (int i = 0; i < AcDbSolid::kCornerCount; ++i)
            solid->setPointAt(i, Flat(solid->getPointAt(i)));
    }
}

void CCADUtil::SetPickSetElevation(const AcDbObjectIdArray& ids)
{
    // The handle lives until the end of the statement, so each entity is released before the next
    // is opened. An id that gives no entity passes a null pointer, which SetElevation ignores.
    for (const AcDbObjectId id : ids)
        SetElevation(OpenForWrite<AcDbEntity>(id).get());
}

void CCADUtil::SetPickSetElevation(const SelectionSet& selection)
{
    SetPickSetElevation(selection.ids());
}

// Replaces each polyline in ids by its pieces and erases it from the drawing. For A, P, B, Q with
// polylines P and Q, the loop meets Q first and collects B, A as kept; ids then becomes A, B, the
// pieces of Q, the pieces of P.
void CCADUtil::ExplodePolyLine(AcDbObjectIdArray& ids)
{
    AcDbObjectIdArray kept, segments;
    for (const AcDbObjectId id : ids | std::views::reverse) {
        const auto curve = OpenForRead<AcDbCurve>(id);
        // Opened for reading first, so that entities which stay as they are need no write access.
        // If the upgrade gives nothing, there are no pieces and the id is kept.
        AcDbCurve* polyline = curve && curve->isExactly<AcDbPolyline>() ? curve.upgrade() : nullptr;
        EntityList pieces = polyline ? polyline->explode() : EntityList();
        // The polyline is erased only once its pieces exist; one that yields none stays in the
        // drawing and in ids.
        if (pieces.empty())
            kept.append(id);
        else
            polyline->erase();
        AddAllToModelSpace(std::move(pieces), segments);
    }
    // The reversed copy undoes the backward walk. It must wait until here, because the loop still
    // reads ids.
    ids.assign(kept.rbegin(), kept.rend());
    ids.append(segments);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): a caller may pass one array as both.
void CCADUtil::GetExplodeCurvesSS(AcDbObjectIdArray ids, AcDbObjectIdArray& copies)
{
    // The originals stay untouched, and the copies are appended. Ids that cannot be opened are
    // skipped.
    for (const AcDbObjectId id : ids) {
        const auto entity = OpenForRead<AcDbEntity>(id);
        if (!entity)
            continue;
        EntityList pieces;
        // Classes derived from the polyline base are exploded too. Unlike in ExplodePolyLine, a
        // polyline without pieces adds nothing to the result.
        if (entity->isKindOf<AcDbPolylineBase>() || entity->isKindOf<AcDbMline>())
            pieces = entity->explode();
        else if (const auto* line = Exactly<AcDbLine>(*entity))
            pieces.push_back(PlainCopy(*line));
        else
            pieces.push_back(entity->clone());
        AddAllToModelSpace(std::move(pieces), copies);
    }
}

void CCADUtil::GetExplodeCurvesSS(const SelectionSet& selection, SelectionSet& copies)
{
    AcDbObjectIdArray ids;
    GetExplodeCurvesSS(selection.ids(), ids);
    // Every id belongs to an entity just added, so none repeats. The result is assigned last, so
    // selection and copies may be the same set.
    copies = SelectionSet::OfDistinct(std::move(ids));
}

// Takes over the entities and appends their ids, which lets callers gather the results of several
// calls in one array. An entity for which AddToModelSpace gives a null id is missing from the
// result without notice.
void CCADUtil::AddAllToModelSpace(EntityList entities, AcDbObjectIdArray& ids)
{
    for (auto& entity : entities)
        if (const AcDbObjectId id = AddToModelSpace(std::move(entity)); !id.isNull())
            ids.append(id);
}
