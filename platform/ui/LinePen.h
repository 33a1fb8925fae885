// Draws the lines of a drawing, in pixels. Nearly all lines of a facade are level, upright or tiny; those are written
// straight into the image, which is both crisper and several times faster than going through the painter.
#pragma once

#include <QImage>
#include <QPainter>

#include <span>

class LinePen {
public:
    // The painter is one on that image, which has 32 bits to the pixel.
    LinePen(QImage& image, QPainter& painter, int thickness);

    // Dashes are positive and gaps negative, times the scale; a pattern too fine to see draws a solid line.
    void setStyle(QRgb color, std::span<const double> dashes = {}, double scale = 1);
    // Starts the pattern anew.
    void moveTo(QPointF point);
    void lineTo(QPointF point);
    void dot(QPointF point) { fill(point, point); }

private:
    void dashed(QPointF start, QPointF direction, double travelled, double length);
    void solid(QPointF from, QPointF to);
    void fill(QPointF corner, QPointF opposite);

    QPainter& m_painter;
    QRgb* m_pixels;
    int m_width, m_height, m_stride, m_thickness;

    QRgb m_color = 0;
    std::span<const double> m_dashes;
    double m_scale = 1;
    // 0 for a solid line.
    double m_period = 0;
    QPointF m_position;
    double m_travelled = 0;
};
