/*
 * Works out a dimension's figure from its points, its variables and the size of its text. Each
 * kind of figure makes a Drafter, adds to it and hands over what it has collected. placeText must
 * run before addLine and addArc, because these cut out what would cross the text. DrawSpan serves
 * linear and diametric dimensions; DrawLeader serves radial ones, and diametric ones whose leader
 * has a positive length.
 */
#include "platform/database/DimensionLayout.h"

#include <algorithm>

namespace {

constexpr double kTiny = 1e-9;

AcGeVector2d UnitOrXAxis(const AcGeVector2d& vector)
{
    // Coinciding points give no direction, so the x axis stands in.
    return vector.length() > kTiny ? vector.normal() : AcGeVector2d(1, 0);
}

// Text reads from the bottom or from the right of the sheet.
AcGeVector2d Readable(const AcGeVector2d& direction)
{
    // The tolerance keeps rounding noise in x from turning vertical text over.
    const bool upright = std::abs(direction.x) < 1e-6;
    return (upright ? direction.y > 0 : direction.x > 0) ? direction : -direction;
}

// Collects one figure. It holds references into the layout, which must outlive it.
class Drafter {
public:
    // m_gap is set through scaled(), which reads m_vars, so m_vars must stay declared before
    // m_gap. The sign of dimgap is ignored.
    explicit Drafter(const DimensionLayout& layout)
        : m_layout(layout), m_vars(layout.vars), m_gap(scaled(std::abs(m_vars.dimgap)))
    {
    }

    double scaled(double size) const { return size * m_vars.scale(); }
    // Ticks take no room along the line. The first end decides for both.
    double arrowRoom() const { return m_vars.hasTick(0) ? 0 : scaled(m_vars.dimasz); }

    // Half the room that the text takes along a line, its gap included.
    double textReach(const AcGeVector2d& along, bool level) const
    {
        // The text's box is projected onto the line. A text of 10 by 2 with a gap of 1 reaches 5 +
        // 1 = 6 along its own baseline, but level on a vertical line only 1 + 1 = 2.
        const AcGeVector2d baseline = baselineOn(along, level);
        return std::abs(baseline.dotProduct(along)) * m_layout.textWidth / 2 +
               std::abs(baseline.crossProduct(along)) * m_layout.textHeight / 2 + m_gap;
    }

    void placeText(const AcGePoint2d& onLine, const AcGeVector2d& along, bool level)
    {
        const AcGeVector2d baseline = baselineOn(along, level);
        // Only text parallel to its line is raised; level text on a slanted line stays centred on
        // it and breaks it. With a height of 2.5 and a gap of 0.625 the lift is 1.875.
        const bool above = m_vars.dimtad != 0 && std::abs(baseline.crossProduct(along)) < 1e-6;
        const double lift = above ? m_layout.textHeight / 2 + m_gap : 0;
        // A place chosen by the user overrides the computed one, lift included.
        figure.textMiddle = m_layout.textMiddle.value_or(onLine + baseline.perpVector() * lift);
        figure.textAngle = baseline.angle();
    }

    void addExtensionLine(const AcGePoint2d& measured, const AcGePoint2d& foot)
    {
        const AcGeVector2d outwards = (foot - measured).normal();
        // The gap is limited to the distance, so the line never starts beyond its foot. With the
        // foot 10 away, dimexo 0.625 and dimexe 1.25, it runs from 0.625 to 11.25.
        if (const double length = measured.distanceTo(foot); length > kTiny)
            figure.extensionLines.push_back({measured + outwards * std::min(scaled(m_vars.dimexo), length),
                                             foot + outwards * scaled(m_vars.dimexe)});
    }

    // Leaves out what would run through the text, which must have been placed.
    void addLine(const AcGePoint2d& from, const AcGePoint2d& to)
    {
        const auto [enter, leave] = underText(from, to - from);
        const auto add = [&](double start, double end) {
            // Drops empty pieces, such as the first one when the text covers the start of the
            // line.
            if ((end - start) * from.distanceTo(to) > kTiny)
                figure.lines.push_back({from + (to - from) * start, from + (to - from) * end});
        };
        if (enter >= leave)
            return add(0, 1);
        add(0, enter);
        add(leave, 1);
    }

