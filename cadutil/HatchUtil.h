// Turns hatched areas into regions. Loops may have gaps and overlaps, so one that gives no region as it
// stands is repaired, by ever bolder means. That happens on copies in memory. The regions are in no drawing.
//
// Regions gather in a list whose first takes in all that can be united with it. An island is a loop marked outermost
// that is no text box.
#pragma once

#include "cadutil/CADUtil.h"
#include "platform/database/Region.h"

struct HatchLoop;

class CHatchUtil {
public:
    // Adds what the hatch fills. Where that takes a repair, its islands are cut out of the largest region of the list.
    static void GetHatchReg(const AcDbObjectId& hatch, RegionList& regions);
    // The union of all loops of the hatches, islands filled. Null when there is none.
    static std::unique_ptr<AcDbRegion> GetHatchReg(const AcDbObjectIdArray& hatches);

    // Adds the regions of one loop. Edges that are beyond repair are drawn in yellow, with a warning.
    static void HatchEdge2Reg(CurveSpan edges, int loopType, RegionList& regions);
    static void PolyLine2Reg(const AcDbPolyline* polyline, int loopType, RegionList& regions);
    // The union of the regions of one loop, or null. These lengthen nothing and never warn.
    static std::unique_ptr<AcDbRegion> HatchEdge2Reg(CurveSpan edges);
    static std::unique_ptr<AcDbRegion> PolyLine2Reg(const AcDbPolyline* polyline);

    // The last resort of HatchEdge2Reg: lengthens the edges again and again. The loop type is not used.
    static void TestHatchEdge2Reg(CurveSpan edges, int loopType, RegionList& regions);
    // Lengthens the curves, which are open for read or in no drawing, for good. Gives 1, and adds their regions, when
    // they then enclose more than 1,000 mm².
    static int GetExtendReg(const EntityPointers& curves, int length, RegionList& regions);

private:
    static bool IsIsland(int loopType);
    // Into the first region of the list; at the end of the list, in that colour, when they cannot be united.
    static void Merge(RegionList more, RegionList& regions, std::optional<int> failureColor = {});
    static std::unique_ptr<AcDbRegion> United(RegionList regions);
    // Copies of those that lie within the box of another, or of a later one, without covering it.
    static RegionList InnerOnes(const RegionList& regions, bool ofLaterOnly);
    static RegionList IslandsOf(const HatchLoop& loop);
};
