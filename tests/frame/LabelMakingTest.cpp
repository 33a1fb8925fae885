// Labels from code texts, from arc-length dimensions, and for bonded pieces.
#include "cadutil/LayerUtil.h"
#include "frame/ArcDlg.h"
#include "frame/QuillmarkCommand.h"
#include "host/NumberingSettings.h"
#include "model/ProductBindLabel.h"
#include "platform/database/AngularDimension.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/MText.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "tests/support/DrawingState.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Labels.h"

#include <numbers>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

namespace {

// Sets up plain texts and paragraphs as code candidates for TransLable. The labels made are
// compared by code and size, since the size tells which outline a code was matched with.
class TextConversion : public HostFixture {
protected:
    // The text is placed by its middle, so a test can say which outline it belongs to without
    // knowing how wide the characters are.
    static AcDbObjectId AddText(const CString& code, const AcGePoint2d& middle, const CString& layer = {})
    {
        auto text = std::make_unique<AcDbText>(AcGePoint3d(), code, AcDbObjectId(), 50);
        text->centerOn(To3d(middle));
        return Add(std::move(text), layer);
    }

    static AcDbObjectId AddParagraph(const CString& contents, const AcGePoint2d& topLeft)
    {
        auto text = std::make_unique<AcDbMText>();
        text->setContents(contents);
        text->setTextHeight(50);
        text->setLocation(To3d(topLeft));
        return Add(std::move(text));
    }

    // Such as "A1 600x300".
    static std::vector<std::string> Products()
    {
        std::vector<std::string> products;
        for (const Quillmark* label : Entities<Quillmark>())
            products.push_back(Format(L"%s %gx%g", label->PartNO, label->SizeX, label->SizeY).Utf8());
        // Sorted by code, so the expected lists do not depend on the order in which the labels
        // were made.
        std::ranges::sort(products);
        return products;
    }
};

class ArcPlates : public HostFixture {
protected:
    // A quarter circle of radius 1000, whose dimension line passes through 0,1200; and a straight dimension of 750.
    ArcPlates()
    {
        // The ends lie at 45 and 135 degrees, 707.1 from each axis, which makes the arc a quarter
        // of the circle and its length 1570.8.
        const double half = 1000 / std::numbers::sqrt2;
        Add(std::make_unique<AcDbArcDimension>(AcGePoint3d(), AcGePoint3d(half, half, 0), AcGePoint3d(-half, half, 0),
                                               AcGePoint3d(0, 1200, 0)),
            kDimensionLayer);
        Add(std::make_unique<AcDbAlignedDimension>(AcGePoint3d(3000, 0, 0), AcGePoint3d(3750, 0, 0),
                                                   AcGePoint3d(3000, 200, 0)));
        // The thickness of 30 is what separates the outer from the inner radius in the checks
        // below.
        RunScript({"LabelSet ItemNM=弧板 CodePrefix=H Thickness=30"});
    }
};

class Binding : public HostFixture {
protected:
    static const ProductBindLabel& Bound() { return *Entities<ProductBindLabel>().at(0); }

    // Binds the pieces with the option to make their sizes equal, feeding the answers to whatever
    // it asks. The running number may move from 1 to 2 only when a label was made, so each refused
    // or abandoned attempt is checked for that too.
    AcDbObjectId BindWithEqualSizes(const AcDbObjectIdArray& pieces, const Lines& answers)
    {
        AcDbObjectId bound;
        long number = 1;
        Run([&] { bound = CQuillmarkCommand().DisplayBindStoneText(pieces, number, L"A", L"", 1); }, answers);
        EXPECT_EQ(number, bound.isNull() ? 1 : 2);
        return bound;
    }

    // A10 is drawn before A9# and also sorts before it as text, so neither of those orders can
    // yield the expected first code A9#.
    const AcDbObjectId m_right = AddPanel(L"A10", {600, 0});
    const AcDbObjectId m_left = AddPanel(L"A9#", {0, 0});
};

} // namespace

