/*
 * Makes a template by replacing one sheet of the shipped one, and reads finished workbooks back as
 * raw parts, shown values or formulas.
 */
#include "tests/support/Workbooks.h"

#include "platform/system/Files.h"
#include "platform/workbook/Package.h"

void WriteTemplate(const std::filesystem::path& path, const std::string& sheetChildren)
{
    xlsx::Package package(ReadFile(ShippedFolder() / "data/product.xltx"));
    package.setPart("xl/worksheets/sheet1.xml",
                    std::string("<worksheet xmlns=\"") + xlsx::kMainNamespace + "\">" + sheetChildren + "</worksheet>");
    WriteFile(path, package.zip());
}

std::string WorkbookPart(const std::filesystem::path& workbook, const std::string& part)
{
    return std::string(xlsx::Package(ReadFile(workbook)).part(part));
}

std::string Shown(const Worksheet& sheet, const std::string& cell)
{
    const CellValue value = sheet.value(CellAddress::Parse(cell));
    if (const CString* text = std::get_if<CString>(&value))
        return '\'' + text->Utf8() + '\'';
    // Ten significant digits hide rounding noise: 0.1 + 0.2 shows as 0.3.
    const double* number = std::get_if<double>(&value);
    return number ? Format(L"%.10g", *number).Utf8() : "";
}

std::string FormulaIn(const std::string& sheetXml, const std::string& cell)
{
    // The closing quote keeps A1 from matching A10.
    const std::size_t start = sheetXml.find("<c r=\"" + cell + '"');
    // For a missing cell this searches from npos, and the check below returns before the result is
    // used.
    const std::size_t content = sheetXml.find('>', start) + 1;
    if (start == std::string::npos || sheetXml.compare(content, 3, "<f>") != 0)
        return {};
    // The 3 is the length of "<f>", so "<f>A1*2</f>" gives "=A1*2".
    return '=' + sheetXml.substr(content + 3, sheetXml.find("</f>", content) - content - 3);
}
