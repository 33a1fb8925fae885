#pragma once

#include "platform/system/String.h"

#include <string>
#include <string_view>

// A byte stream that objects store themselves in or load themselves from. A text is the mark FF FE FF, its length in
// UTF-16 units (one byte; or FF and two bytes; or FF FF FF and four), and those units, all little-endian.
class CArchive {
public:
    // For storing.
    CArchive() = default;
    // For loading.
    explicit CArchive(std::string bytes) : m_bytes(std::move(bytes)), m_storing(false) {}

    bool isStoring() const { return m_storing; }
    const std::string& bytes() const { return m_bytes; }

    void write(const CString& text);
    // Throws Error when no whole text follows.
    CString readText();

private:
    void writeNumber(std::size_t value, int width);
    std::size_t readNumber(int width);
    std::string_view take(std::size_t count);

    std::string m_bytes;
    std::size_t m_position = 0;
    bool m_storing = true;
};
