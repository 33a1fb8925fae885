/*
 * Turns each character into an outline once, then places that outline by a transform, so every
 * size, slant or stretch comes from the same glyph. draw() measures the text, spreads it along its
 * baseline, and sends small characters to stamp() and larger ones to a direct fill. Both caches
 * fill on demand.
 */
#include "platform/ui/Lettering.h"

#include "platform/database/TextMetrics.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace {

constexpr int kOutlinePixels = 128;
constexpr double kLargestStamp = 32;
constexpr double kStepsPerPixel = 4;
constexpr std::size_t kMostStamps = 8000;
// Of its em, a Chinese character hangs this much below the font's baseline; in a drawing it stands on it.
constexpr double kIdeographDescent = 0.11;

void Fill(QPainter& painter, const QPainterPath& outline, QRgb color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline, QColor(color));
}

} // namespace

void Lettering::draw(QPainter& painter, const QString& text, QPointF origin, QPointF along, QPointF up, QRgb color)
{
    const std::u32string characters = text.toStdU32String();
    double width = 0;
    for (const char32_t character : characters)
        width += glyph(character).advance;
    if (width <= 0)
        return;

    // Stretches the text to its room: advances that add up to 2.5 over a baseline of 50 pixels
    // give 20 pixels to the unit. Empty text has returned above, before this division.
    const QPointF unit = along / width;
    const double size = std::max(unit.manhattanLength(), up.manhattanLength());
    // The margin keeps characters that begin outside the window but reach into it. Those farther
    // out are not drawn, yet still move the origin.
    const QRectF reach = QRectF(painter.window()).adjusted(-3 * size, -3 * size, 3 * size, 3 * size);
    for (const char32_t character : characters) {
        const QTransform place(unit.x(), unit.y(), up.x(), up.y(), origin.x(), origin.y());
        if (reach.contains(origin) && size <= kLargestStamp)
            stamp(painter, character, place, color);
        else if (reach.contains(origin))
            Fill(painter, place.map(glyph(character).outline), color);
        origin += unit * glyph(character).advance;
    }
}

const Lettering::Glyph& Lettering::glyph(char32_t character)
{
    const auto [known, isNew] = m_glyphs.try_emplace(character);
    if (isNew) {
        QFont font = QApplication::font();
        font.setPixelSize(kOutlinePixels);
        font.setHintingPreference(QFont::PreferNoHinting);
        const QFontMetricsF metrics(font);
        const QString text = QString::fromUcs4(&character, 1);
        const bool fullWidth = IsFullWidth(static_cast<wchar_t>(character));
        // Makes a capital H one unit high; a full width character takes its em as the unit
        // instead.
        const double scale = 1 / (fullWidth ? kOutlinePixels : metrics.tightBoundingRect("H").height());

        QPainterPath outline;
        outline.setFillRule(Qt::WindingFill);
        outline.addText(0, 0, font, text);
        // The font's y points down and a glyph's points up, hence the negative scale.
        const QTransform upright(scale, 0, 0, -scale, 0, fullWidth ? kIdeographDescent : 0);
        known->second = {upright.map(outline), metrics.horizontalAdvance(text) * scale};
    }
    return known->second;
}

void Lettering::stamp(QPainter& painter, char32_t character, const QTransform& place, QRgb color)
{
    if (m_stamps.size() > kMostStamps)
        m_stamps.clear();

    // Only the fraction of x goes into the stamp, while y snaps to a whole pixel. At x 10.3 the
    // pixel is 10 and the fraction rounds to step 1 of 4, so characters at nearly the same
    // fraction share a stamp.
    const QPoint pixel(static_cast<int>(std::floor(place.dx())), qRound(place.dy()));
    const auto steps = [](double pixels) { return qRound(pixels * kStepsPerPixel); };
    const auto [known, isNew] =
        m_stamps.try_emplace({static_cast<int>(character), static_cast<int>(color), steps(place.dx() - pixel.x()),
                              steps(place.m11()), steps(place.m12()), steps(place.m21()), steps(place.m22())});
    Stamp& stamp = known->second;
    if (isNew) {
        const QTransform local(place.m11(), place.m12(), place.m21(), place.m22(), place.dx() - pixel.x(), 0);
        const QPainterPath outline = local.map(glyph(character).outline);
        // The extra pixel also gives a space, whose outline is empty, an image of 1 by 1 that a
        // painter can open.
        const QRect box = outline.boundingRect().toAlignedRect().adjusted(0, 0, 1, 1);
        stamp = {QImage(box.size(), QImage::Format_ARGB32_Premultiplied), box.topLeft()};
        stamp.pixels.fill(Qt::transparent);
        QPainter cutter(&stamp.pixels);
        Fill(cutter, outline.translated(-box.topLeft()), color);
    }
    painter.drawImage(pixel + stamp.offset, stamp.pixels);
}
