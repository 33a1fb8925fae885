// Areas and counts summed by kind, material, surface and thickness, for the amount table of a bill. Groups stay in the
// order in which they were first met, and their names are compared ignoring case.
#pragma once

#include "platform/system/Array.h"

class CAreaSums {
public:
    void SetArea(double area) { Area = area; }
    void SetValidArea(double validArea) { ValidArea = validArea; }
    void SetQuantity(double quantity) { Quantity = quantity; }
    void SetCount(int count) { Count = count; }

    double Area = 0; // square metres; or metres or pieces, by the unit of the kind
    double ValidArea = 0;
    double Quantity = 0; // metres of perimeter
    int Count = 0;
    CString Spare1, Spare2;
};

class CThicknessInfo : public CAreaSums {
public:
    double Thickness = 0;
    double Length = 0;
    double Width = 0;
};

// Only thickness records are summed: the sums of a surface are the caller's to set.
class CProductSurfaceInfo : public CAreaSums {
public:
    CString Name;
    CArray<CThicknessInfo> Thicknesses;
};

class CProductMatCategoryInfo {
public:
    CString Name;
    CArray<CProductSurfaceInfo> Surfaces;
};

class CProductAreaInfo {
public:
    CString Name; // of the kind
    CString Unit;
    int ShapeType = -1;
    CArray<CProductMatCategoryInfo> Materials;
};
