/*
 * Appends texts to a byte string and takes them off again in the same order. Writing and reading
 * must agree on when the length moves on to a wider field. All reading goes through take(), which
 * checks the bounds and moves the position on.
 */
#include "platform/system/Archive.h"

#include "platform/system/Encoding.h"
#include "platform/system/Error.h"

namespace {

constexpr std::string_view kWideTextMark = "\xFF\xFE\xFF";
constexpr std::size_t kLongerThanByte = 0xFF;
constexpr std::size_t kLongerThanWord = 0xFFFF;
constexpr const wchar_t* kDamaged = L"存档数据已损坏";

} // namespace

void CArchive::write(const CString& text)
{
    const std::string units = CodePage("UTF-16LE").encode(text.View()).value_or("");
    const std::size_t length = units.size() / 2;
    m_bytes += kWideTextMark;
    writeNumber(std::min(length, kLongerThanByte), 1);
    // A full field says that a wider one follows, so equality counts too: 254 units give FE alone,
    // 255 give FF, then FF 00.
    if (length >= kLongerThanByte)
        writeNumber(std::min(length, kLongerThanWord), 2);
    if (length >= kLongerThanWord)
        writeNumber(length, 4);
    m_bytes += units;
}

CString CArchive::readText()
{
    if (take(kWideTextMark.size()) != kWideTextMark)
        throw Error(kDamaged);
    std::size_t length = readNumber(1);
    if (length == kLongerThanByte)
        length = readNumber(2);
    if (length == kLongerThanWord)
        length = readNumber(4);
    return CodePage("UTF-16LE").decode(take(2 * length));
}

void CArchive::writeNumber(std::size_t value, int width)
{
    for (int i = 0; i < width; ++i)
        m_bytes += static_cast<char>(value >> (8 * i));
}

std::size_t CArchive::readNumber(int width)
{
    std::size_t value = 0;
    for (int i = 0; i < width; ++i)
        value |= std::size_t{static_cast<unsigned char>(take(1)[0])} << (8 * i);
    return value;
}

std::string_view CArchive::take(std::size_t count)
{
    // The position never passes the size, so the subtraction cannot wrap below zero.
    if (count > m_bytes.size() - m_position)
        throw Error(kDamaged);
    m_position += count;
    return std::string_view(m_bytes).substr(m_position - count, count);
}
