#pragma once

#include "platform/database/ObjectId.h"

// Closes the gaps of up to 3 mm that CCADUtil::CurveExtend leaves, because it tries one line at a time: corners where
// both curves stop short, breaks in one joint, arcs that stop short of a line, and pieces of a joint too short for it.
// Each would cost a stone.
//
// An end that is close to another curve and touches none is carried on a little, past the gap; what sticks out is
// ignored when faces are found. Ellipses and splines get a new line for that, which is appended to the array. A line
// that meets a curve beside its end further on, as a joint does that stops short of an edge at a shallow angle, is
// carried along itself until it ends on that curve. An end that still touches nothing then lies beside a curve that
// it runs along, as when a joint is drawn in two strokes a hair apart: a line to that curve, where the stroke ends,
// closes it, and closes off the sliver between the two, which is too small for a stone. Where the stroke has run on
// past a joint that joins the two, the sliver is left to the stone beyond that joint.
void ReachAcrossGaps(AcDbObjectIdArray& workingCopies);
