// Between a drawing's code page and UTF-8. Whole files are converted, so nothing else needs to know that the second
// byte of a character may be a backslash.
#pragma once

#include "platform/database/DxfFiler.h"
#include "platform/system/Encoding.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dxf {

// For drawings that name no code page.
inline constexpr const wchar_t* kDefaultCodePage = L"ANSI_936";

// Use one object for one direction only.
class FileEncoding {
public:
    // By the value of $DWGCODEPAGE; null for a name that we do not know.
    static std::unique_ptr<FileEncoding> Named(const CString& name);
    explicit FileEncoding(const char* iconvName) : m_page(iconvName) {}

    // A byte that means nothing becomes a private character, which encode() turns back into it. With `keepUtf8`, lines
    // that are UTF-8 already stay as they are.
    std::string decode(std::string_view bytes, bool keepUtf8);
    // What the code page lacks is written as \U+XXXX.
    std::string encode(std::string_view text);

private:
    std::string decodeLine(std::string_view line) const;
    std::string encodeRun(std::string_view run) const;

    CodePage m_page;
    // The same few names come again and again.
    std::unordered_map<std::string, std::string> m_converted;
};

// For a file whose code page is only assumed, whose bytes other programs may read otherwise than we do. A text that
// the file held under the same group code is written as it came, so that its bytes stay the same and mean to others
// what they meant before. Names count as one code: a new entity on a layer of the file names it in the layer's own
// bytes. Any other text beyond ASCII is written with \U+XXXX escapes, which need no code page.
class KeptTexts : public DxfTextForms {
public:
    // From the whole text of the file, as it was read.
    explicit KeptTexts(std::string_view file);

    std::string_view formOf(int code, std::string_view encoded) override;
    bool holds(std::string_view lines) const override;

private:
    void hold(int code, std::string_view raw);
    void holdPieces(std::string_view raw);

    std::string_view m_file;
    // Each by its code and the form that EncodeText gives its value, which follows the code's digits. A long text is
    // there in the pieces too that it is cut into when it is written again.
    std::unordered_map<std::string, std::string_view> m_held;
    std::string m_written;
};

// Both are quick on a whole file.
bool IsAscii(std::string_view bytes);
bool IsUtf8Text(std::string_view bytes);

} // namespace dxf
