/*
 * Prints messages as whole lines on standard output, draws a progress meter on standard error, and
 * takes the files for a dialog from the input events. The two streams may share a terminal, so
 * m_meterShown records whether a meter has to be wiped before text is printed.
 */
#include "platform/editor/ConsoleFrontEnd.h"

#include "platform/editor/Input.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"

#include <cstdio>
#include <unistd.h>

namespace {

// Back to the start of the line, then the terminal sequence that erases to its end.
constexpr const char* kClearLine = "\r\x1b[K";

} // namespace

void ConsoleFrontEnd::print(const CString& text)
{
    std::string lines = text.Utf8();
    const std::size_t start = lines.find_first_not_of(" \n");
    if (start == std::string::npos)
        return;
    // Drops the line breaks before the first visible character but keeps that line's indent: "\n\n
    // Done" becomes "  Done". Without a break rfind gives npos, and adding 1 makes that 0, so
    // nothing is erased.
    lines.erase(0, lines.rfind('\n', start) + 1);
    if (!lines.ends_with('\n'))
        lines += '\n';
    hideProgress();
    write(lines);
}

void ConsoleFrontEnd::messageBox(const CString& text, const CString&)
{
    print(text);
}

CStringArray ConsoleFrontEnd::chooseFiles(const FileRequest& request)
{
    print(request.title);
    for (;;) {
        InputEvent event = ReadDialogInput();
        const bool cancelButton = event.kind == InputEvent::Kind::Dialog && event.button == 2;
        if (event.cancels() || cancelButton || event.kind == InputEvent::Kind::Enter)
            return {};
        if (event.kind == InputEvent::Kind::Files && (request.multiple || event.files.size() == 1)) {
            // Relative names are resolved against the working directory now, so a later change of
            // it cannot redirect them.
            for (CString& file : event.files)
                file = ToText(std::filesystem::absolute(ToPath(file)).lexically_normal());
            return event.files;
        }
        RejectInput(event, request.multiple ? L"@files 文件名..." : L"@files 和一个文件名");
    }
}

void ConsoleFrontEnd::showProgress(const CString& label, int percent)
{
    if (!isatty(STDERR_FILENO))
        return;
    std::fprintf(stderr, "%s%s %d%%", kClearLine, label.Utf8().c_str(), percent);
    m_meterShown = true;
}

void ConsoleFrontEnd::hideProgress()
{
    // Clears the flag while testing it, so repeated calls write nothing more.
    if (std::exchange(m_meterShown, false))
        std::fputs(kClearLine, stderr);
}

void ConsoleFrontEnd::screenshot(const std::filesystem::path& path)
{
    throw Error(L"没有可截图的窗口：" + ToText(path));
}

void ConsoleFrontEnd::write(std::string_view lines)
{
    std::fwrite(lines.data(), 1, lines.size(), stdout);
    // A program that feeds us through a pipe waits for the prompt.
    std::fflush(stdout);
}
