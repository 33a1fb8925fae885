/*
 * Paints in layers and caches the lower two: the drawing alone, and the drawing with its selection
 * highlighted. The preview, grips and cursor go on top afresh at each paint. refresh() turns the
 * drawing, selection and preview into scenes, and painting works from those. A new view or
 * revision clears the lower frame and with it the upper; a new selection clears only the upper.
 * Mouse handlers either pass events to m_onInput or change the viewport and store the result in
 * the document.
 */
#include "platform/ui/DrawingView.h"

#include "platform/database/Database.h"
#include "platform/editor/Document.h"
#include "platform/ui/Cursor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr double kZoomPerNotch = 1.25;
// Qt reports a usual wheel notch as 120, so one notch zooms by 1.25, two by 1.5625, and a finer
// wheel's 60 by about 1.118.
constexpr double kWheelNotch = 120;
constexpr double kFitMargin = 0.92;
const AcDbExtents kEmptyDrawingView({0, 0, 0}, {6000, 4000, 0});

} // namespace

DrawingView::DrawingView(std::function<void(const InputEvent&)> onInput) : m_onInput(std::move(onInput))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 120);
    setMouseTracking(true);
    setCursor(Qt::BlankCursor);
    setContextMenuPolicy(Qt::PreventContextMenu);
    m_viewport.size = size();
}

void DrawingView::refresh()
{
    const AcApDocument& document = CurrentDocument();
    if (m_revision != document.database()->revision()) {
        m_revision = document.database()->revision();
        m_drawing = {};
        m_drawing = Scene(document.database()->modelSpace().drawOrderIds());
        m_plainFrame = {};
        // The selected entities may have changed though their ids have not, so their scene has to
        // be built again below.
        m_selectedIds.reset();
    }
    if (m_selectedIds != document.pickfirst.ids()) {
        m_selectedIds = document.pickfirst.ids();
        m_selection = Scene(*m_selectedIds);
        m_frame = {};
    }
    if (std::exchange(m_viewIsStale, false))
        fitView();

    m_prompt = CurrentPrompt();
    m_preview = m_prompt.preview ? Scene(*m_prompt.preview) : Scene();
    m_prompt.preview = nullptr;
    // A command that draws a selection box of its own hides the cursor for it.
    const bool wantsCorner =
        m_prompt.rubber == PromptState::Rubber::SelectionBox || m_prompt.cursor == PromptState::Cursor::Invisible;
    // The kept click is taken out whether or not it is wanted, so a drag that began no box cannot
    // supply a corner later.
    if (const auto corner = std::exchange(m_endOfDrag, {}); corner && wantsCorner)
        m_onInput(*corner);
    update();
}

void DrawingView::fitView()
{
    if (const AcDbExtents& wanted = CurrentDocument().view; !wanted.isEmpty()) {
        m_viewport.fit(wanted);
    } else {
        m_viewport.fit(m_drawing.extents().isEmpty() ? kEmptyDrawingView : m_drawing.extents());
        m_viewport.scale *= kFitMargin;
    }
    m_plainFrame = {};
    update();
}

void DrawingView::viewMoved()
{
    // Stored in the document so that a resize, which ends in fitView(), comes back to this view.
    CurrentDocument().view = m_viewport.visible();
    m_plainFrame = {};
    update();
}

const QImage& DrawingView::frame()
{
    // A cleared frame has size zero, so this one test catches a stale frame as well as a change of
    // size or pixel ratio.
    if (const QSize pixels = size() * devicePixelRatio(); m_plainFrame.size() != pixels) {
        m_plainFrame = QImage(pixels, QImage::Format_RGB32);
        m_plainFrame.fill(Scene::kBackground);
        m_painter.paint(m_plainFrame, m_drawing, m_viewport);
        m_frame = {};
        ++m_framesDrawn;
    }
    if (m_frame.isNull()) {
        m_frame = m_plainFrame;
        m_painter.paint(m_frame, m_selection, m_viewport, ScenePainter::Look::Highlighted);
    }
    return m_frame;
}

void DrawingView::paintEvent(QPaintEvent*)
{
    // QImage shares its pixels until one copy is written to, so the preview never reaches the
    // cached frame.
    QImage shown = frame();
    m_painter.paint(shown, m_preview, m_viewport);

    QPainter painter(this);
    painter.drawImage(rect(), shown);
    DrawGrips(painter, m_viewport, m_selection);
    DrawCursor(painter, m_viewport, m_prompt, m_pointer);
}

void DrawingView::resizeEvent(QResizeEvent*)
{
    m_viewport.size = size();
    fitView();
}

void DrawingView::wheelEvent(QWheelEvent* event)
{
    m_viewport.zoom(std::pow(kZoomPerNotch, event->angleDelta().y() / kWheelNotch), event->position());
    viewMoved();
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    m_pointer = m_pressedAt = event->position();
    if (event->button() == Qt::LeftButton)
        m_onInput(inputFrom(InputEvent::Kind::Click, *event));
    else if (event->button() == Qt::RightButton)
        m_onInput(inputFrom(InputEvent::Kind::Enter, *event));
    else if (event->button() == Qt::MiddleButton)
        setCursor(Qt::ClosedHandCursor);
}

void DrawingView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_pointer && event->buttons().testFlag(Qt::MiddleButton)) {
        // Moving the centre by the difference between the two places keeps the grabbed point under
        // the pointer. m_pointer must still hold the previous position here.
        const AcGeVector2d shift = m_viewport.toWorld(*m_pointer) - m_viewport.toWorld(event->position());
        m_viewport.center = m_viewport.center + shift;
        viewMoved();
    }
    m_pointer = event->position();
    m_onInput(inputFrom(InputEvent::Kind::Move, *event));
    update();
}

// A selection box takes two clicks, but many hands would rather drag it. Whether the press has begun one is known only
// once the editor has caught up.
void DrawingView::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::BlankCursor);
    const bool dragged = (event->position() - m_pressedAt).manhattanLength() > QApplication::startDragDistance();
    if (event->button() == Qt::LeftButton && dragged) {
        m_endOfDrag = inputFrom(InputEvent::Kind::Click, *event);
        m_onInput(inputFrom(InputEvent::Kind::Move, *event));
    }
}

void DrawingView::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::MiddleButton) {
        CurrentDocument().view = {};
        fitView();
    } else if (event->button() == Qt::LeftButton && m_prompt.atCommandPrompt) {
        m_onInput(inputFrom(InputEvent::Kind::DoubleClick, *event));
    } else {
        // Qt sends a double click in place of the second press, so without this a fast second
        // click would be lost.
        mousePressEvent(event);
    }
}

void DrawingView::leaveEvent(QEvent*)
{
    m_pointer.reset();
    update();
}

InputEvent DrawingView::inputFrom(InputEvent::Kind kind, const QMouseEvent& event) const
{
    // The pick box has a fixed size in pixels. Divided by the scale it becomes drawing units: at 2
    // pixels to the unit, half as many units as pixels.
    return {.kind = kind,
            .point = To3d(m_viewport.toWorld(event.position())),
            .shift = event.modifiers().testFlag(Qt::ShiftModifier),
            .aperture = kPickBoxPixels / m_viewport.scale};
}
