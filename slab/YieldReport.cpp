// The yield report (出材率): for each 料号, its slabs, the pieces nested on them, and the share of the stone that is
// used.
#include "base/LayerNames.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "excel/SheetCells.h"
#include "excel/WorkbookOutput.h"
#include "model/CodeTexts.h"
#include "model/Quillmark.h"
#include "model/XDataUtil.h"
#include "platform/database/Open.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"
#include "slab/ImageCommand.h"
#include "slab/Nesting.h"
#include "slab/SlabImages.h"
#include "slab/SlabRecords.h"

#include <span>

namespace {

enum Column { kNumber, kSlab, kSlabArea, kCode, kLength, kWidth, kPieceArea, kUsedArea, kYield, kRemark };

constexpr int kTitleRow = 1;
constexpr int kFirstSummaryRow = 2;
constexpr int kFirstCaptionRow = 6;
constexpr int kFirstPieceRow = 8;
// So many rows of the template are repeated on every sheet.
constexpr int kFrameRows = 10;

// The slabs of one 料号.
using Batch = std::span<const CDaBanInfo>;

// Length and width, in millimetres.
AcGeVector2d SizeOfCode(const AcDbText& code)
{
    if (const auto* label = Quillmark::cast(&code))
        return {label->SizeX, label->SizeY};
    double length = 0, width = 0;
    CXDataUtil::GetStoneSize(&code, length, width);
    return {length, width};
}

// The outline on the slab is drawn to the size that the product had when it was nested.
bool ChangedSinceNesting(AcDbObjectId copy, AcDbObjectId product)
{
    constexpr double kHalfMillimetre = 0.5;
    return (SizeOfCode(*Peek<AcDbText>(copy)) + -SizeOfCode(*Peek<AcDbText>(product))).length() >= kHalfMillimetre;
}

// A piece is its outline and the copy of its label on the slab; the report counts the product that the copy stands for,
// as the bill does. Puts each piece on the slabs under its outline, and names those that it leaves out.
void AssignToSlabs(const SelectionSet& nested, CCDaBanInfoList& slabs)
{
    AcDbObjectIdArray imageIds;
    for (const CDaBanInfo& slab : slabs)
        imageIds.append(slab.m_ImageId);
    const SlabFinder finder(imageIds);
    AcDbObjectIdArray copies, orphans, outlineGone, copyGone;
    SelectionSet unmeasured, changed;
    for (const AcDbObjectId id : nested) {
        const auto* member = Peek<AcDbEntity>(id);
        if (!CXDataUtil::IsPartOfNestedPiece(member))
            continue;
        const AcDbObjectId product = ProductOfCode(id);
        if (!Peek<AcDbText>(id)) {
            if (!product.isNull() && !Peek<AcDbText>(CXDataUtil::GetProductNoId(member)))
                copyGone.append(product);
        } else if (product.isNull()) {
            orphans.append(id);
        } else if (const auto* outline = Peek<AcDbEntity>(CXDataUtil::GetTrimImgPlineId(member)); !outline) {
            outlineGone.append(product);
        } else {
            copies.append(id);
            if (ChangedSinceNesting(id, product))
                changed.add(product);
            for (const int slab : finder.SlabsUnder(outline)) {
                if (HasUsableSize(slabs[slab]))
                    slabs[slab].m_TextIds.append(product);
                else
                    unmeasured.add(product);
            }
        }
    }
    RemarkOnCopiesOfDeletedProducts(orphans);
    RemarkOnProducts(outlineGone, L"在大板上的轮廓已删除，不计入出材率");
    RemarkOnProducts(copyGone, L"在大板上只有轮廓，没有编号，不计入出材率");
    RemarkOnPiecesOffSlabs(imageIds, copies);
    RemarkOnProducts(unmeasured.ids(), L"所在的大板没有可用的尺寸，不计入出材率");
    RemarkOnProducts(changed.ids(), L"的尺寸在排版之后改过，按现在的尺寸计入，大板上的轮廓仍是原来的");
}

// A slab of no area, or of an absurd one, would make nonsense of every yield of its sheet. Its pieces are named as they
// are assigned.
void RemarkOnUnmeasured(const CCDaBanInfoList& slabs)
{
    for (const CDaBanInfo& slab : slabs)
        if (!HasUsableSize(slab))
            acutPrintf(L"\n大板 %s 没有可用的尺寸(高 %g，宽 %g)，不计入出材率；双击大板可填写", slab.m_BanHao,
                       slab.m_Height, slab.m_Width);
}

// Nesting a product again leaves its earlier piece, and a piece on two slabs that overlap belongs to both.
void RemarkOnRepeats(const CCDaBanInfoList& slabs)
{
    SelectionSet products, repeated;
    for (const CDaBanInfo& slab : slabs)
        for (const AcDbObjectId product : slab.m_TextIds)
            if (!products.add(product))
                repeated.add(product);
    RemarkOnProducts(repeated.ids(), L"在出材率中计入了不止一次");
}

std::vector<Batch> BatchesOf(const CCDaBanInfoList& sorted)
{
    std::vector<Batch> batches;
    for (auto first = sorted.begin(); first != sorted.end(); first += batches.back().size()) {
        const auto isOther = [&](const CDaBanInfo& slab) { return !slab.m_LiaoHao.EqualsNoCase(first->m_LiaoHao); };
        batches.emplace_back(first, std::find_if(first, sorted.end(), isOther));
    }
    return batches;
}

void CopyFrame(const Worksheet& source, Worksheet& target)
{
    source.copyLayoutTo(target);
    source.copyTo({{kTitleRow, kNumber}, {kFrameRows, kRemark}}, target);
    CopyRowHeights(source, target, kTitleRow, kFrameRows);
}

// All sheets are made before any is filled, while the first is still the bare template.
std::vector<Worksheet> MakeSheets(Workbook& workbook, const std::vector<Batch>& batches)
{
    std::vector<Worksheet> sheets;
    for (const Batch batch : batches) {
        Worksheet& sheet =
            sheets.emplace_back(sheets.empty() ? workbook.sheet(0) : workbook.addSheetAfter(sheets.back()));
        if (batch.front().m_LiaoHao.IsEmpty())
            continue;
        sheet.setName(batch.front().m_LiaoHao);
        if (sheets.size() > 1)
            CopyFrame(sheets.front(), sheet);
        SetCellValue(sheet, kTitleRow, kNumber, CString(L"XXXX石业有限公司"));
        MergeCellRange(sheet, kTitleRow, kTitleRow, kNumber, kRemark);
        SetCellHorizontalAlign(sheet, kTitleRow, kNumber, kAlignCentre);
    }
    return sheets;
}

// Fills one sheet from the top down. Areas are in square metres.
class BatchWriter {
public:
    explicit BatchWriter(Worksheet sheet) : m_sheet(std::move(sheet)) {}

