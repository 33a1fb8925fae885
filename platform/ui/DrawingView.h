// The drawing area of the window. It shows the current document, and turns the mouse into the editor's input events.
// The wheel zooms at the pointer, the middle button pans, and its double click fits the drawing.
#pragma once

#include "platform/editor/FrontEnd.h"
#include "platform/editor/InputEvent.h"
#include "platform/ui/ScenePainter.h"

#include <QWidget>

#include <functional>

class DrawingView : public QWidget {
public:
    explicit DrawingView(std::function<void(const InputEvent&)> onInput);

    // Catches up with the drawing, its selection and the prompt; cheap when they have not changed. Painting never looks
    // at them, because it may happen in the middle of a command.
    void refresh();
    // Each of these takes effect at the next refresh.
    void drawingChanged() { m_revision.reset(); }
    void viewChanged() { m_viewIsStale = true; }

    const Viewport& viewport() const { return m_viewport; }
    // How often the drawing itself has been painted, as against the cursor and what is dragged over it.
    int framesDrawn() const { return m_framesDrawn; }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent*) override;

private:
    void fitView();
    void viewMoved();
    InputEvent inputFrom(InputEvent::Kind kind, const QMouseEvent& event) const;
    const QImage& frame();

    std::function<void(const InputEvent&)> m_onInput;
    ScenePainter m_painter;
    Viewport m_viewport;
    Scene m_drawing, m_selection, m_preview;
    PromptState m_prompt;
    // The drawing alone, and with the selection over it; null when they have to be painted again.
    QImage m_plainFrame, m_frame;
    int m_framesDrawn = 0;

    std::optional<std::uint64_t> m_revision;
    std::optional<AcDbObjectIdArray> m_selectedIds;
    bool m_viewIsStale = true;
    std::optional<QPointF> m_pointer;
    QPointF m_pressedAt;
    std::optional<InputEvent> m_endOfDrag;
};