TEST_F(TextConversion, CodesBecomeLabelsAndFailuresStaySelectedAndUnharmed)
{
    // The widths run from 600 to 604, so each size in the result names its outline.
    for (int i = 0; i < 5; ++i)
        AddRectangle({i * 1000.0, 0}, {i * 1000.0 + 600 + i, 300});
    AddRectangle({0, 1000}, {3000, 4000});
    AddText(L"A07#", {300, 150});
    AddParagraph(L"{\\C1;B2}", {1200, 200});
    AddText(L"C3", {2300, 150});
    // The others fail for different reasons: no number in the text, a number with no successor in
    // 32 bits, a locked layer, the 3000 square, and a place outside every outline.
    const AcDbObjectIdArray failures{
        AddText(L"C4", {2590, 150}), // reaches over the joint, so the other text has the first claim
        AddText(L"说明", {3300, 150}), AddText(L"D2147483647", {3300, 150}), AddText(L"E1", {4300, 150}, L"锁定"),
        AddText(L"F1", {1500, 2500}),  AddParagraph(L"G1", {9000, 9000})};
    // This one is as close to its right edge as C4, 13 away from 3603, but the two other texts in
    // that outline are no usable codes, so it gets its label.
    AddText(L"C5", {3590, 250});
    RunScript({"-LAYER LOCK 锁定", ""});
    const CString before = DescribeEntities();

    RunScript({"TransLable", "ALL", ""});
    EXPECT_THAT(Output(), HasSubstr("转换总数10,成功4,失败6\n6个转化失败的文字被选中"));
    EXPECT_THAT(acedSSGetFirst().ids(), UnorderedElementsAreArray(failures));
    EXPECT_TRUE(std::ranges::all_of(failures, [](AcDbObjectId id) { return Peek<AcDbEntity>(id)->isShown(); }));
    EXPECT_THAT(Products(), ElementsAre("A07# 600x300", "B2 601x300", "C3 602x300", "C5 603x300"));
    EXPECT_EQ(Entities<AcDbRegion>().size(), 4U);
    // Labels count as texts here, so four labels and six failures make ten: no converted text is
    // left behind its label.
    EXPECT_EQ(Entities<AcDbText>().size() + Entities<AcDbMText>().size(), 10U);
    // Numbering carries on after the last code converted, C5.
    EXPECT_EQ(std::tuple(NumberingSettings().CodePrefix, NumberingSettings().CodeIndex), std::tuple(L"C", 6));

    // One undo has to restore every text and remove each outline, and the same drawing must then
    // convert again with the same result.
    RunScript({"U"});
    EXPECT_EQ(DescribeEntities(), before);
    RunScript({"TransLable", "ALL", ""});
    SaveAndReopen();
    EXPECT_EQ(Products().size(), 4U);
}

// The small square takes the corner from 600 to 1000, which leaves an L whose size is still its
// full extent of 1000 by 1000. A frame around a separate hole is refused: I1 is drawn before F1
// and F2 before I2, so both orders of inner and outer text are covered.
TEST_F(TextConversion, AnLShapeStaysBesideItsNeighbourAndAFrameGoesInEitherOrder)
{
    AddRectangle({0, 0}, {1000, 1000});
    AddRectangle({600, 600}, {1000, 1000});
    AddText(L"N1", {800, 800});
    AddText(L"L1", {200, 200});
    for (const double x : {2000, 4000}) {
        AddRectangle({x, 0}, {x + 1000, 1000});
        AddRectangle({x + 400, 400}, {x + 700, 600});
    }
    AddText(L"I1", {2550, 500});
    const AcDbObjectIdArray inFrames{AddText(L"F1", {2200, 200}), AddText(L"F2", {4200, 200})};
    AddText(L"I2", {4550, 500});
    RunScript({"TransLable", "ALL", ""});
    EXPECT_THAT(Products(), ElementsAre("I1 300x200", "I2 300x200", "L1 1000x1000", "N1 400x400"));
    EXPECT_THAT(acedSSGetFirst().ids(), UnorderedElementsAreArray(inFrames));
}

