// Tells the user what was repaired in a file: each kind of damage once, at the first line that has it.
#pragma once

#include "platform/dxf/Dxf.h"

#include <set>

namespace dxf {

// "name:line: text", or "name: text" for line 0.
inline CString Located(const CString& name, long line, const CString& text)
{
    return line > 0 ? Format(L"%s:%d: %s", name, line, text) : Format(L"%s: %s", name, text);
}

class Repairs {
public:
    Repairs(CString name, DxfNoteSink sink) : m_name(std::move(name)), m_sink(std::move(sink)) {}

    void note(long line, const CString& text)
    {
        if (m_told.insert(text).second)
            m_notes.push_back(Located(m_name, line, text));
    }
    // Only a drawing that opens has its notes told; one that does not gets its error alone.
    void tell() const
    {
        for (const CString& text : m_notes)
            m_sink(text);
    }

private:
    CString m_name;
    DxfNoteSink m_sink;
    std::set<CString> m_told;
    std::vector<CString> m_notes;
};

} // namespace dxf
