// The pieces of a curve entity, and the translation between its parameter and theirs.
#pragma once

#include "platform/geometry/CurveChain.h"

class CurvePath {
public:
    // Unless it is segmented, the path is one piece and has that piece's parameter.
    CurvePath(CurveChain pieces, bool isSegmented) : m_pieces(std::move(pieces)), m_isSegmented(isSegmented) {}

    double startParam() const;
    double endParam() const;
    // False for every parameter when there are no pieces.
    bool covers(double param) const;

    // These need a parameter that is covered.
    AcGePoint3d pointAt(double param) const;
    double distanceAt(double param) const;
    // Of a segmented path.
    CurveChain part(double from, double to) const;

    std::optional<double> paramAtDistance(double distance) const;
    // The lowest, where the path passes the point twice.
    std::optional<double> paramAt(const AcGePoint3d& point, double tolerance) const;

private:
    struct Place {
        std::size_t piece;
        double param;
    };

    Place placeOf(double param) const;
    double paramOf(const Place& place) const;

    CurveChain m_pieces;
    bool m_isSegmented;
};
