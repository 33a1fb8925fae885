#include "frame/LayerStateGuard.h"

#include "cadutil/LayerUtil.h"
#include "platform/editor/Editor.h"

CLayerStateGuard::CLayerStateGuard(bool hideHatches) : m_hideHatches(hideHatches)
{
    Hide();
}

CLayerStateGuard::~CLayerStateGuard()
{
    Restore();
}

void CLayerStateGuard::SetUndoMark()
{
    Restore();
    acedCommandS({L"UNDO", L"MARK"});
    Hide();
}

void CLayerStateGuard::Hide()
{
    CLayerUtil::ModifyDimensionLayer();
    CLayerUtil::ModifyLineTypeLayer();
    CLayerUtil::ModifyHatchLayer();
    CLayerUtil::ModifyLineColorLayer();

    m_switchedOff = {kDimensionLayer, kProcessLayer};
    if (m_hideHatches)
        m_switchedOff.Add(kHatchLayer);
    std::erase_if(m_switchedOff, CLayerUtil::IsLayerOff);
    for (const CString& layer : m_switchedOff)
        CLayerUtil::OffLayer(layer, true);
}

void CLayerStateGuard::Restore()
{
    for (const CString& layer : m_switchedOff)
        CLayerUtil::OffLayer(layer, false);
    m_switchedOff.RemoveAll();
}
