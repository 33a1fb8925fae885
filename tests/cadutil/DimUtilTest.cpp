/*
 * Dimensions outlines, arcs, rows of points and regions through CDimUtil and compares the result
 * as text giving each size and the position of its row. Most tests pass through two helpers: one
 * turns corners into separate curves, the other dimensions them with a spacing of 10. The
 * remaining tests cover a twisted view, the dimension style and its spacing.
 */
#include "cadutil/DimUtil.h"
#include "platform/database/Arc.h"
#include "platform/database/DimStyleTableRecord.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"
#include "platform/database/SymbolRecords.h"
#include "tests/support/Dimensions.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Shapes.h"

namespace {

const AcGePoint2dArray kRectangle{{0, 0}, {600, 0}, {600, 400}, {0, 400}};
const AcGePoint2dArray kLShape{{0, 0}, {600, 0}, {600, 200}, {300, 200}, {300, 400}, {0, 400}};
const AcGePoint2dArray kTrapezoid{{0, 0}, {600, 0}, {600, 400}, {100, 400}};

EntityList Outline(const AcGePoint2dArray& corners)
{
    AcDbPolyline outline;
    for (const AcGePoint2d& corner : corners)
        outline.addVertex(corner);
    // Closing adds the side from the last corner to the first, so exploding gives as many curves
    // as corners.
    outline.setClosed(true);
    return outline.explode();
}

CString Dimensioned(EntityList curves, int overall = 0, int arcMode = -1, AcDbObjectId style = {})
{
    return DescribeDimensions(CDimUtil::AutoDistCurveArr(curves, style, 10, overall, arcMode));
}

} // namespace

using DimUtilTest = EditorFixture;

TEST_F(DimUtilTest, GivesEachSizeOfAnOutlineOnce)
{
    // Opposite sides are equal, so one row on the left and one below are enough.
    EXPECT_EQ(Dimensioned(Outline(kRectangle)), L"400 x=-10, 600 y=-10");
    // The left and right rows give only parts of the height, so the overall 400 follows in a
    // second row, 12 further out. The bottom row already gives the full 600, so no overall width
    // is added.
    EXPECT_EQ(Dimensioned(Outline(kLShape)),
              L"200 x=-10, 200 x=-10, 200 x=610, 200 x=610, 600 y=-10, 300 y=410, 300 y=410, 400 x=-22");
    EXPECT_EQ(Dimensioned(Outline(kTrapezoid)), L"400 x=610, 600 y=-10, 100 y=410, 500 y=410");
    EXPECT_EQ(Dimensioned({}), L"");
}

TEST_F(DimUtilTest, AddsOverallSizesWhereNoRowGivesThem)
{
    // No side of this shape spans its full width or height, so both overall sizes are added.
    EXPECT_EQ(Dimensioned(Outline({{0, 100}, {200, 0}, {600, 300}, {500, 400}})),
              L"100 x=-10, 300 x=-10, 300 x=610, 100 x=610, 200 y=-10, 400 y=-10, 500 y=410, 100 y=410, "
              L"400 x=-22, 600 y=-22");
    // With this argument at 1 the overall sizes stand alone, in the first row.
    EXPECT_EQ(Dimensioned(Outline(kTrapezoid), 1), L"400 x=-10, 600 y=-10");
}

TEST_F(DimUtilTest, DimensionsAnArcPlateByItsMode)
{
    const auto plate = [] {
        EntityList arcs;
        for (const double radius : {70, 100})
            arcs.push_back(AcDbArc({}, radius, 0, kHalfPi).clone());
        return arcs;
    };
    // The mode picks the radius shown: 0 the outer, 1 the inner, 2 none. The arc length is that of
    // the outer arc in each case, 100 * pi / 2 = 157.08.
    EXPECT_EQ(Dimensioned(plate(), 0, 0), L"R100, ⌒157.08, 100 x=-22, 100 y=102");
    EXPECT_EQ(Dimensioned(plate(), 0, 1), L"R70, ⌒157.08, 100 x=-22, 100 y=102");
    EXPECT_EQ(Dimensioned(plate(), 0, 2), L"⌒157.08, 100 x=-22, 100 y=102");
}