// The frame is 50000 by 40000 and holds all three texts. The axis notes must neither get labels
// nor keep the panel from being found, and the search may leave no outline of the frame behind.
TEST_F(TextConversion, NotesInADrawingFrameDoNotHideALongPanelInIt)
{
    AddRectangle({-20000, -20000}, {30000, 20000});
    AddRectangle({0, 0}, {12000, 500});
    AddText(L"轴1", {0, -10000});
    AddText(L"轴2", {6000, -10000});
    AddText(L"A1", {6000, 250});
    RunScript({"TransLable", "ALL", ""});
    EXPECT_THAT(Products(), ElementsAre("A1 12000x500"));
    EXPECT_EQ(Entities<AcDbRegion>().size(), 1U);
}

TEST_F(TextConversion, ALockedCurrentLayerAndAUserCoordinateSystemDoNotGetInTheWay)
{
    AddRectangle({0, 0}, {600, 300});
    AddRectangle({20, 20}, {40, 40});
    AddText(L"A1", {300, 150}, L"文字");
    Database().layerTable().ensure(kDimensionLayer);
    // The shift by 5000 would move the outlines away from the texts if user and world coordinates
    // were mixed up.
    acedSetCurrentUCS(AcGeMatrix3d::translation({5000, 0, 0}));
    // The first conversion is given up and the second completed, so the checks on layer and OSMODE
    // cover what both leave.
    RunScript({"-LAYER LOCK 0", "", "TransLable", "@esc", "TransLable", "ALL", ""});
    EXPECT_THAT(Products(), ElementsAre("A1 600x300"));
    EXPECT_EQ(Entities<AcDbRegion>().size(), 1U);
    EXPECT_FALSE(CLayerUtil::IsLayerOff(kDimensionLayer));
    EXPECT_EQ(acedGetVar(L"OSMODE"), SysVarValue(33));
}

TEST_F(ArcPlates, AreMeasuredOnTheirOuterOrInnerArc)
{
    // The dimensions must be found although their layer starts out switched off.
    CLayerUtil::OffLayer(kDimensionLayer, true);
    // The straight dimension and ALL give no label; only the pick at 0,1200 on the arc's dimension
    // line does.
    RunScript({"AILabel", "@dialog 774=1 201=600 889", "3100,200", "ALL", "0,1200", "", "AILabel", "@dialog 890",
               "0,1200", ""});
    // The undo removes just this third label, which leaves one made with button 889 and one with
    // 890.
    RunScript({"AILabel", "@dialog 889", "0,1200", "", "U"});
    SaveAndReopen();
    const auto labels = Entities<Quillmark>();
    ASSERT_EQ(labels.size(), 2U);
    for (const short side : {0, 1}) {
        const Quillmark& plate = *labels[side];
        // On side 0 the measured radius 1000 is the outer one, so the inner is 970. On side 1 it
        // is the inner one, and the thickness of 30 makes the outer 1030.
        const double outer = 1000 + 30 * side;
        EXPECT_EQ(std::tuple(plate.CodeIndex, plate.RadiusSide, plate.layer()),
                  std::tuple(side + 1, side, kLabelLayer));
        // The measured length is the same on both sides: 1570.8 becomes 1571, and 1571 x 600 is
        // 0.9426 in square metres.
        EXPECT_EQ(std::tuple(plate.ArcLength, plate.ArcHeight, plate.ValidArea), std::tuple(1571, 600, 0.9426));
        EXPECT_NEAR(plate.OuterRadius, outer, 1e-6);
        EXPECT_NEAR(plate.InnerRadius, outer - 30, 1e-6);
        // The chord of a quarter circle is the radius times the root of 2, taken on the outer arc,
        // so it differs between the two plates.
        EXPECT_NEAR(plate.ChordLength, outer * std::sqrt(2.0), 1e-6);
        EXPECT_NEAR(plate.SizeY, 1000, 1e-6);
    }
}

