// Which part of the world shows on a rectangle of pixels.
#pragma once

#include "platform/geometry/Extents.h"

#include <QPointF>
#include <QSizeF>

struct Viewport {
    QSizeF size;
    AcGePoint2d center;
    // Pixels for each drawing unit.
    double scale = 1;

    QPointF toScreen(const AcGeVector2d& v) const { return {v.x * scale, -v.y * scale}; }
    QPointF toScreen(const AcGePoint2d& p) const { return middle() + toScreen(p - center); }
    AcGePoint2d toWorld(QPointF pixel) const
    {
        pixel -= middle();
        return center + AcGeVector2d(pixel.x(), -pixel.y()) / scale;
    }
    AcDbExtents visible() const { return {To3d(toWorld({0, 0})), To3d(toWorld({size.width(), size.height()}))}; }

    // The largest scale at which all of the box shows.
    void fit(const AcDbExtents& box)
    {
        center = To2d(box.center());
        const double units = std::max(box.width() / size.width(), box.height() / size.height());
        setScale(units > 0 ? 1 / units : 1);
    }
    // What lies under the pixel stays there.
    void zoom(double factor, QPointF pixel)
    {
        const AcGePoint2d fixed = toWorld(pixel);
        setScale(scale * factor);
        center = center + (fixed - toWorld(pixel));
    }
    // The same view on a screen with so many real pixels to each of ours.
    Viewport magnified(double ratio) const { return {size * ratio, center, scale * ratio}; }

private:
    QPointF middle() const { return {size.width() / 2, size.height() / 2}; }
    void setScale(double wanted) { scale = std::clamp(wanted, 1e-12, 1e6); }
};
