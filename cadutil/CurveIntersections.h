// Where two curves cross, as seen from above and with neither extended. The points lie on the first.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

class AcDbEntity;

// A point of a curve, with its parameter there.
struct CCurveDistPoint {
    CCurveDistPoint() = default;
    CCurveDistPoint(double param, const AcGePoint3d& place) : parameter(param), point(place) {}

    double parameter = 0;
    AcGePoint3d point;
};

using CurveDistPoints = CArray<CCurveDistPoint>;

// The array is emptied first. 1 when there is a point.
int GetIntersectPoints(const AcDbEntity* first, const AcDbEntity* second, AcGePoint3dArray& points);
int GetCurveIntersectPoints(AcDbObjectId first, AcDbObjectId second, AcGePoint3dArray& points);

// Append to both lists; note that the second curve's comes first. A point that is not on a curve has parameter 0 there.
void GetIntersectDistPoints(const AcDbEntity* first, const AcDbEntity* second, CurveDistPoints& onSecond,
                            CurveDistPoints& onFirst);
void GetCurveIntersectDistPoints(AcDbObjectId first, AcDbObjectId second, CurveDistPoints& onSecond,
                                 CurveDistPoints& onFirst);

// By rising parameter.
void SortCurveDistPoints(CurveDistPoints& points);