TEST_F(ArcPlates, TheDialogAsksForWhatTheViewDoesNotShow)
{
    AddRectangle({0, 5000}, {600, 5300});
    const CString before = DescribeDrawing();
    // Zero height is refused first. The second answer reaches the radius check, and after the
    // escape the drawing must be as before.
    RunScript({"AILabel", "@dialog 774=1 201=0 889", "@dialog 434=1 775=0 OK", "@esc"});
    EXPECT_THAT(MessageBoxes(), ElementsAre("弧板高度不能为0", "弧板半径不能为0"));
    EXPECT_EQ(DescribeDrawing(), before);

    // Button 314 leaves the dialog to read the height from the straight dimension, 750, and then
    // comes back to be confirmed.
    RunScript({"LabelSet ItemNM=锥形弧板", "AILabel", "@dialog 774=1 314", "3100,200", "@dialog OK", "ALL", "", ""});
    EXPECT_EQ(CArcDlg::PlateHeight(), 750);
    ASSERT_EQ(Entities<Quillmark>().size(), 1U);
    EXPECT_EQ(Entities<Quillmark>()[0]->SizeX, 600);

    // The dialog is opened without its command here: 0 is refused and keeps it open, 80 closes it
    // with IDOK.
    Run([] { EXPECT_EQ(CArcDlg().DoModal(), IDOK); }, {"@dialog 201=0 OK", "@dialog 201=80 OK"});
    EXPECT_EQ(MessageBoxes().back(), "线条宽度/高度不能为0");
}

TEST_F(Binding, PiecesGetTheFirstCodeAndTheirUnitedOutline)
{
    // Package and position are set on different pieces, so the bonded label has to collect them
    // from both.
    EditLabel(m_left)->SetBoxNoInfo(L"4", {}, {}, 4);
    EditLabel(m_right)->UsePosition = L"门套";
    AddPanel(L"B1", {0, 1000});
    AddPanel(L"B2", {0, 1300});
    // With this layer in the drawing the bonded label goes there; the test of turned pieces has no
    // such layer and finds it on the label layer.
    Database().layerTable().ensure(kStoneCodeLayer);
    // After the first pair is placed at 600,500 the command goes on to a second binding, for which
    // B1 and B2 are there. The undo removes only that one.
    RunScript({"ProductBindLabel", "300,150", "900,150", "", "600,500", "ALL", "", "", "", "U"});
    SaveAndReopen();

    ASSERT_EQ(Entities<ProductBindLabel>().size(), 1U) << "an undo takes back the last binding alone";
    EXPECT_EQ(std::tuple(Bound().textString(), Bound().PartNO, Bound().UsePosition, Bound().PackageNO, Bound().layer()),
              std::tuple(L"A9#", L"", L"门套", L"4", kStoneCodeLayer));
    EXPECT_EQ(std::tuple(Bound().SizeX, Bound().SizeY), std::tuple(1200, 300));
    EXPECT_TRUE(Bound().alignmentPoint().isEqualTo({600, 500, 0}));
    const AcDbRegion& outline = *Peek<AcDbRegion>(Bound().RegionId);
    // The perimeter of 3000 is that of one rectangle of 1200 by 300. With the joint at x=600 still
    // in it, two pieces would add up to 3600.
    EXPECT_EQ(std::tuple(outline.area(), outline.perimeter(), outline.isShown()), std::tuple(360000, 3000, true));
    // A bound piece keeps its label but is linked to its parent, moved to a layer that does not
    // plot, and greyed.
    const Quillmark& piece = *Entities<Quillmark>()[0];
    EXPECT_EQ(std::tuple(piece.ParentId, piece.layer(), piece.colorIndex()),
              std::tuple(Bound().objectId(), kSubLabelLayer, 8));
    EXPECT_FALSE(Peek<AcDbLayerTableRecord>(piece.layerId())->isPlottable());
}

