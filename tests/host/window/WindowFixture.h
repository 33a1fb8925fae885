// Drives the real window with real mouse and key events, while the editor's loop runs as it does in the program.
#pragma once

#include "host/window/MainWindow.h"
#include "host/window/WindowFrontEnd.h"
#include "tests/support/HostFixture.h"

#include <QtWidgets>

class WindowFixture : public HostFixture {
protected:
    using Steps = std::vector<std::function<void()>>;

    WindowFixture();

    // Each step begins when the program has dealt with the one before and waits for the user. After the last, the
    // window is closed without asking; false when it was closed before that.
    bool User(const Steps& steps);

    // The drawing's points.
    QPoint PixelOf(const AcGePoint2d& point);
    void MoveTo(const AcGePoint2d& point);
    void Click(const AcGePoint2d& point, Qt::KeyboardModifiers modifiers = {});
    void Drag(const AcGePoint2d& from, const AcGePoint2d& to, Qt::MouseButton button = Qt::LeftButton);
    void RightClick();
    // To whatever has the keyboard.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    static void Type(const QString& text);
    static void TypeLine(const QString& text);
    void ChooseFromMenu(const QString& command);
    // The button with this text, in the message box or dialog that is open.
    static void ClickButton(const QString& text);
    static std::string MessageText();

    // In the open dialog, or else in the window.
    template <class T = QWidget>
    T& Widget(const QString& name)
    {
        QWidget* dialog = QApplication::activeModalWidget();
        if (T* found = (dialog ? dialog : &*m_window)->findChild<T*>(name))
            return *found;
        throw std::runtime_error("no widget " + name.toStdString());
    }

    std::optional<MainWindow> m_window;

private:
    std::optional<WindowFrontEnd> m_frontEnd;
};
