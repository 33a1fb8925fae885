// CQuillmarkCommand: changing and deleting the labels that a drawing has.
#include "frame/QuillmarkCommand.h"

#include "base/LayerNames.h"
#include "base/SysVar.h"
#include "cadutil/TextUtil.h"
#include "frame/LabelEditing.h"
#include "frame/OutlineSize.h"
#include "model/CodeTexts.h"
#include "model/ProductProperty.h"
#include "model/Quillmark.h"
#include "model/RepeatedCodes.h"
#include "platform/editor/Selection.h"

#include <cmath>

namespace {

constexpr int kLargeGrips = 30;

bool IsGiven(double value)
{
    constexpr double kUnchanged = -9999, kTolerance = 1e-4;
    return std::fabs(value - kUnchanged) > kTolerance;
}

bool IsGiven(const CString& text)
{
    return text != L"-9999";
}

template <class Value>
void Take(Value& member, const Value& edited)
{
    if (IsGiven(edited))
        member = edited;
}

void ChangeCode(Quillmark& label, const CProductProperty& edit)
{
    Take(label.CodeAddPrefix, edit.CodeAddPrefix);
    Take(label.CodePrefix, edit.CodePrefix);
    Take(label.CodeIndex, edit.CodeIndex);
    Take(label.CodePostfix, edit.CodePostfix);
    label.PartNO = Format(L"%s%s%d%s", label.CodeAddPrefix, label.CodePrefix, label.CodeIndex, label.CodePostfix);
    label.setTextString(label.PartNO);
}

void ChangeLettering(Quillmark& label, const CProductProperty& edit)
{
    // The label refuses the null id of a style that does not exist.
    if (IsGiven(edit.TextStyle))
        label.setTextStyle(CTextUtil::GetTextStyleId(edit.TextStyle));
    if (IsGiven(edit.TextHeight))
        label.setHeight(edit.TextHeight);
    if (IsGiven(edit.TextColor))
        label.setColorIndex(edit.TextColor);
    if (IsGiven(edit.TextRotation))
        label.setRotation(ToRadians(edit.TextRotation));
    if (IsGiven(edit.TextWidthFactor))
        label.setWidthFactor(edit.TextWidthFactor);
    if (IsGiven(edit.TextOblique))
        label.setOblique(ToRadians(edit.TextOblique));
}

// With the allowances that the label has once it is edited: one that an earlier edit gave is still cut, and counts.
double AreaWithAllowances(double length, double width, const Quillmark& label)
{
    return OutlineSize{length + label.AddSizeX, width + label.AddSizeY}.Area();
}

// The area follows the sizes, or the bill's summary would disagree with its rows.
void ChangeSizes(Quillmark& label, const CProductProperty& edit)
{
    const auto sizes = [&] { return std::tuple(label.SizeX, label.SizeY, label.AddSizeX, label.AddSizeY); };
    const auto earlierSizes = sizes();
    const double earlierHeight = label.ArcHeight;
    Take(label.SizeX, edit.SizeX);
    Take(label.SizeY, edit.SizeY);
    Take(label.AddSizeX, edit.AddSizeX);
    Take(label.AddSizeY, edit.AddSizeY);
    Take(label.ArcHeight, edit.H);
    if (label.ArcLength > 0 && label.ArcHeight != earlierHeight)
        label.Qty = label.ValidArea = label.ArcLength * label.ArcHeight / 1e6;
    else if (label.ArcLength <= 0 && sizes() != earlierSizes)
        label.Qty = AreaWithAllowances(label.SizeX, label.SizeY, label);
}

void MeasureAtNewAngle(Quillmark& label, const CProductProperty& edit)
{
    const auto* outline = Peek<AcDbRegion>(label.RegionId);
    if (!outline || outline->isNull())
        return;
    const OutlineSize size = MeasureOutline(*outline, edit.Rotation).Rounded();
    label.Rotation = edit.Rotation;
    label.SizeX = size.length;
    label.SizeY = size.width;
    label.Qty = AreaWithAllowances(size.length, size.width, label);
}

void Change(Quillmark& label, const CProductProperty& edit)
{
    if (IsGiven(edit.ProductDefine.ID) && !edit.ProductDefine.MaterialNM.IsEmpty())
        label.SetProductDefine(edit.ProductDefine);
    Take(label.UsePosition, edit.UsePosition);
    ChangeCode(label, edit);
    ChangeLettering(label, edit);
    ChangeSizes(label, edit);
    if (IsGiven(edit.Rotation))
        MeasureAtNewAngle(label, edit);
    Take(label.DisplayDirection, edit.DisplayDirection);
    Take(label.DisplaySize, edit.DisplaySize);
    Take(label.DisplayBox, edit.DisplayBox);
    Take(label.DisplayMatAndCount, edit.DisplayMatAndCount);
}

SelectionFilter LabelsAndTextsOn(const CString& layers)
{
    return {{0, Format(L"%s,TEXT", kLabelDxfName)}, {8, layers}};
}

} // namespace

void ChangeLabels(const AcDbObjectIdArray& ids, const std::function<void(Quillmark&)>& change)
{
    AcDbObjectIdArray locked;
    for (const AcDbObjectId id : ids) {
        if (const auto label = OpenForWrite<Quillmark>(id))
            change(*label);
        else if (Peek<Quillmark>(id))
            locked.append(id);
    }
    RemarkOnProducts(locked, L"的编号在锁定的图层上，未修改");
}

void CQuillmarkCommand::DelLabel()
{
    const CString layers = Format(L"%s,%s,%s,%s", kLabelLayer, kSubLabelLayer, kCodeTextLayer, kStoneCodeLayer);
    AcDbObjectIdArray locked;
    for (const AcDbObjectId id : acedSSGet(L" 请选择要删除的编号<退出>：", LabelsAndTextsOn(layers))) {
        const auto text = OpenForWrite<AcDbText>(id);
        if (!text) {
            locked.append(id);
            continue;
        }
        if (text->isExactly<Quillmark>())
            g_LabelRegionIds.remove(Quillmark::cast(text.get())->RegionId);
        text->erase();
    }
    RemarkOnProducts(locked, L"的编号在锁定的图层上，未删除");
}

void CQuillmarkCommand::GetModifylLabel(AcDbObjectIdArray& ids)
{
    const CSysVarGuard largeGrips(L"GRIPSIZE", kLargeGrips), redGrips(L"GRIPCOLOR", AcCmColor::kRed);
    const CString layers = Format(L"%s,%s", kLabelLayer, kStoneCodeLayer);
    ids.append(acedSSGet(L" 请选择要修改的产品<退出>：", LabelsAndTextsOn(layers)).ids());
}

void CQuillmarkCommand::ModifylLabel(const AcDbObjectIdArray& ids, const CProductProperty* edit)
{
    if (!edit)
        return;
    ChangeLabels(ids, [&](Quillmark& label) { Change(label, *edit); });
    // A new code, or new sizes, may make one code stand for two products.
    CodeOwners().AddDrawing(ids);
}
