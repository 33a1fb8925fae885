// A DXF text as pairs of lines: a group code and a value.
#pragma once

#include "platform/database/DxfFiler.h"

#include <string_view>
#include <vector>

namespace dxf {

// Damage beyond repair. The reader adds the file's name and throws Error.
struct Fault {
    // 0 when no line is at fault.
    long line;
    CString reason;
};

inline constexpr int kCommentCode = 999;

std::string_view Trimmed(std::string_view text);

// Splits a text into tags without looking at their values. Comments are skipped.
class TagScanner {
public:
    explicit TagScanner(std::string_view text, long firstLine = 1) : m_rest(text), m_nextLine(firstLine) {}

    // False at the end of the text. Throws Fault for a bad group code, or one without a value.
    bool next();
    int code() const { return m_code; }
    std::string_view value() const { return m_value; }
    // Where the tag begins.
    long line() const { return m_nextLine - 2; }
    const char* start() const { return m_start; }
    std::string_view rest() const { return m_rest; }

private:
    std::string_view takeLine();

    std::string_view m_rest;
    long m_nextLine;
    const char* m_start = nullptr;
    int m_code = 0;
    std::string_view m_value;
};

// Appends the tags of a text, with their numbers read. Throws Fault for a number that is malformed or not finite.
void ParseTags(std::string_view text, long firstLine, std::vector<DxfTag>& tags);

} // namespace dxf
