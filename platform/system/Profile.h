// An INI file. Users write these by hand, so a change touches one line and keeps their comments, order and encoding.
#pragma once

#include "platform/system/Encoding.h"
#include "platform/system/String.h"

#include <filesystem>
#include <optional>
#include <vector>

// Sections and keys ignore case, and of two equal keys the first counts. A line that begins with ";" is a comment.
// Blanks and one pair of quotes around a value are dropped.
class Profile {
public:
    struct Entry {
        CString section;
        CString key; // empty for the section's own heading
        CString value;
    };

    // A missing file is an empty profile; one that is there and cannot be read throws Error.
    static Profile Load(const std::filesystem::path& path);
    // Throws Error.
    void save(const std::filesystem::path& path) const;

    std::optional<CString> find(const CString& section, const CString& key) const;
    std::vector<Entry> entries() const;

    // Makes the section when it is missing; with an empty key, does only that.
    void set(const CString& section, const CString& key, const CString& value);
    // Says whether the key was there. An empty key removes the whole section.
    bool remove(const CString& section, const CString& key);

private:
    struct Line : Entry {
        CString text;
        bool comment = false; // or anything else that is neither a heading nor a key
        bool is(const CString& wantedSection, const CString& wantedKey) const;
    };

    static Line Parse(const CString& text, const CString& section);

    std::vector<Line> m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    CString m_lineEnd = L"\n";
};
