#pragma once

#include "platform/database/ObjectId.h"

// Closes the gaps of up to 3 mm that CCADUtil::CurveExtend leaves, because it tries one line at a time: corners where
// both curves stop short, breaks in one joint, arcs that stop short of a line, and pieces of a joint too short for it.
// Each would cost a stone.
//
// An end that is close to another curve and touches none is carried on a little, past the gap; what sticks out is
// ignored when faces are found. Ellipses and splines get a new line for that, which is appended to the array. An end
// that still touches nothing then lies beside a curve that it runs along, as when a joint is drawn in two strokes a
// hair apart: a line to that curve closes it, and closes off the sliver between the two, which is too small for a
// stone.
void ReachAcrossGaps(AcDbObjectIdArray& workingCopies);
