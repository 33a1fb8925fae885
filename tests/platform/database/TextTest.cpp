/*
 * Checks the geometry of single-line and multi-line text through extents, position and drawn
 * output. Most tests start from the same text of two characters, change its alignment, content or
 * placement, and compare the box with one worked out by hand or by transforming the old box. The
 * last test explodes a multi-line text and checks that its pieces keep their place, underline and
 * colour.
 */
#include "platform/database/Text.h"
#include "platform/database/MText.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/Shapes.h"

namespace {

// 200 wide and 100 high.
AcDbText TwoCharacters()
{
    return {{10, 20, 0}, L"白麻", {}, 100};
}

} // namespace

TEST(Text, HangsOnItsAlignmentPoint)
{
    using namespace AcDb;
    const struct {
        TextHorzMode horizontal;
        TextVertMode vertical;
        double left, bottom, right, top;
    } cases[] = {
        {kTextLeft, kTextBase, 10, 20, 210, 120},  {kTextCenter, kTextVertMid, 310, -30, 510, 70},
        {kTextMid, kTextBase, 310, -30, 510, 70},  {kTextRight, kTextTop, 210, -80, 410, 20},
        {kTextLeft, kTextTop, 410, -80, 610, 20},  {kTextFit, kTextBase, 10, 20, 410, 120},
        {kTextAlign, kTextBase, 10, 20, 410, 220},
    };
    for (const auto& each : cases) {
        AcDbText text = TwoCharacters();
        text.setAlignmentPoint({410, 20, 0});
        text.setHorizontalMode(each.horizontal);
        text.setVerticalMode(each.vertical);
        EXPECT_THAT(text.getGeomExtents(), IsBox(each.left, each.bottom, each.right, each.top));
        EXPECT_THAT(text.position(), IsAt(each.left, each.bottom));
    }
}

TEST(Text, StaysCentredWhenItsStringOrRotationChanges)
{
    AcDbText text = TwoCharacters();
    text.centerOn({1000, 500, 0});
    // The underline code and the trailing blank take no room, so three characters make 300 by 100
    // around the same centre. After the quarter turn the text's up direction is -x, which puts its
    // baseline at x = 1050.
    text.setTextString(L"%%u黄金麻 ");
    text.setRotation(kHalfPi);
    EXPECT_THAT(text.position(), IsAt(1050, 350));
    EXPECT_THAT(text.getGeomExtents(), IsBox(950, 350, 1050, 650));

    const DrawRecorder sketch(text);
    EXPECT_THAT(sketch.texts, testing::ElementsAre(L"黄金麻"));
    EXPECT_EQ(sketch.lines.size(), 1u);
}

TEST(Text, FollowsTurnsMirrorsAndStretches)
{
    // Transforming the old box gives the exact new box only because these matrices take axes to
    // axes. A turn by 45 degrees, say, would make the expected box too large for a slanted text.
    const AcGeMatrix3d matrices[] = {
        AcGeMatrix3d::rotation(kHalfPi) * AcGeMatrix3d::scaling(2),
        AcGeMatrix3d::mirroring({0, 0, 0}, {0, 1, 0}),
        AcGeMatrix3d::scaling(3, -0.5, 1),
    };
    for (const AcGeMatrix3d& matrix : matrices) {
        AcDbText text = TwoCharacters();
        text.setRotation(0.5);
        text.setOblique(0.2);
        AcDbExtents expected = *text.getGeomExtents();
        expected.transformBy(matrix);

        ASSERT_EQ(text.transformBy(matrix), Acad::eOk);
        const AcGePoint3d &low = expected.minPoint(), &high = expected.maxPoint();
        EXPECT_THAT(text.getGeomExtents(), IsBox(low.x, low.y, high.x, high.y));
        EXPECT_EQ(text.alignmentPoint(), AcGePoint3d::kOrigin);
    }
}

TEST(Text, RefusesImpossibleSizes)
{
    AcDbText text = TwoCharacters();
    EXPECT_NE(text.setHeight(0), Acad::eOk);
    EXPECT_NE(text.setWidthFactor(-1), Acad::eOk);
    EXPECT_NE(text.setOblique(kHalfPi), Acad::eOk);
    EXPECT_NE(text.transformBy(AcGeMatrix3d::scaling(0, 1, 1)), Acad::eOk);
    // A refused change leaves the text as it was, so the box is still the original one.
    EXPECT_THAT(text.getGeomExtents(), IsBox(10, 20, 210, 120));

    text.setTextString(L" ");
    EXPECT_FALSE(text.getGeomExtents());
}

TEST(MText, ExplodesIntoItsLinesWhereTheyAreSeen)
{
    AcDbMText text;
    text.setContents(L"{\\L白麻}\\P{\\C1;光}");
    text.setTextHeight(30);
    text.setColorIndex(3);
    // The rotation is applied first, then the shift. The first line, 60 long and 30 high, ends up
    // between x = 100 and 130; the second starts 50 further on and ends at 180.
    text.transformBy(AcGeMatrix3d::translation({100, 0, 0}) * AcGeMatrix3d::rotation(kHalfPi));

    const EntityList pieces = text.explode();
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_EQ(AcDbText::cast(pieces[0].get())->textString(), L"%%u白麻");
    EXPECT_THAT(pieces[0]->getGeomExtents(), IsBox(100, 0, 130, 60));
    EXPECT_EQ(pieces[0]->colorIndex(), 3);
    EXPECT_EQ(pieces[1]->colorIndex(), 1);
    EXPECT_THAT(text.getGeomExtents(), IsBox(100, 0, 180, 60));
}
