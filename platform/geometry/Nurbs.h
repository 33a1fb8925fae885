// A non-uniform rational B-spline. Whatever it was made from, it is valid and clamped: it starts and ends on its first
// and last control point.
#pragma once

#include "platform/geometry/Matrix.h"

#include <optional>
#include <span>
#include <vector>

class Nurbs {
public:
    // Weights may be empty. Nothing when the counts do not fit, the knots descend or a weight is not positive.
    static std::optional<Nurbs> create(int degree, std::vector<AcGePoint3d> controlPoints, std::vector<double> knots,
                                       std::vector<double> weights = {});
    // The cubic through the points, with chord lengths as knots. An end whose tangent is zero leaves in the direction
    // that the first or last three points suggest; a closed curve is smooth where it closes. Nothing for fewer than two
    // different points.
    static std::optional<Nurbs> through(std::span<const AcGePoint3d> fitPoints, const AcGeVector3d& startTangent = {},
                                        const AcGeVector3d& endTangent = {}, bool closed = false);

    int degree() const { return m_degree; }
    const std::vector<AcGePoint3d>& controlPoints() const { return m_points; }
    const std::vector<double>& knots() const { return m_knots; }
    // Empty unless the curve is rational.
    const std::vector<double>& weights() const { return m_weights; }
    double startParam() const { return m_knots.front(); }
    double endParam() const { return m_knots.back(); }

    struct Sample {
        AcGePoint3d point;
        AcGeVector3d derivative;
    };
    // A parameter outside the range counts as the nearer end.
    Sample at(double param) const;

    // The stretch between two parameters, which it keeps. Nothing when that is empty.
    std::optional<Nurbs> part(double from, double to) const;
    Nurbs reversed() const;
    Nurbs transformed(const AcGeMatrix3d& matrix) const;

private:
    Nurbs() = default;
    std::size_t spanOf(double param) const;
    void insertKnot(double param);
    Nurbs clampedTo(double from, double to) const;

    int m_degree = 1;
    std::vector<AcGePoint3d> m_points;
    std::vector<double> m_knots;
    std::vector<double> m_weights;
};
