#pragma once

#include "platform/database/ObjectId.h"

// Closes the gaps of up to 3 mm that CCADUtil::CurveExtend leaves, because it tries one line at a time: corners where
// both curves stop short, breaks in one joint, and arcs that stop short of a line. Each would cost a stone.
//
// An end that is close to another curve and touches none is carried on a little, past the gap; what sticks out is
// ignored when faces are found. Ellipses and splines get a new line for that, which is appended to the array.
void ReachAcrossGaps(AcDbObjectIdArray& workingCopies);
