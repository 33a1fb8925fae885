// The shape types of the host's kinds of product, and the kinds and units that have rules of their own.
#pragma once

#include "platform/system/String.h"

constexpr int kShapeRectangle = 0;
constexpr int kShapeStraightMoulding = 1;
constexpr int kShapeBentMoulding = 2;
constexpr int kShapeIrregularArcPlate = 5;
constexpr int kShapeTriangle = 7;

constexpr const wchar_t* kKindArcPlate = L"弧板";
constexpr const wchar_t* kKindBentMoulding = L"弯位线条";
constexpr const wchar_t* kKindInlay = L"水刀拼花";

constexpr bool IsMouldingShape(int shapeType)
{
    return shapeType == kShapeStraightMoulding || shapeType == kShapeBentMoulding;
}

// Part of a cylinder, so that its area is arc length times height.
constexpr bool IsRegularArcShape(int shapeType)
{
    return shapeType == 4 || shapeType == 13 || shapeType == 14;
}

// A whole solid column, or its capital, base or shaft.
constexpr bool IsSolidColumnShape(int shapeType)
{
    return shapeType >= 9 && shapeType <= 12;
}

inline bool IsLengthUnit(const CString& unit)
{
    return unit == L"m" || unit == L"M";
}

inline bool IsPieceUnit(const CString& unit)
{
    return unit == L"块" || unit == L"件" || unit == L"根" || unit == L"个";
}

// Small blocks that are sold by the piece, so that each size is an item of its own.
inline bool IsOrnamentBlock(const CString& kind, const CString& unit)
{
    return kind == L"装饰块" && unit == L"块";
}
