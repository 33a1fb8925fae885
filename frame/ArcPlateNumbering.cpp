// CQuillmarkCommand: numbering curved plates, which a plan shows as an arc with its length, not as an outline.
#include "frame/QuillmarkCommand.h"

#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "cadutil/TextUtil.h"
#include "frame/ArcDlg.h"
#include "model/Quillmark.h"
#include "model/QuillmarkSet.h"
#include "model/ShapeTypes.h"
#include "platform/database/AngularDimension.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

namespace {

constexpr const wchar_t* kKindConicalArcPlate = L"锥形弧板";

void MeasureArcPlate(Quillmark& label, const AcDbArcDimension& dimension, int arcSide, double height)
{
    const AcGePoint3d& center = dimension.centerPoint();
    const double radius = center.distanceTo(dimension.xLine1Point());
    const double toOuterFace = arcSide == CArcDlg::kOuterArc ? 0 : label.Thickness;
    const auto onOuterFace = [&](const AcGePoint3d& end) { return end + (end - center).normal() * toOuterFace; };
    const double chord = onOuterFace(dimension.xLine1Point()).distanceTo(onOuterFace(dimension.xLine2Point()));

    label.RadiusSide = static_cast<short>(arcSide);
    label.OuterRadius = radius + toOuterFace;
    label.InnerRadius = label.OuterRadius - label.Thickness;
    label.ArcLength = CTextUtil::GetDimValue(&dimension);
    label.ArcHeight = height;
    label.SizeX = label.ChordLength = label.InnerChordLength = chord;
    label.SizeY = radius;
    label.Qty = label.ValidArea = label.ArcLength * height / 1e6;
}

} // namespace

bool CQuillmarkCommand::NumberAsArcPlates()
{
    if (const CString& kind = m_LabelSet->ProductDef.ItemNM; kind != kKindArcPlate && kind != kKindConicalArcPlate)
        return false;
    CArcDlg dialog;
    dialog.m_Mode = CArcDlg::kArcMode;
    if (dialog.DoModal() != IDOK)
        return true;
    if (dialog.m_Result == CArcDlg::kByOutlines)
        return false;
    GetArcByDim(dialog.m_Result, CArcDlg::PlateHeight());
    return true;
}

void CQuillmarkCommand::GetArcByDim(int arcSide, double height)
{
    if (!HasSettings())
        return;
    CLayerUtil::OffLayer(kDimensionLayer, false);
    while (const SelectionSet picked = acedSSGetSingle(L" 请选择相关的标注<退出>：", {{0, L"DIMENSION"}})) {
        if (const auto* dimension = picked.length() == 1 ? Peek<AcDbArcDimension>(picked[0]) : nullptr) {
            auto label = NewLabel(MidPoint(dimension->xLine1Point(), dimension->xLine2Point()));
            MeasureArcPlate(*label, *dimension, arcSide, height);
            AddLabel(std::move(label));
        }
    }
    acutPrintf(L"\n没有选择标注");
}
