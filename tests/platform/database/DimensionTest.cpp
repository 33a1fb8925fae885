/*
 * Checks what dimensions measure, what text they show and where their parts lie, for seven kinds
 * of dimension. Tests set the variables of the current dimension style, build dimensions from
 * points and read back the text, lines and fills that a DrawRecorder collects. One list of
 * dimensions and one list of expected texts run in parallel, and the tests for turning, mirroring
 * and saving to DXF compare against both.
 */
#include "platform/database/AngularDimension.h"
#include "platform/database/DimStyleTableRecord.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/RadialDimension.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Shapes.h"

using testing::ElementsAre;

class DimensionTest : public EditorFixture {
protected:
    // Variables that the caller leaves out take the defaults of DimVars, so settings from an
    // earlier call do not linger.
    static void SetStyle(const DimVars& vars)
    {
        OpenForWrite<AcDbDimStyleTableRecord>(Database().dimstyle())->setVars(vars);
    }

    // The second point lies 10 higher, but a dimension at angle 0 measures along x alone, so
    // Level(600) gives 600 and not the slightly longer slanted distance.
    static AcDbRotatedDimension Level(double length)
    {
        return AcDbRotatedDimension(0, {0, 0, 0}, {length, 10, 0}, {0, 100, 0});
    }

    // The order must match m_textOfEachKind. The point that places the arc picks the angle: beyond
    // lies on the far side of the corner, giving 270° and not 90°, and (-20, 50) lies between the
    // 45° line and the negative x axis, giving 135°.
    static EntityList OneOfEachKind()
    {
        const AcGePoint3d origin, east(100, 0, 0), north(0, 100, 0), between(90, 90, 0), beyond(-90, -90, 0);
        EntityList all;
        all.push_back(Level(600).clone());
        all.push_back(AcDbAlignedDimension(origin, {300, 400, 0}, north).clone());
        all.push_back(AcDbRadialDimension(origin, {30, 40, 0}, -20).clone());
        all.push_back(AcDbDiametricDimension({30, 40, 0}, {-30, -40, 0}).clone());
        all.push_back(AcDbArcDimension(origin, north, east, between).clone());
        all.push_back(AcDb3PointAngularDimension(origin, east, north, beyond).clone());
        all.push_back(AcDb2LineAngularDimension(origin, east, between, {10, 10, 0}, {-20, 50, 0}).clone());
        return all;
    }

    // Takes the first text drawn, and throws if a dimension draws none.
    static std::vector<CString> TextsOf(const auto& dimensions)
    {
        std::vector<CString> texts;
        for (const auto& dimension : dimensions)
            texts.push_back(DrawRecorder(*dimension).texts.at(0));
        return texts;
    }

    const std::vector<CString> m_textOfEachKind{L"600", L"500", L"R50", L"Ø100", L"⌒157.08", L"270°", L"135°"};
};

TEST_F(DimensionTest, EachKindMeasuresTheSameAfterATurnAndAMirror)
{
    const EntityList dimensions = OneOfEachKind();
    EXPECT_EQ(TextsOf(dimensions), m_textOfEachKind);
    // The rotation is applied first, then the mirroring. A mirror reverses the sense of turning,
    // which could swap an angle for its complement to 360°, such as 270° for 90°.
    for (const auto& dimension : dimensions)
        ASSERT_EQ(dimension->transformBy(AcGeMatrix3d::mirroring({5, 0, 0}, {9, 7, 0}) * AcGeMatrix3d::rotation(1)),
                  Acad::eOk);
    EXPECT_EQ(TextsOf(dimensions), m_textOfEachKind);
}

TEST_F(DimensionTest, EachKindComesBackFromAFileAsItWas)
{
    SetStyle({.dimblk = L"_OBLIQUE"});
    for (auto& dimension : OneOfEachKind())
        Add(std::move(dimension));
    // Any note from the reader fails the test, so the file must be read without complaint.
    const auto copy = ParseDxf(FormatDxf(Database()), L"copy", [](const CString& note) { ADD_FAILURE() << note; });

    const auto originals = Entities<AcDbDimension>();
    const AcDbObjectIdArray ids = copy->modelSpace().entityIds();
    ASSERT_EQ(ids.size(), originals.size());
    for (int i = 0; i < ids.length(); ++i) {
        const auto* read = Peek<AcDbDimension>(ids[i]);
        // The kinds share one DXF entity name, so the exact class has to be recovered from the
        // rest of the record.
        ASSERT_TRUE(read && read->isA() == originals[i]->isA()) << i;
        EXPECT_NEAR(read->measurement(), originals[i]->measurement(), 1e-9);
        EXPECT_THAT(DrawRecorder(*read).texts, ElementsAre(m_textOfEachKind[i]));
        EXPECT_EQ(read->dimVars().dimblk, L"_OBLIQUE");
        EXPECT_EQ(read->dxfName(), L"DIMENSION");
    }
}