    void addArc(const DimensionFigure::Arc& arc)
    {
        // Near the text the arc is taken for its tangent.
        const double textAt = NormalizeAngle((figure.textMiddle - arc.center).angle() - arc.startAngle);
        const AcGeVector2d radial = Direction(arc.startAngle + textAt) * arc.radius;
        const AcGeVector2d tangent = radial.perpVector();
        // The tangent is as long as the radius, so a step of tangent * sweep covers the arc's
        // length. Starting textAt before the text's ray makes a share t mean the same angle, t *
        // sweep, on the tangent and on the arc.
        const auto [enter, leave] = underText(arc.center + radial - tangent * textAt, tangent * arc.sweep);
        const auto add = [&](double start, double end) {
            if ((end - start) * arc.sweep > kTiny)
                figure.arcs.push_back(
                    {arc.center, arc.radius, arc.startAngle + start * arc.sweep, (end - start) * arc.sweep});
        };
        if (enter >= leave)
            return add(0, 1);
        add(0, enter);
        add(leave, 1);
    }

    DimensionFigure figure;

private:
    AcGeVector2d baselineOn(const AcGeVector2d& along, bool level) const
    {
        return m_layout.textAngle ? Direction(*m_layout.textAngle) : level ? AcGeVector2d(1, 0) : Readable(along);
    }

    // The part of from + t * step, with t in [0, 1], that lies in the text's box. Empty when first >= second.
    std::pair<double, double> underText(const AcGePoint2d& from, const AcGeVector2d& step) const
    {
        double enter = 0;
        // A text without width hides nothing, and the range starts out empty.
        double leave = m_layout.textWidth > 0 ? 1 : 0;
        const auto clip = [&](const AcGeVector2d& axis, double halfSize) {
            const double start = (from - figure.textMiddle).dotProduct(axis);
            const double speed = step.dotProduct(axis);
            if (std::abs(speed) > kTiny) {
                // Solves |start + t * speed| < halfSize for t. On a line of 20 with the text's
                // middle at 10 and a half size of 4, start is -10 and speed 20, so t runs from 0.3
                // to 0.7.
                enter = std::max(enter, -start / speed - halfSize / std::abs(speed));
                leave = std::min(leave, -start / speed + halfSize / std::abs(speed));
            } else if (std::abs(start) >= halfSize) {
                // The line runs parallel to this pair of sides and outside them, so it misses the
                // box altogether.
                leave = 0;
            }
        };
        const AcGeVector2d baseline = Direction(figure.textAngle);
        clip(baseline, m_layout.textWidth / 2 + m_gap);
        // Slightly less than the lift in placeText, so a line under raised text stays whole: 1.55
        // against 1.875 for height 2.5 and gap 0.625. The factor 0.99 keeps this true when the gap
        // is 0.
        clip(baseline.perpVector(), 0.99 * m_layout.textHeight / 2 + m_gap / 2);
        return {enter, leave};
    }