    void Write(Batch batch)
    {
        for (const CDaBanInfo& slab : batch)
            WriteSlab(slab);
        WriteSummary(batch);
        WriteTotals();
        WriteSignatures();
        SetRangeThinBorders(m_sheet, kFirstCaptionRow, kNumber, m_row - 1, kRemark);
    }

private:
    void WriteSlab(const CDaBanInfo& slab)
    {
        const int firstRow = m_row;
        const double area = slab.m_Height * slab.m_Width / 1e6;
        const CString number = Join({slab.m_LiaoHao, slab.m_ZaHao, slab.m_PianHao}, L"_");
        double used = 0;
        for (const AcDbObjectId id : slab.m_TextIds)
            used += WritePiece(number, *Peek<AcDbText>(id));
        m_slabArea += area;
        m_usedArea += used;

        // Into the slab's first row, as a merged range shows only what its first cell holds.
        if (m_row > firstRow)
            WriteYield(firstRow, area, used);
        if (m_row > firstRow + 1)
            for (const Column column : {kSlabArea, kUsedArea, kYield})
                MergeCellRange(m_sheet, firstRow, m_row - 1, column, column);
    }

    // From the product as its label now has it. Gives the area, which is that of the rectangle that has to be sawn for
    // the piece.
    double WritePiece(const CString& slabNumber, const AcDbText& code)
    {
        const auto [length, width] = SizeOfCode(code);
        const double area = RoundHalfUp(length * width / 1000) / 1000;

        const int row = m_row++;
        SetCellValue(m_sheet, row, kNumber, m_row - kFirstPieceRow);
        WriteText(row, kSlab, slabNumber);
        WriteText(row, kCode, code.textString());
        SetCellValue(m_sheet, row, kLength, Format(L"%.0f", length));
        SetCellValue(m_sheet, row, kWidth, Format(L"%.0f", width));
        WriteArea(row, kPieceArea, area);
        return area;
    }

