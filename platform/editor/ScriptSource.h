// Input from a script: UTF-8, one event a line.
#pragma once

#include "platform/editor/Input.h"

#include <filesystem>
#include <iosfwd>
#include <memory>

class ScriptSource : public InputSource {
public:
    // "-" is standard input, which is read only as far as it is needed. Throws Error when the file cannot be read.
    explicit ScriptSource(const std::filesystem::path& path);
    ScriptSource(CString name, const std::string& lines);
    ~ScriptSource() override;

    InputEvent next() override;
    bool isInteractive() const override { return false; }
    CString location() const override;

private:
    CString m_name;
    // Null for standard input.
    std::unique_ptr<std::istream> m_stream;
    int m_lineNumber = 0;
};
