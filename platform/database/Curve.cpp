#include "platform/database/Curve.h"

#include "platform/database/Arc.h"
#include "platform/database/CurvePath.h"
#include "platform/database/Ellipse.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"
#include "platform/database/Spline.h"
#include "platform/database/WorldDraw.h"
#include "platform/geometry/Intersection.h"

#include <algorithm>
#include <iterator>
#include <numeric>

DEFINE_DB_CLASS(AcDbCurve, L"")

namespace {

// Wider than a touch, so that the point where two curves touch is on both.
constexpr double kOnCurveTolerance = 10 * kTouchTolerance;

std::unique_ptr<AcDbCurve> CircularEntity(const CurvePiece& piece)
{
    const Conic& circle = *piece.conic();
    if (piece.isClosed() && piece.endParam() - piece.startParam() > kPi)
        return std::make_unique<AcDbCircle>(circle.center, circle.normal(), circle.radius());
    return std::make_unique<AcDbArc>(circle.center, circle.normal(), circle.radius(), piece.startParam(),
                                     piece.endParam());
}

bool CanBeExtended(const AcDbEntity& entity)
{
    return entity.isKindOf<AcDbCurve>() && !entity.isKindOf<AcDbPolylineBase>();
}

Extend ExtensionOf(const AcDbEntity& first, const AcDbEntity& second, AcDb::Intersect asked)
{
    const bool extendFirst = (asked == AcDb::kExtendThis || asked == AcDb::kExtendBoth) && CanBeExtended(first);
    const bool extendSecond = (asked == AcDb::kExtendArg || asked == AcDb::kExtendBoth) && CanBeExtended(second);
    if (extendFirst)
        return extendSecond ? Extend::Both : Extend::First;
    return extendSecond ? Extend::Second : Extend::Neither;
}

} // namespace

std::unique_ptr<AcDbCurve> AcDbCurve::fromPiece(const CurvePiece& piece, const AcGeVector3d& normal)
{
    switch (piece.kind()) {
    case CurvePiece::Kind::Arc:
        return CircularEntity(piece.facing(normal));
    case CurvePiece::Kind::Ellipse:
        return std::make_unique<AcDbEllipse>(piece.facing(normal));
    case CurvePiece::Kind::Spline:
        return std::make_unique<AcDbSpline>(*piece.nurbs());
    case CurvePiece::Kind::Line:
        break;
    }
    return std::make_unique<AcDbLine>(piece.startPoint(), piece.endPoint());
}

CurvePath AcDbCurve::path() const
{
    return {pieces(), isSegmented()};
}

AcGePoint3d AcDbCurve::startPoint() const
{
    const CurveChain chain = pieces();
    return chain.empty() ? AcGePoint3d() : chain.front().startPoint();
}

AcGePoint3d AcDbCurve::endPoint() const
{
    const CurveChain chain = pieces();
    return chain.empty() ? AcGePoint3d() : chain.back().endPoint();
}

double AcDbCurve::startParam() const
{
    return path().startParam();
}

double AcDbCurve::endParam() const
{
    return path().endParam();
}

AcGePoint3d AcDbCurve::midPoint() const
{
    const CurvePath along = path();
    const double middle = std::midpoint(along.startParam(), along.endParam());
    return along.covers(middle) ? along.pointAt(middle) : startPoint();
}

double AcDbCurve::length() const
{
    return ChainLength(pieces());
}

bool AcDbCurve::isClosed() const
{
    const CurveChain chain = pieces();
    return !chain.empty() && chain.front().isClosed();
}

std::optional<AcGePoint3d> AcDbCurve::getPointAtParam(double param) const
{
    const CurvePath along = path();
    return along.covers(param) ? std::optional(along.pointAt(param)) : std::nullopt;
}

std::optional<AcGePoint3d> AcDbCurve::getPointAtDist(double distance) const
{
    const CurvePath along = path();
    const auto param = along.paramAtDistance(distance);
    return param ? std::optional(along.pointAt(*param)) : std::nullopt;
}

std::optional<double> AcDbCurve::getDistAtParam(double param) const
{
    const CurvePath along = path();
    return along.covers(param) ? std::optional(along.distanceAt(param)) : std::nullopt;
}

std::optional<double> AcDbCurve::getParamAtDist(double distance) const
{
    return path().paramAtDistance(distance);
}

std::optional<double> AcDbCurve::getParamAtPoint(const AcGePoint3d& point) const
{
    return path().paramAt(point, kOnCurveTolerance);
}

