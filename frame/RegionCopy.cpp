#include "frame/RegionCopy.h"

#include "platform/database/Database.h"
#include "platform/database/Open.h"
#include "platform/database/Region.h"

void CopyRegion(AcDbObjectId regionId, AcDbIdMapping& mapping, AcDbDatabase& destination)
{
    const auto* region = Peek<AcDbRegion>(regionId);
    if (!region)
        return;
    const AcDbObjectId modelSpace = destination.modelSpace().objectId();
    const auto counterpart = mapping.find(modelSpace);
    region->deepClone(counterpart == mapping.end() ? modelSpace : counterpart->second, mapping);
}
