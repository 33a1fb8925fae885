/*
 * Edits small workbooks through Worksheet and checks what reaches the saved file. Open writes a
 * template with the given sheet XML into the test's own folder and loads it, and Save writes the
 * edited book beside it. The result is then read back through a new Workbook, or searched as raw
 * XML where the exact spelling matters. A Worksheet is a handle into its book, so edits made
 * through it show up when the book is saved, even if the book is const.
 */
#include "platform/workbook/Workbook.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"
#include "platform/workbook/Package.h"
#include "tests/support/Workbooks.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

CellRange Range(const char* text)
{
    return CellRange::Parse(text);
}

CellAddress At(const char* text)
{
    return CellAddress::Parse(text);
}

class WorkbookTest : public testing::Test {
protected:
    // Writes the same file name on each call, so a second call in one test replaces the first
    // template.
    Workbook Open(const std::string& sheetChildren = "<sheetData/>")
    {
        WriteTemplate(folder / "template.xltx", sheetChildren);
        return Workbook(folder / "template.xltx");
    }
    // Use the returned path: a second save in the same test gets another name, because saveAsNew
    // does not overwrite.
    fs::path Save(const Workbook& book) { return book.saveAsNew(folder.path(), L"out"); }

    TempFolder folder;
};

} // namespace

TEST_F(WorkbookTest, TypedTextsBecomeNumbersAndFormulasButLiteralOnesDoNot)
{
    const Workbook book = Open();
    Worksheet sheet = book.sheet(0);
    sheet.enter(At("A1"), L"1.250");
    sheet.enter(At("B1"), L"=A1<2");
    sheet.enter(At("C1"), L"600×20");
    // The text format has to be set before the entry, or 007 would be read as the number 7.
    sheet.format(At("D1"), {.numberFormat = L"@"});
    sheet.enter(At("D1"), L"007");
    sheet.setText(At("E1"), L"=1+1");
    // The control character is saved as _x0001_. The typed _x0041_ has its underscore escaped as
    // _x005F_, since it would otherwise read back as the letter A. The line end is saved as a
    // single \n.
    sheet.setText(At("F1"), L" <&\x01_x0041_\r\n");
    EXPECT_THROW(sheet.enter(At("G1"), L"=SUM("), Error);
    EXPECT_THROW(sheet.setNumber(At("G1"), std::nan("")), Error);

    const fs::path file = Save(book);
    const Worksheet read = Workbook(file).sheet(0);
    // Shown puts texts between apostrophes and leaves numbers bare, which tells the number 1.25
    // from the text '007'.
    EXPECT_EQ(Shown(read, "A1") + Shown(read, "C1") + Shown(read, "D1") + Shown(read, "E1"), "1.25'600×20''007''=1+1'");
    EXPECT_EQ(FormulaIn(WorkbookPart(file), "B1"), "=A1&lt;2");
    EXPECT_THAT(WorkbookPart(file, "xl/sharedStrings.xml"), HasSubstr("> &lt;&amp;_x0001__x005F_x0041_\n<"));
}

TEST_F(WorkbookTest, MergesKeepTheFirstValueNeverOverlapAndHideNothingWrittenLater)
{
    // The template's merge shares B1 with the merge made below, so it has to give way.
    const Workbook book = Open(R"(<sheetData/><mergeCells><mergeCell ref="A1:D1"/></mergeCells>)");
    Worksheet sheet = book.sheet(0);
    sheet.setNumber(At("B2"), 7);
    sheet.setNumber(At("B3"), 8);
    sheet.merge(Range("B1:B3"));
    // B1 was empty, so the first value in the range is the 7 of B2. It moves up to B1, and the 8
    // is dropped.
    EXPECT_EQ(Shown(sheet, "B1") + Shown(sheet, "B2") + Shown(sheet, "B3"), "7");
    EXPECT_EQ(sheet.mergeArea(At("B3")), Range("B1:B3"));
    EXPECT_FALSE(sheet.mergeArea(At("A1")));

    sheet.merge(Range("F1:G1"));
    // G1 is covered by F1:G1. Writing to it dissolves that merge, as the value would otherwise be
    // saved but not seen.
    sheet.setNumber(At("G1"), 9);
    EXPECT_THAT(WorkbookPart(Save(book)), HasSubstr(R"(<mergeCells><mergeCell ref="B1:B3"/></mergeCells>)"));
}

