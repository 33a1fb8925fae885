/*
 * Turns places on a sheet into texts such as B12 and back. Each parsed text ends in the
 * constructor of CellAddress, which throws for a place off the sheet, so callers need not check
 * again.
 */
#include "platform/workbook/CellRange.h"

#include "platform/system/Error.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr int kAlphabet = 26;
}

std::string ColumnLetters(int column)
{
    std::string letters;
    // There is no letter for zero, hence the 1 taken off at each step: 27 gives B, then 27 / 26 -
    // 1 = 0 gives A, so AB. A negative column gives an empty text.
    for (int rest = column; rest >= 0; rest = rest / kAlphabet - 1)
        letters.insert(letters.begin(), static_cast<char>('A' + rest % kAlphabet));
    return letters;
}

std::optional<int> ColumnOfLetters(std::string_view letters)
{
    int column = -1;
    for (const char letter : letters) {
        const int digit = letter >= 'a' ? letter - 'a' : letter - 'A';
        // The reverse: in AB, A gives 0 and B gives (0 + 1) * 26 + 1 = 27. The limit is checked at
        // each letter, so a long word cannot overflow.
        column = (column + 1) * kAlphabet + digit;
        if (digit < 0 || digit >= kAlphabet || column > kLastSheetColumn)
            return std::nullopt;
    }
    return column < 0 ? std::nullopt : std::optional(column);
}

SheetColumn::SheetColumn(const CString& letters) : index(ColumnOfLetters(letters.Utf8()).value_or(-1)) {}

CellAddress::CellAddress(int rowNumber, SheetColumn sheetColumn) : row(rowNumber), column(sheetColumn.index)
{
    // Letters that name no column arrive as -1 and are refused here too.
    if (row < 1 || row > kLastSheetRow || column < 0 || column > kLastSheetColumn)
        throw Error(Format(L"单元格超出工作表范围: 第%d行, 第%d列", row, column + 1LL));
}

CellAddress CellAddress::Parse(std::string_view text)
{
    const std::size_t digits = std::min(text.find_first_of("0123456789"), text.size());
    const std::optional<int> column = ColumnOfLetters(text.substr(0, digits));
    int row = 0;
    const auto [end, error] = std::from_chars(text.data() + digits, text.data() + text.size(), row);
    // The number must reach the end of the text, so B12x is refused, as are a lone B and a lone
    // 12.
    if (!column || error != std::errc() || end != text.data() + text.size())
        throw Error(L"无效的单元格地址: " + CString::FromUtf8(text));
    return {row, *column};
}

std::string CellAddress::text() const
{
    return ColumnLetters(column) + std::to_string(row);
}

// Sorts rows and columns separately, so D12 and B14 give B12:D14.
CellRange::CellRange(CellAddress corner, CellAddress opposite)
    : first(std::min(corner.row, opposite.row), std::min(corner.column, opposite.column)),
      last(std::max(corner.row, opposite.row), std::max(corner.column, opposite.column))
{
}

CellRange CellRange::Parse(std::string_view text)
{
    const std::size_t colon = text.find(':');
    if (colon == text.npos)
        return CellAddress::Parse(text);
    return {CellAddress::Parse(text.substr(0, colon)), CellAddress::Parse(text.substr(colon + 1))};
}

std::string CellRange::text() const
{
    return first == last ? first.text() : first.text() + ':' + last.text();
}
