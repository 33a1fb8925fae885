// CQuillmarkCommand: one label for several pieces that are bonded into a product. The pieces keep their own labels,
// in grey on a layer that is not plotted, and it is they that are billed.
#include "frame/QuillmarkCommand.h"

#include "base/Rounding.h"
#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "cadutil/DragEntJig.h"
#include "cadutil/LayerUtil.h"
#include "frame/OutlineSize.h"
#include "model/ProductBindLabel.h"
#include "model/ProductCode.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/SymbolRecords.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"

#include <algorithm>

namespace {

constexpr double kTextHeight = 100;

using Pieces = std::vector<const Quillmark*>;

CArray<CProductCode> InCodeOrder(const SelectionSet& labels)
{
    CArray<CProductCode> codes;
    for (const AcDbObjectId id : labels) {
        const Quillmark& label = *Peek<Quillmark>(id);
        CProductCode& code = codes.emplace_back(id);
        code.Number = label.CodeIndex;
        code.Code = label.PartNO;
        code.Prefix = label.CodePrefix;
        code.Suffix = label.CodePostfix;
    }
    SortCodesByPrefixNumber(codes, 0, codes.GetSize() - 1);
    return codes;
}

// A null region when a piece has no outline or does not unite; nothing when the pieces lie in different planes.
std::optional<AcDbRegion> UnitedOutline(const Pieces& pieces)
{
    AcDbRegion united;
    bool isComplete = true;
    for (const Quillmark* piece : pieces) {
        const auto* outline = Peek<AcDbRegion>(piece->RegionId);
        if (!outline || outline->isNull()) {
            isComplete = false;
        } else if (united.isNull()) {
            united = AcDbRegion(outline->shape());
        } else {
            const Acad::ErrorStatus status = united.booleanOper(AcDb::kBoolUnite, *outline);
            if (status == Acad::eNonCoplanarGeometry)
                return std::nullopt;
            isComplete = isComplete && status == Acad::eOk && !united.isNull();
        }
    }
    return isComplete ? united : AcDbRegion();
}

OutlineSize MeasureAsSeen(AcDbRegion outline, double rotation)
{
    outline.transformBy(AcGeMatrix3d::rotation(NoticeableTwist()) * acedGetCurrentUCS().inverse());
    return MeasureOutline(outline, rotation).Rounded();
}

// The size across a row of pieces, which all of them are to get.
struct CommonSize {
    bool isRowAlongX;
    double size;

    // The area follows the new size, as it does when a label is edited, or the bill's rows and summary disagree.
    void ApplyTo(Quillmark& piece) const
    {
        (isRowAlongX ? piece.SizeY : piece.SizeX) = size;
        (isRowAlongX ? piece.AddSizeY : piece.AddSizeX) = 0;
        if (piece.ArcLength <= 0)
            piece.Qty = OutlineSize{piece.SizeX + piece.AddSizeX, piece.SizeY + piece.AddSizeY}.Area();
    }
};

// Nothing when the pieces do not lie in one row.
std::optional<CommonSize> FindCommonSize(const AcDbObjectIdArray& members, const OutlineSize& whole)
{
    OutlineSize sum, largest;
    for (const auto& piece : CProductPropertyPtrList(members)) {
        sum = {sum.length + RoundHalfUp(piece->SizeX), sum.width + RoundHalfUp(piece->SizeY)};
        largest = {std::max(largest.length, piece->SizeX), std::max(largest.width, piece->SizeY)};
    }
    if (RoundHalfUp(whole.length) == sum.length)
        return CommonSize{true, largest.width};
    if (RoundHalfUp(whole.width) == sum.width)
        return CommonSize{false, largest.length};
    return std::nullopt;
}

void DescribeOutline(ProductBindLabel& label, const AcDbRegion& outline, const Quillmark& first)
{
    const OutlineSize size = MeasureAsSeen(outline, first.Rotation);
    label.SizeX = size.length;
    label.SizeY = size.width;
    if (!first.PackageNO.IsEmpty())
        label.SetBoxNoInfo(first.PackageNO, first.PickBoxNOPrefix, first.PickBoxNOPostfix, 0);
    label.setRotation(label.rotation() - NoticeableTwist());
    label.centerOn(CCADUtil::GetCenterPoint(&outline));
    if (const AcDbObjectId layer = CLayerUtil::GetLayerId(kStoneCodeLayer); !layer.isNull())
        label.setLayer(layer);
}

bool LetUserPlace(ProductBindLabel& label)
{
    const CSysVarGuard noSnap(L"OSMODE", 0);
    CDragEntJig jig(&label);
    jig.m_Prompt = L"\n 请点击粘接编号显示位置<退出>";
    jig.m_DragPt = label.alignmentPoint();
    return jig.StartDrag() == RTNORM;
}

AcDbObjectId SubLabelLayer()
{
    const AcDbObjectId id = CLayerUtil::CreateLayer(kSubLabelLayer, AcCmColor::kGrey);
    if (const auto layer = OpenForWrite<AcDbLayerTableRecord>(id))
        layer->setIsPlottable(false);
    return id;
}

// All or nothing.
AcDbObjectId AddToDrawing(std::unique_ptr<ProductBindLabel> label, AcDbRegion outline,
                          const std::optional<CommonSize>& commonSize)
{
    std::vector<Opened<Quillmark>> pieces;
    for (const AcDbObjectId id : label->BoundLabelIds) {
        if (!pieces.emplace_back(id)) {
            acutPrintf(L"\n产品编号在锁定的图层上，不能粘接");
            return {};
        }
    }
    if (!outline.isNull()) {
        MarkAsOutline(outline);
        label->RegionId = CCADUtil::AddToModelSpace(outline.clone());
    }
    const AcDbObjectId parent = CCADUtil::AddToModelSpace(std::move(label)), layer = SubLabelLayer();
    for (const auto& piece : pieces) {
        piece->SetParentId(parent);
        piece->setColorIndex(AcCmColor::kGrey);
        piece->setLayer(layer);
        if (commonSize)
            commonSize->ApplyTo(*piece);
    }
    return parent;
}

} // namespace

