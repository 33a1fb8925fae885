// The production bill with a fixed layout, for the template product.xlt:
//   A use position, B code, C kind, D material, E surface, F length or radius, G width or chord, H arc height,
//   I thickness, J count, K area, L box, M note, P bonded, and from R on every second column a work procedure.
#include "excel/BillRows.h"
#include "excel/BlockWriter.h"
#include "excel/ProductionBill.h"
#include "excel/SheetCells.h"
#include "excel/WorkbookOutput.h"
#include "model/ShapeTypes.h"
#include "workproc/WorkProcDraw.h"

#include <set>

namespace {

constexpr int kFirstProcedureColumn = 17;
// A radius up to this counts as none, and the record is then shown as flat.
constexpr double kSmallestRadius = 0.01;
// Seen from K, the offsets reach F, G and J. One piece is rounded before the count is applied: 333
// by 333 gives 0.111, and 100 of them 11.1.
constexpr const wchar_t* kFlatArea = L"=ROUND(RC[-5]*RC[-4]/1000000,3)*RC[-1]";
// Takes F and H instead: AddPasteRow puts the arc length in F and the height in H.
constexpr const wchar_t* kPastedArcArea = L"=ROUND(RC[-5]*RC[-3]/1000000,3)*RC[-1]";

int ProcedureColumn(int drawIndex)
{
    // Columns count from 0, so 17 is R, and draw index 2 gives 21, which is V.
    return kFirstProcedureColumn + 2 * drawIndex;
}

bool HasRadius(const CProductProperty& record)
{
    return record.OuterRadius > kSmallestRadius || record.InnerRadius > kSmallestRadius;
}

// Metres of work on whole sides, from the row's size and count cells. Empty when no side is worked.
CString SidesFormula(const CWorkProcDrawDist& work, int row)
{
    const int lengths = work.m_Bottom + work.m_Top;
    const int widths = work.m_Left + work.m_Right;
    const auto sides = [&](const wchar_t* column, int count) {
        return Format(count > 1 ? L"%s%d*%d" : L"%s%d", column, row, count);
    };
    CString sum;
    // In row 5, two lengths and two widths give "=(F5+G5)*2/1000*J5". One length and two widths
    // give "(F5+G5*2)", and a single length just "F5", before the same ending.
    if (lengths == widths && lengths > 1)
        sum = Format(L"(F%d+G%d)*%d", row, row, widths);
    else if (lengths > 0 && widths > 0)
        sum = Format(L"(%s+%s)", sides(L"F", lengths), sides(L"G", widths));
    else if (lengths + widths > 0)
        sum = lengths > 0 ? sides(L"F", lengths) : sides(L"G", widths);
    // The empty result tells PutProcessedLength to write the measured length instead.
    return sum.IsEmpty() ? sum : Format(L"=%s/1000*J%d", sum, row);
}

class CustomBill {
public:
    explicit CustomBill(Worksheet sheet) : m_sheet(std::move(sheet)) {}

    void Add(CProductProperty& record)
    {
        record.TakeNamesFromDefine();
        const CString code = record.GetDestCodeIndex();
        const bool isFirst = m_row == m_layout.StartRow;
        if (isFirst || !m_usePosition.value.EqualsNoCase(record.UsePosition)) {
            Close(m_usePosition, L"A");
            m_usePosition = {record.UsePosition, m_row};
        }
        if (isFirst || !m_code.value.EqualsNoCase(code)) {
            CloseCodeRun();
            m_code = {code, m_row};
        }

        // A product with sub-products is shown by them alone. Without any, it gets its own row,
        // followed by one for each pasted piece.
        for (const CProductProperty& piece : record.SubProducts)
            AddSubProductRow(piece, record);
        if (record.SubProducts.IsEmpty()) {
            AddProductRow(record, code);
            for (const CProductBlkPaste& piece : record.WorkProcData.m_Pastes)
                AddPasteRow(piece, record);
        }
    }

