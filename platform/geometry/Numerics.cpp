/*
 * Finds where a curve turns back along a direction, and sums the area and moments of a chain.
 * Conics turn by formula; splines are handled between their gentle steps, with AddRoot and
 * Integrate.
 */
#include "platform/geometry/Numerics.h"

#include <algorithm>

std::vector<double> TurningParams(const CurvePiece& curve, const AcGeVector3d& direction)
{
    std::vector<double> params;
    if (const Conic* conic = curve.conic()) {
        // atan2 gives -pi to pi, so with up to five half turns added, every turn above 0 and up to
        // 4 pi is tried.
        const double peak = std::atan2(conic->minor.dotProduct(direction), conic->major.dotProduct(direction));
        for (int halfTurns = 0; halfTurns <= 5; ++halfTurns)
            if (const double t = peak + halfTurns * kPi; t > curve.startParam() && t < curve.endParam())
                params.push_back(t);
    } else if (curve.nurbs()) {
        const std::vector<double> steps = curve.gentleSteps();
        const auto rising = [&](double t) { return curve.derivativeAt(t).dotProduct(direction); };
        for (std::size_t i = 1; i < steps.size(); ++i) {
            AddRoot(rising, steps[i - 1], steps[i], params);
            if (i + 1 < steps.size())
                params.push_back(steps[i]); // may be a kink
        }
    }
    return params;
}

AreaMoments MomentsOf(std::span<const CurvePiece> chain)
{
    AreaMoments sum;
    // A thin triangle with its tip at the chain's start.
    const auto addFan = [&](const AcGePoint3d& point, const AcGeVector3d& advance) {
        // The line from (3,0) to (3,2), seen from (0,0), has arm (3,1) and area 3. It adds (18,6),
        // which the final division by 3 makes (6,2): area times centroid (2, 2/3). Chains count as
        // closed by a straight line.
        const AcGeVector2d arm = To2d(point - chain.front().startPoint());
        const double area = arm.crossProduct(To2d(advance)) / 2;
        sum.area += area;
        sum.moment = sum.moment + arm * (2 * area);
    };
    for (const CurvePiece& piece : chain) {
        if (piece.isLine()) {
            addFan(piece.midPoint(), piece.endPoint() - piece.startPoint());
            continue;
        }
        const std::vector<double> steps = piece.gentleSteps();
        for (std::size_t i = 1; i < steps.size(); ++i)
            Integrate(steps[i - 1], steps[i],
                      [&](double t, double weight) { addFan(piece.pointAt(t), piece.derivativeAt(t) * weight); });
    }
    sum.moment = sum.moment / 3;
    return sum;
}
