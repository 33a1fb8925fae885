/*
 * Turns the line families of a pattern into strokes inside an outline. Each family is scanned in a
 * frame of its own, where its lines are horizontal: the outline is moved there, its crossings with
 * each line are sorted and paired, and the spans between are added whole or cut into dashes. The
 * strokes go back to the plane of the hatch as they are added to one shared list. Limits on lines,
 * crossings and dashes are divided equally among the families.
 */
#include "platform/database/HatchPattern.h"

#include "platform/geometry/Extents.h"

#include <algorithm>

namespace {

using Stroke = std::pair<AcGePoint2d, AcGePoint2d>;

// For one hatch, shared among its families.
constexpr double kMostLines = 4000;
// A family that would exceed its share gets continuous lines instead.
constexpr double kMostDashes = 100'000;
constexpr double kMostCrossings = 1'000'000;

// The lines of one family, in a frame whose X axis runs along them and whose origin is their base.
class FamilyScan {
public:
    // Holds references to both arguments, which must outlive the scan.
    FamilyScan(const HatchLineFamily& family, std::vector<Stroke>& strokes)
        : m_family(family), m_along(std::cos(family.angle), std::sin(family.angle)), m_strokes(strokes)
    {
        m_step = inFrame(family.offset);
        // Turning the whole offset round leaves the same set of lines but numbers them upwards:
        // (2, -3) becomes (-2, 3).
        if (m_step.y < 0)
            m_step = -m_step;
        for (const double dash : family.dashes)
            m_period += std::abs(dash);
    }

    void run(std::span<const AcGePoint3dArray> outline, double finest, double share)
    {
        std::vector<Stroke> edges;
        AcDbExtents box;
        double climb = 0;
        for (const AcGePoint3dArray& polygon : outline) {
            for (int i = 0; i < polygon.length(); ++i) {
                const auto& [a, b] =
                    edges.emplace_back(placed(polygon[i]), placed(polygon[(i + 1) % polygon.length()]));
                box.addPoint(To3d(a));
                // The total rise and fall of the outline, which divided by the line spacing
                // estimates the number of crossings.
                climb += std::abs(b.y - a.y);
            }
        }
        const double closest =
            std::max({finest, box.height() / (kMostLines * share), climb / (kMostCrossings * share)});
        // A whole multiple keeps to lines of the original pattern. With a spacing of 0.2 and a
        // closest of 0.5, ceil(2.5) makes it every third line, 0.6 apart.
        m_step = m_step * std::max(1.0, std::ceil(closest / m_step.y));
        const double firstLine = std::floor(box.minPoint().y / m_step.y);
        // Written as negations so that NaN fails as well, for instance from an offset along the
        // lines, whose spacing is 0. Below 1e15 line numbers are still exact as doubles.
        if (!(m_step.y > 0) || !std::isfinite(m_step.x + m_step.y) || !(std::abs(firstLine) < 1e15))
            return;

        const auto lines = crossings(edges, firstLine, box.height());
        const double dashCount = static_cast<double>(lines.size() * m_family.dashes.size()) * box.width() / m_period;
        // A period no longer than `finest` would not show as dashes. This test also keeps out
        // continuous lines, whose period is 0.
        const bool isDashed = m_period > finest && dashCount < kMostDashes * share;
        for (std::size_t line = 0; line < lines.size(); ++line) {
            const AcGePoint2d origin = AcGePoint2d() + m_step * (firstLine + static_cast<double>(line));
            // Even-odd rule: inside from the first crossing to the second, outside up to the
            // third.
            for (std::size_t i = 0; i + 1 < lines[line].size(); i += 2) {
                if (isDashed)
                    addDashes(origin, lines[line][i], lines[line][i + 1]);
                else
                    add(origin.y, lines[line][i], lines[line][i + 1]);
            }
        }
    }

private:
    AcGeVector2d inFrame(const AcGeVector2d& v) const { return {m_along.dotProduct(v), m_along.crossProduct(v)}; }
    AcGePoint2d placed(const AcGePoint3d& p) const { return AcGePoint2d() + inFrame(To2d(p) - m_family.base); }

    // For each line, rising.
    std::vector<std::vector<double>> crossings(const std::vector<Stroke>& edges, double firstLine, double height) const
    {
        // The spare entries cover the rounding at both ends of the box.
        std::vector<std::vector<double>> lines(static_cast<std::size_t>(height / m_step.y) + 3);
        for (const auto& [a, b] : edges) {
            // An edge has its lower end and not its upper one, so that a corner on a line counts right.
            const double last =
                std::min(std::ceil(std::max(a.y, b.y) / m_step.y), firstLine + static_cast<double>(lines.size()));
            const double first = std::ceil(std::min(a.y, b.y) / m_step.y);
            for (int step = 0; first + step < last; ++step) {
                const double line = first + step;
                const double x = std::lerp(a.x, b.x, std::clamp((line * m_step.y - a.y) / (b.y - a.y), 0.0, 1.0));
                lines[static_cast<std::size_t>(line - firstLine)].push_back(x);
            }
        }
        std::ranges::for_each(lines, [](auto& line) { std::ranges::sort(line); });
        return lines;
    }

    void addDashes(const AcGePoint2d& origin, double from, double to)
    {
        // Counted from `from`, where small dashes still add up however far away the base is.
        const double length = to - from, phase = std::fmod(from - origin.x, m_period);
        // Starts at or before the span, at most one period back. With a period of 3, a span from 7
        // and an origin at 0, the phase is 1 and x starts at -1.
        for (double x = phase < 0 ? -phase - m_period : -phase; x <= length;) {
            for (const double dash : m_family.dashes) {
                // Clips the dash to the span. A dot becomes a stroke of no length, and a gap
                // merely moves x on.
                if (dash >= 0 && x + dash >= 0 && x <= length)
                    add(origin.y, from + std::max(x, 0.0), from + std::min(x + dash, length));
                x += std::abs(dash);
            }
        }
    }

    void add(double y, double from, double to)
    {
        const AcGePoint2d foot = m_family.base + m_along.perpVector() * y;
        m_strokes.emplace_back(foot + m_along * from, foot + m_along * to);
    }

    const HatchLineFamily& m_family;
    AcGeVector2d m_along;
    AcGeVector2d m_step;
    double m_period = 0;
    std::vector<Stroke>& m_strokes;
};

} // namespace

void HatchPattern::transformBy(const AcGeMatrix3d& matrix)
{
    const auto moved = [&](double direction) {
        return To2d(matrix * AcGeVector3d(std::cos(direction), std::sin(direction), 0));
    };
    angle = moved(angle).angle();
    scale *= matrix.scale();
    for (HatchLineFamily& family : families) {
        // The length tells how much the matrix stretches this direction, and so the dashes.
        // Doubling X alone doubles the dashes of a family at 0 degrees and leaves those at 90 as
        // they are.
        const AcGeVector2d along = moved(family.angle);
        family.angle = along.angle();
        family.base = To2d(matrix * To3d(family.base));
        family.offset = To2d(matrix * To3d(family.offset));
        for (double& dash : family.dashes)
            dash *= along.length();
    }
}

std::vector<Stroke> HatchPattern::strokes(std::span<const AcGePoint3dArray> outline, double finest) const
{
    std::vector<Stroke> strokes;
    // Without families the loop does not run, so nothing is divided by 0 and the result is empty.
    for (const HatchLineFamily& family : families)
        FamilyScan(family, strokes).run(outline, finest, 1 / static_cast<double>(families.size()));
    return strokes;
}