    void Finish()
    {
        // The last runs are still open. They must be closed before the sum row is written, though
        // m_row itself does not move here.
        Close(m_usePosition, L"A");
        CloseCodeRun();
        const int rowCount = m_row - m_layout.StartRow;
        // Five rows give SUM(R[-5]C:R[-1]C). With no rows the range would begin at the sum's own
        // cell and refer to itself, so a plain 0 stands there.
        const CString sum = rowCount > 0 ? Format(L"=SUM(R[%d]C:R[-1]C)", -rowCount) : L"=0";
        MergeCellRange(m_sheet, m_row, m_row, L"G", L"I");
        PutText(L"G", L"本单合计：");
        SetCellFormulaR1C1(m_sheet, m_row, L"J", sum);
        SetCellFormulaR1C1(m_sheet, m_row, L"K", sum);
        // The set holds each draw index once, however many rows use it, so a procedure gets one
        // sum and one caption. The caption goes in the row above the first product.
        for (const int index : m_procedures) {
            SetCellFormulaR1C1(m_sheet, m_row, ProcedureColumn(index), sum);
            if (index < g_WorkProcDrawList.GetSize())
                SetCellValue(m_sheet, m_layout.StartRow - 1, ProcedureColumn(index),
                             LiteralText{g_WorkProcDrawList[index].m_ItemNM});
        }
        SetRangeThinBorders(m_sheet, m_layout.StartRow, 0, m_row, m_layout.WkProcStartCol - 1);
    }

private:
    struct Run {
        CString value;
        int firstRow;
    };

    void Put(SheetColumn column, const CellEntry& value) { SetCellValue(m_sheet, m_row, column, value); }
    void PutText(SheetColumn column, const CString& text) { Put(column, LiteralText{text}); }

    void PutNames(const CString& kind, const CString& material, const CString& surface)
    {
        PutText(L"C", kind);
        PutText(L"D", material);
        PutText(L"E", surface);
    }

    // The first two values go to F and G, whatever they mean for the shape. The formula must be
    // the one that fits them.
    void PutSizes(double first, double second, double thickness, const CString& areaFormula)
    {
        Put(L"F", first);
        Put(L"G", second);
        Put(L"I", thickness);
        SetCellFormulaR1C1(m_sheet, m_row, L"K", areaFormula);
    }

    void EndRow(int count, const CString& box, const CString& note)
    {
        Put(L"J", count);
        PutText(L"L", box);
        PutText(L"M", note);
        // The other cells of a row are written at m_row, so EndRow has to be the last call for it.
        ++m_row;
    }

    static CString PickedBox(const CProductProperty& record)
    {
        return record.PickBoxNumber > 0 ? record.PackageNO : CString();
    }

    void AddProductRow(const CProductProperty& record, const CString& code)
    {
        PutNames(record.KindName, record.MaterialName, record.SurfaceName);
        if (HasRadius(record)) {
            const bool isOuter = record.OuterRadius > kSmallestRadius;
            Put(L"H", record.ArcHeight);
            // No cell holds the arc length, so it stands in the formula as a number and is
            // multiplied by the height in H. An arc length of 1570, a height of 800 and 2 pieces
            // give 1.256 * 2 = 2.512. The outer radius goes before the inner one, and the chord is
            // taken from the same side.
            PutSizes(isOuter ? record.OuterRadius : record.InnerRadius,
                     isOuter ? record.ChordLength : record.InnerChordLength, record.Thickness,
                     Format(L"=ROUND(%.10g*RC[-3]/1000000,3)*RC[-1]", record.ArcLength));
        } else {
            PutSizes(record.SizeX, record.SizeY, record.Thickness, kFlatArea);
        }
        const CProductWorkProcData& work = record.WorkProcData;
        for (const CWorkProcDrawDist& length : work.m_Dists)
            PutProcessedLength(length, record);
        const bool needsDrawing = !work.m_Dists.IsEmpty() || !work.m_Pastes.IsEmpty() || !record.AuxText1.IsEmpty();
        // The code is put before the note when the product has worked lengths, pasted pieces or an
        // AuxText1.
        EndRow(record.Number, PickedBox(record), (needsDrawing ? code : CString()) + record.Note);
    }

    void PutProcessedLength(const CWorkProcDrawDist& work, const CProductProperty& record)
    {
        // A negative index belongs to no procedure and would lead to a column left of R.
        if (work.m_DrawIndex < 0)
            return;
        // Finish sums and captions just the procedures noted here.
        m_procedures.insert(work.m_DrawIndex);
        // The size cells of an arc hold its radius and chord, which are no sides.
        const CString formula = work.m_Straight && !HasRadius(record) ? SidesFormula(work, m_row) : CString();
        // Without a formula the metres are worked out here: 4 pieces of 1250 give "5.000". Such a
        // cell does not follow a later change of the row's size or count.
        if (formula.IsEmpty())
            Put(ProcedureColumn(work.m_DrawIndex), Format(L"%.3f", record.Number * work.m_Length / 1000));
        else
            SetCellFormula(m_sheet, m_row, ProcedureColumn(work.m_DrawIndex), formula);
    }

