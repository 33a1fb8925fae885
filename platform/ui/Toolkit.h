// Starting Qt, and what all of our Qt code shares. Qt takes a tenth of a second to start, so that waits until a dialog,
// a window or pixels are really needed.
#pragma once

#include "platform/system/String.h"
#include "platform/ui/Rect.h"

#include <QRect>
#include <QString>

// Starts Qt without a display, unless it runs already.
void StartToolkit();
// Starts Qt on the user's display; false when there is none. Qt itself ends the process when the display that is named
// does not answer, so that is what onFailure is for: it must not return.
bool StartToolkitOnDisplay(void (*onFailure)());
bool ToolkitIsRunning();

inline QString ToQt(const CString& text)
{
    return QString::fromWCharArray(text.GetString(), text.GetLength());
}

inline CString FromQt(const QString& text)
{
    return text.toStdWString();
}

inline QRect ToQt(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline CRect FromQt(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}
