/*
 * Estimates how many lines each wrapped text needs in the width of its cell, and hands the grid
 * the height for them. Styles supply the font size and wrapping, the sheet its column widths.
 */
#include "platform/workbook/RowFit.h"

#include "platform/workbook/SharedStrings.h"
#include "platform/workbook/Sheet.h"
#include "platform/workbook/Styles.h"

#include <algorithm>

namespace xlsx {
namespace {

// Widths are in digits of the workbook's plain font, as column widths are.
constexpr double kCellMargins = 0.7;
constexpr double kLatinWidth = 1.15;
constexpr double kChineseWidth = 2;
constexpr double kLineSpacing = 1.35;
constexpr double kRowMargins = 3;

// Breaks between any two characters, not at words. With room for 10, six Chinese characters take 2
// lines, as the sixth would reach 12. A character wider than the room still gets a line, because
// an empty line is never broken.
int LineCount(const CString& text, double room)
{
    int lines = 1;
    double used = 0;
    for (const wchar_t character : text) {
        const double width = character == L'\n' ? 0 : character < 0x80 ? kLatinWidth : kChineseWidth;
        if (character == L'\n' || (used > 0 && used + width > room)) {
            ++lines;
            used = 0;
        }
        used += width;
    }
    return lines;
}

} // namespace

void FitRowsToWrappedText(Sheet& sheet, const Styles& styles, const SharedStrings& strings)
{
    const double plainSize = styles.fontSize(0);
    std::vector<double> wrappedSizes; // by style; 0 where text does not wrap
    for (int style = 0; style < styles.size(); ++style)
        wrappedSizes.push_back(styles.wraps(style) ? styles.fontSize(style) : 0);
    std::vector<double> leftEdges = {0};

    sheet.grid().growRows(sheet.defaultRowHeight(), [&](const Cell& cell, int lastColumn) {
        const double size = wrappedSizes[cell.style];
        if (size == 0)
            return 0.0;
        // Entry n is the left edge of column n, so the list needs one entry more than the last
        // column. It grows only as far as cells reach.
        for (int column = static_cast<int>(leftEdges.size()) - 1; column <= lastColumn; ++column)
            leftEdges.push_back(leftEdges.back() + sheet.columnWidth(column));
        const double room = leftEdges[lastColumn + 1] - leftEdges[cell.column] - kCellMargins;
        // Larger type leaves room for fewer characters: 22 on a plain 11 halves it.
        const int lines = LineCount(strings.text(cell.content.index), room * plainSize / size);
        // Two lines at size 11 give 2 * 11 * 1.35 + 3 = 32.7.
        return lines > 1 ? std::min(lines * size * kLineSpacing + kRowMargins, kTallestRow) : 0.0;
    });
}

} // namespace xlsx
