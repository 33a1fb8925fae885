// Revising and packing labels with the mouse.
#include "tests/host/window/WindowFixture.h"

#include "model/ProductBindLabel.h"
#include "model/XDataUtil.h"
#include "platform/database/AngularDimension.h"
#include "platform/editor/Selection.h"
#include "tests/support/Labels.h"

#include <QTest>

namespace {

// Three panels of one square metre and 70 kg in a row.
class LabelWindow : public WindowFixture {
protected:
    LabelWindow()
    {
        // The panels stand side by side, so the label of panel i sits around x = 1000 * i + 500,
        // where the tests click.
        for (int i = 0; i < 3; ++i) {
            m_labels.append(AddPanel(Format(L"A%d", i + 1), {i * 1000.0, 0}, 1000, 1000));
            EditLabel(m_labels.back())->Thickness = 25;
        }
        AddRectangle({-1000, -1500}, {4000, 2500});
    }

    void DoubleClick(const AcGePoint2d& point)
    {
        // The event goes to the native window, so the point is mapped from the view into the
        // window's coordinates. Qt then finds the widget under it, as with a real mouse.
        QTest::mouseDClick(m_window->windowHandle(), Qt::LeftButton, {},
                           m_window->view().mapTo(&*m_window, PixelOf(point)));
    }

    void Fill(const char* control, const QString& text)
    {
        // Selecting the old text first makes the typed text replace it instead of being added to
        // it.
        Widget<QLineEdit>(control).selectAll();
        QTest::keyClicks(&Widget(control), text);
    }

    std::string Tip() { return Widget<QLineEdit>("426").text().trimmed().toStdString(); }

    AcDbObjectIdArray m_labels;
};

} // namespace

TEST_F(LabelWindow, TheTipCountsWhileABoxIsPickedAndShowsAChangedThickness)
{
    User({[&] {
              DoubleClick({500, 500});
          },
          [&] {
              // Twice the thickness doubles the weight of the first panel from 70 to 140 kg, which
              // the tip must show later.
              Fill("114", "50");
              ClickButton("确定");
          },
          [&] { ChooseFromMenu("ProductBoxLabel"); },
          [&] {
              Click({500, 500});
          },
          [&] {
              EXPECT_EQ(Tip(), "共选中1件产品,1.000平方米，140.000KG");
              EXPECT_TRUE(LabelAt(m_labels[0]).isHighlighted());
              Drag({1100, 100}, {2900, 900});
          },
          [&] {
              // No label lies at this point, so the click starts a box, and Shift makes that box
              // take labels away.
              Click({100, 100}, Qt::ShiftModifier);
          },
          [&] {
              // All three are still chosen: 140 + 70 + 70 = 280 kg.
              EXPECT_EQ(Tip(), "共选中3件产品,3.000平方米，280.000KG");
              // Stretches the open box over the first two labels. The tip then counts only the
              // third, although nothing has been decided yet.
              MoveTo({1900, 900});
          },
          [&] {
              EXPECT_EQ(Tip(), "共选中1件产品,1.000平方米，70.000KG");
              // Closes the box around the first label alone, so the second and third remain
              // chosen.
              Click({900, 900});
          },
          [&] { RightClick(); },
          [&] {
              Click({1500, -500});
          },
          [&] {
              // The first panel has no box and the other two share box 1.
              EXPECT_EQ(BoxesOf(m_labels), "- 1 1");
              EXPECT_FALSE(m_window->findChild<QLineEdit*>("426"));
              Press(Qt::Key_Z, Qt::ControlModifier);
          },
          [&] { EXPECT_EQ(BoxesOf(m_labels), "- - -"); }});
}

TEST_F(LabelWindow, PiecesAreBoundAndASlabIsEdited)
{
    const AcDbObjectId slab = AddPicture({0, 1200}, kSlabLayer);
    User({[&] { ChooseFromMenu("ProductBindLabel"); },
          [&] {
              Click({500, 500});
          },
          [&] {
              Click({1500, 500});
          },
          [&] { RightClick(); },
          [&] {
              MoveTo({700, 900});
          },
          [&] {
              Click({1000, 800});
          },
          [&] { Press(Qt::Key_Escape); },
          [&] {
              DoubleClick({500, 1700});
          },
          [&] {
              Fill("229", "18");
              ClickButton("确定");
          }});
    SaveAndReopen();
    ASSERT_EQ(Entities<ProductBindLabel>().size(), 1U);
    // Two panels, each 1000 wide, are bound into one piece.
    EXPECT_EQ(Entities<ProductBindLabel>()[0]->SizeX, 2000);
    // The click is rounded to a whole pixel, so the point is compared with a tolerance of 20
    // drawing units.
    EXPECT_TRUE(Entities<ProductBindLabel>()[0]->alignmentPoint().isEqualTo({1000, 800, 0}, 20));
    CDaBanInfo record;
    // Reopening builds the database anew, so the slab is looked up by its handle, which is stored
    // with the drawing.
    CXDataUtil::GetDaBanInfo(Database().idOfHandle(slab.handle()), record);
    EXPECT_EQ(record.m_Thickness, 18);
}

TEST_F(LabelWindow, TextsAndArcDimensionsBecomeLabels)
{
    AddRectangle({0, -1200}, {1000, -200});
    Add(std::make_unique<AcDbText>(AcGePoint3d(300, -700, 0), L"B7", AcDbObjectId(), 100));
    // This text stands outside the outline, so it cannot become a panel's label.
    const AcDbObjectId note = Add(std::make_unique<AcDbText>(AcGePoint3d(1300, -700, 0), L"说明", AcDbObjectId(), 100));
    // The centre is 2000,1200 and both ends are 1000 away from it. The dimension's arc passes
    // through 2000,2300, which is where the test clicks.
    Add(std::make_unique<AcDbArcDimension>(AcGePoint3d(2000, 1200, 0), AcGePoint3d(2600, 2000, 0),
                                           AcGePoint3d(1400, 2000, 0), AcGePoint3d(2000, 2300, 0)));
    User({[&] { ChooseFromMenu("TransLable"); },
          [&] {
              Drag({-200, -1400}, {2500, -100});
          },
          [&] { RightClick(); },
          [&] {
              // What could not be turned into a label is left selected.
              EXPECT_THAT(acedSSGetFirst().ids(), testing::ElementsAre(note));
              TypeLine("LabelSet ItemNM=弧板");
          },
          [&] { ChooseFromMenu("AILabel"); },
          [&] {
              Fill("201", "600");
              ClickButton("取外弧长标注编号");
          },
          [&] {
              Click({2000, 2300});
          },
          [&] { RightClick(); }});
    SaveAndReopen();
    const auto labels = Entities<Quillmark>();
    // Three labels from the fixture, one from the text and one from the arc dimension. The last
    // takes B8, the code after B7.
    ASSERT_EQ(labels.size(), 5U);
    EXPECT_EQ(std::tuple(labels[3]->PartNO, labels[4]->PartNO, labels[4]->ArcHeight), std::tuple(L"B7", L"B8", 600));
}
