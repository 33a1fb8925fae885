// The line of the drawing window that shows the open prompt, for those who lay something over it.
#pragma once

#include "platform/system/String.h"
#include "platform/ui/Rect.h"

class PromptWindow {
public:
    virtual ~PromptWindow() = default;

    virtual CString text() const = 0;
    // The room that the text has, in pixels from the top left corner of the drawing area.
    virtual CRect place() const = 0;
    // Of a text on one line, in the prompt's font. Dialogs have the same font.
    virtual int textWidth(const CString& text) const = 0;
    virtual int textHeight() const = 0;
};

// Null while there is no drawing window. Not owned.
const PromptWindow* acedGetPromptWindow();
void SetPromptWindow(const PromptWindow* window);