    const DimensionLayout& m_layout;
    const DimVars& m_vars;
    const double m_gap;
};

// The dimension line between two feet, with its arrows and text, each outside where there is no room for it inside.
void DrawSpan(Drafter& drafter, const DimVars& vars, const AcGePoint2d& first, const AcGePoint2d& second,
              const AcGeVector2d& along)
{
    // The caller must let `along` point from first to second, or the shares and overshoots below
    // would run the wrong way.
    const double length = first.distanceTo(second);
    const double arrow = drafter.arrowRoom();
    const double textRoom = 2 * drafter.textReach(along, vars.dimtih);
    const bool textInside = vars.dimtix || textRoom <= length;
    // Text takes room from the arrows only where it breaks the line. For a length of 12, arrows of
    // 2.5 and a text room of 8, 5 + 8 is too much with dimtad 0, while 5 fits with dimtad 1. Ticks
    // need no room and so count as inside.
    const bool arrowsInside = 2 * arrow + (textInside && vars.dimtad == 0 && arrow > 0 ? textRoom : 0) <= length;

    if (textInside)
        drafter.placeText(MidPoint(first, second), along, vars.dimtih);
    else
        drafter.placeText(second + along * (2 * arrow + drafter.textReach(along, vars.dimtoh)), along, vars.dimtoh);

    const double overshoot = !arrowsInside ? 2 * arrow : vars.hasTick(0) ? drafter.scaled(vars.dimdle) : 0;
    // Measured from the placed text, since the user may have moved it. If it lies beyond an end,
    // the line is drawn on to its far side: at 20 on a length of 12 with a text room of 8, the
    // line ends at 24.
    const double textAt = (drafter.figure.textMiddle - first).dotProduct(along);
    const double start = std::min(-overshoot, textAt < 0 ? textAt - textRoom / 2 : 0);
    const double end = std::max(length + overshoot, textAt > length ? textAt + textRoom / 2 : 0);
    if (arrowsInside || vars.dimtofl) {
        drafter.addLine(first + along * start, first + along * end);
    } else {
        drafter.addLine(first + along * start, first);
        drafter.addLine(second, first + along * end);
    }
    // Inside arrows point away from each other at the feet; outside ones are turned round to point
    // at each other.
    const AcGeVector2d pointing = arrowsInside ? along : -along;
    drafter.figure.arrows = {{first, -pointing}, {second, pointing}};
}

// The text at the end of a leader from the chord point. Gives the direction in which the leader leaves that point.
AcGeVector2d DrawLeader(Drafter& drafter, const DimVars& vars, const AcGePoint2d& chord, const AcGeVector2d& outwards,
                        double leaderLength)
{
    const bool inside = leaderLength < 0;
    const bool level = inside ? vars.dimtih : vars.dimtoh;
    const double reach = drafter.textReach(outwards, level);
    // The leader is at least two arrow lengths long, so that the arrow fits: a length of 3 with
    // arrows of 2.5 becomes 5, plus the text's reach.
    const double distance = std::max(std::abs(leaderLength), 2 * drafter.scaled(vars.dimasz)) + reach;
    drafter.placeText(chord + outwards * (inside ? -distance : distance), outwards, level);

    // A text put on the other side of the chord point by the user turns the leader round, whatever
    // the sign of leaderLength.
    const double textAt = (drafter.figure.textMiddle - chord).dotProduct(outwards);
    const AcGeVector2d leader = textAt < 0 ? -outwards : outwards;
    drafter.addLine(chord, chord + leader * (std::abs(textAt) + reach));
    return leader;
}

} // namespace

