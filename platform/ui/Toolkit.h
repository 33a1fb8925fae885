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

// A lone surrogate, such as stands for a byte of a file name that is no UTF-8, comes back as it went.
inline CString FromQt(const QString& text)
{
    std::wstring wide;
    wide.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (unit.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            wide += static_cast<wchar_t>(QChar::surrogateToUcs4(unit, text[++i]));
        else
            wide += static_cast<wchar_t>(unit.unicode());
    }
    return wide;
}

inline QRect ToQt(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

inline CRect FromQt(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}