TEST_F(WorkbookTest, EverythingBelowDeletedRowsMovesUp)
{
    // Rows 3 to 5 will go, so old row 8 becomes 5 and row 9 becomes 6. B9 holds no formula text of
    // its own, only a reference to the shared formula of B8. The merges cover the three outcomes:
    // C2:C8 shrinks to C2:C5, D3:E4 vanishes, and F2:F3 is left with one cell and so is no merge
    // any more.
    const Workbook book =
        Open(R"(<sheetData><row r="8" ht="30" customHeight="1"><c r="A8"><v>5</v></c>)"
             R"(<c r="B8"><f t="shared" si="0" ref="B8:B9">A8*$A$1</f><v>99</v></c></row>)"
             R"(<row r="9"><c r="B9"><f t="shared" si="0"/><v>99</v></c></row></sheetData>)"
             R"(<mergeCells><mergeCell ref="C2:C8"/><mergeCell ref="D3:E4"/><mergeCell ref="F2:F3"/></mergeCells>)"
             R"(<hyperlinks><hyperlink ref="A4" location="A1"/></hyperlinks>)"
             R"(<rowBreaks count="2"><brk id="4" man="1"/><brk id="8" man="1"/></rowBreaks>)");
    Worksheet sheet = book.sheet(0);
    sheet.setPrintArea(Range("A1:F9"));
    sheet.deleteRows(3, 5);
    // Renaming after the print area is set checks that the defined names follow, with the
    // apostrophe doubled.
    sheet.setName(L"it's");

    EXPECT_EQ(Shown(sheet, "A5"), "5");
    EXPECT_EQ(sheet.rowHeight(5), 30);
    const fs::path file = Save(book);
    const std::string xml = WorkbookPart(file);
    // The shared formula is written out for each cell: B9 stood for A9*$A$1, which after the move
    // is A6*$A$1.
    EXPECT_EQ(FormulaIn(xml, "B5") + FormulaIn(xml, "B6"), "=A5*$A$1=A6*$A$1");
    // The old results of 99 must not be saved with the moved formulas; fullCalcOnLoad below has
    // them calculated on opening. The page breaks follow the merges directly, which also shows
    // that the hyperlink of the deleted A4 is gone.
    EXPECT_THAT(xml, AllOf(Not(HasSubstr(">99<")), HasSubstr(R"(<mergeCells><mergeCell ref="C2:C5"/></mergeCells>)"
                                                             R"(<rowBreaks><brk id="5" man="1"/></rowBreaks>)")));
    EXPECT_THAT(WorkbookPart(file, "xl/workbook.xml"),
                AllOf(HasSubstr(">'it''s'!$A$1:$F$6<"), HasSubstr(">'it''s'!$1:$1<"), HasSubstr("fullCalcOnLoad")));
}

