// Small shapes for the geometry tests.
#pragma once

#include "platform/geometry/PlanarRegion.h"

#include <array>
#include <gmock/gmock.h>

// Where a site plan in survey coordinates lies.
inline const AcGeVector3d kSurvey(38'512'345.678, 41'234'567.891, 0);

MATCHER_P2(IsWithin, point, tolerance, "")
{
    *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
    return arg.isEqualTo(point, tolerance);
}

inline auto IsAt(const AcGePoint3d& point)
{
    return IsWithin(point, 1e-6);
}

inline CurvePiece Line(double x1, double y1, double x2, double y2)
{
    return CurvePiece::line({x1, y1, 0}, {x2, y2, 0});
}

inline CurvePiece Circle(double x, double y, double radius)
{
    return CurvePiece::circle({x, y, 0}, radius);
}

inline CurvePiece Spline(const std::vector<AcGePoint3d>& points, bool closed = false)
{
    return CurvePiece::spline(*Nurbs::through(points, {}, {}, closed));
}

// Each vertex is x, y and the bulge that starts there.
inline CurveChain Polygon(const std::vector<std::array<double, 3>>& vertices)
{
    CurveChain chain;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const auto &from = vertices[i], &to = vertices[(i + 1) % vertices.size()];
        chain.push_back(CurvePiece::bulged({from[0], from[1], 0}, {to[0], to[1], 0}, from[2]));
    }
    return chain;
}

inline CurveChain Rectangle(double x, double y, double width, double height)
{
    return Polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
}

inline CurveChain operator+(CurveChain a, const CurveChain& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each case is run as drawn, and turned, far away and mirrored.
inline std::vector<AcGeMatrix3d> Placements()
{
    const AcGeMatrix3d far = AcGeMatrix3d::translation(kSurvey) * AcGeMatrix3d::rotation(0.7);
    return {AcGeMatrix3d(), far, far * AcGeMatrix3d::mirroring({}, {0, 1, 0})};
}
