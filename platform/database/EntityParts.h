// For entities that are made of other entities.
#pragma once

#include "platform/database/Entity.h"

// Around a list of pointers to entities, of which any may be null. Nothing when none has extents.
template <class Entities>
std::optional<AcDbExtents> ExtentsOfAll(const Entities& entities)
{
    AcDbExtents all;
    for (const auto& entity : entities)
        if (const auto extents = entity ? entity->getGeomExtents() : std::nullopt)
            all.addExt(*extents);
    return all.isEmpty() ? std::nullopt : std::optional(all);
}

// Appends a transformed copy. What cannot follow the matrix as it is, such as a stretched circle, comes in another form
// or in pieces. False when that fails too.
bool AppendTransformed(const AcDbEntity& entity, const AcGeMatrix3d& matrix, EntityList& parts);

// A new anonymous block of these parts, for an entity that is saved as a reference to it. They look as that does.
AcDbObjectId AddCarrierBlock(AcDbDatabase& database, EntityList parts);
