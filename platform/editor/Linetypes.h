// The linetypes that the editor can supply to a drawing that lacks them.
#pragma once

#include "platform/database/ObjectId.h"

// "ZIGZAG" of the working drawing, which is defined there first if need be.
AcDbObjectId LoadZigzagLinetype();