TEST_F(WorkbookTest, PicturesAndPageBreaksMoveUpWithTheirRowsButOnesOffTheSheetStay)
{
    const std::string relationships = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    // The parts are set by hand because a picture needs three that agree: the sheet names rId1,
    // its relationships lead from there to the drawing, and the drawing holds the anchor rows.
    xlsx::Package package(ReadFile(ShippedFolder() / "data/product.xltx"));
    package.setPart("xl/worksheets/sheet1.xml",
                    std::string(R"(<worksheet xmlns=")") + xlsx::kMainNamespace + R"(" xmlns:r=")" + relationships +
                        R"("><sheetData/><rowBreaks><brk id="9" man="1"/><brk id="4294967296" man="1"/></rowBreaks>)"
                        R"(<drawing r:id="rId1"/></worksheet>)");
    package.setPart("xl/worksheets/_rels/sheet1.xml.rels",
                    R"(<Relationships><Relationship Id="rId1" Type=")" + relationships +
                        R"(/drawing" Target="../drawings/drawing1.xml"/></Relationships>)");
    package.setPart("xl/drawings/drawing1.xml",
                    R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing">)"
                    R"(<xdr:twoCellAnchor><xdr:from><xdr:row>9</xdr:row></xdr:from>)"
                    R"(<xdr:to><xdr:row>4294967296</xdr:row></xdr:to></xdr:twoCellAnchor></xdr:wsDr>)");
    WriteFile(folder / "template.xltx", package.zip());
    const Workbook book(folder / "template.xltx");
    book.sheet(0).deleteRows(3, 5);

    const fs::path file = Save(book);
    // Three rows are deleted above, so 9 becomes 6. The other number is 2 to the power of 32: cut
    // to 32 bits it would turn into 0, so it has to come through unchanged. The saved elements
    // carry no xdr prefix, unlike those put in.
    EXPECT_THAT(WorkbookPart(file, "xl/drawings/drawing1.xml"),
                AllOf(HasSubstr("<row>6</row>"), HasSubstr("<row>4294967296</row>")));
    EXPECT_THAT(WorkbookPart(file), AllOf(HasSubstr(R"(<brk id="6")"), HasSubstr(R"(<brk id="4294967296")")));
}

TEST_F(WorkbookTest, AddedSheetsGetValidNamesAndCopiesOfTheFirst)
{
    Workbook book = Open(R"(<cols><col min="1" max="5" width="20" style="3"/></cols><sheetData/>)");
    Worksheet first = book.sheet(0);
    first.setText(At("A1"), L"title");
    first.merge(Range("A1:C1"));
    first.setColumnWidth(L"C", 7.5);
    first.setName(L"7/8");
    // Both sheets are added right after the first, so the later one ends up in the middle and
    // pushes this one from index 1 to 2. Its print area must then be saved with localSheetId 2.
    Worksheet last = book.addSheetAfter(first);
    last.setPrintArea(Range("A1:B2"));
    Worksheet middle = book.addSheetAfter(first);
    // Neither a slash nor a colon may stand in a sheet name. Both names turn into 7_8, so the
    // second one gets a number.
    middle.setName(L"7:8");
    first.copyTo(Range("A1:J10"), middle);

    const fs::path file = Save(book);
    const Workbook read(file);
    ASSERT_EQ(read.sheetCount(), 3);
    EXPECT_EQ(Shown(read.sheet(1), "A1"), "'title'");
    EXPECT_EQ(read.sheet(1).mergeArea(At("B1")), Range("A1:C1"));
    // E9 has no cell of its own; its format comes from the style of the column, which the copy
    // must carry along.
    EXPECT_EQ(read.sheet(1).numberFormat(At("E9")), L"0.000");
    // The file counts columns from 1 and columnWidth from 0, so C is 2. Setting its width splits
    // the template's one entry for five columns, and the neighbours keep 20.
    for (const auto& [column, width] : {std::pair(1, 20.0), {2, 7.5}, {3, 20.0}})
        EXPECT_EQ(read.sheet(0).columnWidth(column), width);
    EXPECT_THAT(WorkbookPart(file, "xl/workbook.xml"),
                AllOf(HasSubstr(R"x(name="7_8 (2)")x"), HasSubstr(R"(localSheetId="2">'Sheet2'!$A$1:$B$2)")));
}

TEST_F(WorkbookTest, RowsGrowForWrappedTextUnlessTheirHeightIsFixed)
{
    const Workbook book = Open();
    Worksheet sheet = book.sheet(0);
    // The same long text goes into four rows, and only row 1 may grow: row 2 has a fixed height,
    // row 3 is merged and row 4 does not wrap. Row 9 is untouched and gives the default height to
    // compare with.
    for (int row = 1; row <= 4; ++row)
        sheet.setText({row, 0}, L"北立面裙楼一至三层");
    sheet.format(Range("A1:A3"), {.wrap = true});
    sheet.setRowHeight(2, 12);
    sheet.merge(Range("A3:C3"));

    const Worksheet read = Workbook(Save(book)).sheet(0);
    EXPECT_GT(read.rowHeight(1), 3 * 11);
    EXPECT_EQ(read.rowHeight(2), 12);
    EXPECT_EQ(read.rowHeight(3), read.rowHeight(9));
    EXPECT_EQ(read.rowHeight(4), read.rowHeight(9));
}

