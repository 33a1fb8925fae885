// A lightweight polyline cannot hold a spline or an ellipse. It gets arcs instead, each through three points of the
// curve.
#include "cadutil/CADUtil.h"
#include "platform/database/Polyline.h"
#include "platform/geometry/Intersection.h"

#include <algorithm>

namespace {

// Nothing when going by way of the middle point is hardly a detour.
std::optional<CurvePiece> ArcUnlessStraight(const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
                                            double leastDetour)
{
    const double detour = start.distanceTo(middle) + middle.distanceTo(end) - start.distanceTo(end);
    return detour < leastDetour ? std::nullopt : CurvePiece::arcThrough(start, middle, end);
}

bool Strays(CurveSpan curve, const AcGePoint3d& start, const AcGePoint3d& middle, const AcGePoint3d& end,
            double tolerance)
{
    constexpr double kCollinear = 1e-5;
    const auto arc = ArcUnlessStraight(start, middle, end, kCollinear);
    const auto crossesParallel = [&](double distance) {
        const auto parallel = arc->offset(distance);
        return parallel && std::ranges::any_of(
                               curve, [&](const CurvePiece& piece) { return !Intersect(*parallel, piece).empty(); });
    };
    return arc && (crossesParallel(tolerance) || crossesParallel(-tolerance));
}

struct Sample {
    double distance;
    AcGePoint3d point;
};

class Sampler {
public:
    Sampler(const AcDbCurve& curve, double tolerance) : m_curve(curve), m_pieces(curve.pieces()), m_tolerance(tolerance)
    {
    }

    Sample At(double distance) const
    {
        return {distance, m_curve.getPointAtDist(distance).value_or(m_curve.endPoint())};
    }
    Sample Between(const Sample& a, const Sample& b) const { return At((a.distance + b.distance) / 2); }

    // Appends samples strictly between the two, halving wherever one arc does not fit.
    void Refine(const Sample& from, const Sample& to, std::vector<Sample>& samples) const
    {
        constexpr double kFinest = 1e-3;
        if (!((to.distance - from.distance) / 2 > std::max(m_tolerance, kFinest)))
            return;
        const Sample middle = Between(from, to);
        if (Fits(from, middle, to))
            return;
        Refine(from, middle, samples);
        if (samples.size() >= 2 && !Fits(samples[samples.size() - 2], samples.back(), middle))
            samples.push_back(Between(samples.back(), middle));
        samples.push_back(middle);
        Refine(middle, to, samples);
    }

    // An odd number of samples from start to end: every second one is a vertex.
    std::vector<Sample> Along(double step) const
    {
        constexpr double kMostSteps = 1e5;
        const Sample end{m_curve.length(), m_curve.endPoint()};
        step = std::max(step > end.distance ? end.distance / 10 : step, end.distance / kMostSteps);
        std::vector<Sample> samples{{0, m_curve.startPoint()}};
        for (int i = 1; i * step < end.distance; ++i) {
            const Sample next = At(i * step);
            Refine(Sample(samples.back()), next, samples);
            samples.push_back(next);
        }
        Refine(Sample(samples.back()), end, samples);
        if (samples.size() % 2 == 1)
            samples.push_back(Between(samples.back(), end));
        samples.push_back(end);
        return WithBadArcsHalved(samples);
    }

private:
    bool Fits(const Sample& a, const Sample& b, const Sample& c) const
    {
        return !Strays(m_pieces, a.point, b.point, c.point, m_tolerance);
    }

    std::vector<Sample> WithBadArcsHalved(const std::vector<Sample>& samples) const
    {
        std::vector<Sample> result{samples.front()};
        for (std::size_t i = 2; i < samples.size(); i += 2) {
            const Sample &a = samples[i - 2], &b = samples[i - 1], &c = samples[i];
            if (Fits(a, b, c))
                result.insert(result.end(), {b, c});
            else
                result.insert(result.end(), {Between(a, b), b, Between(b, c), c});
        }
        return result;
    }

    const AcDbCurve& m_curve;
    CurveChain m_pieces;
    double m_tolerance;
};

} // namespace

int CCADUtil::IsHasMargin(const AcDbCurve* curve, const AcGePoint3d& start, const AcGePoint3d& middle,
                          const AcGePoint3d& end, double tolerance)
{
    return curve && Strays(curve->pieces(), start, middle, end, tolerance);
}

void CCADUtil::GetTrimPt(const AcDbCurve* curve, double from, double to, AcGePoint3d start, AcGePoint3dArray& points,
                         double tolerance)
{
    if (!curve)
        return;
    // Of the points so far, only the last one's distance is ever needed.
    const auto lastParam = points.empty() ? std::nullopt : curve->getParamAtPoint(points.back());
    const double reached = lastParam ? curve->getDistAtParam(*lastParam).value_or(from) : from;
    std::vector<Sample> samples;
    for (const AcGePoint3d& point : points)
        samples.push_back({reached, point});
    const Sampler sampler(*curve, tolerance);
    sampler.Refine({from, start}, sampler.At(to), samples);
    for (std::size_t i = points.size(); i < samples.size(); ++i)
        points.append(samples[i].point);
}

void CCADUtil::Spl2PL(const AcDbCurve* curve, double step, double tolerance, AcDbPolyline* polyline, int reverse)
{
    constexpr double kStraightSegment = 0.001;
    if (!curve || !polyline)
        return;
    std::vector<Sample> samples = Sampler(*curve, tolerance).Along(step);
    if (reverse)
        std::ranges::reverse(samples);
    for (std::size_t i = 2; i < samples.size(); i += 2) {
        const auto arc =
            ArcUnlessStraight(samples[i - 2].point, samples[i - 1].point, samples[i].point, kStraightSegment);
        polyline->addVertex(To2d(samples[i - 2].point), arc ? arc->bulge() : 0);
    }
    polyline->addVertex(To2d(samples.back().point));
    polyline->setLayer(curve->layer());
    polyline->setColor(curve->color());
}
