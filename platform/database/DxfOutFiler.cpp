/*
 * Builds DXF text in one growing buffer, with a line for the group code and a line for the value
 * of each tag. beginTag makes room and writes the code, the caller puts the value at the pointer
 * it gets, and endTag closes the line and moves the length on. Nothing else may use the buffer
 * between the two, since it could move. When text forms are set, texts and appended lines from
 * elsewhere go through them first.
 */
#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"
#include "platform/database/DxfValues.h"
#include "platform/system/Error.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// Enough for any 64-bit integer (20 characters) and for the shortest exact form of a double (24).
constexpr std::size_t kLongestNumber = 32;

} // namespace

DxfOutFiler::DxfOutFiler(const AcDbDatabase& database, DxfVersion version) : m_database(&database), m_version(version)
{
}

char* DxfOutFiler::reserve(std::size_t count)
{
    // The string's size is the storage and m_length the part in use. With 90 of 100 used and 20
    // more needed it grows to 220, so that many small tags cause few moves. Growing makes earlier
    // pointers into the buffer invalid.
    if (m_length + count > m_buffer.size())
        m_buffer.resize(2 * (m_length + count));
    return m_buffer.data() + m_length;
}

void DxfOutFiler::append(std::string_view lines)
{
    if (m_forms && !m_forms->holds(lines))
        return appendInForms(lines);
    std::ranges::copy(lines, reserve(lines.size()));
    m_length += lines.size();
}

// The tags of another file, such as one that was inserted.
void DxfOutFiler::appendInForms(std::string_view lines)
{
    while (!lines.empty()) {
        const std::size_t codeEnd = lines.find('\n');
        const std::size_t valueEnd = codeEnd == lines.npos ? lines.npos : lines.find('\n', codeEnd + 1);
        // A rest that is not a whole pair of lines is copied as it stands.
        if (valueEnd == lines.npos) {
            std::ranges::copy(lines, reserve(lines.size()));
            m_length += lines.size();
            return;
        }
        const std::string_view digits = lines.substr(0, codeEnd),
                               value = lines.substr(codeEnd + 1, valueEnd - codeEnd - 1);
        int code = 0;
        // from_chars does not skip blanks, and codes are padded with them: "  8" has to give 8.
        std::from_chars(digits.data() + std::min(digits.find_first_not_of(' '), digits.size()),
                        digits.data() + digits.size(), code);
        const std::string_view form = m_forms->formOf(code, value);
        // The code line is kept with its padding and only the value is replaced. For "  1" and a
        // form of 5 bytes that is 4 + 5 + 1 = 10 bytes, line breaks included.
        char* out = std::ranges::copy(lines.substr(0, codeEnd + 1), reserve(codeEnd + 1 + form.size() + 1)).out;
        *std::ranges::copy(form, out).out = '\n';
        m_length += codeEnd + 1 + form.size() + 1;
        lines.remove_prefix(valueEnd + 1);
    }
}

char* DxfOutFiler::beginTag(int code, std::size_t longestValue)
{
    // The first term covers the code and both line breaks, so callers count only their value.
    // Codes must lie between 0 and 9999; they are padded to three places, as in "  8", " 62" and
    // "1071".
    char* out = reserve(kLongestNumber + longestValue);
    if (code >= 1000)
        *out++ = static_cast<char>('0' + code / 1000);
    *out++ = code >= 100 ? static_cast<char>('0' + code / 100 % 10) : ' ';
    *out++ = code >= 10 ? static_cast<char>('0' + code / 10 % 10) : ' ';
    *out++ = static_cast<char>('0' + code % 10);
    *out++ = '\n';
    return out;
}

void DxfOutFiler::endTag(char* end)
{
    *end++ = '\n';
    // The tag counts only from here on; one that was begun but not ended is overwritten by the
    // next.
    m_length = static_cast<std::size_t>(end - m_buffer.data());
}