TEST_F(WorkbookTest, SavesUnderANewNameInsideTheFolder)
{
    const Workbook book = Open();
    const fs::path out = folder / "new/out";
    EXPECT_EQ(book.saveAsNew(out, L"bill"), out / "bill.xlsx");
    EXPECT_EQ(book.saveAsNew(out, L"bill"), out / "bill-2.xlsx");
    // Path separators, an absolute path, an empty name and one too long for a file system must
    // each still give a file directly in the folder.
    for (const CString& name :
         {CString(L"../../x"), CString(L"/tmp/x"), CString(L"..\\x\n"), CString(), CString(std::wstring(500, L'单'))})
        EXPECT_EQ(book.saveAsNew(out, name).parent_path(), out) << name;
    // The folder would lie below a regular file, so it cannot be created.
    EXPECT_THROW(book.saveAsNew(out / "bill.xlsx/below", L"bill"), Error);
    // Two bills and five odd names make 7, so no save replaced another and none left a temporary
    // file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(out), {}), 7);
}

TEST_F(WorkbookTest, ControlCharactersOfANameBecomeUnderscores)
{
    // The literals below are split because a \x escape takes in all hex digits that follow:
    // without the break, \x7F and c would be read as one character.
    const Workbook book = Open();
    // Tab, DEL, a C1 control, a right-to-left override, a zero-width space and a byte order mark.
    EXPECT_EQ(book.saveAsNew(folder.path(), L"a\tb\x7F"
                                            L"c\x85"
                                            L"d\u202E"
                                            L"e\u200B"
                                            L"f\uFEFF"
                                            L"g")
                  .filename(),
              "a_b_c_d_e_f_g.xlsx");
    // A soft hyphen, a grapheme joiner, a vowel separator, a variation selector, a filler and a tag show nothing
    // either.
    EXPECT_EQ(book.saveAsNew(folder.path(), L"h\u00ADi\u034Fj\u180Ek\uFE0Fl\u3164m\U000E0041n").filename(),
              "h_i_j_k_l_m_n.xlsx");
}

TEST_F(WorkbookTest, ADamagedTemplateIsNamed)
{
    const fs::path file = folder / "template.xltx";
    // The message has to name the file, so that a user knows which template to replace.
    const auto isRefused = ThrowsMessage<Error>(HasSubstr("template.xltx"));
    for (const char* sheet : {"<sheetData>", R"(<sheetData><row r="0"/></sheetData>)",
                              R"(<sheetData><row><c t="s"><v>7</v></c></row></sheetData>)",
                              R"(<sheetData/><mergeCells><mergeCell ref="A1:XFD1048576"/></mergeCells>)"})
        EXPECT_THAT([&] { Open(sheet); }, isRefused) << sheet;

    WriteTemplate(file);
    const std::string sound = ReadFile(file);
    // Half a zip file lacks the directory at its end. The last case keeps the length and changes
    // eight bytes in place, so the archive's offsets still hold.
    for (const std::string& bytes : {std::string(), std::string("text"), sound.substr(0, sound.size() / 2),
                                     std::string(sound).replace(100, 8, "damaged!")}) {
        WriteFile(file, bytes);
        EXPECT_THAT([&] { Workbook{file}; }, isRefused);
    }
}

TEST_F(WorkbookTest, AModernTemplateStandsInForAnOldName)
{
    EXPECT_FALSE(FindWorkbookTemplate(folder / "a.xlt"));
    // The files pile up, so each round checks that the new one is preferred to those already
    // there: xltx before xlsx before xlt. They are empty, as only their presence counts.
    for (const char* name : {"a.xlt", "a.xlsx", "a.xltx"}) {
        WriteFile(folder / name, "");
        EXPECT_EQ(FindWorkbookTemplate(folder / "a.xlt"), folder / name);
    }
}
