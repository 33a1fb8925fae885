/*
 * Changes the references in a formula without parsing its grammar: the text is taken piece by
 * piece, and what is no reference is copied as it stands. Translated and WithoutRows hand a change
 * to WithReferencesChanged, which reads each reference, lets it be changed and writes it back;
 * FromR1C1 and WithSheetRenamed run similar loops of their own. A quoted text is one token, so
 * nothing inside it is mistaken for a reference.
 */
#include "platform/workbook/Formula.h"

#include <algorithm>
#include <charconv>

namespace xlsx {
namespace {

constexpr std::string_view kLostReference = "#REF!";

// One end of a reference. Whole rows have no column, and whole columns no row.
struct Corner {
    std::optional<int> column;
    std::optional<int> row;
    bool isColumnFixed = false;
    bool isRowFixed = false;
};

struct Reference {
    std::string prefix; // the sheet as it is written, with its "!"
    Corner first;
    std::optional<Corner> last;
    // Set when a change leaves the reference no place; its corners are then not written.
    bool isLost = false;
};

bool IsDigit(char character)
{
    return character >= '0' && character <= '9';
}

bool IsLetter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

bool IsWordCharacter(char character)
{
    // Bytes from 0x80 up belong to UTF-8 characters beyond ASCII, so names in Chinese, for
    // example, stay in one piece.
    return IsLetter(character) || IsDigit(character) || character == '_' || character == '.' || character == '$' ||
           static_cast<unsigned char>(character) >= 0x80;
}

bool Take(std::string_view& text, char character)
{
    if (!text.starts_with(character))
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view TakeWhile(std::string_view& text, bool (*belongs)(char))
{
    const std::string_view taken(text.begin(), std::ranges::find_if_not(text, belongs));
    text.remove_prefix(taken.size());
    return taken;
}

std::optional<int> TakeInteger(std::string_view& text)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The limit keeps sums such as a home row plus an offset well within an int. On failure the
    // text is not cut.
    if (error != std::errc() || number > kLastSheetRow || number < -kLastSheetRow)
        return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// A word, a quoted text, a bracketed name or one other character.
std::string_view TakeToken(std::string_view& text)
{
    // The text must not be empty. At least one character is taken, which is what ends the callers'
    // loops.
    const char opening = text.front();
    if (IsWordCharacter(opening))
        return TakeWhile(text, IsWordCharacter);
    std::size_t end = 0;
    if (opening == '[') {
        end = text.find(']');
    } else if (opening == '"' || opening == '\'') {
        end = text.find(opening, 1);
        // A doubled quote stands for one inside the text: in 'It''s' the search goes on past the
        // pair to the last quote. The loop also ends when no quote is found, and the token is then
        // all the rest.
        while (end < text.size() - 1 && text[end + 1] == opening)
            end = text.find(opening, end + 2);
    }
    const std::string_view token = text.substr(0, std::min(end, text.size()) + 1);
    text.remove_prefix(token.size());
    return token;
}

std::optional<Corner> TakeCorner(std::string_view& text)
{
    // Cuts the text even when no corner comes of it, so callers pass a copy.
    std::string_view word = TakeWhile(text, IsWordCharacter);
    Corner corner;
    // The first $ belongs to the column if letters follow, otherwise to the row, as in $7.
    bool isFixed = Take(word, '$');
    if (const std::string_view letters = TakeWhile(word, IsLetter); !letters.empty()) {
        corner.column = ColumnOfLetters(letters);
        if (!corner.column)
            return std::nullopt;
        corner.isColumnFixed = std::exchange(isFixed, Take(word, '$'));
    }
    corner.isRowFixed = isFixed;
    corner.row = TakeInteger(word);
    // The whole word must be used up, so A1B is no corner. SUM passes as a column here, and
    // TakeReference turns it down for having no row.
    return word.empty() && (corner.row || corner.column) ? std::optional(corner) : std::nullopt;
}

std::optional<Reference> TakeReference(std::string_view& text)
{
    Reference reference;
    std::string_view rest = text;
    if (const std::string_view sheet = TakeToken(rest); Take(rest, '!'))
        reference.prefix = std::string(sheet) + '!';
    else
        rest = text;

    const std::optional<Corner> first = TakeCorner(rest);
    // LOG10 reads like a cell, but the bracket after it shows a function.
    if (!first || rest.starts_with('('))
        return std::nullopt;
    reference.first = *first;
    if (std::string_view beyond = rest; Take(beyond, ':')) {
        reference.last = TakeCorner(beyond);
        // Both ends must have a row or both must lack one. Otherwise the colon is left in place
        // and the first corner is tried alone.
        if (reference.last && reference.last->row.has_value() == first->row.has_value())
            rest = beyond;
        else
            reference.last.reset();
    }
    // A lone A or 7 is a name or a number; only A:C or 3:7 makes whole columns or rows.
    if (!reference.last && !(first->row && first->column))
        return std::nullopt;
    // The caller's text is cut only now, so after a failure TakeToken can start at the same place.
    text = rest;
    return reference;
}

void Append(std::string& formula, const Corner& corner)
{
    if (corner.column)
        formula.append(corner.isColumnFixed ? "$" : "").append(ColumnLetters(*corner.column));
    if (corner.row)
        formula.append(corner.isRowFixed ? "$" : "").append(std::to_string(*corner.row));
}

void Append(std::string& formula, const Reference& reference)
{
    formula += reference.prefix;
    // The sheet stays in front, as in Sheet1!#REF!.
    if (reference.isLost) {
        formula += kLostReference;
        return;
    }
    Append(formula, reference.first);
    if (reference.last)
        Append(formula += ':', *reference.last);
}

template <class Change>
std::string WithReferencesChanged(std::string_view formula, Change change)
{
    std::string changed;
    changed.reserve(formula.size());
    while (!formula.empty()) {
        // What follows "[1]" lies in another workbook.
        const bool isOutside = changed.ends_with(']');
        if (std::optional<Reference> reference = TakeReference(formula)) {
            if (!isOutside)
                change(*reference);
            // Written anew even when nothing changed, so a1 comes out as A1.
            Append(changed, *reference);
        } else {
            changed += TakeToken(formula);
        }
    }
    return changed;
}

// Accepts the name bare or in quotes, in either case of letters.
bool Names(const std::string& sheetPrefix, const CString& sheet)
{
    const CString prefix = CString::FromUtf8(sheetPrefix);
    return prefix.EqualsNoCase(sheet + L'!') || prefix.EqualsNoCase(CString::FromUtf8(SheetPrefix(sheet)));
}

// "R", "R7" or "R[-2]", and the same for "C". The place counts from 1.
std::optional<int> TakeAxis(std::string_view& text, char letter, int home, bool& isFixed)
{
    if (!Take(text, letter))
        return std::nullopt;
    if (Take(text, '[')) {
        const std::optional<int> offset = TakeInteger(text);
        // An offset counts from the home cell: R[-2] at row 9 is row 7.
        return offset && Take(text, ']') ? std::optional(home + *offset) : std::nullopt;
    }
    isFixed = !text.empty() && IsDigit(text.front());
    // A bare letter means the home row or column itself, and is not fixed.
    return isFixed ? TakeInteger(text) : home;
}

std::optional<Corner> TakeR1C1Corner(std::string_view& text, CellAddress home)
{
    Corner corner;
    std::string_view rest = text;
    const std::optional<int> row = TakeAxis(rest, 'R', home.row, corner.isRowFixed);
    const std::optional<int> column = TakeAxis(rest, 'C', home.column + 1, corner.isColumnFixed);
    // ROUND starts with R but has no C after it, and RCX goes on after the C; both are left as
    // words.
    if (!row || !column || (!rest.empty() && IsWordCharacter(rest.front())))
        return std::nullopt;
    // Back to columns that count from 0. Throws Error when an offset leads off the sheet.
    const CellAddress cell(*row, *column - 1);
    corner.row = cell.row;
    corner.column = cell.column;
    text = rest;
    return corner;
}

} // namespace

std::optional<std::pair<int, int>> RowGap::remainder(int top, int bottom) const
{
    // The bottom is found from the row after it: without rows 5 to 7, a range of 3 to 6 becomes 3
    // to 4, and 4 to 9 becomes 4 to 6. The last row of a sheet has none after it and stays, so a
    // range down to the end still reaches it.
    const int newBottom = bottom >= kLastSheetRow ? bottom : moved(bottom + 1) - 1;
    return moved(top) <= newBottom ? std::optional(std::pair(moved(top), newBottom)) : std::nullopt;
}

bool IsWellFormed(std::string_view formula)
{
    // A sign may open a formula but not end it: -A1 passes, *A1 and A1+ do not. The empty text is
    // ruled out first, because size() - 1 would wrap around.
    if (formula.empty() || formula.find_first_of("=*/^&,)") == 0 ||
        formula.find_last_of("=+-*/^&<>,") == formula.size() - 1 ||
        std::ranges::any_of(formula, [](unsigned char character) { return character < ' '; }))
        return false;
    int depth = 0;
    while (!formula.empty() && depth >= 0) {
        const std::string_view token = TakeToken(formula);
        // A closed text has an even number of its quotes, doubled ones included. An odd number
        // means that it ran to the end unclosed.
        if ((token.front() == '"' || token.front() == '\'') && std::ranges::count(token, token.front()) % 2 != 0)
            return false;
        // Brackets within quoted texts do not count, as they are part of a longer token. The loop
        // stops as soon as the depth falls below 0, so )( fails.
        depth += (token == "(") - (token == ")");
    }
    return depth == 0;
}

// At C5, RC[-1]*2 becomes B5*2 and R7C1 becomes $A$7. In a range each end is converted by itself.
std::string FromR1C1(std::string_view formula, CellAddress home)
{
    std::string converted;
    while (!formula.empty()) {
        if (const std::optional<Corner> corner = TakeR1C1Corner(formula, home))
            Append(converted, *corner);
        else
            converted += TakeToken(formula);
    }
    return converted;
}

std::string Translated(std::string_view formula, int rows, int columns)
{
    return WithReferencesChanged(formula, [&](Reference& reference) {
        const auto move = [&](Corner& corner) {
            // Parts with a $ stay put: three rows down and one column right, $A1+B$2 becomes
            // $A4+C$2. A row above 1 or a column left of A loses the reference.
            if (corner.row && !corner.isRowFixed)
                reference.isLost |= (*corner.row += rows) < 1;
            if (corner.column && !corner.isColumnFixed)
                reference.isLost |= (*corner.column += columns) < 0;
        };
        move(reference.first);
        if (reference.last)
            move(*reference.last);
    });
}

std::string WithoutRows(std::string_view formula, RowGap gap, const CString& sheet, bool isOnSheet)
{
    return WithReferencesChanged(formula, [&](Reference& reference) {
        // Whole columns have no rows to lose. A reference without a sheet means the sheet that the
        // formula is on. A $ makes no difference, since the cells themselves move.
        if (!reference.first.row || !(reference.prefix.empty() ? isOnSheet : Names(reference.prefix, sheet)))
            return;
        // For a single cell both names mean the same corner, so the first row must be written
        // last: on the last row of the sheet, remainder leaves the bottom where it was, and only
        // the top has moved.
        Corner& last = reference.last ? *reference.last : reference.first;
        if (const auto rows = gap.remainder(*reference.first.row, *last.row)) {
            last.row = rows->second;
            reference.first.row = rows->first;
        } else {
            reference.isLost = true;
        }
    });
}

std::string WithSheetRenamed(std::string_view formula, const CString& from, const CString& to)
{
    std::string renamed;
    while (!formula.empty()) {
        std::string token(TakeToken(formula));
        if (Take(formula, '!')) {
            token += '!';
            // After a closing bracket the sheet belongs to another workbook and keeps its name,
            // even if it is the same.
            if (Names(token, from) && !renamed.ends_with(']'))
                token = SheetPrefix(to);
        }
        renamed += token;
    }
    return renamed;
}

// Always quoted, so a name with spaces or signs needs no special case. A quote within it is
// doubled: It's gives 'It''s'!.
std::string SheetPrefix(const CString& name)
{
    return '\'' + name.Replaced(L"'", L"''").Utf8() + "'!";
}

} // namespace xlsx
