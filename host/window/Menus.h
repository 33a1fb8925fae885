// The commands as a draughtsman looks for them: by what they do, in the order of the work.
#pragma once

#include <QString>

#include <optional>
#include <vector>

class QWidget;

struct MenuItem {
    // Null for a separator.
    const char* text = nullptr;
    // What is typed for it, arguments and all.
    const char* command = nullptr;
    const char* shortcut = "";
    bool onToolbar = false;
};

struct Menu {
    const char* title;
    std::vector<MenuItem> items;
};

const std::vector<Menu>& Menus();

// The whole line for a command, once the user has been asked for the arguments that it needs; nothing after Cancel.
std::optional<QString> WithArguments(QWidget& parent, const MenuItem& item);
