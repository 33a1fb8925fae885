// The bridge's small services: the command line, picks, and the texts of a drawing.
#pragma once

#include "platform/system/String.h"

#include <string>
#include <vector>

namespace Tolvex {

class Common {
public:
    // Shows the text and queues it; it runs after the current command. A null text does nothing.
    static void SendCMD(const wchar_t* cmd);
    // Sets the title of the main window.
    static void ModifyCADFrame(const CString& frameName);
    // The user picks a text, or a line for its linetype. Both always give 1; after a cancel the result is empty.
    static int PickTextStr(CString& PickStr);
    static int PickLineStyleStr(CString& PickStr);
};

class TextUtilCLR {
public:
    // The characters up to the first NUL.
    static std::wstring TranString(const CString& cstr) { return cstr.GetString(); }
    // A NUL-terminated UTF-16 copy, good until the next call; null for a null text.
    static const char16_t* ToUnmanagedUnicode(const wchar_t* str);
    static std::vector<CString> GetAllTextStyleName();
};

class TKUtilCLR {
public:
    // The texts inside all drawing frames, page after page.
    static std::vector<CString> GetTextByTK();
};

} // namespace Tolvex
