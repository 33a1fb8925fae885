#pragma once

#include "platform/system/String.h"

#include <stdexcept>

// Something that the user asked for could not be done, and the message says why. It ends the running command: a script
// stops with exit status 1, and the window shows a message box and carries on.
class Error : public std::runtime_error {
public:
    // A NUL that came from outside is shown as \0, since the message would end there.
    explicit Error(const CString& message)
        : std::runtime_error(message.Replaced(std::wstring_view(L"\0", 1), L"\\0").Utf8())
    {
    }
    CString message() const { return CString::FromUtf8(what()); }
};

// What a number of errno means, in Chinese for the failures that users meet, and else in the system's own words.
CString SystemErrorText(int number);
