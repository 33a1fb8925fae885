// The working drawing as text, for tests that a command has changed nothing, or that undo has put everything back.
#pragma once

#include "platform/database/Database.h"
#include "platform/database/Entity.h"
#include "platform/database/Open.h"
#include "platform/database/SymbolRecords.h"

// A line for each entity of model space; only those on the layer, if one is named.
inline CString DescribeEntities(const CString& layer = {})
{
    CString text;
    for (const AcDbObjectId id : WorkingDatabase()->modelSpace().entityIds()) {
        const AcDbEntity* entity = Peek<AcDbEntity>(id);
        if (!entity || (!layer.IsEmpty() && entity->layer() != layer))
            continue;
        const AcDbExtents box = entity->getGeomExtents().value_or(AcDbExtents());
        const AcGePoint3d low = box.minPoint(), high = box.maxPoint();
        text += Format(L"%s %s %s %d: %g,%g,%g %g,%g,%g\n", entity->dxfName(), entity->layer(), entity->linetype(),
                       entity->colorIndex(), low.x, low.y, low.z, high.x, high.y, high.z);
    }
    return text;
}

// Such as "0 A(off) B(frozen)(locked)".
inline CString DescribeLayers()
{
    CString text;
    for (const AcDbObjectId id : WorkingDatabase()->layerTable().ids())
        if (const auto* layer = Peek<AcDbLayerTableRecord>(id))
            text += L" " + layer->name() + (layer->isOff() ? L"(off)" : L"") + (layer->isFrozen() ? L"(frozen)" : L"") +
                    (layer->isLocked() ? L"(locked)" : L"");
    return text.Trimmed();
}

inline CString DescribeDrawing()
{
    return DescribeEntities() + DescribeLayers();
}
