// What the drawing view shows on top of the drawing, and paints anew at every move of the mouse.
#pragma once

#include "platform/ui/Viewport.h"

#include <optional>

class QPainter;
class Scene;
struct PromptState;

// How far a pick reaches from the pointer.
constexpr double kPickBoxPixels = 5;

// The prompt's rubber band, trail and snap marker; and its cursor, when the pointer is over the view.
void DrawCursor(QPainter& painter, const Viewport& viewport, const PromptState& prompt, std::optional<QPointF> pointer);
// Marks the corners of a selection, unless there are so many that they would hide it.
void DrawGrips(QPainter& painter, const Viewport& viewport, const Scene& selection);
