// Draws the texts of a drawing. One font stands in for all that drawings name, stretched to the room that each text
// takes. Filling an outline for each of thousands of labels is too slow, so small characters are stamped from a cache.
#pragma once

#include <QImage>
#include <QPainterPath>

#include <array>
#include <map>
#include <unordered_map>

class QPainter;

class Lettering {
public:
    // In pixels: from the left end of the baseline to its right end, and to the top of a capital.
    void draw(QPainter& painter, const QString& text, QPointF origin, QPointF along, QPointF up, QRgb color);

private:
    // One unit is the height of a capital, and y points up.
    struct Glyph {
        QPainterPath outline;
        double advance;
    };
    struct Stamp {
        QImage pixels;
        QPoint offset;
    };
    // The character, the colour, the place within a pixel and the two axes, all rounded.
    using StampKey = std::array<int, 7>;

    const Glyph& glyph(char32_t character);
    void stamp(QPainter& painter, char32_t character, const QTransform& place, QRgb color);

    std::unordered_map<char32_t, Glyph> m_glyphs;
    std::map<StampKey, Stamp> m_stamps;
};
