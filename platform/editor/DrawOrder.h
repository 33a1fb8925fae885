// Which entities cover which.
#pragma once

#include "platform/database/ObjectId.h"

enum AcEdDrawOrderCmdType { kDrawOrderBottom = 1, kDrawOrderTop = 2 };
// Puts the entities, in their order, below or above the parent; without one, below or above all others.
void acedDrawOrderInherit(AcDbObjectId parent, const AcDbObjectIdArray& entities, AcEdDrawOrderCmdType where);
