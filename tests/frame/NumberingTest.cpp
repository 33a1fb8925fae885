/*
 * Runs the numbering commands as scripts on small drawings, then checks the labels, outlines,
 * layers and undo steps that they leave. The fixture's constructor issues LabelSet first, so
 * numbering starts at A1# with a thickness of 25. A test adds its shapes, runs a script in which
 * an empty string ends a selection or a command, and reads the entities back from the database.
 */
#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "frame/QuillmarkCommand.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/Polyline.h"
#include "platform/database/SymbolRecords.h"
#include "platform/editor/SystemVariables.h"
#include "tests/support/HostFixture.h"
#include "tests/support/SampleCurves.h"

#include <tuple>

using testing::HasSubstr;

class Numbering : public HostFixture {
protected:
    Numbering() { RunScript({"LabelSet Position=东立面 CodePrefix=A CodeIndex=1 CodePostfix=# Thickness=25"}); }

    // Some tests index this list and count on the labels coming in the order in which they were
    // made.
    static std::vector<const Quillmark*> Labels() { return Entities<Quillmark>(); }
};

TEST_F(Numbering, AClickMakesAMeasuredLabelAndAHiddenOutlineOnce)
{
    AddRectangle({0, 0}, {120.4, 60.6});
    AddRectangle({20, 20}, {40, 40});
    // The first point lies in no face. The second makes the label, and the third falls in the same
    // face, so it may only bring the message and no second label.
    RunScript({"SingleLabel", "5000,5000", "10,10", "100,50", ""});
    EXPECT_THAT(Output(), HasSubstr("此产品已编号"));
    SaveAndReopen();

    ASSERT_EQ(Labels().size(), 1U);
    const Quillmark& label = *Labels()[0];
    EXPECT_EQ(label.textString(), L"A1#");
    EXPECT_EQ(label.UsePosition, L"东立面");
    EXPECT_EQ(label.ProductDefine.MaterialNM, L"白麻");
    EXPECT_EQ(std::tuple(label.SizeX, label.SizeY, label.Thickness), std::tuple(120.4, 60.6, 25));
    // Qty comes from sides rounded to whole units: 120 * 61 = 7320, so 0.00732. ValidArea keeps
    // the true sides: 120.4 * 60.6 = 7296.24, so 0.007296. The inner rectangle is not taken off.
    // The perimeter is 2 * (120.4 + 60.6) = 362, so 0.362.
    EXPECT_EQ(std::tuple(label.Qty, label.ValidArea, label.Perimeter), std::tuple(0.00732, 0.007296, 0.362));
    EXPECT_TRUE(label.alignmentPoint().isEqualTo({60.2, 30.3, 0}, 1e-6));
    ASSERT_EQ(Entities<AcDbRegion>().size(), 1U);
    // The link from label to outline is checked after reopening, so it has to survive the file.
    EXPECT_EQ(Entities<AcDbRegion>()[0]->objectId(), label.RegionId);
    EXPECT_FALSE(Entities<AcDbRegion>()[0]->isShown());
}

TEST_F(Numbering, WhatWasClickedInOneDrawingDoesNotCountInAnother)
{
    AddRectangle({0, 0}, {600, 300});
    const std::string plain = m_folder / "plain.dxf";
    // The plain file is saved before the click and so holds no label. The same point must be
    // accepted when that file is opened again, while the running number goes on to A2#.
    RunScript({"SAVEAS " + plain, "SingleLabel", "10,10", "", "SAVEAS " + (m_folder / "numbered.dxf").string()});
    RunScript({"OpenPrdDwg path=" + plain, "SingleLabel", "10,10", ""});
    ASSERT_EQ(Labels().size(), 1U);
    EXPECT_EQ(Labels()[0]->PartNO, L"A2#");
}

TEST_F(Numbering, ClicksAndOrderFollowTheUserCoordinateSystem)
{
    AddRectangle({1000, 0}, {1600, 300});
    AddRectangle({1600, 0}, {2400, 300});
    // The half turn reverses the x axis: the centre at 2000 becomes 500 - 2000 = -1500 and the one
    // at 1300 becomes -800. The right-hand face therefore comes first.
    acedSetCurrentUCS(AcGeMatrix3d::translation({500, 70, 0}) * AcGeMatrix3d::rotation(kPi));
    RunScript({"AILabel", "ALL", "", "", "SingleLabel", "1100,100", "1200,100", ""});
    ASSERT_EQ(Labels().size(), 3U);
    EXPECT_TRUE(Labels()[0]->alignmentPoint().isEqualTo({2000, 150, 0}, 1e-6));
    EXPECT_TRUE(Labels()[2]->alignmentPoint().isEqualTo({1300, 150, 0}, 1e-6));
}

