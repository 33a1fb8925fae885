// Texts as other programs store them: in a code page, UTF-8 or UTF-16.
#pragma once

#include "platform/system/String.h"

#include <optional>
#include <string>
#include <string_view>

// Converts between wide texts and one character set. Keep it for a whole file: making one is slow.
class CodePage {
public:
    // Takes a name as iconv knows it ("GBK", "CP1252"), and throws Error for any other.
    explicit CodePage(const char* name);
    ~CodePage();
    CodePage(const CodePage&) = delete;
    CodePage& operator=(const CodePage&) = delete;

    // Bytes that mean nothing in the character set become U+FFFD.
    CString decode(std::string_view bytes) const;
    // Nothing when the character set lacks one of the characters.
    std::optional<std::string> encode(std::wstring_view text) const;

private:
    void* m_decoder;
    void* m_encoder;
};

bool IsUtf8(std::string_view bytes);

// The encodings in which users' editors and spreadsheet programs save a text file.
enum class TextEncoding { Utf8, Utf8WithMark, Utf16, Utf16BigEndian, Gbk };

// By the byte-order mark; without one, UTF-8 if the bytes are valid as that, else GBK.
TextEncoding DetectEncoding(std::string_view bytes);
// The content of a text file in any of these encodings, without its mark.
CString DecodeTextFile(std::string_view bytes);
std::string EncodeTextFile(const CString& text, TextEncoding encoding);