void CQuillmarkCommand::CreateProductBindLabel()
{
    bool hasBound = false;
    while (const SelectionSet labels =
               acedSSGet(L" 请选择要粘接的产品编号<退出>：", {{0, kLabelDxfName}, {8, kLabelLayer}})) {
        if (labels.length() < 2)
            return acutPrintf(L"\n请选择两个以上的产品编号");
        if (hasBound)
            acedCommandS({L"UNDO", L"MARK"});

        const CArray<CProductCode> codes = InCodeOrder(labels);
        AcDbObjectIdArray members;
        std::ranges::transform(codes, std::back_inserter(members), &CProductCode::Id);
        long number = codes[0].Number;
        hasBound |= !DisplayBindStoneText(members, number, codes[0].Prefix, codes[0].Suffix, 0).isNull();
    }
}

AcDbObjectId CQuillmarkCommand::DisplayBindStoneText(const AcDbObjectIdArray& members, long& number,
                                                     const CString& prefix, const CString& postfix, int adjust)
{
    auto label = std::make_unique<ProductBindLabel>();
    Pieces pieces;
    for (const AcDbObjectId id : SelectionSet(members)) {
        if (const auto* piece = Peek<Quillmark>(id)) {
            pieces.push_back(piece);
            label->BoundLabelIds.append(id);
        }
    }
    if (pieces.empty())
        return {};
    const std::optional<AcDbRegion> outline = UnitedOutline(pieces);
    if (!outline) {
        AfxMessageBox(L"\n粘接的产品不在同一平面上，不能粘接后\n\n将图形转成同一平面后再编号，然后粘接");
        return {};
    }

    label->CodePrefix = prefix;
    label->CodeIndex = static_cast<int>(number);
    label->CodePostfix = postfix;
    label->UsePosition = pieces.back()->UsePosition;
    label->setTextString(Format(L"%s%d%s", prefix, number, postfix));
    label->setHeight(kTextHeight);
    label->setRotation(CCADUtil::UCS2WCS(0));
    label->setLayer(NumberingLayer());
    if (outline->isNull())
        label->centerOn(CCADUtil::GetGeomExtents(label->BoundLabelIds).center());
    else
        DescribeOutline(*label, *outline, *pieces.front());

    std::optional<CommonSize> commonSize;
    if (adjust && !outline->isNull()) {
        commonSize = FindCommonSize(label->BoundLabelIds, {label->SizeX, label->SizeY});
        if (!commonSize) {
            AfxMessageBox(L"没有发现粘接板的长或宽总和与粘接后的板的长或宽相等，不符合修改尺寸要求，请检查;"
                          L"如不需要修改为长尺寸，请去掉此项的勾选");
            return {};
        }
    }
    if (!LetUserPlace(*label))
        return {};
    const AcDbObjectId id = AddToDrawing(std::move(label), *outline, commonSize);
    number += !id.isNull();
    return id;
}