TEST_F(Numbering, ATurnedFacadeIsMeasuredSquareAndStaysWhereItIs)
{
    const auto turn = AcGeMatrix3d::translation({4e7, 3e6, 0}) * AcGeMatrix3d::rotation(ToRadians(120));
    for (const double left : {0, 600})
        CCADUtil::TransformIdArr(AddRectangle({left, 0}, {left + 600, 300}), turn);
    // Without this setting the sides would be measured along the drawing's axes, where a panel
    // turned by 120 degrees is about 560 wide and 670 high.
    RunScript({"LabelSet DwgRotation=120", "AILabel", "ALL", "", ""});

    ASSERT_EQ(Labels().size(), 2U);
    for (const Quillmark* label : Labels()) {
        // The centre is worked out from the label's own number, 300 for index 1 and 900 for index
        // 2, so this also checks the order along the facade.
        const AcGePoint3d center = turn * AcGePoint3d(600 * label->CodeIndex - 300, 150, 0);
        EXPECT_EQ(std::tuple(label->SizeX, label->SizeY, label->Rotation), std::tuple(600, 300, 120));
        EXPECT_EQ(label->ValidArea, 0.18);
        EXPECT_TRUE(label->alignmentPoint().isEqualTo(center, 1e-4));
        EXPECT_TRUE(CCADUtil::GetCenterPoint(Peek<AcDbRegion>(label->RegionId)).isEqualTo(center, 1e-4));
    }
}

TEST_F(Numbering, EqualPanelsHaveEqualAreasWhereverTheyLie)
{
    // The width lies just on the rounding limit. The difference of two coordinates may come out a
    // hair below 600.5 and would then round to 600, giving 0.6 for some panels and 0.601 for
    // others.
    for (int i = 0; i < 20; ++i)
        AddRectangle({i * 1000.1, 0}, {i * 1000.1 + 600.5, 1000});
    RunScript({"AILabel", "ALL", "", ""});
    ASSERT_EQ(Labels().size(), 20U);
    for (const Quillmark* label : Labels())
        EXPECT_EQ(label->Qty, 0.601) << label->PartNO;
}

TEST_F(Numbering, ARingOfSegmentsFarFromTheOriginLosesNone)
{
    for (int count = 3; count <= 12; ++count) {
        // The rings are 5000 apart and 3069 across, so they do not touch one another.
        const AcGePoint3d center = AcGePoint3d(0, 5000 * count, 0) + kSurvey;
        // A bulge is the tangent of a quarter of the arc's angle. With three segments the sweep is
        // 120 degrees and the bulge tan(30°), about 0.577.
        const double sweep = kTwoPi / count, bulge = std::tan(sweep / 4);
        for (int i = 0; i < count; ++i) {
            auto segment = std::make_unique<AcDbPolyline>();
            segment->addVertex(To2d(acutPolar(center, i * sweep, 1234.5)));
            segment->addVertex(To2d(acutPolar(center, i * sweep, 1534.5)), bulge);
            segment->addVertex(To2d(acutPolar(center, (i + 1) * sweep, 1534.5)));
            // The inner arc runs back to the first vertex, against the outer one, so its bulge is
            // negative. For the last segment the end angle is a full turn and not exactly 0, so
            // its joint with the first meets only within rounding.
            segment->addVertex(To2d(acutPolar(center, (i + 1) * sweep, 1234.5)), -bulge);
            segment->setClosed(true);
            Add(std::move(segment));
        }
    }
    // There are 3 + 4 + ... + 12 = 75 segments, and the round middle that each of the ten rings
    // encloses is a face as well.
    const std::size_t segments = Entities().size(), middles = 10;
    RunScript({"AILabel", "ALL", "", ""});
    EXPECT_EQ(Labels().size(), segments + middles);
}

TEST_F(Numbering, ARegionHandedInGetsTheNumberingLayerToo)
{
    const AcDbObjectId outline = Add(std::make_unique<AcDbRegion>(PlanarRegion(Rectangle(0, 0, 600, 300))));
    // The caller's own region becomes the outline, so its layer has to change too. The temporary
    // that holds it open ends with this statement.
    EXPECT_EQ(CQuillmarkCommand().Region2Label(OpenForWrite<AcDbRegion>(outline).get()), 1);
    ASSERT_EQ(Labels().size(), 1U);
    EXPECT_EQ(Labels()[0]->layer(), kLabelLayer);
    EXPECT_EQ(Peek<AcDbRegion>(outline)->layer(), kLabelLayer);
}