AcGeVector2d Direction(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

AcGePoint2d FootOnLine(const AcGePoint2d& from, const AcGeVector2d& towards, const AcGePoint2d& onLine,
                       const AcGeVector2d& along)
{
    // Solves for the multiple of `towards` that brings the point onto the line. From (0, 0) along
    // (0, 1) to the line through (5, 10) along (1, 0) it is 10 / 1, giving (0, 10). Parallel
    // directions would divide by zero.
    return from + towards * (along.crossProduct(onLine - from) / along.crossProduct(towards));
}

DimensionSector DimensionSector::around(const AcGePoint2d& center, const AcGePoint2d& one, const AcGePoint2d& other,
                                        const AcGePoint2d& passing)
{
    const DimensionSector sector{center, one, other};
    const double passed = DimensionSector{center, one, passing}.sweep();
    // A point on the first ray may come out just short of a full turn through rounding, and still
    // counts as passed. With rays at 0 and 90 degrees and a point at 180, the turn from 90 round
    // to 0 is taken.
    const bool within = passed <= sector.sweep() + kTiny || passed >= kTwoPi - kTiny;
    return within ? sector : DimensionSector{center, other, one};
}

DimensionFigure DimensionLayout::linear(const AcGePoint2d& first, const AcGePoint2d& second, const AcGePoint2d& onLine,
                                        const AcGeVector2d& direction, const AcGeVector2d& extension) const
{
    const AcGePoint2d firstFoot = FootOnLine(first, extension, onLine, direction);
    const AcGePoint2d secondFoot = FootOnLine(second, extension, onLine, direction);

    Drafter drafter(*this);
    if (!vars.dimse1)
        drafter.addExtensionLine(first, firstFoot);
    if (!vars.dimse2)
        drafter.addExtensionLine(second, secondFoot);
    // The feet may lie in the opposite order along `direction`; DrawSpan needs it to run from the
    // first to the second.
    DrawSpan(drafter, vars, firstFoot, secondFoot,
             (secondFoot - firstFoot).dotProduct(direction) < 0 ? -direction : direction);
    // A member of a local object is not moved on return by itself, so without std::move the
    // vectors would be copied.
    return std::move(drafter.figure);
}

DimensionFigure DimensionLayout::radial(const AcGePoint2d& center, const AcGePoint2d& chord, double leaderLength) const
{
    Drafter drafter(*this);
    const AcGeVector2d outwards = UnitOrXAxis(chord - center);
    const AcGeVector2d leader = DrawLeader(drafter, vars, chord, outwards, leaderLength);
    // The exact comparison holds because DrawLeader returns either `outwards` itself or its
    // negative. An inward leader already runs on the centre's side.
    if (vars.dimtofl && leader == outwards)
        drafter.addLine(center, chord);
    // The tip is on the chord point and the leader is the arrow's tail, so it points against the
    // leader.
    drafter.figure.arrows = {{chord, -leader}};
    return std::move(drafter.figure);
}

DimensionFigure DimensionLayout::diametric(const AcGePoint2d& farChord, const AcGePoint2d& chord,
                                           double leaderLength) const
{
    Drafter drafter(*this);
    const AcGeVector2d outwards = UnitOrXAxis(chord - farChord);
    // With a positive length the text hangs on a leader beyond the chord point, and the diameter
    // is drawn separately. Otherwise the diameter is treated as a span that holds its own text.
    if (leaderLength > 0) {
        DrawLeader(drafter, vars, chord, outwards, leaderLength);
        drafter.addLine(farChord, chord);
        drafter.figure.arrows = {{farChord, -outwards}, {chord, outwards}};
    } else {
        DrawSpan(drafter, vars, farChord, chord, outwards);
    }
    return std::move(drafter.figure);
}

DimensionFigure DimensionLayout::angular(const DimensionSector& sector, const AcGePoint2d& onArc) const
{
    const DimensionFigure::Arc arc{sector.center, sector.center.distanceTo(onArc),
                                   (sector.first - sector.center).angle(), sector.sweep()};
    const auto radialAt = [&arc](double share) { return Direction(arc.startAngle + share * arc.sweep); };
    const auto pointAt = [&](double share) { return arc.center + radialAt(share) * arc.radius; };

    Drafter drafter(*this);
    if (!vars.dimse1)
        drafter.addExtensionLine(sector.first, pointAt(0));
    if (!vars.dimse2)
        drafter.addExtensionLine(sector.second, pointAt(1));
    // The text follows the tangent at the middle of the arc. For a turn from 0 to 90 degrees that
    // tangent points to 135, which Readable turns round to -45.
    drafter.placeText(pointAt(0.5), radialAt(0.5).perpVector(), vars.dimtih);
    // Without a radius there is no arc to draw or to cut at the text.
    if (arc.radius > kTiny)
        drafter.addArc(arc);
    // The sweep is counter-clockwise, so the first arrow points against the tangent and the second
    // along it, both out of the measured angle.
    drafter.figure.arrows = {{pointAt(0), -radialAt(0).perpVector()}, {pointAt(1), radialAt(1).perpVector()}};
    return std::move(drafter.figure);
}
