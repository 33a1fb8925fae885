// The process drawing of a moulding (线条). It takes two things from the draughtsman: the profile, as a detail, and the
// plan, with an outline as wide as the profile for each straight leg.
#pragma once

#include "platform/database/Entity.h"

class AcDbPolyline;

// Asks for the cross-section and the plan. Draws a process line along the run wherever the section has a step, and sets
// out the stone of each step beside the plan, with that step's section below it.
void CreateMouldingProcCurve();

// Each asks for curves, adds the regions that they form to the drawing, and appends their ids. Triangles, and outlines
// around other regions, are no steps of a section.
void GetDetailRegions(AcDbObjectIdArray& regions);
void GetMouldingRegions(AcDbObjectIdArray& regions);

// Appends a red line along the middle of each region that has two parallel sides this far apart.
void GetMouldingCenterLines(const AcDbObjectIdArray& regions, double width, EntityList& centerLines);

// A step that stands on edge is cut flat: these are the baselines of its strips, one for each leg of the run, each as
// long as the two sides reach together. The sides have as many vertices as each other. Curved legs are left out.
std::vector<AcDbPolyline> DevelopStrips(const AcDbPolyline& left, const AcDbPolyline& right);
