#include "host/dravik/Csv.h"

#include "platform/system/Error.h"

#include <algorithm>

namespace Dravik {

std::vector<CsvRow> ParseCsv(const CString& text, const CString& fileName)
{
    const CString content = text.Replaced(L"\r\n", L"\n").Replaced(L"\r", L"\n") + L'\n';
    std::vector<CsvRow> rows;
    int line = 1;
    CsvRow row{line};
    CString cell;
    bool quoted = false;

    for (int i = 0; i < content.GetLength(); ++i) {
        const wchar_t character = content[i];
        line += character == L'\n';
        if (quoted && character == L'"' && content[i + 1] == L'"') {
            cell += content[++i];
        } else if (character == L'"' && (quoted || cell.IsEmpty())) {
            quoted = !quoted;
        } else if (quoted || (character != L',' && character != L'\n')) {
            cell += character;
        } else {
            row.cells.Add(std::exchange(cell, {}).Trimmed());
            if (character == L'\n')
                rows.push_back(std::exchange(row, {line}));
        }
    }
    if (quoted)
        throw Error(Format(L"%s:%d: 引号没有结束", fileName, row.line));
    std::erase_if(rows, [](const CsvRow& each) { return std::ranges::all_of(each.cells, &CString::IsEmpty); });
    return rows;
}

} // namespace Dravik
