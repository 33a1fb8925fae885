/*
 * Converts the bytes of drawings between a code page and UTF-8, and finds the bytes in which a
 * file held a text. Both directions of FileEncoding go through Convert(), which copies ASCII
 * untouched and converts each other stretch once, remembering the result. Bytes without meaning
 * travel as private characters, which decodeLine() makes and encodeRun() undoes. KeptTexts indexes
 * a file when it is constructed; formOf() then answers from that index or falls back on escapes.
 */
#include "platform/dxf/FileEncoding.h"

#include "platform/database/DxfValues.h"
#include "platform/dxf/Tags.h"
#include "platform/system/Error.h"
#include "platform/system/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace dxf {
namespace {

// No code page gives the characters from here to 0xFF above.
constexpr wchar_t kRawBytes = 0xF700;

std::size_t FindNonAscii(std::string_view bytes, std::size_t position)
{
    // Tests eight bytes at once, at any alignment. The break leaves `position` at the start of the
    // word, and the loop below finds the byte in it.
    for (std::uint64_t word; position + sizeof word <= bytes.size(); position += sizeof word) {
        std::memcpy(&word, bytes.data() + position, sizeof word);
        if (word & 0x8080808080808080)
            break;
    }
    while (position < bytes.size() && !(bytes[position] & 0x80))
        ++position;
    return position;
}

std::size_t FindAscii(std::string_view bytes, std::size_t position)
{
    while (position < bytes.size() && bytes[position] & 0x80)
        ++position;
    return position;
}

// Copies the ASCII stretches, and converts each other one, which ends where `endOf` says.
std::string Convert(std::string_view from, std::unordered_map<std::string, std::string>& known, auto endOf,
                    auto convert)
{
    std::string to;
    to.reserve(from.size() + from.size() / 8);
    for (std::size_t done = 0; done < from.size();) {
        const std::size_t first = FindNonAscii(from, done);
        to += from.substr(done, first - done);
        // `endOf` may give npos where no line end follows. The byte at `first` belongs to the
        // stretch, so each round moves on.
        done = std::min(endOf(first), from.size());
        const auto [entry, isNew] = known.try_emplace(std::string(from.substr(first, done - first)));
        if (isNew)
            entry->second = convert(entry->first);
        to += entry->second;
    }
    return to;
}

bool IsRawByte(wchar_t character)
{
    return character >= kRawBytes + 0x80 && character <= kRawBytes + 0xFF;
}

std::string Escaped(wchar_t character)
{
    if (character <= 0xFFFF)
        return Format(L"\\U+%04X", character).Utf8();
    const wchar_t offset = character - 0x10000;
    // A surrogate pair: for U+1F600 the offset is 0xF600, which gives \U+D83D\U+DE00.
    return Escaped(0xD800 + (offset >> 10)) + Escaped(0xDC00 + (offset & 0x3FF));
}

} // namespace

bool IsAscii(std::string_view bytes)
{
    return FindNonAscii(bytes, 0) == bytes.size();
}

bool IsUtf8Text(std::string_view bytes)
{
    for (std::size_t first = 0, end = 0; (first = FindNonAscii(bytes, end)) < bytes.size();) {
        // A multibyte UTF-8 character has no ASCII byte, so a run holds whole characters and can
        // be tested by itself.
        end = FindAscii(bytes, first);
        if (!IsUtf8(bytes.substr(first, end - first)))
            return false;
    }
    return true;
}

std::unique_ptr<FileEncoding> FileEncoding::Named(const CString& name)
{
    // ANSI_936 becomes CP936 and then GBK; DOS850 becomes CP850.
    CString known = name.Trimmed().Upper().Replaced(L"ANSI_", L"CP").Replaced(L"DOS", L"CP");
    if (known == L"CP936" || known == L"GB2312")
        known = L"GBK";
    // To iconv a slash starts a suffix such as //IGNORE, which would change how bad bytes are
    // treated.
    if (known.IsEmpty() || known.Contains(L"/"))
        return nullptr;
    try {
        auto encoding = std::make_unique<FileEncoding>(known.Utf8().c_str());
        // The group codes are ASCII whatever the header claims.
        return encoding->m_page.encode(L"A0\n") == "A0\n" ? std::move(encoding) : nullptr;
    } catch (const Error&) {
        return nullptr;
    }
}

std::string FileEncoding::decodeLine(std::string_view line) const
{
    const CString whole = m_page.decode(line);
    if (whole.Find(kReplacementCharacter) < 0)
        return whole.Utf8();

    CString text;
    while (!line.empty()) {
        // One byte is tried, then two. If neither decodes, the first byte alone is kept, 0xFF as
        // 0xF7FF, and the next one is tried.
        std::size_t length = 1;
        CString character = m_page.decode(line.substr(0, length));
        if (character.Find(kReplacementCharacter) >= 0 && line.size() > 1)
            character = m_page.decode(line.substr(0, ++length));
        const bool isValid = character.Find(kReplacementCharacter) < 0;
        text =
            isValid ? text + character : text + static_cast<wchar_t>(kRawBytes + static_cast<unsigned char>(line[0]));
        line.remove_prefix(isValid ? length : 1);
    }
    return text.Utf8();
}

