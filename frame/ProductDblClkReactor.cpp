#include "frame/ProductDblClkReactor.h"

#include "base/LayerNames.h"
#include "model/Quillmark.h"
#include "platform/database/Open.h"
#include "platform/database/RasterImage.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "slab/SlabEditing.h"

namespace {

// Deleted when the module is unloaded. A host that never unloads it may outlive the editor, so not at exit.
CProductDblClkReactor* g_reactor = nullptr;

} // namespace

void CProductDblClkReactor::beginDoubleClick(const AcGePoint3d& point)
{
    const DocumentLock lock;
    const SelectionSet clicked = acedSSGetAt(WorldToUcs(point));
    const auto* entity = clicked.length() == 1 ? Peek<AcDbEntity>(clicked[0]) : nullptr;
    if (entity && entity->isExactly<Quillmark>()) {
        m_documentReactor.Arm();
        Quillmark::cast(entity)->dblClick();
    } else if (entity && entity->isExactly<AcDbRasterImage>()) {
        m_documentReactor.Arm();
        if (entity->layer() == kSlabLayer)
            EditSlab(clicked[0]);
    }
}

void CProductDblClkReactor::commandWillStart(const CString& name)
{
    if (name.EqualsNoCase(L"MOVE"))
        m_move.emplace();
}

void CProductDblClkReactor::commandEnded(const CString& name)
{
    if (name.EqualsNoCase(L"MOVE"))
        m_move.reset();
}

void AttachDblClkReactor()
{
    if (!g_reactor)
        g_reactor = new CProductDblClkReactor;
}

void DetachDblClkReactor()
{
    delete std::exchange(g_reactor, nullptr);
}

void SwitchDblClkReactor(int on)
{
    on ? AttachDblClkReactor() : DetachDblClkReactor();
}
