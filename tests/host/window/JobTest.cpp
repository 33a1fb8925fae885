/*
 * Plays one working session from start to end: open a drawing, number its panels, undo, number
 * again, write the bill and save. The steps depend on each other, since each relies on the
 * drawing, the selection and the next code left by the one before. The results are read back from
 * the files after the window has closed.
 */
#include "tests/host/window/WindowFixture.h"

#include "model/Quillmark.h"
#include "platform/editor/Document.h"
#include "platform/system/Files.h"
#include "platform/ui/Toolkit.h"
#include "tests/support/Workbooks.h"

#include <QTest>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class JobTest : public WindowFixture {
protected:
    static std::vector<std::string> Codes()
    {
        std::vector<std::string> codes;
        for (const Quillmark* label : Entities<Quillmark>())
            codes.push_back(label->textString().Utf8());
        return codes;
    }

    std::filesystem::path OnlyWorkbook() const
    {
        const QStringList names = QDir(m_folder.path()).entryList({"*.xlsx"});
        // An EXPECT, since an ASSERT cannot be used in a function that returns a value. With no
        // workbook, value(0) gives an empty name instead of reading past the end.
        EXPECT_EQ(names.size(), 1);
        return m_folder / names.value(0).toStdString();
    }
};

} // namespace

TEST_F(JobTest, ADraughtsmanOpensNumbersUndoesBillsAndSavesWithMouseAndKeys)
{
    const CString drawing = ToText(m_folder / "东 立面.dxf");
    // The three widths are 815, 735 and 655, all different, so each panel can be recognised in the
    // bill.
    AddRectangle({0, 0}, {815, 600});
    AddRectangle({1000, 0}, {1735, 600});
    AddRectangle({2000, 0}, {2655, 600});
    CurrentDocument().saveAs(drawing);
    // Unsaved, so that opening has to ask.
    AddLine({0, 0}, {100, 100});

    const auto numberByWindow = [&] { ChooseFromMenu("AILabel"); };
    // The box starts at x = 900, to the right of the first panel, so it holds only the other two.
    const auto drawWindow = [&] { Drag({900, 700}, {2700, -100}); };
    const auto enter = [&] { RightClick(); };
    User({[&] { Press(Qt::Key_O, Qt::ControlModifier); },
          [&] { TypeLine(ToQt(drawing)); },
          [&] { ClickButton("是"); },
          [&] {
              // Three outlines of four edges. The unsaved line would make thirteen, so the count
              // shows that the file was really read again.
              EXPECT_EQ(Entities().size(), 12u);
              QTest::mouseClick(&Widget("CodePrefix"), Qt::LeftButton);
              Type("东");
              ChooseFromMenu("SingleLabel");
          },
          [&] {
              Click({400, 300});
          },
          [&] {
              EXPECT_THAT(Codes(), ElementsAre("东1"));
              EXPECT_EQ(Widget<QLabel>("nextCode").text(), "东2");
          },
          numberByWindow,
          drawWindow,
          enter,
          enter,
          [&] {
              EXPECT_THAT(Codes(), ElementsAre("东1", "东2", "东3"));
              Press(Qt::Key_Z, Qt::ControlModifier);
          },
          [&] { EXPECT_THAT(Codes(), ElementsAre("东1")); },
          numberByWindow,
          drawWindow,
          enter,
          enter,
          [&] { ChooseFromMenu("EXCEL"); },
          [&] { TypeLine("SC 001"); },
          [&] { TypeLine("all"); },
          enter,
          [&] {
              EXPECT_TRUE(m_window->isWindowModified());
              Press(Qt::Key_S, Qt::ControlModifier);
          },
          [&] { EXPECT_FALSE(m_window->isWindowModified()); }});

    const std::string bill = WorkbookPart(OnlyWorkbook());
    for (const char* width : {"<v>815</v>", "<v>735</v>", "<v>655</v>"})
        EXPECT_THAT(bill, HasSubstr(width));
    // Reads the saved file afresh, so the labels counted are those that reached the disk.
    acDocManagerPtr()->replaceCurrentDocument(drawing);
    EXPECT_EQ(Codes().size(), 3u);
}