std::string FileEncoding::decode(std::string_view bytes, bool keepUtf8)
{
    // A stretch runs to the line end, because an ASCII byte may be the second half of a character.
    // Results are remembered without `keepUtf8`, so keep to one value of it for an object.
    return Convert(
        bytes, m_converted, [&](std::size_t first) { return bytes.find('\n', first); },
        [&](std::string_view line) { return keepUtf8 && IsUtf8(line) ? std::string(line) : decodeLine(line); });
}

std::string FileEncoding::encodeRun(std::string_view run) const
{
    std::string bytes;
    for (const wchar_t character : CString::FromUtf8(run)) {
        if (IsRawByte(character))
            bytes += static_cast<char>(character - kRawBytes);
        else
            bytes += m_page.encode({&character, 1}).value_or(Escaped(character));
    }
    return bytes;
}

std::string FileEncoding::encode(std::string_view text)
{
    const auto endOfRun = [&](std::size_t first) { return FindAscii(text, first); };
    return Convert(text, m_converted, endOfRun, [this](std::string_view run) { return encodeRun(run); });
}

namespace {

std::string Encoded(const CString& value)
{
    std::string text(static_cast<std::size_t>(value.GetLength()) * kLongestCharacter, '\0');
    text.resize(static_cast<std::size_t>(EncodeText(value, text.data()) - text.data()));
    return text;
}

// As EncodeText writes it.
std::string Encoded(std::string_view raw)
{
    return Encoded(DecodeText(raw));
}

// The codes of names that records give each other: of blocks, layers, linetypes, text and dimension styles, and
// applications.
int KindOfCode(int code)
{
    constexpr int kName = 2;
    // A layer defined under 2 is thus found when an entity names it under 8: both keys start with
    // 2.
    return code == 3 || code == 6 || code == 7 || code == 8 || code == 1001 ? kName : code;
}

std::string KeyOf(int code, std::string_view encoded)
{
    return std::to_string(KindOfCode(code)).append(1, ' ').append(encoded);
}

} // namespace

// `file` must outlive this object, as the index holds views into it.
KeptTexts::KeptTexts(std::string_view file) : m_file(file)
{
    // Shorter ones are never cut.
    constexpr std::size_t kShortest = 64;
    std::string pieces;
    try {
        for (TagScanner scanner(file); scanner.next() && !(scanner.code() == 0 && scanner.value() == "EOF");) {
            const std::string_view raw = scanner.value();
            // A long text comes as pieces under 3 and a last one under 1. They are joined, as they
            // may be cut elsewhere when written again.
            if (scanner.code() == 0)
                pieces.clear();
            else if (scanner.code() == 3 || scanner.code() == 1)
                pieces += raw;
            if (scanner.code() == 1 && pieces.size() >= kShortest && !IsAscii(pieces))
                holdPieces(pieces);
            if (scanner.code() == 1)
                pieces.clear();
            if (IsAscii(raw))
                continue;
            hold(scanner.code(), raw);
            // So that a value is found without its outer blanks too.
            if (Trimmed(raw) != raw)
                hold(scanner.code(), Trimmed(raw));
        }
    } catch (const Fault&) { // NOLINT(bugprone-empty-catch): what follows damage was never read
    }
}

void KeptTexts::hold(int code, std::string_view raw)
{
    // The first form of a text wins; later ones with the same key are dropped.
    m_held.try_emplace(KeyOf(code, Encoded(raw)), raw);
}

bool KeptTexts::holds(std::string_view lines) const
{
    // std::less_equal orders pointers into different buffers too, which the built-in operator does
    // not promise.
    return std::less_equal()(m_file.data(), lines.data()) &&
           std::less_equal()(lines.data() + lines.size(), m_file.data() + m_file.size());
}

// As they are cut when they are written again. Only where the text is in the form in which the file held it: else its
// pieces would not be.
void KeptTexts::holdPieces(std::string_view raw)
{
    const CString value = DecodeText(raw);
    if (Encoded(value) != raw)
        return;
    for (int start = 0; start < value.GetLength();) {
        const CString piece = value.Mid(start, FittingLength(value, start, kLongestTextPiece));
        start += piece.GetLength();
        // `raw` is a temporary of the constructor, so the view points into the map's own key,
        // which stays in place when the map grows.
        const auto [entry, isNew] = m_held.try_emplace(KeyOf(start < value.GetLength() ? 3 : 1, Encoded(piece)));
        if (isNew)
            entry->second = std::string_view(entry->first).substr(entry->first.find(' ') + 1);
    }
}

std::string_view KeptTexts::formOf(int code, std::string_view encoded)
{
    if (IsAscii(encoded))
        return encoded;
    if (const auto found = m_held.find(KeyOf(code, encoded)); found != m_held.end())
        return found->second;
    // The result may lie in m_written, and then lasts until the next call.
    m_written.clear();
    for (const wchar_t character : CString::FromUtf8(encoded)) {
        // Raw bytes stay private characters here, for encode() to turn back.
        if (character < 0x80 || IsRawByte(character)) {
            char bytes[4];
            m_written.append(bytes, EncodeUtf8(character, bytes));
        } else {
            m_written += Escaped(character);
        }
    }
    return m_written;
}

} // namespace dxf
