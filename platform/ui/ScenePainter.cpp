/*
 * Draws those items of a scene that meet the view, in two passes. The first collects them along
 * with the largest size at which each picture is needed, so that pictures are prepared before the
 * second draws from the bottom to the top. A frame lives for one call and holds the painter, the
 * pen and the view in image pixels; lettering and pictures belong to its owner and outlast it.
 */
#include "platform/ui/ScenePainter.h"

#include "platform/ui/LinePen.h"

#include <QPainter>

namespace {

using Item = Scene::Item;
using Shape = Scene::Shape;

// All in pixels.
constexpr double kSmallestShape = 1.5;
constexpr double kSmallestLettering = 3;
constexpr double kSmallestTextBar = 0.5;
constexpr double kShortestChord = 2;
constexpr double kChordError = 0.2;

constexpr int kMostChords = 4096;
constexpr int kTintAlpha = 70;
constexpr int kPaleGray = 110;
constexpr int kShadeAlpha = 170;
constexpr double kShadeMargin = 0.3;

double Length(QPointF v)
{
    return std::sqrt(QPointF::dotProduct(v, v));
}

// A text too small to read shows as a bar, about as bright as its strokes would be on average.
QRgb Faded(QRgb color)
{
    // The mask clears the lowest bit of each channel, so that the shift carries nothing into the
    // channel below. White gives 0x7f7f7f and the background 0x101216, together 0x8f9195; two
    // halves cannot exceed 0xfe.
    return 0xff000000 | (((color & 0xfefefe) >> 1) + ((Scene::kBackground & 0xfefefe) >> 1));
}

} // namespace

class ScenePainter::Frame {
public:
    Frame(ScenePainter& owner, QImage& image, const Scene& scene, const Viewport& viewport, Look look)
        : m_owner(owner), m_scene(scene), m_ratio(image.width() / viewport.size.width()),
          m_view(viewport.magnified(m_ratio)), m_highlighted(look == Look::Highlighted), m_painter(&image),
          m_pen(image, m_painter, std::max(1, qRound(m_ratio)))
    {
    }

    void paint()
    {
        // Descenders and accents reach a little beyond a text's box.
        const AcDbExtents visible = m_view.visible().padded(16 / m_view.scale);
        std::vector<const Item*> shown;
        Pictures::Needs needs;
        for (const Item& item : m_scene.items()) {
            if (!item.meets(visible))
                continue;
            shown.push_back(&item);
            // A highlighted picture is only tinted and a speck only dotted, so neither needs its
            // pixels.
            if (item.shape == Shape::Picture && !m_highlighted && !isSpeck(item)) {
                const auto [origin, along, up] = axes(item);
                // A picture shown twice is prepared for the larger of each side: 200 by 50 and 100
                // by 80 ask for 200 by 80.
                QSizeF& need = needs[m_scene.string(item)];
                need = need.expandedTo({Length(along), Length(up)});
            }
        }
        m_hasPictures = !needs.empty();
        if (m_hasPictures)
            m_owner.m_pictures.prepare(needs);
        for (const Item* item : shown)
            paint(*item, m_highlighted ? Scene::kHighlight : item->color);
    }

private:
    struct Axes {
        QPointF origin, along, up;
    };

    Axes axes(const Item& item) const
    {
        const auto p = m_scene.points(item);
        return {m_view.toScreen(p[0]), m_view.toScreen(p[1] - p[0]), m_view.toScreen(p[2] - p[0])};
    }

    QPolygonF onScreen(std::span<const AcGePoint2d> points) const
    {
        QPolygonF polygon;
        for (const AcGePoint2d& point : points)
            polygon << m_view.toScreen(point);
        return polygon;
    }

    bool isSpeck(const Item& item) const
    {
        return std::max(item.right - item.left, item.top - item.bottom) * m_view.scale < kSmallestShape;
    }

    void paint(const Item& item, QRgb color)
    {
        // Text has limits of its own and may vanish altogether, where a speck still leaves a dot.
        if (item.shape == Shape::Text)
            return paintText(item, color);
        if (isSpeck(item)) {
            m_pen.setStyle(color);
            return m_pen.dot(m_view.toScreen(AcGePoint2d(item.left, item.bottom)));
        }
        if (item.shape == Shape::Fill)
            return fill(onScreen(m_scene.points(item)), color);
        if (item.shape == Shape::Picture)
            return paintPicture(item, color);

        m_pen.setStyle(color, m_scene.dashes(item), m_view.scale);
        if (item.shape == Shape::Arc)
            paintArc(item);
        else
            paintPolyline(m_scene.points(item));
    }

