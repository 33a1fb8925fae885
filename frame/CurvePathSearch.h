// Finds a way from one point to another along curves of the drawing that join end to end.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/editor/SelectionFilter.h"

#include <set>

// Depth first, older curves first. On success the curves of the way are appended to the path, from the target back to
// the start. Every curve that is reached enters `visited`, and one that is there already is not followed; neither is a
// closed one. The owner is not used.
bool FindCurvePath(const void* owner, const AcGePoint3d& target, const AcGePoint3d& start,
                   std::set<AcDbObjectId>& visited, AcDbObjectIdArray& path, double tolerance,
                   const SelectionFilter& filter);
