/*
 * Turns UTF-8 text from a file, a string or standard input into editor events, one line at a time.
 * A file is read whole on construction, so a read error shows up there and not in next().
 */
#include "platform/editor/ScriptSource.h"

#include "platform/system/Encoding.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Utf8.h"

#include <iostream>
#include <sstream>

ScriptSource::ScriptSource(const std::filesystem::path& path) : m_name(path == "-" ? L"<stdin>" : ToText(path))
{
    if (path != "-")
        m_stream = std::make_unique<std::istringstream>(ReadFile(path));
}

ScriptSource::ScriptSource(CString name, const std::string& lines)
    : m_name(std::move(name)), m_stream(std::make_unique<std::istringstream>(lines))
{
}

ScriptSource::~ScriptSource() = default;

InputEvent ScriptSource::next()
{
    for (std::string line; std::getline(m_stream ? *m_stream : std::cin, line);) {
        // Lines that give no event are counted too, so location() names the line read last. Only
        // the first line can carry the mark.
        if (++m_lineNumber == 1 && line.starts_with(kUtf8Mark))
            line.erase(0, kUtf8Mark.size());
        // Guessing would put wrong names on products.
        if (!IsUtf8(line))
            throw Error(L"脚本不是 UTF-8 编码");
        if (auto event = ParseInputLine(CString::FromUtf8(line)))
            return std::move(*event);
    }
    return {InputEvent::Kind::End};
}

CString ScriptSource::location() const
{
    return Format(L"%s:%d", m_name, m_lineNumber);
}