    void paintPolyline(std::span<const AcGePoint2d> points)
    {
        // Needs at least one point. Distance is measured from the last point drawn, not from the
        // neighbour, so many tiny steps still add up. The final point is drawn however close it
        // is.
        QPointF last = m_view.toScreen(points.front());
        m_pen.moveTo(last);
        for (const AcGePoint2d& point : points.subspan(1)) {
            const QPointF next = m_view.toScreen(point);
            if (&point == &points.back() || (next - last).manhattanLength() >= kShortestChord)
                m_pen.lineTo(last = next);
        }
    }

    void paintArc(const Item& item)
    {
        const Axes circle = axes(item);
        const auto [start, sweep] = m_scene.points(item)[3];
        const auto at = [&](double a) { return circle.origin + circle.along * std::cos(a) + circle.up * std::sin(a); };
        const double radius = std::max(Length(circle.along), Length(circle.up));
        // A chord over an angle t strays from its arc by about radius * t * t / 8, solved here for
        // the number of chords. A full circle of radius 100 gives 6.283 * sqrt(100 / 1.6) = 49.7,
        // so 50 chords.
        const double needed = std::ceil(std::abs(sweep) * std::sqrt(radius / (8 * kChordError)));
        const int chords = static_cast<int>(std::clamp<double>(needed, 2, kMostChords));
        m_pen.moveTo(at(start));
        for (int i = 1; i <= chords; ++i)
            m_pen.lineTo(at(start + sweep * i / chords));
    }

    void paintText(const Item& item, QRgb color)
    {
        const auto [origin, along, up] = axes(item);
        // In viewport pixels, so that a finer image does not turn bars into letters: 5 image
        // pixels at a ratio of 2 count as 2.5 and give a bar.
        const double height = Length(up) / m_ratio;
        if (height >= kSmallestLettering) {
            if (m_hasPictures && qGray(color) > kPaleGray)
                shade(origin, along, up);
            m_owner.m_lettering.draw(m_painter, m_scene.string(item), origin, along, up, color);
        } else if (height >= kSmallestTextBar) {
            m_pen.setStyle(Faded(color));
            m_pen.moveTo(origin + up / 2);
            m_pen.lineTo(origin + up / 2 + along);
        }
    }

    // Pale letters cannot be read on pale stone. Off a picture, the shade is the background's own colour.
    void shade(QPointF origin, QPointF along, QPointF up)
    {
        // The margin is equal on all sides, as dx is dy turned by a quarter. For level text 10
        // pixels high, dy is (0, -3) and dx is (3, 0).
        const QPointF dy = up * kShadeMargin, dx(-dy.y(), dy.x());
        QColor color(Scene::kBackground);
        // fill() keeps this alpha, because shading needs a collected picture and highlighting
        // collects none.
        color.setAlpha(kShadeAlpha);
        fill(QPolygonF(
                 {origin - dx - dy, origin + along + dx - dy, origin + along + up + dx + dy, origin + up - dx + dy}),
             color);
    }

    void fill(const QPolygonF& polygon, QColor color)
    {
        if (m_highlighted)
            color.setAlpha(kTintAlpha);
        // A path fills by the odd-even rule, so a loop inside another is a hole. The links between
        // loops run there and back along the same line and cancel out.
        QPainterPath path;
        path.addPolygon(polygon);
        // Smoothed edges would show the seams between fills that meet.
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.fillPath(path, color);
    }

    void paintPicture(const Item& item, QRgb color)
    {
        const auto [origin, along, up] = axes(item);
        QPolygonF outline = onScreen(m_scene.points(item).subspan(3));
        if (outline.isEmpty())
            outline << origin << origin + along << origin + along + up << origin + up;
        if (m_highlighted)
            return fill(outline, color);

        const QImage pixels = m_owner.m_pictures.find(m_scene.string(item));
        if (pixels.isNull())
            return;
        QPainterPath clip;
        clip.addPolygon(outline);
        // The first row of a picture is its top.
        const QPointF right = along / pixels.width(), down = -up / pixels.height(), corner = origin + up;
        // The clip, the transform and the hints would otherwise stay on for the items painted
        // later.
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setRenderHint(QPainter::SmoothPixmapTransform);
        m_painter.setClipPath(clip);
        // Takes pixel (x, y) to corner + x * right + y * down. In a picture of 100 by 50, (100,
        // 50) lands on corner + along - up, the lower right end of the frame.
        m_painter.setTransform({right.x(), right.y(), down.x(), down.y(), corner.x(), corner.y()});
        m_painter.drawImage(0, 0, pixels);
        m_painter.restore();
    }

    ScenePainter& m_owner;
    const Scene& m_scene;
    // Declaration order is initialisation order: the view needs the ratio, and the pen needs the
    // painter.
    const double m_ratio;
    const Viewport m_view;
    const bool m_highlighted;
    bool m_hasPictures = false;
    QPainter m_painter;
    LinePen m_pen;
};

void ScenePainter::paint(QImage& image, const Scene& scene, const Viewport& viewport, Look look)
{
    if (!image.isNull() && !scene.items().empty())
        Frame(*this, image, scene, viewport, look).paint();
}
