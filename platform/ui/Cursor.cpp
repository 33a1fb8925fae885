#include "platform/ui/Cursor.h"

#include "platform/editor/FrontEnd.h"
#include "platform/ui/Scene.h"

#include <QPainter>

namespace {

constexpr double kCrosshairPixels = 36;
constexpr double kSnapMarkerPixels = 6;
constexpr double kGripPixels = 3;
constexpr std::size_t kMostGripItems = 200;
constexpr std::size_t kMostGripsOnItem = 16;

const QColor kCursorColor(0xe8eaed), kRubberColor(0xf0b429), kWindowColor(0x4d8dff), kCrossingColor(0x3ecf7a);

QRectF SquareAround(QPointF center, double reach)
{
    return {center.x() - reach, center.y() - reach, 2 * reach, 2 * reach};
}

void DrawSelectionBox(QPainter& painter, QPointF base, QPointF pointer)
{
    const bool crossing = pointer.x() < base.x();
    QColor color = crossing ? kCrossingColor : kWindowColor;
    const QRectF box = QRectF(base, pointer).normalized() & QRectF(painter.window()).adjusted(-2, -2, 2, 2);
    painter.setPen(QPen(color, 1, crossing ? Qt::DashLine : Qt::SolidLine));
    painter.drawRect(box);
    color.setAlpha(45);
    painter.fillRect(box, color);
}

void DrawPointer(QPainter& painter, const PromptState& prompt, QPointF pointer)
{
    painter.setPen(kCursorColor);
    if (prompt.cursor == PromptState::Cursor::PickBox || prompt.atCommandPrompt)
        painter.drawRect(SquareAround(pointer, kPickBoxPixels));
    if (prompt.cursor == PromptState::Cursor::Crosshair || prompt.atCommandPrompt) {
        for (const QPointF arm : {QPointF(kCrosshairPixels, 0), QPointF(0, kCrosshairPixels)})
            painter.drawLine(pointer - arm, pointer + arm);
    }
}

} // namespace

void DrawCursor(QPainter& painter, const Viewport& viewport, const PromptState& prompt, std::optional<QPointF> pointer)
{
    QPolygonF trail;
    for (const AcGePoint3d& corner : prompt.trail)
        trail << viewport.toScreen(To2d(corner));
    painter.setPen(kRubberColor);
    painter.drawPolyline(trail);
    if (!pointer)
        return;

    const QPointF base = viewport.toScreen(To2d(prompt.base));
    const QPointF target = prompt.snap ? viewport.toScreen(To2d(*prompt.snap)) : *pointer;
    if (prompt.rubber == PromptState::Rubber::Line)
        painter.drawLine(base, target);
    else if (prompt.rubber == PromptState::Rubber::SelectionBox)
        DrawSelectionBox(painter, base, *pointer);
    if (prompt.snap) {
        painter.setPen(QPen(kCrossingColor, 2));
        painter.drawRect(SquareAround(target, kSnapMarkerPixels));
    }
    DrawPointer(painter, prompt, *pointer);
}

void DrawGrips(QPainter& painter, const Viewport& viewport, const Scene& selection)
{
    if (selection.items().size() > kMostGripItems)
        return;
    for (const Scene::Item& item : selection.items()) {
        const bool hasCorners = item.shape == Scene::Shape::Polyline && item.pointCount <= kMostGripsOnItem;
        for (const AcGePoint2d& corner : selection.points(item).first(hasCorners ? item.pointCount : 1))
            painter.fillRect(SquareAround(viewport.toScreen(corner), kGripPixels), kWindowColor);
    }
}
