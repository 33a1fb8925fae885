/*
 * Converts between bytes and wide texts through iconv, and picks the encoding of whole text files.
 * Convert() drives a converter of a CodePage until the input ends or stops it, and what is left of
 * the input tells the caller how it went: decode() replaces a byte and goes on, encode() gives up.
 * DecodeTextFile() follows DetectEncoding(), while EncodeTextFile() is told the encoding.
 */
#include "platform/system/Encoding.h"

#include "platform/system/Error.h"
#include "platform/system/Utf8.h"

#include <cerrno>
#include <cstdint>

#include <iconv.h>

namespace {

constexpr std::string_view kUtf16Mark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";
// A superset of GBK that holds every character, so that nothing is lost when a GBK file is written back.
constexpr const char* kChinese = "GB18030";

bool IsOpen(iconv_t converter)
{
    // iconv_open() reports failure as -1 cast to a pointer, not as null.
    return reinterpret_cast<std::intptr_t>(converter) != -1;
}

// Converts from the front of the input until it ends or holds something that cannot be converted.
template <class Text>
void Convert(iconv_t converter, std::string_view& input, Text& output)
{
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    const auto step = [&](char** from, std::size_t* fromLeft) {
        typename Text::value_type buffer[256];
        char* out = reinterpret_cast<char*>(buffer);
        std::size_t outLeft = sizeof buffer;
        // Only E2BIG means that the buffer was full and another round is needed. After any other
        // failure the input stays at the bytes that could not be converted, and the loop ends.
        const bool full = iconv(converter, from, fromLeft, &out, &outLeft) == std::size_t(-1) && errno == E2BIG;
        output.append(buffer, (sizeof buffer - outLeft) / sizeof buffer[0]);
        return full;
    };
    while (step(&in, &inLeft)) {
    }
    step(nullptr, nullptr); // Some code pages hold a letter back until they know that no accent follows.
    input.remove_prefix(input.size() - inLeft);
}

} // namespace

CodePage::CodePage(const char* name) : m_decoder(iconv_open("WCHAR_T", name)), m_encoder(iconv_open(name, "WCHAR_T"))
{
    if (!IsOpen(m_decoder) || !IsOpen(m_encoder))
        throw Error(L"不支持的字符编码: " + CString::FromUtf8(name));
}

CodePage::~CodePage()
{
    iconv_close(m_decoder);
    iconv_close(m_encoder);
}

CString CodePage::decode(std::string_view bytes) const
{
    std::wstring text;
    // Each further round has dropped a byte, so the loop ends. In GB18030, 41 FF 42 gives A,
    // U+FFFD, B.
    for (Convert(m_decoder, bytes, text); !bytes.empty(); Convert(m_decoder, bytes, text)) {
        text += kReplacementCharacter;
        bytes.remove_prefix(1);
    }
    return text;
}

std::optional<std::string> CodePage::encode(std::wstring_view text) const
{
    std::string_view input(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    std::string bytes;
    Convert(m_encoder, input, bytes);
    return input.empty() ? std::optional(std::move(bytes)) : std::nullopt;
}

bool IsUtf8(std::string_view bytes)
{
    // Bytes that decoding had to alter do not come back the same.
    return CString::FromUtf8(bytes).Utf8() == bytes;
}

TextEncoding DetectEncoding(std::string_view bytes)
{
    // The marks come first, since marked UTF-8 is valid UTF-8 too and would pass for the unmarked
    // kind.
    if (bytes.starts_with(kUtf8Mark))
        return TextEncoding::Utf8WithMark;
    if (bytes.starts_with(kUtf16Mark))
        return TextEncoding::Utf16;
    if (bytes.starts_with(kUtf16BigEndianMark))
        return TextEncoding::Utf16BigEndian;
    return IsUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Gbk;
}

CString DecodeTextFile(std::string_view bytes)
{
    switch (DetectEncoding(bytes)) {
    case TextEncoding::Utf8WithMark:
        return CString::FromUtf8(bytes.substr(kUtf8Mark.size()));
    case TextEncoding::Utf16:
    case TextEncoding::Utf16BigEndian:
        // The mark is left on, because iconv's UTF-16 learns the byte order from it.
        return CodePage("UTF-16").decode(bytes);
    case TextEncoding::Gbk:
        return CodePage(kChinese).decode(bytes);
    default:
        return CString::FromUtf8(bytes);
    }
}

std::string EncodeTextFile(const CString& text, TextEncoding encoding)
{
    const auto encoded = [&](std::string_view mark, const char* name) {
        const auto bytes = CodePage(name).encode(text.View());
        // A text that the encoding cannot hold is written as UTF-8 without a mark.
        return bytes ? std::string(mark) + *bytes : text.Utf8();
    };
    switch (encoding) {
    case TextEncoding::Utf8WithMark:
        return std::string(kUtf8Mark) + text.Utf8();
    case TextEncoding::Utf16:
        return encoded(kUtf16Mark, "UTF-16LE");
    case TextEncoding::Utf16BigEndian:
        return encoded(kUtf16BigEndianMark, "UTF-16BE");
    case TextEncoding::Gbk:
        return encoded("", kChinese);
    default:
        return text.Utf8();
    }
}
