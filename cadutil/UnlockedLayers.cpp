/*
 * Remembers which layers are locked at construction, unlocks them, and locks the same ones again
 * on destruction.
 */
#include "cadutil/UnlockedLayers.h"

#include "cadutil/LayerUtil.h"
#include "platform/database/Open.h"
#include "platform/database/SymbolRecords.h"

UnlockedLayers::UnlockedLayers() : m_layers(CLayerUtil::GetAllLayerId())
{
    // Layers that were already unlocked are dropped, or the destructor would lock them too.
    std::erase_if(m_layers, [](AcDbObjectId id) {
        const auto* layer = Peek<AcDbLayerTableRecord>(id);
        return !layer || !layer->isLocked();
    });
    SetLocked(false);
}

UnlockedLayers::~UnlockedLayers()
{
    SetLocked(true);
}

void UnlockedLayers::SetLocked(bool locked) const
{
    for (const AcDbObjectId id : m_layers)
        if (const auto layer = OpenForWrite<AcDbLayerTableRecord>(id))
            layer->setIsLocked(locked);
}
