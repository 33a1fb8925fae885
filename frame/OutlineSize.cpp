/*
 * Measures the box around a region square to the product's own angle, and turns its sides into
 * rounded sizes and an area. Measuring works on a copy when it has to turn the region, while
 * MarkAsOutline changes the region that it is given.
 */
#include "frame/OutlineSize.h"

#include "base/LayerNames.h"
#include "base/Rounding.h"
#include "platform/geometry/Matrix.h"

OutlineSize OutlineSize::Rounded() const
{
    return {RoundHalfUp(length, 1000), RoundHalfUp(width, 1000)};
}

double OutlineSize::Area() const
{
    // A side of 600.5 goes up wherever it is drawn, also where its coordinates make it 600.49999999.
    constexpr double kNoise = 1e-6;
    // With the noise added, 600.49999999 passes the half and becomes 601; by 1000 that gives
    // 601000 / 1e6 = 0.601.
    return RoundHalfUp(length + kNoise) * RoundHalfUp(width + kNoise) / 1e6;
}

OutlineSize MeasureOutline(const AcDbRegion& region, double rotationDegrees)
{
    const AcDbExtents extents = region.getGeomExtents().value_or(AcDbExtents());
    if (rotationDegrees == 0 || extents.isEmpty())
        return {extents.width(), extents.height()};
    AcDbRegion turned = region;
    // Turning back by the product's angle brings its sides parallel to the axes, where the extents
    // are its true length and width. The call below takes the default angle of 0, so it returns at
    // the first test and goes no deeper.
    turned.transformBy(AcGeMatrix3d::rotation(-ToRadians(rotationDegrees), AcGeVector3d::kZAxis, extents.minPoint()));
    return MeasureOutline(turned);
}

void MarkAsOutline(AcDbRegion& region)
{
    static const CString layer = kLabelLayer;
    region.setLayer(layer);
    region.setColorIndex(AcCmColor::kRed);
    region.setLineWeight(AcDb::kLnWt030);
}
