// Binary DXF is turned into text before it is read, so that one reader serves both.
#include "platform/dxf/Binary.h"

#include "platform/database/DxfValues.h"
#include "platform/dxf/Tags.h"

#include <bit>
#include <charconv>
#include <cstring>

namespace dxf {
namespace {

using namespace std::literals;

// The sentinel that the file begins with is told by its end.
constexpr std::size_t kTailOffset = 8;
// The sv suffix keeps the closing zero byte in the view. The tail has 14 bytes, so the first tag
// starts at 8 + 14 = 22.
constexpr std::string_view kSentinelTail = "Binary DXF\r\n\x1a\0"sv;

// take() copies file bytes straight into numbers, which is right only where the machine has the
// file's byte order.
static_assert(std::endian::native == std::endian::little);

class BinaryScanner {
public:
    // Needs bytes that passed IsBinary: substr throws when the view ends before byte 22. The
    // scanner keeps a view, so the caller's bytes must outlive it.
    explicit BinaryScanner(std::string_view bytes) : m_bytes(bytes), m_next(kTailOffset + kSentinelTail.size())
    {
        // R12 has group codes of one byte. The file begins with a 0 tag, whose text is not empty.
        m_hasWideCodes = bytes.substr(m_next).starts_with("\0\0"sv);
    }

    bool atEnd() const { return m_next == m_bytes.size(); }

    int code()
    {
        // Among one-byte codes, 255 announces a two-byte code: FF E8 03 gives 1000. Files with
        // wide codes go straight to the second read.
        constexpr int kWideCodeFollows = 255;
        const int narrow = m_hasWideCodes ? kWideCodeFollows : take<std::uint8_t>();
        return narrow == kWideCodeFollows ? take<std::uint16_t>() : narrow;
    }

    std::string value(int code)
    {
        // The type fixes how many bytes are consumed, so a wrong one would misplace the tags that
        // follow.
        switch (TypeOfCode(code)) {
        case ValueType::Real:
            return number<double>();
        case ValueType::Bool:
            return number<std::uint8_t>();
        case ValueType::Int16:
            return number<std::int16_t>();
        case ValueType::Int32:
            return number<std::int32_t>();
        case ValueType::Int64:
            return number<std::int64_t>();
        case ValueType::Binary:
            return chunk();
        default:
            return text();
        }
    }

private:
    std::string_view takeBytes(std::size_t count)
    {
        // m_next stays within the size, so the subtraction cannot wrap. The throw precedes the
        // advance, and so the offset reported is where the short item begins.
        if (count > m_bytes.size() - m_next)
            throw Fault{0, Format(L"二进制文件在第 %d 字节处不完整", m_next)};
        m_next += count;
        return m_bytes.substr(m_next - count, count);
    }

    template <class T>
    T take()
    {
        T value;
        std::memcpy(&value, takeBytes(sizeof value).data(), sizeof value);
        return value;
    }

    template <class T>
    std::string number()
    {
        // The shortest form that reads back as the same double has at most 24 characters, so the
        // buffer suffices.
        char digits[32];
        return {digits, std::to_chars(digits, std::end(digits), take<T>()).ptr};
    }

    std::string chunk()
    {
        // One length byte, then up to 255 bytes as two digits each: 3F becomes "3F".
        std::string digits;
        for (const unsigned char byte : takeBytes(take<std::uint8_t>()))
            digits += {"0123456789ABCDEF"[byte / 16], "0123456789ABCDEF"[byte % 16]};
        return digits;
    }

    std::string text()
    {
        std::string line;
        // A raw line break would split the tag once it is text. The closing zero is consumed but
        // not added.
        while (const char c = take<char>())
            line += c == '\n' ? "^J"sv : c == '\r' ? "^M"sv : std::string_view(&c, 1);
        return line;
    }

    std::string_view m_bytes;
    std::size_t m_next;
    bool m_hasWideCodes;
};

} // namespace

bool IsBinary(std::string_view bytes)
{
    return bytes.size() > kTailOffset && bytes.substr(kTailOffset).starts_with(kSentinelTail);
}

std::string BinaryToText(std::string_view bytes)
{
    std::string text;
    for (BinaryScanner scanner(bytes); !scanner.atEnd();) {
        const int code = scanner.code();
        const std::string value = scanner.value(code);
        AppendTag(text, code, value);
        // Whatever follows the EOF tag is not parsed. Without that tag, the loop ends with the
        // bytes.
        if (code == 0 && value == "EOF")
            break;
    }
    return text;
}

} // namespace dxf
