// One simple curve in space, as an immutable value that is cheap to copy: a line, a circular arc, an elliptic arc or a
// spline. Every curve of a drawing is one of these or a chain of them.
//
// The parameter always rises from start to end. On a line it is the distance from the start; on an arc the angle in the
// object coordinate system of its normal; on an ellipse the eccentric angle; on a spline the knot value. An arc or
// ellipse starts in [0, 2 pi), so its end parameter may exceed 2 pi; it runs counter-clockwise about its normal, so one
// that runs clockwise as seen from above has the normal -Z.
#pragma once

#include "platform/geometry/Extents.h"
#include "platform/geometry/Nurbs.h"

#include <memory>

// Points closer than this touch. Far below what is drawn on purpose, and above the rounding of survey coordinates.
inline constexpr double kTouchTolerance = 1e-6;

// The points center + major * cos(t) + minor * sin(t). The axes are perpendicular, and `major` is not the shorter.
struct Conic {
    AcGePoint3d center;
    AcGeVector3d major;
    AcGeVector3d minor;

    AcGePoint3d pointAt(double t) const { return center + (major * std::cos(t) + minor * std::sin(t)); }
    double radius() const { return major.length(); }
    AcGeVector3d normal() const { return major.crossProduct(minor).normal(); }
};

class CurvePiece {
public:
    enum class Kind { Line, Arc, Ellipse, Spline };

    // A line of no length at the origin.
    CurvePiece() = default;

    static CurvePiece line(const AcGePoint3d& start, const AcGePoint3d& end) { return {start, end, nullptr}; }
    // Any angles will do. Equal ones give an arc of no length, ones a whole turn apart a full circle.
    static CurvePiece arc(const AcGePoint3d& center, double radius, double startAngle, double endAngle,
                          const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    static CurvePiece circle(const AcGePoint3d& center, double radius,
                             const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    // Nothing when the points lie on one line.
    static std::optional<CurvePiece> arcThrough(const AcGePoint3d& start, const AcGePoint3d& middle,
                                                const AcGePoint3d& end);
    // A polyline segment: the bulge is tan(sweep / 4), positive counter-clockwise about the normal, 0 for a line.
    static CurvePiece bulged(const AcGePoint3d& start, const AcGePoint3d& end, double bulge,
                             const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    // The parameters are read like an arc's angles.
    static CurvePiece ellipse(const AcGePoint3d& center, const AcGeVector3d& majorAxis, double radiusRatio,
                              double startParam = 0, double endParam = kTwoPi,
                              const AcGeVector3d& normal = AcGeVector3d::kZAxis);
    static CurvePiece spline(Nurbs nurbs);

    Kind kind() const { return m_bend ? m_bend->kind : Kind::Line; }
    bool isLine() const { return !m_bend; }
    bool isArc() const { return kind() == Kind::Arc; }
    // Null unless this is an arc or an ellipse.
    const Conic* conic() const { return m_bend && !m_bend->nurbs ? &m_bend->conic : nullptr; }
    // Null unless this is a spline.
    const Nurbs* nurbs() const { return m_bend && m_bend->nurbs ? &*m_bend->nurbs : nullptr; }

    const AcGePoint3d& startPoint() const { return m_start; }
    const AcGePoint3d& endPoint() const { return m_end; }
    double startParam() const { return m_bend ? m_bend->from : 0; }
    double endParam() const { return m_bend ? m_bend->to : m_start.distanceTo(m_end); }
    // At the middle of the parameter range.
    AcGePoint3d midPoint() const;
    bool isClosed() const;
    // Whether all of it lies at one height.
    bool isLevel() const;
    // As a polyline segment in a plane with this normal; 0 for anything but an arc.
    double bulge(const AcGeVector3d& normal = AcGeVector3d::kZAxis) const;

    // Lines, arcs and ellipses go on beyond their range; a spline stays at its end.
    AcGePoint3d pointAt(double param) const;
    AcGeVector3d derivativeAt(double param) const;
    // Nothing when the point is further from the curve than the tolerance.
    std::optional<double> paramAt(const AcGePoint3d& point, double tolerance = kTouchTolerance) const;
    // Extended, a line is endless and an arc or ellipse whole. Splines are never extended.
    double closestParam(const AcGePoint3d& point, bool extend = false) const;
    AcGePoint3d closestPoint(const AcGePoint3d& point, bool extend = false) const;

    double length() const { return distanceAt(endParam()); }
    // Along the curve from its start. Both hold their argument to the curve's range.
    double distanceAt(double param) const;
    double paramAtDistance(double distance) const;
    // Tight.
    AcDbExtents extents() const;

    // Any affine matrix: an arc that is stretched becomes an ellipse.
    CurvePiece transformed(const AcGeMatrix3d& matrix) const;
    // Dropped onto the level plane at this height.
    CurvePiece projected(double z = 0) const;
    CurvePiece reversed() const;
    // An arc or ellipse reversed if need be, so that its normal is on the side of the given one. Others as they are.
    CurvePiece facing(const AcGeVector3d& normal) const;
    // From one parameter up to another; beyond the range too, except on a spline.
    CurvePiece part(double from, double to) const;
    // With ends that differ from the present ones by no more than rounding, so that neighbours meet exactly.
    CurvePiece withEnds(const AcGePoint3d& start, const AcGePoint3d& end) const { return {start, end, m_bend}; }
    // The parts between the parameters, in order; those at an end, outside the range or repeated are ignored. A full
    // circle or ellipse is cut at the parameters only, starting from the lowest. With no cut, the curve itself.
    std::vector<CurvePiece> split(std::vector<double> params) const;
    // To the left, as seen against the normal, for a positive distance. An ellipse or spline gives a spline. Nothing
    // when the curve shrinks away or has no direction.
    std::optional<CurvePiece> offset(double distance, const AcGeVector3d& normal = AcGeVector3d::kZAxis) const;

    // Appends points from start to end whose chords stay within the deviation; their number is bounded however small
    // that is. The start is left out when `points` already ends there.
    void flatten(double deviation, std::vector<AcGePoint3d>& points) const;
    // Rising parameters, both ends included, between which the curve is smooth and turns only a little.
    std::vector<double> gentleSteps() const;

private:
    // What a curve that is not straight needs besides its ends.
    struct Bend {
        Kind kind;
        double from, to;
        Conic conic;
        std::optional<Nurbs> nurbs;
    };

    CurvePiece(const AcGePoint3d& start, const AcGePoint3d& end, std::shared_ptr<const Bend> bend)
        : m_start(start), m_end(end), m_bend(std::move(bend))
    {
    }
    static CurvePiece onConic(Kind kind, const Conic& conic, double from, double sweep);

    AcGePoint3d m_start, m_end;
    std::shared_ptr<const Bend> m_bend;
};
