// COrmasetCommand: the checks of dimensions, slanted lines and raised curves.
#include "frame/OrmasetCommand.h"

#include "base/StringUtil.h"
#include "cadutil/CADUtil.h"
#include "cadutil/Expression.h"
#include "cadutil/TextUtil.h"
#include "frame/CheckSupport.h"
#include "frame/ChoiceDialogs.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/Polyline.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const wchar_t* kMeasuredValue = L"<>";
constexpr double kTypedValueTolerance = 1;

bool ShowsWhatItMeasures(const AcDbDimension& dimension)
{
    const CString text = WithoutFormatCodes(dimension.dimensionText().Trimmed());
    if (text == kMeasuredValue)
        return true;
    const auto typed = EvaluateFormula(text);
    return typed && std::abs(*typed - dimension.measurement()) < kTypedValueTolerance;
}

void MarkDimensions(const AcDbObjectIdArray& dimensions)
{
    AcGePoint3dArray places;
    for (const AcDbObjectId id : dimensions)
        places.append(Peek<AcDbDimension>(id)->textPosition());
    DrawMarkers(places);
}

// The points that a dimension may start from.
class Anchors {
public:
    explicit Anchors(const AcGePoint3dArray& points) : m_byX(points), m_byY(points)
    {
        std::ranges::sort(m_byX, {}, &AcGePoint3d::x);
        std::ranges::sort(m_byY, {}, &AcGePoint3d::y);
    }

    // If any point is in line with an end, so is one of those next to it in x or y.
    bool Hold(const AcDbLinearDimension& dimension) const
    {
        AcGePoint3dArray nearest;
        for (const AcGePoint3d& end : {dimension.xLine1Point(), dimension.xLine2Point()}) {
            AppendNeighbours(m_byX, &AcGePoint3d::x, end, nearest);
            AppendNeighbours(m_byY, &AcGePoint3d::y, end, nearest);
        }
        return CCADUtil::DimContains(nearest, &dimension);
    }

private:
    static void AppendNeighbours(const AcGePoint3dArray& sorted, double AcGePoint3d::*axis, const AcGePoint3d& point,
                                 AcGePoint3dArray& found)
    {
        const auto next = std::ranges::lower_bound(sorted, point.*axis, {}, axis);
        if (next != sorted.begin())
            found.append(next[-1]);
        if (next != sorted.end())
            found.append(*next);
    }

    AcGePoint3dArray m_byX, m_byY;
};

AcDbObjectIdArray StrayDimensions(const SelectionSet& selection)
{
    ProgressMeter progress(L"正在检测，请稍候....", 5);
    AcDbObjectIdArray curves, dimensions;
    std::ranges::copy_if(selection, std::back_inserter(curves), Peek<AcDbCurve>);
    std::ranges::copy_if(selection, std::back_inserter(dimensions), Peek<AcDbLinearDimension>);

    const FlatCopies copies(curves);
    progress.setPosition(50);
    const Anchors anchors(CCADUtil::GetCurvesInstrectPts(copies.Ids(), 1, 1));
    progress.setPosition(80);
    std::erase_if(dimensions, [&](AcDbObjectId id) { return anchors.Hold(*Peek<AcDbLinearDimension>(id)); });
    return dimensions;
}

bool IsSlanted(const AcDbEntity& entity)
{
    if (!entity.isKindOf<AcDbPolylineBase>())
        return CCADUtil::IsEvenLine(AcDbLine::cast(&entity));
    return std::ranges::any_of(entity.explode(), [](const auto& segment) { return IsSlanted(*segment); });
}

AcDbObjectIdArray ReddenSlantedLines(const SelectionSet& curves)
{
    const ProgressMeter progress(L"正在检测，请稍候....", 5);
    AcDbObjectIdArray slanted;
    for (const AcDbObjectId id : curves) {
        const auto curve = OpenForRead<AcDbEntity>(id);
        if (AcDbEntity* found = curve && IsSlanted(*curve) ? curve.upgrade() : nullptr) {
            found->setColorIndex(AcCmColor::kRed);
            slanted.append(id);
        }
    }
    return slanted;
}

} // namespace

void COrmasetCommand::DwgCheck()
{
    CDwgCheckDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    switch (dialog.Choice()) {
    case CDwgCheckDlg::kTypedOverDimensions:
        return NoticeHasTextDim();
    case CDwgCheckDlg::kStrayDimensions:
        return CheckDim();
    case CDwgCheckDlg::kSlantedLines:
        return UnevenLine();
    case CDwgCheckDlg::kRaisedCurves:
        return UnZeroLine();
    case CDwgCheckDlg::kOpenEnds:
        return UnConnectCheck();
    default:
        return;
    }
}

void COrmasetCommand::NoticeHasTextDim()
{
    AcDbObjectIdArray wrong = acedSSGetAll({{0, L"DIMENSION"}, {-4, L"<NOT"}, {1, L",<>"}, {-4, L"NOT>"}}).ids();
    std::erase_if(wrong, [](AcDbObjectId id) {
        const auto* dimension = Peek<AcDbDimension>(id);
        return !dimension || ShowsWhatItMeasures(*dimension);
    });
    MarkDimensions(wrong);
    AfxMessageBox(wrong.isEmpty() ? CString(L"检测通过，未发现标注值与图形实际尺寸不符的标注")
                                  : Format(L"共检测%d个标注与图形中实际尺寸不符，已选中", wrong.length()));
    CCADUtil::SetSSFirst(wrong);
}

void COrmasetCommand::CheckDim()
{
    const SelectionSet selection =
        SelectForCheck(L" 请选择检查的区域<退出>：", {{0, CString(kCheckedCurveTypes) + L",DIMENSION"}});
    if (!selection)
        return;
    acutPrintf(L"\n正在检测，请稍候...\n");
    const AcDbObjectIdArray stray = StrayDimensions(selection);
    MarkDimensions(stray);

    acutPrintf(L"\n标注检测完成,共%d个标注位置不对\n", stray.length());
    AfxMessageBox(stray.isEmpty() ? CString(L"检测完成，没有发现标注位置异常的标注")
                                  : Format(L"共%d个标注位置不对，已在图纸上将标注标明为红色，请核对", stray.length()));
    CCADUtil::SetSSFirst(stray);
}

void COrmasetCommand::UnevenLine()
{
    const SelectionSet curves = SelectForCheck(L" 请选择检测的区域<退出>：", {{0, kCheckedCurveTypes}});
    if (!curves)
        return;
    acutPrintf(L"\n正在检测，请稍候...\n");
    const AcDbObjectIdArray slanted = ReddenSlantedLines(curves);

    acutPrintf(L"\n标注检测完成,共检测到%d根斜线，已标记成红色\n", slanted.length());
    AfxMessageBox(slanted.isEmpty() ? CString(L"检测完成，没有发现斜线")
                                    : Format(L"共检测到%d根斜线，已在图纸上将标明为红色，请核对", slanted.length()));
    CCADUtil::SetSSFirst(slanted);
}

void COrmasetCommand::UnZeroLine()
{
    AcDbObjectIdArray raised = SelectForCheck(L" 请选择相关的曲线(LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE)<退出>：",
                                              {{0, L"LINE,LWPOLYLINE,ARC,CIRCLE,ELLIPSE,SPLINE"}})
                                   .ids();
    std::erase_if(raised, [](AcDbObjectId id) { return CCADUtil::IsElevation(Peek<AcDbEntity>(id)); });
    CCADUtil::SetSSFirst(raised);
}
