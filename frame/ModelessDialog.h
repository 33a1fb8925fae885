#pragma once

#include "platform/ui/Dialog.h"

// The base of the dialogs that stay open while a command prompts. Whoever makes one calls Create with its template.
class CModelessDialog : public CDialog {
protected:
    bool OnKeepFocus() const override { return true; }
};
