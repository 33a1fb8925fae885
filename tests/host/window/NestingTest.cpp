/*
 * Takes a product through nesting on a photographed slab: number it, insert the slab, cut the
 * stone, move and turn the cut, report, save, reopen, delete, and place it again through the
 * dialog a host fills in. The photograph is red on the left and blue on the right, so the colours
 * seen on the product tell which part of the slab it was cut from and which way round. The steps
 * form one chain and cannot be reordered.
 */
#include "tests/host/window/WindowFixture.h"

#include "platform/editor/Document.h"
#include "platform/system/Files.h"
#include "platform/ui/Toolkit.h"
#include "platform/workbook/Workbook.h"
#include "tests/support/Workbooks.h"

#include <regex>

using NestingTest = WindowFixture;

TEST_F(NestingTest, ADraughtsmanNestsMovesTurnsAndReportsWithMouseAndKeys)
{
    // Red on the left, blue on the right.
    const QString photograph = ToQt(ToText(m_folder / "x_M_x_x_7_1_1_1500_3000_25_x.jpg"));
    QImage pixels(300, 150, QImage::Format_RGB32);
    pixels.fill(Qt::red);
    QPainter(&pixels).fillRect(150, 0, 150, 150, Qt::blue);
    pixels.setDotsPerMeterX(200);
    pixels.setDotsPerMeterY(200);
    ASSERT_TRUE(pixels.save(photograph));
    AddRectangle({0, 0}, {900, 500});
    CurrentDocument().saveAs(ToText(m_folder / "east.dxf"));

    // The inner lambda copies only the pointer, so the command must be a string literal or outlive
    // the steps.
    const auto menu = [&](const char* command) { return [=, this] { ChooseFromMenu(command); }; };
    const auto type = [](const QString& text) { return [=] { TypeLine(text); }; };
    const auto button = [](const char* text) { return [=] { ClickButton(text); }; };
    const auto click = [&](double x, double y) { return [=, this] { Click({x, y}); }; };
    const auto enter = [&] { RightClick(); };
    // The slab covers 2000,0 to 5000,1500, and this box stays just inside it to catch the cut
    // lying on it.
    const auto selectOnSlab = [&] { Drag({2050, 1450}, {4950, 50}); };
    // At both ends of the product: R, B, or - for no stone.
    const auto expectStone = [&](const std::string& expected) {
        return [=, this] {
            // The colours are read from the drawn view, so both sample points must be in sight.
            // That is why the test zooms at the start and again after reopening.
            const QImage view = m_window->view().grab().toImage();
            std::string shown;
            for (const double x : {100, 800}) {
                const QColor colour = view.pixelColor(PixelOf({x, 100}));
                // JPEG does not keep colours exactly, so a strong channel is enough. Red is tested
                // first.
                shown += colour.red() > 200 ? 'R' : colour.blue() > 200 ? 'B' : '-';
            }
            EXPECT_EQ(shown, expected);
        };
    };
    // The full size of the slab. Red and blue then meet at x = 3500.
    const auto enterSize = [&] {
        Widget<QLineEdit>("201").setText("3000");
        Widget<QLineEdit>("202").setText("1500");
        ClickButton("确定");
    };
    const QString drawing = ToQt(ToText(m_folder / "east.dxf"));
    // The host takes the ids from the outlines, and places the product turned, across both halves.
    const auto placeTurned = [&] {
        std::smatch product, slab;
        const std::string output = m_window->commandLine().findChild<QPlainTextEdit*>()->toPlainText().toStdString();
        // The length tells the two outlines apart in the printed output: 900 is the product and
        // 3000 the slab.
        ASSERT_TRUE(std::regex_search(output, product, std::regex(R"(\[\{"OldId":(\d+),"length":900\.0,)")));
        ASSERT_TRUE(std::regex_search(output, slab, std::regex(R"(\[\{"OldId":(\d+),"length":3000\.0,)")));
        Widget<QLineEdit>("pts").setText("0,0;900,0;900,500;0,500");
        Widget<QLineEdit>("textOldId").setText(QString::fromStdString(product[1]));
        Widget<QLineEdit>("imgOldId").setText(QString::fromStdString(slab[1]));
        // The base point is measured from the slab's corner. Turned by 180 degrees, the product
        // reaches from 1900 back to 1000, which is 3900 to 3000 in the drawing. Its left end
        // therefore shows blue and its right end red.
        Widget<QLineEdit>("basePt").setText("1900,600");
        Widget<QLineEdit>("rotation").setText("180");
        ClickButton("确定");
    };

    // clang-format off
    EXPECT_TRUE(User({
        type("ZOOM -500,-500 5500,2500"), menu("SingleLabel"), click(400, 200), enter,
        menu("InsertDaBan"), type(photograph), type("2000,0"),
        menu("XGDB"), click(2500, 400), enter, button("1:1尺寸还原"), enterSize,
        menu("TrimCADImg"), click(450, 250), enter, click(2200, 500), enter, expectStone("RR"),
        menu("ModifyCutCmd"), button("移动"), selectOnSlab, enter, click(3050, 500), expectStone("RB"),
        menu("ModifyCutCmd"), button("180度旋转"), selectOnSlab, enter, expectStone("BR"),
        menu("DaBanOutturnPercentage"),
        // A turn after the drawing has been opened again starts from the turn that was saved.
        menu("SAVE"), type("OPEN " + drawing), type("ZOOM -500,-500 5500,2500"),
        menu("ModifyCutCmd"), button("180度旋转"), selectOnSlab, enter, expectStone("RB"),
        menu("DelCut"), selectOnSlab, enter, expectStone("--"),
        menu("GetProductGeomInfo"), click(450, 250), enter, menu("GetDabanGeomInfo"), click(2500, 400), enter,
        menu("TrimProductImg"), placeTurned, expectStone("BR"),
        menu("ModifyCutCmd"), button("移动"), selectOnSlab, enter, click(3600, 100), expectStone("BB")}));
    // clang-format on
    EXPECT_EQ(Shown(Workbook(m_folder / "出材率-east.xlsx").sheet(0), "I8"), "0.1");
}
