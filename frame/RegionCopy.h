#pragma once

#include "platform/database/Object.h"

// For copying labels between drawings: brings an outline into the destination's model space, or into the block that the
// mapping has in its place, and enters the pair. Does nothing for what is no region or has been copied already.
void CopyRegion(AcDbObjectId regionId, AcDbIdMapping& mapping, AcDbDatabase& destination);
