// COrmasetCommand: showing one kind of content at a time, and sorting objects onto the process layer.
#include "frame/OrmasetCommand.h"

#include "cadutil/LayerUtil.h"
#include "platform/database/Entity.h"
#include "platform/database/Open.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"

namespace {

// Gives nothing when the pick is cancelled or holds anything but one object; the callers then
// leave every layer as it is.
std::optional<AcDbObjectId> PickLayer(const CString& prompt)
{
    const SelectionSet picked = acedSSGetSingle(prompt);
    if (picked.length() != 1)
        return std::nullopt;
    return Peek<AcDbEntity>(picked[0])->layerId();
}

void SwitchOff(AcDbObjectId layer)
{
    CLayerUtil::FrozenLayer(CLayerUtil::GetLayerName(layer), true);
}

} // namespace

void COrmasetCommand::LayerControl()
{
    const auto answer = acedGetKword(L" \n图层控制[显示指定层(1)/显示全部(2)/关闭图层(3)]<1>: ", L"1 2 3");
    if (!answer)
        return;
    // Whatever is neither 2 nor 3 falls to showing one layer, the choice that the prompt offers as
    // <1>.
    if (*answer == L"2")
        LayerOn();
    else if (*answer == L"3")
        LayerOff();
    else
        DisplayOneLayer();
}

void COrmasetCommand::DisplayOneLayer()
{
    const auto shown = PickLayer(L" 请选择指定层中的一个对象<退出>：");
    if (!shown)
        return;
    // The picked layer is merely skipped; every other layer is switched off by its id.
    for (const AcDbObjectId layer : CLayerUtil::GetAllLayerId())
        if (layer != *shown)
            SwitchOff(layer);
}

void COrmasetCommand::LayerOn()
{
    // Thawing is needed besides turning on, because SwitchOff freezes. The last, empty string ends
    // the command, which would otherwise wait for another option.
    acedCommandS({L"-LAYER", L"ON", L"*", L"THAW", L"*", L""});
}

void COrmasetCommand::LayerOff()
{
    if (const auto layer = PickLayer(L" 请选择图层中的一个对象<退出>："))
        SwitchOff(*layer);
}

void COrmasetCommand::Chang2WorkProcLayer()
{
    const SelectionSet objects = acedSSGet(L" 请选择要转到【工艺】图层的对象<退出>：");
    if (!objects)
        return;
    const AcDbObjectId layer = ProcessLayer();
    CLayerUtil::ChangeLayer(objects, kProcessLayer);

    // Each object's layer is read again after the move, so the report rests on where the objects
    // really are. With 10 selected and 3 left behind both messages appear; with all 10 left behind
    // only the second does.
    const auto left =
        std::ranges::count_if(objects, [&](AcDbObjectId id) { return Peek<AcDbEntity>(id)->layerId() != layer; });
    if (left < objects.length())
        acutPrintf(L"\n所选对象已转到工序层");
    if (left > 0)
        acutPrintf(L"\n%d个对象在锁定的图层上，未能移动", left);
}