TEST_F(DimUtilTest, RowsFollowATwistedScreen)
{
    Database().setViewTwist(kPi / 6);
    EntityList curves = Outline(kRectangle);
    // Turning the curves against the twist makes the rectangle look upright on the screen.
    for (const auto& curve : curves)
        curve->transformBy(AcGeMatrix3d::rotation(-kPi / 6));
    const AcDbExtents before = *curves[0]->getGeomExtents();

    const AcDbObjectIdArray made = CDimUtil::AutoDistCurveArr(curves, {}, 10, 0, -1);
    ASSERT_EQ(made.length(), 2);
    // The long side still measures 600 along itself; a row along the world axis would give its
    // projection, about 520.
    EXPECT_NEAR(Peek<AcDbRotatedDimension>(made[1])->measurement(), 600, 1e-9);
    EXPECT_NEAR(Peek<AcDbRotatedDimension>(made[1])->rotation(), kTwoPi - kPi / 6, 1e-9);
    // The curves must be back in their own place after the call, still turned in world
    // coordinates.
    EXPECT_THAT(curves[0]->getGeomExtents(), IsBox(0, before.minPoint().y, before.maxPoint().x, 0));
}

TEST_F(DimUtilTest, ARowSkipsPointsThatNearlyCoincide)
{
    // The points are unsorted on purpose. Those at 0.3 and 0 count as one, leaving the steps 0 to
    // 5 and 5 to 9.
    AcGePoint3dArray points{{0, 5, 0}, {0, 0.3, 0}, {0, 9, 0}, {0, 0, 0}};
    CDimUtil::DeleteSamePt(points);
    EXPECT_EQ(DescribeDimensions(CDimUtil::DrawDist(points, 1, 7, {})), L"5 x=7, 4 x=7");
    EXPECT_TRUE(CDimUtil::DrawDist(points, 4, 7, {}).isEmpty());
}

TEST_F(DimUtilTest, TheHouseStyleSetsTheSpacingAndIsMadeOnce)
{
    const AcDbObjectId style = CDimUtil::MakeDimStyle(L"石材", 10, 2);
    // An existing name returns the style as it is, and the new values are ignored.
    EXPECT_EQ(CDimUtil::MakeDimStyle(L"石材", 99, 1), style);
    EXPECT_EQ(CDimUtil::GetDimStyleId(L" 石材 "), style);
    // The factor 2 doubles the sizes shown, and the spacing comes from the style instead of the 10
    // passed in.
    EXPECT_EQ(Dimensioned(Outline(kRectangle), 0, -1, style), L"800 x=-66, 1200 y=-66");
    const auto* font = Peek<AcDbTextStyleTableRecord>(Peek<AcDbDimStyleTableRecord>(style)->vars().dimtxsty);
    EXPECT_EQ(font->name(), L"DimStone");
    // A height of 0 in the text style leaves the text height to the dimension style.
    EXPECT_EQ(font->textSize(), 0);

    // An erased style gives no spacing, and its name is free to be made again.
    OpenForWrite(style)->erase();
    EXPECT_EQ(CDimUtil::GetDistFromDimStyle(style), 0);
    EXPECT_GT(CDimUtil::GetDistFromDimStyle(CDimUtil::MakeDimStyle(L"石材", 10, 1)), 0);
}

TEST_F(DimUtilTest, DimensionsARegionByItsEdges)
{
    const RegionList regions = AcDbRegion::createFromCurves(Outline(kRectangle));
    // Without a style the rows of a region stand 60 away.
    EXPECT_EQ(DescribeDimensions(CDimUtil::AutoDistRegion(regions.at(0).get(), {}, 0, -1)), L"400 x=-60, 600 y=-60");
    EXPECT_TRUE(CDimUtil::AutoDistRegion(nullptr, {}, 0, -1).isEmpty());
}
