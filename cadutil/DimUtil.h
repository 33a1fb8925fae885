// Automatic dimensioning of stone outlines, and the dimension styles that it uses. New dimensions go into model space,
// and their ids come back in the order in which they were made. A null style id stands for the current style.
#pragma once

#include "platform/database/Entity.h"

class AcDbDimStyleTableRecord;
class AcDbRegion;

class CDimUtil {
public:
    enum Side { kLeft, kRight, kBottom, kTop };
    // Any greater mode gives the arc length alone.
    enum ArcMode { kEveryRadius = -1, kLargestRadius, kSmallestRadius };

    // Dimensions the curves as they stand on the screen, after dropping duplicates from the list. The style's own row
    // spacing, when it has one, replaces the one given.
    //  - With the overall flag: the height on the left and the width below, nothing else.
    //  - With a negative arc mode: each arc's radius, a row between the curves' ends along every side that tells
    //    something new, and the overall sizes where no row gives them.
    //  - Otherwise, for an arc plate: one radius, the length of the largest arc, the height and the width.
    static AcDbObjectIdArray AutoDistCurveArr(EntityList& curves, AcDbObjectId style, double spacing, int overall,
                                              int arcMode);
    static AcDbObjectIdArray AutoDistRegion(const AcDbRegion* region, AcDbObjectId style, int overall, int arcMode);
    // One dimension between each point and the next, `offset` away towards the side. An unknown side makes none.
    static AcDbObjectIdArray DrawDist(const AcGePoint3dArray& points, int side, double offset, AcDbObjectId style);
    // The unit vector that points away from an outline on that side.
    static AcGeVector3d Outwards(Side side);
    // The distinct places of the points along one side of the extents, in ascending order.
    static AcGePoint3dArray ProjectOntoSide(AcGePoint3dArray points, const AcDbExtents& extents, Side side);

    // These two also set z to 0.
    static void SetPtArrX(AcGePoint3dArray& points, double x);
    static void SetPtArrY(AcGePoint3dArray& points, double y);
    // For points that share their x or their y: ascending by the other.
    static void SortPtArr(AcGePoint3dArray& points, int first, int last);
    // Sorts, and drops each point that lies closer than 0.5 to the one before it.
    static void DeleteSamePt(AcGePoint3dArray& points);

    // The distance between rows that the style needs; 0 when it does not open.
    static double GetDistFromDimStyle(AcDbObjectId style);
    static void GetAllDimStyleName(CStringArray& names);
    static AcDbObjectId GetDimStyleId(const CString& name);
    // A style of that name is left as it is.
    static AcDbObjectId MakeDimStyle(const CString& name, double sizeUnit, double lengthFactor);
    // The house style: oblique ticks, red lines, magenta text in "DimStone".
    static void SetDimVar(AcDbDimStyleTableRecord* style, double sizeUnit, double lengthFactor);
};
