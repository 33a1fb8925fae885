// The layout of a dialog as read from resources/dialogs/, whose README describes the format.
#pragma once

#include "platform/system/String.h"
#include "platform/ui/Rect.h"

#include <vector>

enum class ControlKind { Button, Check, Radio, Edit, Combo, List, Label, Group };

struct ControlTemplate {
    static constexpr int kNoId = -1;

    ControlKind kind = ControlKind::Label;
    int id = kNoId;
    CString text;
    CRect place; // in dialog units
    bool isDefault = false;
    bool firstOfGroup = false;
    bool hidden = false;
    bool disabled = false;
    bool readOnly = false;
};

struct DialogTemplate {
    bool isPopup = false;
    CString caption;
    int width = 0;
    int height = 0;
    std::vector<ControlTemplate> controls;
};

// Throws Error when there is no template of that number, or with the file and line that cannot be read.
DialogTemplate LoadDialogTemplate(int number);