TEST_F(Numbering, LockedLayersLeaveNoWorkingCopiesAndEachPassIsUndoneAlone)
{
    AddRectangle({0, 0}, {600, 300}, L"分缝");
    AddRectangle({1000, 0}, {1600, 300}, L"分缝");
    Add(std::make_unique<AcDbRotatedDimension>(0, AcGePoint3d(0, 0, 0), AcGePoint3d(600, 0, 0),
                                               AcGePoint3d(0, 100, 0)));
    const AcDbObjectId layer = CLayerUtil::GetLayerId(L"分缝");
    OpenForWrite<AcDbLayerTableRecord>(layer)->setIsLocked(true);

    // Two windows in one command make two passes. Each adds a label and its outline, so the nine
    // entities become 13. A working copy left behind on the locked layer would raise the count.
    RunScript({"AILabel", "W -10,-10 610,310", "", "W 990,-10 1610,310", "", ""});
    EXPECT_EQ(Entities().size(), 9U + 2 * 2);
    EXPECT_EQ(Entities<AcDbDimension>()[0]->layer(), kDimensionLayer);
    EXPECT_TRUE(Peek<AcDbLayerTableRecord>(layer)->isLocked());

    // This takes back the second pass only. The dimension layer must not be left switched off by
    // stopping halfway.
    RunScript({"U"});
    EXPECT_EQ(Labels().size(), 1U);
    EXPECT_FALSE(CLayerUtil::IsLayerOff(kDimensionLayer));
    // With the first pass undone too, the dimension is back on the layer where it was drawn.
    RunScript({"U"});
    EXPECT_EQ(Entities().size(), 9U);
    EXPECT_EQ(Entities<AcDbDimension>()[0]->layer(), L"0");
}

TEST_F(Numbering, WithoutSettingsOrFacesNothingIsMade)
{
    AddLine({0, 0}, {600, 0});
    RunScript({"AILabel", "ALL", "", ""});
    EXPECT_THAT(Output(), HasSubstr("没有找到一个石块"));

    // Takes away the settings that the fixture made, so both commands have nothing to number with.
    CQuillmarkCommand::SetQuillmarkSet(nullptr);
    RunScript({"AILabel", "SingleLabel"});
    EXPECT_THAT(Output(), HasSubstr("还没有编号设置"));
    EXPECT_EQ(Entities().size(), 1U);
}

TEST_F(Numbering, AFaceWhoseCodeIsAPlainTextKeepsThatCodeAlone)
{
    for (const double left : {0, 600, 1200})
        AddRectangle({left, 0}, {left + 600, 300});
    const auto addText = [&](const CString& text, const AcGePoint3d& start, const CString& layer) {
        return Add(std::make_unique<AcDbText>(start, text, AcDbObjectId(), 50), layer);
    };
    // Starts on a joint but stands in the face on its right. A text on another layer is no code.
    addText(L"K7", {600, 120, 0}, kLabelLayer);
    addText(L"B2", {100, 120, 0}, kSubLabelLayer);
    addText(L"Z9", {1300, 120, 0}, L"0");
    // The first two faces have their codes as texts on the numbering layers, so only the third,
    // centred at 1500, gets a new label.
    RunScript({"AILabel", "ALL", "", ""});
    ASSERT_EQ(Labels().size(), 1U);
    EXPECT_TRUE(Labels()[0]->alignmentPoint().isEqualTo({1500, 150, 0}, 1e-6));

    CProductPropertyPtrList bill;
    Run([&] { bill.GetProductData(1, nullptr, 1); }, {"ALL", ""});
    EXPECT_EQ(bill.length(), 2);

    // The window ends at 1190 and leaves the third face out. The two texts inside become labels
    // that keep their codes but sit at the face centres, 300 and 900, and not where the texts
    // started.
    RunScript({"TransLable", "W -10,-10 1190,310", ""});
    std::vector<std::pair<CString, double>> codes;
    for (const Quillmark* label : Labels())
        codes.emplace_back(label->PartNO, label->alignmentPoint().x);
    // Sorted by code, so that the order in which the labels were made does not matter.
    std::ranges::sort(codes);
    EXPECT_THAT(codes, testing::ElementsAre(std::pair(CString(L"A1#"), 1500.0), std::pair(CString(L"B2"), 300.0),
                                            std::pair(CString(L"K7"), 900.0)));
}
