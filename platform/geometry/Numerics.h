// The little numerical analysis that ellipses and splines need. Every loop is bounded, whatever the input.
#pragma once

#include "platform/geometry/CurvePiece.h"

#include <array>

// Where f, which has the given values of opposite sign at the two ends, is zero.
template <class Function>
double FindRoot(Function f, double a, double b, double atA, double atB)
{
    // False position, with the Illinois rule against an end that never moves.
    constexpr int kMostRounds = 60;
    const double precision = std::abs(b - a) * 1e-14;
    for (int round = 0; round < kMostRounds && atB != 0 && atA != atB && std::abs(b - a) > precision; ++round) {
        const double next = b - atB * (b - a) / (atB - atA);
        if (next == b)
            break;
        const double atNext = f(next);
        if ((atNext < 0) != (atB < 0)) {
            a = b;
            atA = atB;
        } else {
            atA /= 2;
        }
        b = next;
        atB = atNext;
    }
    return b;
}

// Appends the zero of f between a and b, if f changes its sign there. A kink at b does no harm.
template <class Function>
void AddRoot(Function f, double a, double b, std::vector<double>& roots)
{
    b = std::nextafter(b, a);
    const double atA = f(a), atB = f(b);
    if ((atA < 0) != (atB < 0))
        roots.push_back(FindRoot(f, a, b, atA, atB));
}

// Gauss-Legendre quadrature: calls add(param, weight) at five points between a and b.
template <class Add>
void Integrate(double a, double b, Add add)
{
    constexpr std::array<std::pair<double, double>, 5> kNodes{{{-0.9061798459386640, 0.2369268850561891},
                                                               {-0.5384693101056831, 0.4786286704993665},
                                                               {0.0, 0.5688888888888889},
                                                               {0.5384693101056831, 0.4786286704993665},
                                                               {0.9061798459386640, 0.2369268850561891}}};
    const double half = (b - a) / 2;
    for (const auto& [node, weight] : kNodes)
        add(a + half * (1 + node), half * weight);
}

// Rising parameters inside the curve's range, among them all where it turns back along the direction.
std::vector<double> TurningParams(const CurvePiece& curve, const AcGeVector3d& direction);

// The area that a chain encloses as seen from above, and its first moments about the chain's start.
struct AreaMoments {
    double area = 0;
    AcGeVector2d moment;
};
AreaMoments MomentsOf(std::span<const CurvePiece> chain);