void DxfOutFiler::real(int code, double value)
{
    if (!std::isfinite(value))
        throw Error(Format(L"图形中有无效的数值（组码 %d），无法保存", code));
    // Tested before the cast, which is undefined for a double beyond 64 bits. Below this bound
    // every whole number is exact in a double. So 2 is written as 2.0, and -0.0 as 0.0, while 2.5
    // takes the other branch.
    constexpr double kLargestWhole = 1e15;
    char* out = beginTag(code, kLongestNumber);
    // Most numbers in a drawing are whole, and those are written several times faster as integers.
    if (std::abs(value) < kLargestWhole && static_cast<double>(static_cast<std::int64_t>(value)) == value) {
        out = std::to_chars(out, out + kLongestNumber, static_cast<std::int64_t>(value)).ptr;
        *out++ = '.';
        *out++ = '0';
    } else {
        out = std::to_chars(out, out + kLongestNumber, value).ptr;
    }
    endTag(out);
}

void DxfOutFiler::integer(int code, std::int64_t value)
{
    char* out = beginTag(code, kLongestNumber);
    endTag(std::to_chars(out, out + kLongestNumber, value).ptr);
}

void DxfOutFiler::text(int code, const CString& value)
{
    if (m_forms) {
        // Sized for the longest encoding first, then cut to what EncodeText wrote. Being a member,
        // the string keeps its storage for the next text.
        m_encoded.resize(value.View().size() * dxf::kLongestCharacter);
        m_encoded.resize(static_cast<std::size_t>(dxf::EncodeText(value, m_encoded.data()) - m_encoded.data()));
        return raw(code, m_forms->formOf(code, m_encoded));
    }
    endTag(dxf::EncodeText(value, beginTag(code, value.View().size() * dxf::kLongestCharacter)));
}

void DxfOutFiler::raw(int code, std::string_view value)
{
    endTag(std::ranges::copy(value, beginTag(code, value.size())).out);
}

void DxfOutFiler::point(int code, const AcGePoint3d& value)
{
    // The order is x, y, z: code 11 writes 11, 21 and 31.
    point(code, To2d(value));
    real(code + 20, value.z);
}

void DxfOutFiler::point(int code, const AcGePoint2d& value)
{
    real(code, value.x);
    real(code + 10, value.y);
}

void DxfOutFiler::normal(const AcGeVector3d& value)
{
    // Leaving out +Z loses nothing, because DxfInFiler::normal falls back to it.
    if (value != AcGeVector3d::kZAxis)
        vector(210, value);
}

void DxfOutFiler::id(int code, AcDbObjectId value)
{
    // A handle has meaning only within its own database, so an id from another one is written as 0
    // too.
    handle(code, value.database() == m_database && Peek(value) ? value.handle() : 0);
}

void DxfOutFiler::handle(int code, AcDbHandle value)
{
    char* first = beginTag(code, kLongestNumber);
    char* last = std::to_chars(first, first + kLongestNumber, value, 16).ptr;
    // to_chars gives small hex letters, and these are raised in place: 31 becomes "1f" and then
    // "1F".
    endTag(std::transform(first, last, first, [](char c) { return c >= 'a' ? static_cast<char>(c - 'a' + 'A') : c; }));
}

void DxfOutFiler::symbol(int code, AcDbObjectId record, const CString& fallback)
{
    // Without a record the tag is still written, with the fallback, which may be empty.
    const auto* found = Peek<AcDbSymbolTableRecord>(record);
    text(code, found ? found->name() : fallback);
}

void DxfOutFiler::item(const ResBuf& value)
{
    switch (dxf::TypeOfCode(value.code)) {
    case dxf::ValueType::Text:
    case dxf::ValueType::Handle:
    case dxf::ValueType::Binary:
        text(value.code, value.text());
        break;
    case dxf::ValueType::Real:
        // One item can hold a whole point, which becomes three tags: code 1010 writes 1010, 1020
        // and 1030.
        if (const auto* held = std::get_if<AcGePoint3d>(&value.value))
            point(value.code, *held);
        else
            real(value.code, value.real());
        break;
    default:
        integer(value.code, value.integer());
    }
}
