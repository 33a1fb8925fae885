/*
 * Finds the file of a dialog by its number and reads it line by line into a DialogTemplate. The
 * first word of a line decides how the rest is read: as a control, appended in file order, or as
 * the heading with caption and size. A line that cannot be read makes the whole load fail, so no
 * half-read template reaches a caller.
 */
#include "platform/ui/DialogTemplate.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"

#include <iomanip>
#include <map>
#include <sstream>

namespace {

const std::map<std::string, ControlKind> kKinds = {{"button", ControlKind::Button}, {"check", ControlKind::Check},
                                                   {"radio", ControlKind::Radio},   {"edit", ControlKind::Edit},
                                                   {"combo", ControlKind::Combo},   {"list", ControlKind::List},
                                                   {"label", ControlKind::Label},   {"group", ControlKind::Group}};

// Pointers to members let ReadControl set a flag by its name. A new flag needs a field and an
// entry here.
const std::map<std::string, bool ControlTemplate::*> kFlags = {{"default", &ControlTemplate::isDefault},
                                                               {"first", &ControlTemplate::firstOfGroup},
                                                               {"hidden", &ControlTemplate::hidden},
                                                               {"disabled", &ControlTemplate::disabled},
                                                               {"readonly", &ControlTemplate::readOnly}};

std::filesystem::path FindTemplate(int number)
{
    const std::filesystem::path folder = ShippedFolder() / "dialogs";
    std::error_code error;
    // With the error code, a missing folder gives an empty range instead of an exception, and ends
    // in the Error below.
    for (const auto& file : std::filesystem::directory_iterator(folder, error)) {
        // The hyphen keeps number 48 from matching a file that begins with 485-.
        if (file.path().filename().native().starts_with(std::to_string(number) + "-"))
            return file.path();
    }
    throw Error(Format(L"%s: 找不到对话框模板 %d", ToText(folder), number));
}

bool ReadControl(std::istream& words, ControlKind kind, ControlTemplate& control)
{
    std::string id, text;
    int x, y, width, height;
    // std::quoted lets the text contain blanks, and quotation marks escaped by a backslash.
    if (!(words >> id >> std::quoted(text) >> x >> y >> width >> height))
        return false;
    // The file gives a corner and a size, the rectangle holds edges: 10 20 50 14 becomes left 10,
    // top 20, right 60, bottom 34. The flags left out here return to false.
    control = {kind, id == "-" ? ControlTemplate::kNoId : CString::FromUtf8(id).ToInt(), CString::FromUtf8(text),
               CRect{x, y, x + width, y + height}};
    for (std::string flag; words >> flag;) {
        if (!kFlags.contains(flag))
            return false;
        control.*kFlags.at(flag) = true;
    }
    return true;
}

bool ReadLine(const std::string& line, DialogTemplate& dialog)
{
    std::istringstream words(line);
    std::string word;
    // Blank lines and comments are accepted and add nothing.
    if (!(words >> word) || word.starts_with('#'))
        return true;
    if (kKinds.contains(word))
        return ReadControl(words, kKinds.at(word), dialog.controls.emplace_back());

    std::string caption;
    // Any word that is no control kind is read as a heading first; the return below then checks
    // both the word and the fields.
    words >> std::quoted(caption) >> dialog.width >> dialog.height;
    dialog.caption = CString::FromUtf8(caption);
    dialog.isPopup = word == "popup";
    return words && (dialog.isPopup || word == "dialog");
}

} // namespace

DialogTemplate LoadDialogTemplate(int number)
{
    const std::filesystem::path path = FindTemplate(number);
    std::istringstream lines(ReadFile(path));
    DialogTemplate dialog;
    // Skipped lines count too, so the number in the message is the line's place in the file.
    int lineNumber = 1;
    for (std::string line; std::getline(lines, line); ++lineNumber) {
        if (!ReadLine(line, dialog))
            throw Error(Format(L"%s:%d: 对话框模板有误", ToText(path), lineNumber));
    }
    return dialog;
}
