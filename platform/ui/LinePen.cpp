/*
 * Carries the current point and the distance travelled from call to call, so that dashes run on
 * round the corners of a polyline. lineTo() clips slanted and dashed lines to the image, splits
 * them into dashes if there is a pattern, and leaves solid() to choose between filling pixels and
 * the painter.
 */
#include "platform/ui/LinePen.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double kShortestPeriod = 4;
// A line that strays less than this from level or upright is drawn as if it did not.
constexpr double kStraightEnough = 0.01;
constexpr double kMargin = 4;

// Narrows [from, to] to the shares of a step that lie between 0 and the limit, give or take the margin.
void Clip(double start, double step, double limit, double& from, double& to)
{
    if (step == 0) {
        // A line parallel to these edges and outside them gets an end before its start, which
        // lineTo() takes as nothing to draw.
        to = start < -kMargin || start > limit + kMargin ? -1 : to;
        return;
    }
    const double first = (-kMargin - start) / step, second = (limit + kMargin - start) / step;
    from = std::max(from, std::min(first, second));
    to = std::min(to, std::max(first, second));
}

} // namespace

// Keeps the address of the pixels, so the image must keep its buffer for as long as the pen is
// used.
LinePen::LinePen(QImage& image, QPainter& painter, int thickness)
    : m_painter(painter), m_pixels(reinterpret_cast<QRgb*>(image.bits())), m_width(image.width()),
      m_height(image.height()), m_stride(static_cast<int>(image.bytesPerLine() / sizeof(QRgb))), m_thickness(thickness)
{
}

void LinePen::setStyle(QRgb color, std::span<const double> dashes, double scale)
{
    m_color = color;
    // This is only a view: the caller's array must live until the last line in this style is
    // drawn.
    m_dashes = dashes;
    m_scale = scale;
    m_period = 0;
    for (const double dash : dashes)
        m_period += std::abs(dash) * scale;
    // Written as a negation so that a period that is not a number also ends as solid.
    if (!(m_period >= kShortestPeriod && std::isfinite(m_period)))
        m_period = 0;
}

void LinePen::moveTo(QPointF point)
{
    m_position = point;
    m_travelled = 0;
}

void LinePen::lineTo(QPointF point)
{
    const QPointF start = std::exchange(m_position, point), step = point - start;
    if (m_period == 0 && (step.x() == 0 || step.y() == 0))
        return fill(start, point);

    double from = 0, to = 1;
    Clip(start.x(), step.x(), m_width, from, to);
    Clip(start.y(), step.y(), m_height, from, to);
    if (m_period == 0) {
        if (from <= to)
            solid(start + step * from, start + step * to);
    } else if (const double length = std::hypot(step.x(), step.y()); length > 0) {
        if (from <= to)
            dashed(start + step * from, step / length, m_travelled + from * length, (to - from) * length);
        // Counts the whole line, clipped parts too, or the pattern would shift as the view moves.
        m_travelled += length;
    }
}

void LinePen::dashed(QPointF start, QPointF direction, double travelled, double length)
{
    // Starts where the current period began: after 13 pixels of a pattern of 6 on and 2 off, at is
    // -5, so 1 pixel of dash is left before the gap.
    for (double at = -std::fmod(travelled, m_period); at <= length;) {
        for (const double dash : m_dashes) {
            const double end = at + std::abs(dash) * m_scale;
            if (dash >= 0 && end >= 0 && at <= length)
                solid(start + direction * std::max(at, 0.0), start + direction * std::min(end, length));
            at = end;
        }
    }
}

void LinePen::solid(QPointF from, QPointF to)
{
    const double dx = std::abs(to.x() - from.x()), dy = std::abs(to.y() - from.y());
    if (dy < kStraightEnough)
        return fill(from, {to.x(), from.y()});
    if (dx < kStraightEnough)
        return fill(from, {from.x(), to.y()});
    if (m_painter.pen().color().rgb() != m_color || m_painter.pen().width() != m_thickness)
        m_painter.setPen(QPen(QColor(m_color), m_thickness, Qt::SolidLine, Qt::FlatCap));
    m_painter.setRenderHint(QPainter::Antialiasing);
    m_painter.drawLine(from, to);
}

void LinePen::fill(QPointF corner, QPointF opposite)
{
    // The pixels from one place to the other, widened to the thickness and cut to the image.
    const auto span = [this](double a, double b, int limit) {
        // Thickness 1 at 10 fills pixel 10, and thickness 3 fills 9 to 11. Clamping comes before
        // the cast, since a double beyond the range of int must not be converted.
        const double shift = (m_thickness - 1) / 2.0;
        return std::pair(static_cast<int>(std::clamp<double>(std::min(a, b) - shift, 0, limit)),
                         static_cast<int>(std::clamp<double>(std::max(a, b) - shift + m_thickness, 0, limit)));
    };
    const auto [left, right] = span(corner.x(), opposite.x(), m_width);
    const auto [top, bottom] = span(corner.y(), opposite.y(), m_height);
    for (int y = top; y < bottom; ++y)
        std::fill(m_pixels + y * m_stride + left, m_pixels + y * m_stride + right, m_color);
}