    void AddPasteRow(const CProductBlkPaste& piece, const CProductProperty& record)
    {
        const auto ownOr = [](const CString& own, const CString& other) { return own.IsEmpty() ? other : own; };
        // Flag 0 is a piece with its own sizes, and the product's names fill in for the kind and
        // material that it lacks. Flag 1 is a flat plate or an arc plate, by its kind. With other
        // flags the row shows no kind, sizes or area, but still has a count.
        if (piece.m_ProcessFlag == 0) {
            PutNames(ownOr(piece.m_KindNM, record.KindName), ownOr(piece.m_MaterialNM, record.MaterialName),
                     record.SurfaceName);
            PutSizes(piece.m_Length, piece.m_Width, piece.m_Thickness, kFlatArea);
        } else if (piece.m_ProcessFlag != 1) {
            PutNames({}, record.MaterialName, record.SurfaceName);
        } else if (piece.m_KindNM == L"工程板" || piece.m_KindNM == L"规格板") {
            PutNames(piece.m_KindNM, record.MaterialName, record.SurfaceName);
            PutSizes(piece.m_Length, piece.m_Width, piece.m_Thickness, kFlatArea);
        } else {
            PutNames(kKindArcPlate, record.MaterialName, record.SurfaceName);
            // G shows the piece's length but takes no part in the area, which kPastedArcArea reads
            // from F and H.
            PutSizes(piece.m_ArcLength, piece.m_Length, piece.m_Thickness, kPastedArcArea);
            Put(L"H", piece.m_Height);
        }
        // m_Count is the number in one product, so 3 pieces in each of 5 products show 15.
        EndRow(record.Number * piece.m_Count, record.PackageNO, kBondedNote);
    }

    void AddSubProductRow(const CProductProperty& piece, const CProductProperty& record)
    {
        PutNames(piece.KindName, piece.MaterialName, piece.SurfaceName);
        PutSizes(piece.SizeX, piece.SizeY, piece.Thickness, kFlatArea);
        EndRow(record.Number * piece.Number, PickedBox(record), piece.ProcessedCode + piece.Note);
    }

    void Close(const Run& run, SheetColumn column)
    {
        // The run has no rows yet, as when the first record replaces the runs set up with the
        // object. Going on would merge it with the row above.
        if (m_row == run.firstRow)
            return;
        MergeCellRange(m_sheet, run.firstRow, m_row - 1, column, column);
        SetCellValue(m_sheet, run.firstRow, column, LiteralText{run.value});
    }

    void CloseCodeRun()
    {
        Close(m_code, L"B");
        // One row alone is not a bonded product, so it gets no mark in P.
        if (m_row - m_code.firstRow < 2)
            return;
        const SheetColumn bonded = L"P";
        for (int row = m_code.firstRow; row < m_row; ++row)
            if (GetSheetCellText(m_sheet, row, bonded.index + 1).IsEmpty())
                SetCellValue(m_sheet, row, bonded, LiteralText{kBondedNote});
    }

    Worksheet m_sheet;
    // The members below are initialised in the order of their declaration: m_row reads m_layout,
    // and both runs read m_row. Moving one above what it reads would give it an unset value.
    const CExcelSheetSet m_layout;
    int m_row = m_layout.StartRow;
    Run m_usePosition{{}, m_row};
    Run m_code{{}, m_row};
    std::set<int> m_procedures;
};

void AddToNote(CProductProperty& record, const CString& text)
{
    // An empty note becomes "P3", and "A" becomes "A,P3".
    record.Note += record.Note.IsEmpty() ? text : L"," + text;
}

} // namespace

void CProductPropertyPtrList::ExportExcelCustom()
{
    const Workbook workbook = NewWorkbook(L"product.xlt", L"没有找到生产单模版");
    Worksheet sheet = workbook.sheet(0);
    sheet.activate();
    sheet.setName(kBillTitle);
    WriteWholeBill([&] {
        CustomBill bill(sheet);
        // The records' order decides the merging, since runs join neighbours only: a code that
        // comes back after another one starts a new run.
        for (const auto& record : m_records)
            bill.Add(*record);
        bill.Finish();
    });
    ShowWorkbook(workbook, kBillTitle);
}

void CProductPropertyPtrList::ExportPageNo2DrawNo()
{
    GetPageNo(0);
    for (const auto& record : m_records) {
        // A page number of 0 or less counts as no page, and the notes stay as they are.
        if (record->PageNo <= 0)
            continue;
        const CString page = Format(L"P%d", record->PageNo);
        AddToNote(*record, page);
        // Sub-products have rows and notes of their own, so they get the page too. The text goes
        // into the list's own records and shows in what is exported from them afterwards.
        for (CProductProperty& piece : record->SubProducts)
            AddToNote(piece, page);
    }
}
