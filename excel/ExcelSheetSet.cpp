/*
 * Reads the blocks of the production bill from product.ini. LoadExcelSheetSets calls init for each
 * numbered section. init takes the three title lists first, works out from the product titles
 * where the known keys have their columns, and then reads the rows, columns and amount settings. A
 * section without product titles is dropped, while a bad value ends the load with an Error. The
 * list keeps the order of the sections, which decides the block that is found first for a shape
 * type.
 */
#include "excel/ExcelSheetSet.h"

#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "model/ShapeTypes.h"
#include "platform/system/Error.h"
#include "platform/workbook/CellRange.h"

ExcelSheetSetList g_ExcelSheetSetList;

namespace {

constexpr int kSectionCount = 9;

// Gives the number of new titles with that key, which is how many entries stand side by side; at least 1.
int AppendTitles(TitleList& titles, const CString& list, TitleKey groupKey)
{
    // A material list with Area in two of its titles gives 2, for two entries side by side. A list
    // with no such title still counts as one entry.
    int groups = 0;
    for (const CString& token : Split(list, L"|"))
        groups += titles.emplace_back(token).Meaning == groupKey;
    return std::max(groups, 1);
}

Error BadSetting(const CString& section, const CString& key, const CString& reason)
{
    return Error(Format(L"%s: [%s] %s %s", GetProductIniPath(), section, key, reason));
}

} // namespace

void CExcelSheetSet::SetExcelTitle(const CString& titles)
{
    AppendTitles(Titles, titles, TitleKey::Area);
}

void CExcelSheetSet::SetAmountMatTitle(const CString& titles)
{
    AmountMatGroupCount = AppendTitles(AmountMatTitles, titles, TitleKey::Area);
}

void CExcelSheetSet::SetAmountProcTitle(const CString& titles)
{
    AmountProcGroupCount = AppendTitles(AmountProcTitles, titles, TitleKey::ProcName);
}

int CExcelSheetSet::GetMergeColCount(const CString& key) const
{
    const auto found = std::ranges::find_if(Titles, [&](const auto& title) { return title.Key.EqualsNoCase(key); });
    return found == Titles.end() ? 0 : found->Width();
}

int CExcelSheetSet::init(const CIniFile& ini, const CString& section)
{
    const auto text = [&](const wchar_t* key) { return ini.ReadString(section, key); };
    const auto number = [&](const wchar_t* key) {
        const int value = ini.GetInt(section, key);
        // Only the upper limit is checked. A negative number passes, and StartRow and
        // WkProcStartCol are raised to their minimum further down.
        if (value > kLastSheetRow)
            throw BadSetting(section, key, L"超出工作表范围");
        return value;
    };
    const auto readTitles = [&](const wchar_t* key, void (CExcelSheetSet::*append)(const CString&)) {
        try {
            (this->*append)(text(key));
        } catch (const Error& error) {
            throw BadSetting(section, key, error.message());
        }
    };

    Name = text(L"Name");
    // Comes before the settings below, so a set that gives 0 keeps its default rows and columns.
    if (text(L"ProcTitle").IsEmpty())
        return 0;
    readTitles(L"ProcTitle", &CExcelSheetSet::SetExcelTitle);
    readTitles(L"AmountMatTitle", &CExcelSheetSet::SetAmountMatTitle);
    readTitles(L"AmountProcTitle", &CExcelSheetSet::SetAmountProcTitle);
    // There can be titles that take no column, as with the single entry L;0. Past this point a
    // block has at least one.
    if (GetTitleColCount() == 0)
        throw BadSetting(section, L"ProcTitle", L"没有任何一列");
    FindColumns();

    for (const CString& field : Split(text(L"ShapeType"), L"|"))
        ShapeType.append(field.ToInt());
    // all_of is true for an empty list, so the first test keeps a block without shape types from
    // counting as one of solid columns.
    IsColumnShapes = !ShapeType.isEmpty() && std::ranges::all_of(ShapeType, IsSolidColumnShape);
    StartRow = std::max(number(L"StartRow"), 1);
    // With 13 title columns a setting of 8 becomes 13, so the width takes in every title.
    WkProcStartCol = std::max(number(L"WkProcStartCol"), GetTitleColCount());
    InformNo = text(L"InformNo");
    ProjectName = text(L"ProjectName");
    ProjectNo = text(L"ProjectNo");

    IsAmountProc = number(L"IsAmountProc");
    AmountProcStartRow = number(L"AmountProcStartRow");
    AmountProcStratCol = number(L"AmountProcStratCol");
    IsAmountMat = number(L"IsAmountMat");
    AmountMatStartRow = number(L"AmountMatStartRow");
    AmountMatStratCol = number(L"AmountMatStratCol");
    AmountMatEndRow = number(L"AmountMatEndRow");
    AmountPageRowCount = number(L"AmountPageRowCount");
    return 1;
}

// Of two titles with one key, the last counts.
void CExcelSheetSet::FindColumns()
{
    using enum TitleKey;
    const std::pair<TitleKey, TitleColumn&> columns[] = {{L, LColumn},
                                                         {W, WColumn},
                                                         {H, HColumn},
                                                         {Number, NumberColumn},
                                                         {Area, AreaColumn},
                                                         {StoneCode, StoneCodeColumn},
                                                         {UsePosition, UsePositionColumn},
                                                         {ProcessState, ProcessStateColumn},
                                                         {MatCategory, MatCategoryColumn},
                                                         {Surface, SurfaceColumn},
                                                         {BoxNo, BoxNoColumn},
                                                         {Thickness, ThicknessColumn},
                                                         {Note, NoteColumn},
                                                         {Remark, RemarkColumn}};
    for (const auto& known : columns) {
        // Clears the position of the fixed layout, so a key without a title is absent and not in
        // its default column. For the titles L;2|W, LColumn gets index 0 and span 2, and WColumn
        // gets index 2.
        known.second.Index = -1;
        ForEachTitle(Titles, 0, [&](const CExcelTitleSet& title, int column) {
            if (title.Meaning == known.first)
                known.second = {column, title.Span};
        });
    }
}

int LoadExcelSheetSets(ExcelSheetSetList& sets)
{
    return LoadExcelSheetSets(sets, CIniFile(GetProductIniPath()));
}

int LoadExcelSheetSets(ExcelSheetSetList& sets, const CIniFile& ini)
{
    sets.clear();
    // Gaps in the numbering are passed over, so an index in the list is not a section number: with
    // ExcelSheet1 and ExcelSheet3 alone, the latter has index 1. An Error from init leaves the
    // sections read before it in the list.
    for (int number = 1; number <= kSectionCount; ++number)
        if (CExcelSheetSet set; set.init(ini, Format(L"ExcelSheet%d", number)))
            sets.append(std::move(set));
    return 1;
}

int FindSheetSetByShapeType(const ExcelSheetSetList& sets, int shapeType)
{
    const auto found = std::ranges::find_if(sets, [&](const auto& set) { return set.ShapeType.contains(shapeType); });
    return found == sets.end() ? -1 : static_cast<int>(found - sets.begin());
}
