/*
 * Sorts products into numbered boxes by writing a box number onto their labels and a matching text
 * into the drawing. Boxing runs from the selection over the weight check to the placing of the
 * text, and the labels are changed last, so leaving at any earlier step changes no label. The next
 * number is shared state that moves on only when a box is completed, until it is restarted.
 * Deleting clears the numbers on the labels and erases the box texts and regions selected with
 * them.
 */
#include "frame/ProductBoxCommand.h"

#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "cadutil/DragEntJig.h"
#include "cadutil/LayerUtil.h"
#include "cadutil/TextUtil.h"
#include "frame/BoxPicker.h"
#include "frame/LabelEditing.h"
#include "model/CodeTexts.h"
#include "model/ProductProperty.h"
#include "model/Quillmark.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"

namespace {

constexpr int kUsualWeightLimit = 1000;
constexpr double kTextHeight = 100;
constexpr int kBoxColors = 6;

// Kept in memory only: it starts at 1 when the module is loaded and is not worked out from the
// boxes in the drawing.
int g_nextBox = 1;

// Shared by the picker and GetAllBoxProductCode, so that both work on the same kind of labels.
SelectionFilter PackableLabels()
{
    return {{0, kLabelDxfName}, {8, CodeLayers(1)}};
}

int WeightLimit()
{
    int least = 0, most = 0;
    GetSysVarInt(L"USERI4", least);
    GetSysVarInt(L"USERI5", most);
    // The limit is USERI5; USERI4 only helps to tell whether limits were set at all. With 500 and
    // 800 the limit is 800, with 0 and 0 it is the usual 1000.
    return least <= 0 && most <= 0 ? kUsualWeightLimit : most;
}

// Tells the user when it is.
bool IsOverweight(const AcDbObjectIdArray& labels)
{
    const double weight = CProductProperty::StatisticsProductWeight(labels, 0);
    const int limit = WeightLimit();
    // A box exactly at the limit passes: at a limit of 1000, 1000.0 is accepted and 1000.1 is not.
    if (weight > limit)
        AfxMessageBox(Format(L"产品总面积为：%.3f平方米,总重为:%.1fKg,超过%dKg,超重了",
                             CProductProperty::StatisticsProductValidArea(labels, 0), weight, limit));
    return weight > limit;
}

// False, with nothing made, when the user cancels.
bool PlaceBoxText(int box)
{
    auto text = std::make_unique<AcDbText>(AcGePoint3d(), Format(L"箱号:%d", box), AcDbObjectId(), kTextHeight);
    // Runs through colours 1 to 6, so consecutive boxes differ: box 5 gets 6, box 6 gets 1 and box
    // 7 gets 2.
    text->setColorIndex(box % kBoxColors + 1);
    // The jig works on a borrowed pointer, so the text must stay owned here during the drag. On
    // cancel it is freed without having entered the drawing.
    CDragEntJig jig(text.get());
    jig.m_Prompt = L"\n 请点击箱号显示位置<退出>";
    if (jig.StartDrag() != RTNORM)
        return false;

    // If the style cannot be made, the text keeps the one it has.
    if (AcDbObjectId style; CTextUtil::MakeTextStyle(style, L"产品箱号", L"宋体"))
        text->setTextStyle(style);
    text->setLayer(CLayerUtil::CreateLayer(kBoxLayer, AcCmColor::kGrey));
    CCADUtil::AddToModelSpace(std::move(text));
    return true;
}

} // namespace

void CProductBoxCommand::ProductBoxLabel()
{
    const CSysVarGuard noSnap(L"OSMODE", 0);
    AcDbObjectIdArray labels;
    if (!SelBoxProductCode(labels))
        return;
    if (labels.isEmpty())
        return acutPrintf(L"\n 没有选中产品来分箱");
    // The weight comes first, so that no text is placed for a box that is refused.
    if (IsOverweight(labels) || !PlaceBoxText(g_nextBox))
        return;

    // The number is used up only after the text is placed; a cancelled box leaves it for the next
    // attempt.
    const int box = g_nextBox++;
    ChangeLabels(labels, [box](Quillmark& label) { label.SetBoxNoInfo(Format(L"%d", box), {}, {}, box); });
}

void CProductBoxCommand::DelProductBoxLabel()
{
    // Reads as: a label on a code layer, or a text or region on the box layer. Other texts and
    // regions cannot be selected.
    const SelectionFilter labelsAndBoxTexts{{-4, L"<OR"},  {-4, L"<AND"}, {0, kLabelDxfName},  {8, CodeLayers(1)},
                                            {-4, L"AND>"}, {-4, L"<AND"}, {0, L"TEXT,REGION"}, {8, kBoxLayer},
                                            {-4, L"AND>"}, {-4, L"OR>"}};
    const SelectionSet selection = acedSSGet(L" 请选择要删除箱号的产品<退出>：", labelsAndBoxTexts);
    ChangeLabels(selection.ids(), [](Quillmark& label) { label.SetBoxNoInfo({}, {}, {}, 0); });
    // Whatever is not a label must be a box text or region, given the filter, and is erased. The
    // labels themselves stay.
    for (const AcDbObjectId id : selection)
        if (!Peek<Quillmark>(id))
            CCADUtil::DeleteObject(id);
}

// Gives 0 with an empty list when the user cancels, and 1 when the selection is finished, even
// with nothing in it. ProductBoxLabel relies on the difference: it leaves silently on the first
// and prints a message on the second. Labels passed in are handed to the picker.
int CProductBoxCommand::SelBoxProductCode(AcDbObjectIdArray& labels)
{
    const auto picked = BoxPicker(PackableLabels(), labels).Run();
    labels = picked.value_or(AcDbObjectIdArray());
    return picked.has_value();
}

AcDbObjectIdArray CProductBoxCommand::GetAllBoxProductCode()
{
    return acedSSGetAll(PackableLabels()).ids();
}

void CProductBoxCommand::RestartBoxNumbers()
{
    g_nextBox = 1;
}