    void WriteSummary(Batch batch)
    {
        const double thickness = batch.back().m_Thickness;
        int row = kFirstSummaryRow;
        WriteText(row++, kNumber, L"用料石材编号：" + batch.front().m_LiaoHao);
        WriteText(row++, kNumber, Format(L"总大板件数：%d", batch.size()));
        WriteText(row++, kNumber, IsUsableSlabSide(thickness) ? Format(L"大板厚度：%gmm", thickness) : L"大板厚度：mm");
        WriteText(row, kNumber, Format(L"大板面积：%.3f㎡", m_slabArea));
    }

    void WriteTotals()
    {
        WriteYield(m_row, m_slabArea, m_usedArea);
        WriteArea(m_row, kPieceArea, m_usedArea);
        for (const wchar_t* caption : {L"合并：", L"剩余大板面积"}) {
            WriteText(m_row, kNumber, caption);
            MergeCellRange(m_sheet, m_row, m_row, kNumber, kSlab);
            ++m_row;
        }
    }

    void WriteSignatures()
    {
        constexpr const wchar_t* kSigners[][2] = {{L"加工单位代表（签字/盖章）：", L"仓管（签字）："},
                                                  {L"项目经理（签字）：", L"业主代表（签字）："}};
        const CString date = L"\r\n\r\n日期：";
        for (const auto& [left, right] : kSigners) {
            WriteBox(m_row, kNumber, kLength, left + date);
            WriteBox(m_row++, kWidth, kRemark, right + date);
        }
        WriteBox(m_row++, kNumber, kRemark, L"说明：本表基础数据由加工单位项目部填写，各单位确认。");
    }

    void WriteBox(int row, Column first, Column last, const CString& text)
    {
        constexpr double kHeight = 50;
        WriteRowHeight(m_sheet, row, kHeight);
        MergeCellRange(m_sheet, row, row, first, last, {.wrap = true, .alignTop = true});
        WriteText(row, first, text);
        SetCellHorizontalAlign(m_sheet, row, first, kAlignGeneral);
    }

    void WriteYield(int row, double area, double used)
    {
        WriteArea(row, kSlabArea, area);
        WriteArea(row, kUsedArea, used);
        if (area != 0)
            SetCellValue(m_sheet, row, kYield, Format(L"%.4f", used / area));
    }

    void WriteArea(int row, Column column, double area) { SetCellValue(m_sheet, row, column, Format(L"%.3f", area)); }
    void WriteText(int row, Column column, const CString& text)
    {
        SetCellValue(m_sheet, row, column, LiteralText{text});
    }

    Worksheet m_sheet;
    int m_row = kFirstPieceRow; // the next free one
    double m_slabArea = 0;
    double m_usedArea = 0;
};

} // namespace

void CImageCommand::DaBanOutturnPercentage()
{
    CCDaBanInfoList slabs = SortedSlabsOf(SelectDaBanImages(1));
    if (slabs.IsEmpty())
        return AfxMessageBox(L"请先插入大板后,做好排版后,再使用此功能");
    const SelectionSet nested = acedSSGetAll({{0, Format(L"TEXT,%s,LWPOLYLINE", kLabelDxfName)}, {8, kNestingLayer}});
    if (!nested)
        return;
    RemarkOnUnmeasured(slabs);
    AssignToSlabs(nested, slabs);
    RemarkOnRepeats(slabs);
    std::erase_if(slabs, [](const CDaBanInfo& slab) { return !HasUsableSize(slab); });
    if (slabs.IsEmpty())
        return;

    Workbook workbook = NewWorkbook(L"出材率.xlt");
    const std::vector<Batch> batches = BatchesOf(slabs);
    const std::vector<Worksheet> sheets = MakeSheets(workbook, batches);
    for (std::size_t i = 0; i < batches.size(); ++i)
        BatchWriter(sheets[i]).Write(batches[i]);
    ShowWorkbook(workbook, L"出材率");
}
