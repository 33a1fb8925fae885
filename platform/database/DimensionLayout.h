// Where the lines, arrows and text of a dimension go, in its own plane. This is pure geometry; the dimension turns the
// figure into entities.
#pragma once

#include "platform/database/DimVars.h"
#include "platform/geometry/Point.h"

#include <optional>
#include <vector>

AcGeVector2d Direction(double angle);
// Where the way from a point meets a line that it is not parallel to.
AcGePoint2d FootOnLine(const AcGePoint2d& from, const AcGeVector2d& towards, const AcGePoint2d& onLine,
                       const AcGeVector2d& along);

struct DimensionFigure {
    struct Line {
        AcGePoint2d from, to;
    };
    struct Arc {
        AcGePoint2d center;
        double radius, startAngle, sweep;
    };
    struct Arrow {
        AcGePoint2d tip;
        AcGeVector2d direction; // in which it points; of length 1
    };

    std::vector<Line> extensionLines;
    std::vector<Line> lines;
    std::vector<Arc> arcs;
    std::vector<Arrow> arrows; // first end first
    AcGePoint2d textMiddle;
    double textAngle = 0;
};

// The counter-clockwise turn about a centre from the ray through `first` to the ray through `second`.
struct DimensionSector {
    // Of the two turns between the rays, the one that passes the given point.
    static DimensionSector around(const AcGePoint2d& center, const AcGePoint2d& one, const AcGePoint2d& other,
                                  const AcGePoint2d& passing);
    double sweep() const { return NormalizeAngle((second - center).angle() - (first - center).angle()); }

    AcGePoint2d center, first, second;
};

struct DimensionLayout {
    // Measures along `direction`; the extension lines run along `extension`. Both are of length 1.
    DimensionFigure linear(const AcGePoint2d& first, const AcGePoint2d& second, const AcGePoint2d& onLine,
                           const AcGeVector2d& direction, const AcGeVector2d& extension) const;
    // The leader runs outwards from the chord point, or inwards when its length is negative.
    DimensionFigure radial(const AcGePoint2d& center, const AcGePoint2d& chord, double leaderLength) const;
    DimensionFigure diametric(const AcGePoint2d& farChord, const AcGePoint2d& chord, double leaderLength) const;
    DimensionFigure angular(const DimensionSector& sector, const AcGePoint2d& onArc) const;

    DimVars vars;
    double textWidth = 0;
    double textHeight = 0;
    // Where the user has put the middle of the text, and how it is turned.
    std::optional<AcGePoint2d> textMiddle;
    std::optional<double> textAngle;
};
