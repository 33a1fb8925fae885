// What a set of entities draws, flattened into world coordinates. Entities are asked once after each change; panning,
// zooming and dragging then paint from here, and never touch the database.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Extents.h"

#include <QRgb>
#include <QString>

#include <cstdint>
#include <span>
#include <vector>

class AcDbEntity;

class Scene {
public:
    static constexpr QRgb kBackground = 0xff20252c;
    static constexpr QRgb kHighlight = 0xff4da3ff;

    // What an item's points mean. A frame is three points: an origin, and the ends of two axes from it.
    enum class Shape : std::uint8_t {
        Polyline,
        Arc,     // a frame around the centre, then (start angle, sweep)
        Fill,    // the closed loops, one after the other, each followed by the very first point
        Text,    // a frame along the baseline and up to the height of a capital
        Picture, // a frame along the lower and left sides, then the clip if there is one
    };

    struct Item {
        double left, bottom, right, top;
        std::uint32_t firstPoint, pointCount;
        QRgb color;
        // The index of a line's dashes, a text's string or a picture's path.
        std::uint32_t detail;
        Shape shape;

        bool meets(const AcDbExtents& box) const
        {
            return left <= box.maxPoint().x && right >= box.minPoint().x && bottom <= box.maxPoint().y &&
                   top >= box.minPoint().y;
        }
    };

    Scene() = default;
    // From the bottom to the top.
    explicit Scene(std::span<const AcDbObjectId> entities);
    explicit Scene(const AcDbEntity& entity);

    const std::vector<Item>& items() const { return m_items; }
    const AcDbExtents& extents() const { return m_extents; }
    std::span<const AcGePoint2d> points(const Item& item) const
    {
        return {m_points.data() + item.firstPoint, item.pointCount};
    }
    // In drawing units: positive for a dash, negative for a gap. Empty for a continuous line.
    const std::vector<double>& dashes(const Item& item) const { return m_dashes[item.detail]; }
    const QString& string(const Item& item) const { return m_strings[item.detail]; }

private:
    class Recorder;

    std::vector<Item> m_items;
    std::vector<AcGePoint2d> m_points;
    std::vector<std::vector<double>> m_dashes{1};
    std::vector<QString> m_strings;
    AcDbExtents m_extents;
};