std::optional<AcGePoint3d> AcDbCurve::getClosestPointTo(const AcGePoint3d& point, bool extend) const
{
    std::optional<AcGePoint3d> closest;
    for (const CurvePiece& piece : pieces()) {
        const AcGePoint3d candidate = piece.closestPoint(point, extend && !isSegmented());
        if (!closest || candidate.distanceTo(point) < closest->distanceTo(point))
            closest = candidate;
    }
    return closest;
}

EntityList AcDbCurve::getSplitCurves(const AcGeDoubleArray& params) const
{
    const CurveChain chain = pieces();
    if (chain.empty())
        return {};
    const CurvePiece& whole = chain.front();
    const CurveChain parts = whole.split(params);
    if (parts.size() < 2)
        return {};
    return EntitiesFromPieces(parts, *this, whole.conic() ? whole.conic()->normal() : AcGeVector3d::kZAxis);
}

EntityList AcDbCurve::getOffsetCurves(double distance) const
{
    const CurveChain chain = pieces();
    if (chain.empty())
        return {};
    // The right of an arc, seen against its own normal, is its outside.
    const CurvePiece& piece = chain.front();
    const AcGeVector3d normal = piece.conic() ? piece.conic()->normal() : AcGeVector3d::kZAxis;
    const auto parallel = piece.offset(-distance, normal);
    return parallel ? EntitiesFromPieces({&*parallel, 1}, *this, normal) : EntityList();
}

std::optional<AcDbExtents> AcDbCurve::getGeomExtents() const
{
    const CurveChain chain = pieces();
    return chain.empty() ? std::nullopt : std::optional(ChainExtents(chain));
}

std::optional<AcGePoint3dArray> AcDbCurve::intersectWith(const AcDbEntity& other, AcDb::Intersect extend) const
{
    return IntersectOutlines(*this, other, extend);
}

bool AcDbCurve::subWorldDraw(AcGiWorldDraw& draw) const
{
    DrawChain(draw, pieces());
    return true;
}

std::optional<CurveChain> OutlineOf(const AcDbEntity& entity)
{
    if (const auto* curve = AcDbCurve::cast(&entity))
        return curve->pieces();
    if (const auto* region = AcDbRegion::cast(&entity))
        return region->shape().edges();
    return std::nullopt;
}

std::optional<AcGePoint3dArray> IntersectOutlines(const AcDbEntity& first, const AcDbEntity& second,
                                                  AcDb::Intersect extend)
{
    const auto firstPieces = OutlineOf(first), secondPieces = OutlineOf(second);
    if (!firstPieces || !secondPieces)
        return std::nullopt;

    const Extend extension = ExtensionOf(first, second, extend);
    AcGePoint3dArray points;
    for (const CurvePiece& a : *firstPieces) {
        std::vector<Crossing> crossings;
        for (const CurvePiece& b : *secondPieces)
            std::ranges::copy(Intersect(a, b, extension), std::back_inserter(crossings));
        std::ranges::sort(crossings, {}, &Crossing::firstParam);
        for (const Crossing& crossing : crossings) {
            // Both pieces at a corner report it.
            const auto isSame = [&](const AcGePoint3d& p) { return p.isEqualTo(crossing.point, kTouchTolerance); };
            if (std::ranges::none_of(points, isSame))
                points.append(crossing.point);
        }
    }
    return points;
}

EntityList EntitiesFromPieces(CurveSpan pieces, const AcDbEntity& source, const AcGeVector3d& normal)
{
    EntityList entities;
    entities.reserve(pieces.size());
    for (const CurvePiece& piece : pieces)
        entities.emplace_back(AcDbCurve::fromPiece(piece, normal))->setPropertiesFrom(source);
    return entities;
}

void DrawChain(AcGiWorldDraw& draw, CurveSpan chain)
{
    if (chain.size() == 1 && chain.front().isArc()) {
        const CurvePiece arc = chain.front().facing(AcGeVector3d::kZAxis);
        if (const Conic& circle = *arc.conic(); circle.normal().isEqualTo(AcGeVector3d::kZAxis)) {
            draw.circularArc(circle.center, circle.radius(), arc.startParam(), arc.endParam() - arc.startParam());
            return;
        }
    }
    if (!chain.empty())
        draw.polyline(FlattenedChain(chain, draw.deviation()));
}

AcGePoint3dArray FlattenedChain(CurveSpan chain, double deviation)
{
    AcGePoint3dArray points;
    for (const CurvePiece& piece : chain)
        piece.flatten(deviation, points);
    return points;
}