TEST_F(Binding, TurnedPiecesAreMeasuredSquareToThemselves)
{
    // Both outlines turn about the origin together, so they still meet. Along the world axes they
    // would measure about 1189 by 860 instead of 1200 by 300.
    for (const AcDbObjectId id : {m_left, m_right}) {
        EditLabel(id)->Rotation = 30;
        OpenForWrite<AcDbRegion>(LabelAt(id).RegionId)->transformBy(AcGeMatrix3d::rotation(ToRadians(30)));
    }
    RunScript({"ProductBindLabel", "ALL", "", "0,0", ""});
    EXPECT_EQ(std::tuple(Bound().SizeX, Bound().SizeY, Bound().layer()), std::tuple(1200, 300, kLabelLayer));
}

// The outline cannot be united when one is erased, but the binding itself goes through and the
// pieces are still linked.
TEST_F(Binding, APieceWithoutOutlineGivesALabelWithoutOne)
{
    OpenForWrite(LabelAt(m_right).RegionId)->erase();
    RunScript({"ProductBindLabel", "ALL", "", "", ""});
    EXPECT_TRUE(Bound().RegionId.isNull());
    EXPECT_EQ(LabelAt(m_right).ParentId, Bound().objectId());
}

TEST_F(Binding, WhatIsRefusedLeavesNothing)
{
    // The description is taken anew for each script, so a case may change the drawing beforehand.
    // The script's own steps must cancel out, which is why the one that locks the layer also
    // unlocks it.
    const auto leavesNothing = [&](const Lines& script, const char* message) {
        const CString before = DescribeDrawing();
        RunScript(script);
        EXPECT_THAT(Output(), HasSubstr(message));
        EXPECT_EQ(DescribeDrawing(), before) << message;
        EXPECT_EQ(acedGetVar(L"OSMODE"), SysVarValue(33));
    };
    leavesNothing({"ProductBindLabel", "300,150", ""}, "请选择两个以上的产品编号");
    leavesNothing({"-LAYER LOCK 产品编号", "", "ProductBindLabel", "ALL", "", "0,0", "", "-LAYER UNLOCK *", ""},
                  "锁定");
    // Lifting one outline by 50 keeps the pieces side by side in plan but puts them in different
    // planes. It is not put back, so this case comes last.
    OpenForWrite<AcDbRegion>(LabelAt(m_left).RegionId)->transformBy(AcGeMatrix3d::translation({0, 0, 50}));
    leavesNothing({"ProductBindLabel", "ALL", "", ""}, "不在同一平面上");
}

TEST_F(Binding, PiecesInARowCanBeGivenOneWidth)
{
    const AcDbObjectId narrow = AddPanel(L"A11", {1200, 0}, 200, 280), above = AddPanel(L"A12", {0, 300}, 100, 100);
    EditLabel(narrow)->AddSizeY = 5;
    // A12 lies on top of the row instead of in it, so no common width exists and the request is
    // refused with a message.
    EXPECT_TRUE(BindWithEqualSizes({m_left, m_right, above}, {}).isNull());
    EXPECT_THAT(MessageBoxes(), ElementsAre(HasSubstr("不符合修改尺寸要求")));
    // The sizes are given up together with the binding when the place is not picked: 280 must be
    // back.
    EXPECT_TRUE(BindWithEqualSizes({m_left, m_right, narrow}, {"@esc"}).isNull());
    EXPECT_EQ(LabelAt(narrow).SizeY, 280);
    EXPECT_FALSE(BindWithEqualSizes({m_left, m_right, narrow}, {"0,0"}).isNull());
    // The width becomes 300 and the addition of 5 is dropped, so the quantity is 200 x 300 = 0.06
    // and not 0.061.
    EXPECT_EQ(std::tuple(LabelAt(narrow).SizeX, LabelAt(narrow).SizeY, LabelAt(narrow).AddSizeY),
              std::tuple(200, 300, 0));
    EXPECT_DOUBLE_EQ(LabelAt(narrow).Qty, 0.06);
}
