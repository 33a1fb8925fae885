// Makes the widgets that a dialog template describes.
#pragma once

#include "platform/ui/DialogTemplate.h"

#include <QWidget>

#include <functional>
#include <map>
#include <memory>

struct DialogWidgets {
    std::unique_ptr<QWidget> frame;
    std::map<int, QWidget*> controls;
};

// onAction gets the id of each control that the user works, and IDCANCEL for Esc and the close box.
DialogWidgets MakeDialogWidgets(const DialogTemplate& layout, const std::function<void(int)>& onAction);
