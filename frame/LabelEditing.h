#pragma once

#include "platform/database/ObjectId.h"

#include <functional>

class Quillmark;

// Applies the change to each label among the objects, and names to the user those that a locked layer keeps from it.
void ChangeLabels(const AcDbObjectIdArray& ids, const std::function<void(Quillmark&)>& change);
