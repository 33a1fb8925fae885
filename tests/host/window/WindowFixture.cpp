/*
 * Turns points of the drawing and plain text into mouse and key events, and feeds a list of steps
 * to the running command loop. User hooks into the event dispatcher and acts each time the program
 * has been idle for a while, also inside the loop of a modal dialog. Mouse events go through the
 * native window, so Qt picks the receiving widget itself.
 */
#include "tests/host/window/WindowFixture.h"

#include "platform/ui/Toolkit.h"

#include <QTest>

namespace {

QWidget* Keyboard()
{
    // With no focused widget the active window gets the keys. The result is null when there is
    // neither.
    return QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
}

} // namespace

WindowFixture::WindowFixture()
{
    StartToolkit();
    m_window.emplace();
    // The front end holds on to the window, so the window has to exist first.
    m_frontEnd.emplace(*m_window);
    m_window->show();
    // Keys go to whatever has the focus, so the window must be active before the first step.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&*m_window));
}

bool WindowFixture::User(const Steps& steps)
{
    // The user acts once the program has come to rest. That is counted in waits of the event loop: after a fixed time,
    // a slow machine would still be answering the last step.
    constexpr int kWaitsBetweenSteps = 10;
    int waits = 0;
    std::size_t done = 0;
    QTimer turn;
    turn.setSingleShot(true);
    // The signal comes when the loop has nothing left to handle. Passing the timer as context ends
    // the connection together with the timer.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &turn, [&] {
        if (!turn.isActive())
            turn.start(1);
    });
    turn.callOnTimeout([&] {
        if (++waits % kWaitsBetweenSteps != 0)
            return;
        SCOPED_TRACE("step " + std::to_string(done));
        if (done < steps.size() && !HasFailure()) {
            // The counter moves on before the step runs, because a step that opens a modal dialog
            // does not return until later steps have closed it. An exception is caught here so
            // that it does not travel through Qt's event loop.
            EXPECT_NO_THROW(steps[done++]());
        } else if (QWidget* dialog = QApplication::activeModalWidget()) {
            // Reached after the last step or after a failure. Each turn closes one dialog, and
            // once none is left the input is closed, which ends the loop.
            ADD_FAILURE() << "still open: " << FromQt(dialog->windowTitle()) << " " << MessageText();
            dialog->close();
        } else {
            m_window->input().close();
        }
    });
    RunCommandLoop(m_window->input());
    // False when a failure skipped steps or the loop ended before all had begun.
    return done == steps.size();
}

QPoint WindowFixture::PixelOf(const AcGePoint2d& point)
{
    return m_window->view().viewport().toScreen(point).toPoint();
}

void WindowFixture::MoveTo(const AcGePoint2d& point)
{
    QTest::mouseMove(m_window->windowHandle(), m_window->view().mapTo(&*m_window, PixelOf(point)));
}

void WindowFixture::Click(const AcGePoint2d& point, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(m_window->windowHandle(), Qt::LeftButton, modifiers,
                      m_window->view().mapTo(&*m_window, PixelOf(point)));
}

void WindowFixture::Drag(const AcGePoint2d& from, const AcGePoint2d& to, Qt::MouseButton button)
{
    const QPoint start = m_window->view().mapTo(&*m_window, PixelOf(from));
    const QPoint end = m_window->view().mapTo(&*m_window, PixelOf(to));
    QTest::mousePress(m_window->windowHandle(), button, {}, start);
    QTest::mouseMove(m_window->windowHandle(), end);
    QTest::mouseRelease(m_window->windowHandle(), button, {}, end);
}

void WindowFixture::RightClick()
{
    // Without a position, QTest clicks the middle of the view.
    QTest::mouseClick(&m_window->view(), Qt::RightButton);
}

void WindowFixture::Press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // An open popup takes the keys before the focused widget does.
    QTest::keyClick(QApplication::activePopupWidget() ? QApplication::activePopupWidget() : Keyboard(), key, modifiers);
}

void WindowFixture::Type(const QString& text)
{
    // Sent as text without a key code, so that Chinese characters can be typed too. The receiver
    // is asked for each time, since a character may move the focus.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, Keyboard(), Qt::Key_unknown, QString(character), {});
}

void WindowFixture::TypeLine(const QString& text)
{
    Type(text);
    Press(Qt::Key_Return);
}

void WindowFixture::ChooseFromMenu(const QString& command)
{
    QAction& action = Widget<QAction>(command);
    // The action must sit directly in a menu of the bar, with that menu as its parent.
    auto* menu = qobject_cast<QMenu*>(action.parent());
    QMenuBar* bar = m_window->menuBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(menu->menuAction()).center());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(&action).center());
}

void WindowFixture::ClickButton(const QString& text)
{
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_TRUE(dialog) << "no dialog is open";
    const QList<QAbstractButton*> buttons = dialog->findChildren<QAbstractButton*>();
    const auto found = std::ranges::find(buttons, text, &QAbstractButton::text);
    ASSERT_NE(found, buttons.end()) << FromQt(text);
    // A check box or radio button may be wider than its caption and ignore clicks on the empty
    // part, so the click lands near the left edge.
    QTest::mouseClick(*found, Qt::LeftButton, {}, QPoint(8, (*found)->height() / 2));
}

std::string WindowFixture::MessageText()
{
    const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    return box ? box->text().toStdString() : "";
}