TEST_F(DimensionTest, TextFollowsTheStyleAndTheOverride)
{
    const struct {
        DimVars vars;
        CString override, shown;
    } cases[] = {
        {{.dimdsep = 0}, L"", L"600.13"},
        {{.dimdec = 0}, L"", L"600"},
        {{.dimdec = 4, .dimzin = 0, .dimdsep = L','}, L"", L"600,1250"},
        {{.dimlfac = 0.001, .dimzin = 12}, L"", L".6"},
        {{.dimrnd = 250}, L"", L"500"},
        {{.dimdec = 0, .dimpost = L"+20"}, L"", L"600+20"},
        {{.dimdec = 0, .dimpost = L"L=<>mm"}, L"(<>)", L"(L=600mm)"},
        {{}, L"按现场", L"按现场"},
        {{}, L" ", L""},
    };
    // The measured length is 600.125. Two decimals round it to 600.13, and a separator of 0 still
    // gives a full stop. A factor of 0.001 leaves 0.60, shown as .6 without its outer zeros.
    // Rounding to 250 gives 500. In an override, <> stands for the measured text with its prefix
    // and suffix, and a single blank hides the text.
    for (const auto& each : cases) {
        SetStyle(each.vars);
        AcDbRotatedDimension dimension = Level(600.125);
        dimension.setDimensionText(each.override);
        EXPECT_EQ(dimension.formattedText(), each.shown);
    }
}

TEST_F(DimensionTest, ItsOwnVariablesOverrideTheStyle)
{
    // Extended data is refused for an application that is not registered.
    Database().regAppTable().ensure(L"ACAD");
    AcDbRotatedDimension dimension = Level(600);
    ASSERT_EQ(dimension.setXData({{1001, L"ACAD"},
                                  {1000, L"DSTYLE"},
                                  {1002, L"{"},
                                  {1070, 144},
                                  {1040, 2.0},
                                  {1070, 3},
                                  {1000, L"<>+20"},
                                  {1002, L"}"}}),
              Acad::eOk);
    // The pair 144 and 2.0 doubles the length of 600, and the pair 3 and <>+20 supplies the
    // suffix, both without a change to the style.
    EXPECT_DOUBLE_EQ(dimension.measurement(), 1200);
    EXPECT_EQ(dimension.suffix(), L"+20");
}

TEST_F(DimensionTest, LinesTicksAndTextLieWhereTheStyleSays)
{
    SetStyle({.dimscale = 10, .dimasz = 2, .dimexo = 1, .dimexe = 3, .dimtxt = 4, .dimgap = 1, .dimblk = L"_OBLIQUE"});
    // Sizes are multiplied by the scale of 10. The text centre is the line's height 100 plus gap
    // 10 plus half the text height 20, which is 130, and its top is 150. The extension lines start
    // 10 above their points, and ticks of size 20 reach 10 past either end.
    EXPECT_THAT(Level(600).textPosition(), IsAt(300, 130));
    EXPECT_THAT(Level(600).getGeomExtents(), IsBox(-10, 10, 610, 150));
    EXPECT_EQ(DrawRecorder(Level(600)).fills.size(), 0u);
    // The text does not fit between points 20 apart, so it moves out past the second.
    EXPECT_GT(Level(20).textPosition().x, 20);

    // Centred text breaks the dimension line in two.
    SetStyle({.dimtad = 0});
    EXPECT_THAT(Level(600).textPosition(), IsAt(300, 100));
    // Two extension lines and the two halves of the dimension line make four. The default
    // arrowheads are filled, unlike the oblique ticks.
    EXPECT_EQ(DrawRecorder(Level(600)).lines.size(), 4u);
    EXPECT_EQ(DrawRecorder(Level(600)).fills.size(), 2u);
}

TEST_F(DimensionTest, ShowsItsBlockUntilItIsChanged)
{
    const auto dimension = [id = Add(Level(600).clone())] { return OpenForWrite<AcDbRotatedDimension>(id); };
    // Saving gives the dimension a block drawn in the present style. The style changes next, so a
    // text without mm shows that this block is still in use.
    FormatDxf(Database());
    SetStyle({.dimpost = L"mm"});

    dimension()->setColorIndex(1);
    // Setting a value to what it already is must not count as a change, and the same holds for the
    // text position below.
    dimension()->setElevation(0);
    const AcGePoint3d middle = dimension()->textPosition();
    dimension()->setTextPosition(middle);
    EXPECT_THAT(DrawRecorder(*dimension()).texts, ElementsAre(L"600"));

    // A real change of geometry drops the old block, so the new style shows. The text goes to the
    // new middle at 400, as putting it back where it was did not pin it.
    dimension()->setXLine2Point({800, 0, 0});
    EXPECT_THAT(DrawRecorder(*dimension()).texts, ElementsAre(L"800mm"));
    EXPECT_DOUBLE_EQ(dimension()->textPosition().x, 400);
}
