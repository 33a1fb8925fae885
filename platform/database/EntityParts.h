// For entities that are made of other entities.
#pragma once

#include "platform/database/Entity.h"

// Nothing when no part has extents.
std::optional<AcDbExtents> ExtentsOfParts(const EntityList& parts);

// Appends a transformed copy. What cannot follow the matrix as it is, such as a stretched circle, comes in another form
// or in pieces. False when that fails too.
bool AppendTransformed(const AcDbEntity& entity, const AcGeMatrix3d& matrix, EntityList& parts);

// A new anonymous block of these parts, for an entity that is saved as a reference to it. They look as that does.
AcDbObjectId AddCarrierBlock(AcDbDatabase& database, EntityList parts);
