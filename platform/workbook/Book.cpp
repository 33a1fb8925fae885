/*
 * Keeps the main part of a workbook package as a tree, with the shared strings, the styles and an
 * object for each worksheet beside it; zip() writes these back into a copy of the package. Tabs
 * are the entries in that tree, chart sheets included, while the list of sheets holds worksheets
 * only, so positions in the two may differ. Renaming a sheet or deleting rows also rewrites the
 * defined names, the charts and the formulas of the worksheets. Charts, drawings and tables are
 * changed in the package at once.
 */
#include "platform/workbook/Book.h"

#include "platform/system/Error.h"
#include "platform/workbook/CellRange.h"
#include "platform/workbook/RowFit.h"
#include "platform/workbook/Xml.h"

#include <fmt/format.h>

#include <algorithm>

namespace xlsx {
namespace {

// The schema fixes the order of these children, so one that is added has to go to its place.
const ElementOrder kWorkbookOrder = {"fileVersion",    "fileSharing",        "workbookPr",   "mc:AlternateContent",
                                     "xr:revisionPtr", "workbookProtection", "bookViews",    "sheets",
                                     "functionGroups", "externalReferences", "definedNames", "calcPr"};

constexpr int kLongestSheetName = 31;
constexpr const char* kPrintArea = "_xlnm.Print_Area";

// Counts chart sheets too, as the file's own references to tabs do.
int TabIndex(pugi::xml_node entry)
{
    int index = 0;
    while ((entry = entry.previous_sibling("sheet")))
        ++index;
    return index;
}

pugi::xml_attribute RelationshipId(pugi::xml_node entry)
{
    // The prefix is the file's own choice, so only the local name counts: r:id matches, sheetId
    // does not.
    return entry.find_attribute([](pugi::xml_attribute attribute) { return LocalName(attribute.name()) == "id"; });
}

CString ValidSheetName(const CString& wanted)
{
    // Cut first, so that an apostrophe which the cut brings to the end is replaced too. A name of
    // 'Q1/Q2' with its quotes becomes _Q1_Q2_.
    std::wstring name(wanted.Left(kLongestSheetName).View());
    for (wchar_t& character : name) {
        const bool isAtEnd = &character == &name.front() || &character == &name.back();
        if (character < L' ' || std::wstring_view(L"[]:*?/\\").find(character) != name.npos ||
            (isAtEnd && character == L'\''))
            character = L'_';
    }
    return name.empty() ? L"Sheet" : name;
}

} // namespace

Book::Book(std::string_view zipBytes)
    : m_package(zipBytes), m_partName(m_package.related("", "officeDocument")),
      m_root(ParseXml(m_document, m_package.part(m_partName), "workbook.xml", "workbook")),
      m_stylesPart(requiredPart("styles")), m_stringsPart(requiredPart("sharedStrings")),
      m_styles(m_package.part(m_stylesPart), m_stylesPart)
{
    if (const std::string_view xml = m_package.part(m_stringsPart); !xml.empty()) {
        pugi::xml_document table;
        for (const pugi::xml_node item : ParseXml(table, xml, m_stringsPart, "sst").children("si"))
            m_strings.addItem(item);
    }
    // Comes after the strings, because the sheets are built with them.
    readSheets();

    // The main part of a template carries another content type; under this one the file opens as a
    // workbook.
    m_package.setContentType(m_partName, "sheet.main");
    // An .xlsx file may hold no macros, and a list of formula cells that is out of date reads as damage.
    m_package.removeRelated(m_partName, "vbaProject");
    m_package.removeRelated(m_partName, "calcChain");
    pugi::xml_node calculation = EnsureChild(m_root, "calcPr", kWorkbookOrder);
    // Without calcMode the default applies, which is automatic; the next line has all formulas
    // calculated when the file is opened.
    calculation.remove_attribute("calcMode");
    EnsureAttribute(calculation, "fullCalcOnLoad") = 1;
}

std::string Book::requiredPart(const std::string& kind)
{
    const std::string name = m_package.related(m_partName, kind);
    return name.empty() ? m_package.addRelated(m_partName, kind, kind).target : name;
}

void Book::readSheets()
{
    const std::vector<Package::Relationship> parts = m_package.relationships(m_partName);
    for (const pugi::xml_node entry : m_root.child("sheets").children("sheet")) {
        const auto part = std::ranges::find(parts, RelationshipId(entry).value(), &Package::Relationship::id);
        if (part == parts.end())
            throw Error(L"找不到工作表 " + CString::FromUtf8(entry.attribute("name").value()));
        if (part->kind == "worksheet")
            m_sheets.push_back(
                std::make_unique<Sheet>(entry, part->target, m_package.part(part->target), m_strings, m_styles.size()));
    }
}

std::string Book::zip()
{
    // A copy, so that the bulky text of the sheets is not kept.
    Package package = m_package;
    package.setPart(m_partName, kDeclaration + XmlText(m_document));
    package.setPart(m_stylesPart, m_styles.xml());
    package.setPart(m_stringsPart, m_strings.xml());
    for (const auto& sheet : m_sheets) {
        // Has to come before xml(), or the file would miss the fitted rows.
        FitRowsToWrappedText(*sheet, m_styles, m_strings);
        package.setPart(sheet->partName(), sheet->xml());
    }
    return package.zip();
}

// The name of the entry itself does not count as taken, so a sheet may keep its own.
CString Book::freeSheetName(const CString& wanted, pugi::xml_node entry) const
{
    const CString valid = ValidSheetName(wanted);
    CString name = valid;
    const auto hasName = [&](pugi::xml_node other) {
        return other != entry && name.EqualsNoCase(CString::FromUtf8(other.attribute("name").value()));
    };
    // The lambda holds name by reference and so tests each new candidate. In a long name the tail
    // replaces the last characters: 31 of them are cut to 27 to make room for " (2)".
    for (int number = 2; m_root.child("sheets").find_child(hasName); ++number) {
        const CString tail = Format(L" (%d)", number);
        name = valid.Left(kLongestSheetName - tail.GetLength()) + tail;
    }
    return name;
}

// The previous sheet must belong to this book. The reference returned stays valid when further
// sheets are added, as the list holds pointers.
Sheet& Book::addSheetAfter(const Sheet& previous)
{
    const int id = NextFreeNumber(m_root, "sheets/*", "sheetId", 1, L"工作簿中工作表的编号太大");
    const Package::Relationship part = m_package.addRelated(m_partName, "worksheet", "worksheets/sheet");

    // The copy brings the relationship attribute along under the file's own prefix. The state has
    // to go, or a sheet added after a hidden one would be hidden as well.
    pugi::xml_node entry = m_root.child("sheets").insert_copy_after(previous.entry(), previous.entry());
    entry.remove_attribute("state");
    EnsureAttribute(entry, "name") = freeSheetName(Format(L"Sheet%d", id), entry).Utf8().c_str();
    EnsureAttribute(entry, "sheetId") = id;
    RelationshipId(entry) = part.id.c_str();
    // These attributes count tabs from 0, and the new entry is in the tree already. If it stands
    // at 2, then 0 and 1 stay and 2 becomes 3.
    for (const pugi::xpath_node& tab : m_root.select_nodes("definedNames/*/@localSheetId | bookViews/*/@activeTab"))
        if (tab.attribute().as_int() >= TabIndex(entry))
            tab.attribute() = tab.attribute().as_llong() + 1;

    const std::string empty = fmt::format(R"(<worksheet xmlns="{}"/>)", kMainNamespace);
    const auto place = std::ranges::find(m_sheets, &previous, &std::unique_ptr<Sheet>::get) + 1;
    return **m_sheets.insert(place, std::make_unique<Sheet>(entry, part.target, empty, m_strings, m_styles.size()));
}

void Book::rewriteNamesAndCharts(const FormulaRewrite& rewrite)
{
    for (const pugi::xml_node name : m_root.child("definedNames"))
        name.text() = rewrite(name.child_value()).c_str();
    const auto rewriteSeries = [&](pugi::xml_node chart) {
        for (const pugi::xpath_node& series : chart.select_nodes("//f"))
            series.node().text() = rewrite(series.node().child_value()).c_str();
    };
    for (const auto& sheet : m_sheets)
        for (const Package::Relationship& part :
             m_package.relationships(m_package.related(sheet->partName(), "drawing")))
            if (part.kind == "chart")
                m_package.edit(part.target, "chartSpace", rewriteSeries);
}

void Book::rename(Sheet& sheet, const CString& wanted)
{
    const CString from = sheet.name();
    const CString to = freeSheetName(wanted, sheet.entry());
    if (from == to)
        return;
    EnsureAttribute(sheet.entry(), "name") = to.Utf8().c_str();
    const FormulaRewrite follow = [&](std::string_view formula) { return WithSheetRenamed(formula, from, to); };
    rewriteNamesAndCharts(follow);
    for (const auto& each : m_sheets)
        each->rewriteFormulas(follow);
}

void Book::activate(const Sheet& sheet)
{
    const pugi::xml_node window = EnsureChild(EnsureChild(m_root, "bookViews", kWorkbookOrder), "workbookView", {});
    EnsureAttribute(window, "activeTab") = TabIndex(sheet.entry());
    // A hidden tab cannot be the active one.
    sheet.entry().remove_attribute("state");
    // With several tabs selected, Excel would edit them as a group.
    for (const auto& each : m_sheets)
        EnsureAttribute(each->view(), "tabSelected") = each.get() == &sheet;
}

void Book::setPrintArea(const Sheet& sheet, const CellRange& range)
{
    const int tab = TabIndex(sheet.entry());
    pugi::xml_node names = EnsureChild(m_root, "definedNames", kWorkbookOrder);
    // Drops an earlier area of this tab only. The default of -1 keeps a name without localSheetId,
    // which holds for the whole workbook, from passing for tab 0.
    names.remove_child(names.find_child([&](pugi::xml_node name) {
        return name.attribute("name").value() == std::string_view(kPrintArea) &&
               name.attribute("localSheetId").as_int(-1) == tab;
    }));
    pugi::xml_node name = names.prepend_child("definedName");
    name.append_attribute("name") = kPrintArea;
    name.append_attribute("localSheetId") = tab;
    // Columns 2 to 4 of rows 1 to 9 give $B$1:$D$9 after the sheet's prefix.
    name.text() = fmt::format("{}${}${}:${}${}", SheetPrefix(sheet.name()), ColumnLetters(range.first.column),
                              range.first.row, ColumnLetters(range.last.column), range.last.row)
                      .c_str();
}

void Book::deleteRows(Sheet& sheet, RowGap gap)
{
    const CString name = sheet.name();
    // A reference without a sheet name means the sheet that its formula is on. Names and charts
    // are on none, so they get false. The inner lambda copies isOnSheet, because the parameter is
    // gone when the rewriting runs.
    const auto follow = [&](bool isOnSheet) {
        return [&, isOnSheet](std::string_view formula) { return WithoutRows(formula, gap, name, isOnSheet); };
    };
    sheet.deleteRows(gap);
    movePictures(sheet, gap);
    moveTables(sheet, gap);
    rewriteNamesAndCharts(follow(false));
    for (const auto& each : m_sheets)
        each->rewriteFormulas(follow(each.get() == &sheet));
}

void Book::movePictures(const Sheet& sheet, RowGap gap)
{
    const std::string drawing = m_package.related(sheet.partName(), "drawing");
    if (drawing.empty())
        return;
    // moved() takes rows counted from 1: an anchor at 9 is row 10, and if that moves to 7, 6 is
    // written.
    m_package.edit(drawing, "wsDr", [&](pugi::xml_node anchors) {
        // Anchors count their rows from 0. One that is off the sheet is damage, and stays as it was.
        for (const pugi::xpath_node& row : anchors.select_nodes("//from/row | //to/row"))
            if (const long long number = row.node().text().as_llong() + 1; number >= 1 && number <= kLastSheetRow)
                row.node().text() = gap.moved(static_cast<int>(number)) - 1;
    });
}

// A table that no longer begins at its captions reads as damage.
void Book::moveTables(const Sheet& sheet, RowGap gap)
{
    // These references bear no sheet name and mean the table's own sheet, hence the empty name and
    // true. A result that starts with # is an error and no range, so the old reference stays.
    const auto move = [&](pugi::xml_node table) {
        for (const pugi::xpath_node& place : table.select_nodes("//@ref"))
            if (const std::string moved = WithoutRows(place.attribute().value(), gap, {}, true);
                !moved.starts_with('#'))
                place.attribute() = moved.c_str();
    };
    for (const Package::Relationship& part : m_package.relationships(sheet.partName()))
        if (part.kind == "table")
            m_package.edit(part.target, "table", move);
}

} // namespace xlsx
