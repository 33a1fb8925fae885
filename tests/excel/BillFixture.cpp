/*
 * Prepares a template and a settings file, fills the product list, runs the export and reads the
 * finished workbook back. FindBill, which WriteBill also calls, stores the path of the bill in
 * m_bill; Cells and MergeAt open that file anew on every call, so a bill must have been found
 * before they are used. Block composes the ini text of one sheet section for Configure.
 */
#include "tests/excel/BillFixture.h"

#include "excel/WorkbookOutput.h"
#include "model/Catalogues.h"
#include "platform/system/Files.h"

BillFixture::BillFixture()
{
    SetWorkbookFolder(m_folder / "out");
    WriteTemplate(m_folder / "data/empty.xltx");
}

void BillFixture::Configure(const std::string& settings) const
{
    // The settings may end in sheet sections, so the section header is repeated to bring the
    // template key back under ExportSet.
    WriteFile(m_folder / "data/product.ini",
              "[ExportSet]\n" + settings + "\n[ExportSet]\nExcelTemplateFile=empty.xlt\n");
}

std::string BillFixture::Block(int number, const std::string& keys)
{
    // Of two equal keys the first counts.
    return "\n[ExcelSheet" + std::to_string(number) + "]\n" + keys +
           "\nProcTitle=UsePosition(P)|StoneCode(C)|L|W|number|Area\nShapeType=0\nStartRow=2\n";
}

CProductProperty& BillFixture::Product(const CString& code, const CString& kind)
{
    CProcessStateRecord record;
    EXPECT_TRUE(g_StateRecList.FindByName(kind, record));
    // The list takes over the heap object, so the reference stays valid when more products are
    // added.
    CProductProperty& product = *m_products.at(m_products.append(std::make_unique<CProductProperty>()));
    product.ProductDefine = {.MaterialNM = L"白麻",
                             .SurfaceNM = L"光面",
                             .ItemNM = kind,
                             .ItemCD = record.Code,
                             .ShapeType = static_cast<short>(record.ShapeType),
                             .Thickness = 25};
    product.TakeNamesFromDefine();
    product.ShapeType = record.ShapeType;
    product.PartNO = code;
    product.CodeParts.Add(CProductCodeSplit(code));
    product.SizeX = 600;
    product.SizeY = 400;
    product.Thickness = 25;
    product.Qty = product.ValidArea = 0.24;
    product.Number = 1;
    return product;
}

void BillFixture::WriteBill()
{
    Run([&] { m_products.ExportExcelSheetReport(); });
    FindBill();
}

void BillFixture::FindBill()
{
    // The added line break lets a path on the first line match too. If there is no path, npos + 1
    // wraps to 0 and m_bill becomes empty.
    const std::string output = '\n' + Output();
    const std::size_t start = output.find('\n' + (m_folder / "out").string()) + 1;
    m_bill = output.substr(start, output.find('\n', start) - start);
}

std::string BillFixture::Cells(const char* range) const
{
    const Worksheet sheet = Workbook(m_bill).sheet(0);
    const std::string xml = WorkbookPart(m_bill);
    const CellRange cells = CellRange::Parse(range);
    std::string shown;
    for (int row = cells.first.row; row <= cells.last.row; ++row) {
        for (int column = cells.first.column; column <= cells.last.column; ++column) {
            const std::string cell = CellAddress(row, column).text();
            shown += FormulaIn(xml, cell) + Shown(sheet, cell) + (column < cells.last.column ? '|' : ';');
        }
    }
    shown.pop_back();
    return shown;
}

std::string BillFixture::MergeAt(const char* cell) const
{
    const auto area = Workbook(m_bill).sheet(0).mergeArea(CellAddress::Parse(cell));
    // An unmerged cell gives an empty string, so tests can join several results.
    return area ? area->text() : "";
}
