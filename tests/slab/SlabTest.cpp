/*
 * Runs the slab commands from scripts and checks the drawing, the printed remarks and the yield
 * workbook that come of them. A slab is a photograph placed as a raster image; nesting a product
 * on it leaves an outline and a text copy on the slab, and a clip of the slab's picture at the
 * product, tied together by ids in extended data. The helpers follow that path: Photograph writes
 * a file, InsertSlab brings it in, NestOnePanel cuts a panel from it, and StoneAt, ExpectLinked
 * and YieldReport read the result back. A script's strings are taken in order as commands and
 * answers, so a changed prompt shifts what comes after it.
 */
#include "cadutil/CADUtil.h"
#include "model/ProductBindLabel.h"
#include "model/XDataUtil.h"
#include "platform/editor/Document.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/workbook/Workbook.h"
#include "slab/ImageCommand.h"
#include "slab/ModifyDaBanDlg.h"
#include "slab/Nesting.h"
#include "slab/Recutting.h"
#include "slab/SlabAdjustment.h"
#include "slab/SlabEditing.h"
#include "slab/SlabImages.h"
#include "slab/SlabInsertion.h"
#include "slab/SlabRecords.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"
#include "tests/support/Photographs.h"
#include "tests/support/Shapes.h"
#include "tests/support/Workbooks.h"

#include <numbers>

namespace fs = std::filesystem;
using namespace testing;

namespace {

// The fields are read by position: the material is the second, the slab number 7_2_12 the fifth to
// seventh, then come height 1500, width 3000 and thickness 25. The x at the end has to stay, since
// the sizes count only when a further field follows them.
const std::string kSlabName = "DB_白麻_x_x_7_2_12_1500_3000_25_x.jpg";

// Joins the cells A to I, closing each with a bar, so that an empty cell still leaves its mark and
// a shifted column fails the comparison. Text shows in quotes, which tells '007' from the number
// 7.
std::string RowOf(const Worksheet& sheet, int row)
{
    std::string cells;
    for (const char column : std::string("ABCDEFGHI"))
        cells += Shown(sheet, column + std::to_string(row)) + '|';
    return cells;
}

class SlabTest : public HostFixture {
protected:
    // The drawing has to exist on disk: photographs are copied into the folder east beside it, and
    // the report takes its name from it.
    SlabTest() { CurrentDocument().saveAs(ToText(m_folder / "east.dxf")); }

    // 1500 high, at 10 mm to the pixel.
    std::string Photograph(const std::string& name, int width = 3000) const
    {
        fs::create_directories((m_folder / name).parent_path());
        WriteFile(m_folder / name, PhotographHeader(width / 10, 150, 1));
        // The leading space and the quotes let callers join several results behind one @files.
        return " \"" + (m_folder / name).string() + '"';
    }

    AcDbObjectId InsertSlab(const std::string& place = "10000,0", const std::string& name = kSlabName)
    {
        RunScript({"InsertDaBan", "@files" + Photograph(name), place});
        // The newest slab is expected last in the selection, and the first one inserted at index
        // 0, which other tests use.
        return SelectDaBanImages(1).back();
    }

    // The panel A1, 600 by 300 at the origin, lies at 10100,200 on a slab.
    AcDbObjectId NestOnePanel()
    {
        InsertSlab();
        const AcDbObjectId label = AddPanel(L"A1", {0, 0});
        // The blank after ALL ends the selection, the point is where the panel's lower left corner
        // goes, and the last blank ends the placing. The slab reaches from 10000 to 13000, so the
        // piece covers 10100,200 to 10700,500.
        RunScript({"TrimCADImg", "ALL", "", "10100,200", ""});
        return label;
    }

    template <class T>
    static std::vector<const T*> On(const CString& layer)
    {
        std::vector<const T*> found = Entities<T>();
        std::erase_if(found, [&](const T* entity) { return entity->layer() != layer; });
        return found;
    }
    // Expects exactly one such entity on the nesting layer. ASSERT_EQ cannot be used in a function
    // that returns a value, so a wrong count is only recorded here, and at(0) throws when there is
    // none. Fetch the entity again after a command that cuts anew, since the clip may have been
    // replaced.
    template <class T>
    static const T& Nested()
    {
        const auto found = On<T>(kNestingLayer);
        EXPECT_EQ(found.size(), 1u);
        return *found.at(0);
    }

    // The point of the first slab that the only clip shows at this point of the product.
    static AcGePoint3d StoneAt(double x, double y)
    {
        // Clip and slab share one grid of pixels. The inverse of the clip's transform turns the
        // product's point into a pixel, and the slab's transform turns that pixel into a point on
        // the slab: after NestOnePanel, 0,0 gives 10100,200.
        return Peek<AcDbRasterImage>(SelectDaBanImages(1)[0])->getPixelToModelTransform() *
               Nested<AcDbRasterImage>().getPixelToModelTransform().inverse() * AcGePoint3d(x, y, 0);
    }

    // Outline and copy both hold the ids of the clip and of the original product, and each holds
    // the other's id. The clip itself carries no data, so a piece can be found from its outline or
    // copy but not from the clip. The clip also has to come first in the draw order.
    static void ExpectLinked(AcDbObjectId product)
    {
        const auto& outline = Nested<AcDbPolyline>();
        const auto& copy = Nested<AcDbText>();
        for (const AcDbEntity* member : std::initializer_list<const AcDbEntity*>{&outline, &copy}) {
            EXPECT_EQ(CXDataUtil::GetTrimImgId(member), Nested<AcDbRasterImage>().objectId());
            EXPECT_EQ(CXDataUtil::GetProductOrgNoId(member), product);
        }
        EXPECT_EQ(CXDataUtil::GetProductNoId(&outline), copy.objectId());
        EXPECT_EQ(CXDataUtil::GetTrimImgPlineId(&copy), outline.objectId());
        EXPECT_TRUE(Nested<AcDbRasterImage>().xData().empty());
        EXPECT_EQ(Database().modelSpace().drawOrderIds()[0], Nested<AcDbRasterImage>().objectId());
    }

    // Runs the report and gives what it printed, and the rows of its first sheet from the first piece on.
    std::pair<std::string, std::vector<std::string>> YieldReport()
    {
        RunScript({"DaBanOutturnPercentage"});
        const std::string output = Output();
        // The report's path is the rest of the line before the last .xlsx in the output; the 5
        // takes in the extension. A run that writes no report therefore cannot be read this way.
        const auto end = output.rfind(".xlsx");
        const auto start = output.rfind('\n', end) + 1;
        const Workbook report(fs::path(output.substr(start, end + 5 - start)));
        std::vector<std::string> rows;
        // Pieces start at row 8, below the headings, and the total row ends the list and is
        // included. With no pieces, row 8 is the total itself, so the result is never empty.
        for (int row = 8; rows.empty() || !rows.back().starts_with("'合并"); ++row)
            rows.push_back(RowOf(report.sheet(0), row));
        return {output, rows};
    }

    // Builds one command line from the two ids as plain numbers and the remaining keys. A default
    // id stands for no entity; rest has to bring pts, and may bring basePt and rotation.
    static std::string Placing(AcDbObjectId product, AcDbObjectId slab, const std::string& rest)
    {
        return Format(L"TrimProductImg textOldId=%d imgOldId=%d ", product.asOldId(), slab.asOldId()).Utf8() + rest;
    }
};

// Clips are cut to whole pixels.
MATCHER_P2(IsWithinAPixelOf, x, y, "")
{
    *result_listener << arg.x << ", " << arg.y;
    // Ten units are one pixel of a picture from Photograph at its first scale, so being off by a
    // full pixel already fails.
    return std::abs(arg.x - x) < 10 && std::abs(arg.y - y) < 10;
}

} // namespace

TEST(SlabRecordTest, AGroupOfFieldsCountsOnlyWhenAnotherFieldFollows)
{
    // Without a slab number both of its parts are -1, while a part that does not start with a
    // digit gives 0, as A3 does. Leading digits are enough for 12A and 25mm, but 1,500 and 0x10
    // and a size with something after a blank give 0 and not a part of the number.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"a_M_", L"  -1 -1 0 0 0"},
        {L"a_M_c_d_12A_2_3", L"M  -1 -1 0 0 0"},
        {L"a_M__d_12A_2_A3_1500_3000_25", L"M 12A_2_A3 12 0 0 0 0"},
        {L"a_M_c_d_7_2_3_1500_3000_25mm_x", L"M 7_2_3 7 3 1500 3000 25"},
        {L"a_M_c_d_7_2_3_1,500_0x10_ 25 4_x", L"M 7_2_3 7 3 0 0 0"},
    };
    for (const auto& [name, expected] : cases) {
        const CDaBanInfo slab = SlabFromName(name);
        EXPECT_EQ(Format(L"%s %s %d %d %g %g %g", slab.m_Material, slab.m_BanHao, slab.m_LiaoHaoNo, slab.m_PianHaoNo,
                         slab.m_Height, slab.m_Width, slab.m_Thickness),
                  CString(expected));
    }
}

TEST(SlabRecordTest, SlabsOfOneBlockSortTogether)
{
    CCDaBanInfoList slabs;
    // Four underscores leave the first fields blank and bring the number to its place. Blocks
    // without a number come first, and b and B are one block, ordered 1, 2 by the last part. 07
    // and 7 are equal in value yet stay apart as two blocks, and inside each the last part sorts
    // as a number: 5 before 11, 9 before 10.
    for (const wchar_t* numbers : {L"10_1_1", L"7_1_10", L"07_1_5", L"b_1_2", L"7_1_9", L"A_1_3", L"B_1_1", L"07_1_11"})
        slabs.Add(SlabFromName(Format(L"____%s_x", numbers)));
    QuickSortDaBanInfo(slabs, 0, slabs.GetSize() - 1);
    CString order;
    for (const CDaBanInfo& slab : slabs)
        order += slab.m_BanHao + L' ';
    EXPECT_EQ(order, L"A_1_3 B_1_1 b_1_2 07_1_5 07_1_11 7_1_9 7_1_10 10_1_1 ");
}

TEST_F(SlabTest, PhotographsAreCopiedAndStandInASortedRowWithTheirRecords)
{
    RunScript(
        {"InsertDaBan",
         "@files" + Photograph("a_M_x_x_8_1_1_x.v2.JPEG", 1000) + Photograph(kSlabName) + Photograph("plain.jpg", 2000),
         "100,50"});
    // The copy loses everything from the first dot of the name on and ends in .jpg.
    EXPECT_TRUE(fs::exists(m_folder / "east/a_M_x_x_8_1_1_x.jpg"));
    EXPECT_THAT(Output(), Not(AnyOf(HasSubstr("警告"), HasSubstr("错误"))));
    // Reopening makes the checks below read what was stored in the file, links between picture and
    // caption included.
    SaveAndReopen();

    const auto images = On<AcDbRasterImage>(kSlabLayer);
    ASSERT_EQ(images.size(), 3u);
    // plain.jpg has no slab number and comes first, then block 7, then block 8, whatever the order
    // given. Each stands 400 to the right of the one before: 100 + 2000 + 400 = 2500, and 2500 +
    // 3000 + 400 = 5900.
    EXPECT_THAT(images[0]->getGeomExtents(), IsBox(100, 50, 2100, 1550));
    EXPECT_TRUE(images[0]->xData().empty());
    EXPECT_THAT(images[1]->getGeomExtents(), IsBox(2500, 50, 5500, 1550));
    EXPECT_THAT(images[2]->getGeomExtents(), IsBox(5900, 50, 6900, 1550));

    EXPECT_EQ(Entities<AcDbText>().size(), 2u);
    const auto* caption = Peek<AcDbText>(CXDataUtil::GeDaBanText(images[1]));
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->textString(), L"料号:7 板号:12");
    // The caption starts at the slab's left edge, 100 above its top: 1550 + 100 = 1650. The slab
    // without a number gets neither a caption nor a record.
    EXPECT_THAT(caption->position(), IsAt(2500, 1650));
    EXPECT_EQ(CXDataUtil::GeDaBanImg(caption), images[1]->objectId());
    // The record has to be the same whether it is reached through the picture or through the
    // caption.
    for (const CDaBanInfo& slab : SortedSlabsOf({images[1]->objectId(), caption->objectId()}))
        EXPECT_EQ(Format(L"%s %s %g", slab.m_Material, slab.m_BanHao, slab.m_Width), L"白麻 7_2_12 3000");
}

TEST_F(SlabTest, ABadPhotographIsNamedAndCostsNoOther)
{
    // Three of the files have to be skipped: one that is no picture, one that does not exist and
    // one without an extension. The patterns keep to a single line of output, so each name has to
    // stand beside its own remark.
    WriteFile(m_folder / "broken.jpg", "no picture");
    const std::string bad = " " + (m_folder / "broken.jpg").string() + " " + (m_folder / "gone.jpg").string();
    RunScript({"InsertDaBan",
               "@files" + bad + Photograph("bare") + Photograph("x.jpg") + Photograph("other/x.jpg", 500), "0,0"});
    EXPECT_THAT(Output(), AllOf(ContainsRegex("跳过[^\n]*broken.jpg"), ContainsRegex("跳过[^\n]*gone.jpg"),
                                ContainsRegex("跳过[^\n]*bare"), ContainsRegex("警告[^\n]*other/x.jpg")));
    const auto images = Entities<AcDbRasterImage>();
    ASSERT_EQ(images.size(), 2u);
    // Copies go by file name alone, so other/x.jpg meets the copy of the first x.jpg. It is
    // inserted with a warning but shows the first picture, and the copy on disk stays that of the
    // first.
    EXPECT_EQ(images[0]->imageDefId(), images[1]->imageDefId());
    EXPECT_EQ(ReadFile(m_folder / "east/x.jpg"), ReadFile(m_folder / "x.jpg"));

    // A file that was skipped before is accepted once it is a real picture, and inserting the same
    // x.jpg again is no clash and brings no warning.
    RunScript({"InsertDaBan", "@files" + Photograph("broken.jpg") + Photograph("x.jpg"), "0,5000"});
    EXPECT_THAT(Output(), Not(AnyOf(HasSubstr("警告"), HasSubstr("跳过"))));
    EXPECT_EQ(Entities<AcDbRasterImage>().size(), 4u);
}

TEST_F(SlabTest, OnePhotographCanBeInsertedUnderItsName)
{
    Photograph("样板.jpg");
    // At 1 the drawing's unit is the inch, and the picture comes in 25.4 times as large: 3000
    // becomes 76200 and 1500 becomes 38100, measured from 100,0.
    acedSetVar(L"INSUNITS", 1);
    AcDbObjectId image;
    const auto insert = [&] { EXPECT_EQ(InsertSingleDaBanImage(image, ToText(m_folder / "样板.jpg")), Acad::eOk); };
    // Escape at the point still returns eOk, so a caller cannot tell from the status that nothing
    // was inserted.
    Run(insert, {"@esc"});
    EXPECT_THAT(Entities(), IsEmpty());
    Run(insert, {"100,0"});
    EXPECT_THAT(Peek<AcDbEntity>(image)->getGeomExtents(), IsBox(100, 0, 76300, 38100));
    EXPECT_EQ(On<AcDbText>(kSlabLayer).at(0)->textString(), L"样板");

    // Made straight from the image definition, the picture ignores the unit and the point: it lies
    // at the origin at 10 to the pixel.
    EXPECT_EQ(CreateDaBanRasterImage(image, Peek<AcDbRasterImage>(image)->imageDefId()), Acad::eOk);
    EXPECT_THAT(Peek<AcDbEntity>(image)->getGeomExtents(), IsBox(0, 0, 3000, 1500));
}

TEST_F(SlabTest, CommandsSayWhatTheyLack)
{
    // None of these drawings holds a slab or a product. The two geometry commands still print an
    // empty array, so whoever reads their output gets a list in this case too.
    const std::pair<Lines, const char*> cases[] = {
        {{"InsertDaBan", "@esc"}, "请先选择大板图片"},
        {{"XGDB", ""}, "没有选择大板图片"},
        {{"TrimCADImg"}, "当前图纸没有大板图片"},
        {{"ModifyCutCmd"}, "请先插入大板后,再使用此功能"},
        {{"DaBanOutturnPercentage"}, "请先插入大板后,做好排版后,再使用此功能"},
        {{"GetDabanGeomInfo", ""}, "没有选择大板\n[]\n"},
        {{"GetProductGeomInfo", ""}, "没有选择产品\n[]\n"},
    };
    for (const auto& [script, message] : cases) {
        RunScript(script);
        EXPECT_THAT(Output(), HasSubstr(message));
    }
    // The document keeps its name but has no file on disk now, and the commands that insert
    // pictures ask for it to be saved first.
    fs::remove(m_folder / "east.dxf");
    RunScript({"InsertDaBan", "RenderProduct"});
    EXPECT_THAT(Output(), AllOf(HasSubstr("再插入大板图片"), HasSubstr("再插入图片")));
    // Two corners make no outline, x is no point, and pts may not be left out: each ends in an
    // Error, not in a remark.
    for (const char* points : {"pts=0,0;9,0", "pts=0,0;9,0;x", ""})
        EXPECT_THROW(RunScript({Placing({}, {}, points)}), Error) << points;
}

TEST_F(SlabTest, TheTrueSizeDialogOpensAtTheSizeThatTheSlabRecords)
{
    const AcDbObjectId slab = InsertSlab("100,0");
    // The first run brings the slab to 4500 by 2250. The second accepts the sizes as the dialog
    // shows them and ends at 3000 by 1500, so the fields hold the recorded size and not the
    // present one.
    RunScript({"GDB", "ALL", "", "@dialog 119", "@dialog 201=3600 202=2250 OK"});
    RunScript({"GDB", "ALL", "", "@dialog 119", "@dialog OK"});
    EXPECT_THAT(Peek<AcDbEntity>(slab)->getGeomExtents(), IsBox(100, 0, 3100, 1500));
}

// Slabs of different sizes have no one size to show: an OK at once leaves each as it is.
TEST_F(SlabTest, TheTrueSizeDialogOffersNoSizeForSlabsThatRecordDifferentOnes)
{
    const AcDbObjectId first = InsertSlab("100,0");
    RunScript({"InsertDaBan", "@files" + Photograph("DB_白麻_x_x_7_2_13_1200_2000_25_x.jpg", 2000), "10000,0"});
    const AcDbObjectId second = SelectDaBanImages(1).back();
    const auto widths = [&] {
        const auto width = [](AcDbObjectId slab) {
            const AcDbExtents box = Peek<AcDbEntity>(slab)->getGeomExtents().value();
            return box.maxPoint().x - box.minPoint().x;
        };
        return std::pair(width(first), width(second));
    };
    const auto before = widths();
    // Were the first slab's 3000 by 1500 offered for both, the second picture would grow from 2000
    // to 3000 in width, and the comparison would show it.
    RunScript({"GDB", "ALL", "", "@dialog 119", "@dialog OK"});
    EXPECT_EQ(widths(), before);
}

TEST_F(SlabTest, SlabsAreScaledStraightenedClippedAndHidden)
{
    const AcDbObjectId slab = InsertSlab("100,0");
    const auto adjust = [&](Lines answers) {
        answers.insert(answers.begin(), {"GDB", "ALL", ""});
        RunScript(answers);
        return Peek<AcDbEntity>(slab)->getGeomExtents();
    };
    // Cancel and negative sizes change nothing, and a plain OK applies the recorded size, which
    // the slab already has.
    for (const char* size : {"@dialog 201=600 202=600 Cancel", "@dialog OK", "@dialog 201=-600 202=-1 OK"})
        EXPECT_THAT(adjust({"@dialog 119", size}), IsBox(100, 0, 3100, 1500)) << size;
    // The picture keeps its proportions and is scaled by the larger of the two ratios: 3600 / 3000
    // is 1.2 and 2250 / 1500 is 1.5, so it becomes 4500 wide and not 3600.
    EXPECT_THAT(adjust({"@dialog 119", "@dialog 201=3600 202=2250 OK"}), IsBox(100, 0, 4600, 2250));
    // The caption grows with its slab, and stays above it.
    const auto* caption = Peek<AcDbText>(CXDataUtil::GeDaBanText(Peek<AcDbEntity>(slab)));
    // Scaled by the same 1.5, the caption's gap above the slab is 150, which puts it at 2250 +
    // 150.
    EXPECT_THAT(caption->position(), IsAt(100, 2400));
    EXPECT_DOUBLE_EQ(caption->height(), 150);
    EXPECT_THAT(adjust({"@dialog 118", "200,100", "4200,2100"}), IsBox(200, 100, 4200, 2100));
    // The angle is measured against the untilted picture, not added to the present turn, so a
    // second run with 90 changes nothing. The slab turns clockwise about the picture's own corner
    // at 100,0, not about the clip's corner at 200,100, which is why the box comes to start at
    // -4100.
    for (int twice = 0; twice < 2; ++twice)
        EXPECT_THAT(adjust({"@dialog 117", "90"}), IsBox(200, -4100, 2200, -100));

    Run(HideDaBanImages, {"ALL", ""});
    EXPECT_FALSE(Peek<AcDbEntity>(slab)->isShown());
    Run(ShowAllDaBanImages);
    EXPECT_TRUE(Peek<AcDbEntity>(slab)->isShown());
}

TEST_F(SlabTest, TheSlabDialogEditsTheSliceNumberUnderItsOtherName)
{
    CModifyDaBanDlg dialog;
    dialog.LoadDaBanInfo(SlabFromName(CString::FromUtf8(kSlabName)));
    Run([&] { EXPECT_EQ(dialog.DoModal(), IDOK); }, {"@dialog 112=9 201=2800 229=30 OK"});
    // In the dialog m_BanHao is the slice number 12 alone, whereas in CDaBanInfo the field of that
    // name holds the whole 7_2_12. Values must not be carried from one to the other by name.
    EXPECT_EQ(Format(L"%s %s %s %g %g %g", dialog.m_LiaoHao, dialog.m_BanHao, dialog.m_Material, dialog.m_Width,
                     dialog.m_Height, dialog.m_Thickness),
              L"9 12 白麻 2800 1500 30");
}

TEST_F(SlabTest, OnlyAProductThatLandsWhollyOnASlabIsNested)
{
    InsertSlab();
    const AcDbObjectId label = AddPanel(L"A1", {0, 0});
    AddPanel(L"A2", {600, 0});
    // The answer 5 places the selection by its centre, here 600,150 for both panels together. At
    // 13000,500 A1 therefore covers 12400 to 13000, touching the slab's right edge, which is
    // allowed, and A2 would start at 13000, off the slab.
    RunScript({"TrimCADImg", "ALL", "", "5", "13000,500", ""});

    EXPECT_THAT(Nested<AcDbPolyline>().getGeomExtents(), IsBox(12400, 350, 13000, 650));
    EXPECT_THAT(Nested<Quillmark>().alignmentPoint(), IsAt(12700, 500));
    EXPECT_THAT(Nested<AcDbRasterImage>().getGeomExtents()->minPoint(), IsWithinAPixelOf(0, 0));
    EXPECT_THAT(StoneAt(10, 20), IsAt(12410, 370));
    ExpectLinked(label);
}

TEST_F(SlabTest, AProductThatTheYieldWouldMissOrCountTwiceIsNamed)
{
    const AcDbObjectId label = NestOnePanel();
    // The 50 by 50 hole makes H1 a product that cannot be nested, even where it fits.
    OpenForWrite<AcDbRegion>(Peek<Quillmark>(AddPanel(L"H1", {0, 1000}))->RegionId)
        ->booleanOper(AcDb::kBoolSubtract, AcDbRegion(PlanarRegion(RectangleChain({50, 1050}, 50, 50))));
    EXPECT_THAT(Output(), Not(HasSubstr("个产品")));

    // The steps build on each other. A1 at 12500 would reach 13100, past the slab's edge at 13000;
    // at 11000 it is nested a second time and counted twice. That second piece is then picked by
    // its text at 11300,350 and pushed over the edge, which the report names again. In the last
    // step basePt counts from the slab's corner, so the outline ends at 3100 on a slab 3000 wide.
    const std::pair<Lines, const char*> steps[] = {
        {{"TrimCADImg", "300,150", "", "12500,200"}, "未排版: A1"},
        {{"TrimCADImg", "300,1150", "", "11000,200"}, "未排版: H1"},
        {{"GetProductGeomInfo", "ALL", ""}, "不能排版: H1"},
        {{"TrimCADImg", "300,150", "", "11000,200", "", "DaBanOutturnPercentage"}, "不止一次: A1"},
        {{"ModifyCutCmd", "@dialog 111", "11300,350", "", "12500,200"}, "不计入出材率: A1"},
        {{"DaBanOutturnPercentage"}, "不计入出材率: A1"},
        {{Placing(label, SelectDaBanImages(1)[0], "pts=0,0;600,0;600,300 basePt=2500,0")}, "指定的大板内: A1"},
    };
    for (const auto& [script, remark] : steps) {
        RunScript(script);
        EXPECT_THAT(Output(), HasSubstr(remark));
    }
}

TEST_F(SlabTest, ABoundLabelIsNestedWithoutACopy)
{
    const AcDbObjectId slab = InsertSlab();
    // This label is a class of its own and shares the region of A1. Its outline still names the
    // label as its product, but no text is put on the slab, so code that looks for a copy has to
    // allow for none.
    auto bound = std::make_unique<ProductBindLabel>();
    bound->RegionId = Peek<Quillmark>(AddPanel(L"A1", {0, 0}))->RegionId;
    const AcDbObjectId label = Add(std::move(bound));
    Run([&] { TrimProductsOnDaBan({label}, {}, {slab}, AcGeMatrix3d::translation({10000, 0, 0})); });
    EXPECT_EQ(CXDataUtil::GetProductOrgNoId(&Nested<AcDbPolyline>()), label);
    EXPECT_THAT(On<AcDbText>(kNestingLayer), IsEmpty());
}

TEST_F(SlabTest, AClipRunsThroughWholePixels)
{
    const auto* slab = Peek<AcDbRasterImage>(InsertSlab("0,0"));
    const auto clip = TrimRasterImage(slab, {{-2, 1500}, {109, 1400}, {110.01, 1000}});
    // The boundary is in pixels, counted down from the picture's top: 110.01 is pixel 11.001 and
    // becomes 11, 109 is 10.9 and becomes 10, and -2 is held at 0. The first point is repeated to
    // close the loop.
    EXPECT_THAT(AcDbRasterImage::cast(clip.get())->clipBoundary(),
                ElementsAre(IsAt(0, 0), IsAt(10, 10), IsAt(11, 50), IsAt(0, 0)));
    // A triangle inside one pixel has no area once its corners are whole pixels, and the result is
    // null.
    EXPECT_FALSE(TrimRasterImage(slab, {{1, 1}, {3, 1}, {3, 3}}));
}

TEST_F(SlabTest, AMovedOrTurnedPieceIsCutAgainAndStaysLinked)
{
    const AcDbObjectId label = NestOnePanel();
    // Each step starts where the last one ended. 111 moves the piece: 3 takes it by its upper
    // right corner, so 12000,1000 puts the product's corner at 11400,700; without a number the
    // lower left of the piece as it now lies is used. 114 turns it a quarter to the left about its
    // centre 11700,850, which takes the corner from -300,-150 to 150,-300 and so to 11850,550. 112
    // and 113 turn it by 45 degrees there and back, 116 by a half and 115 a quarter to the right.
    // 117 gets the corner's own stone as its first point, so that stone stays.
    const struct {
        const char* button;
        Lines answers;
        AcGePoint2d stoneAtCorner; // of the product, at the origin
    } steps[] = {
        {"111", {"3", "12000,1000"}, {11400, 700}},
        {"114", {}, {11850, 550}},
        {"111", {"10500,500"}, {10800, 500}},
        {"112", {}, {10650 + 450 / std::numbers::sqrt2, 800 - 150 / std::numbers::sqrt2}},
        {"113", {}, {10800, 500}},
        {"116", {}, {10500, 1100}},
        {"115", {}, {10950, 950}},
        {"117", {"10950,950", "10950,2000"}, {10950, 950}},
        {"117", {"10950,950", "@esc"}, {10950, 950}},
        {"111", {"20000,0"}, {10950, 950}}, // off the slab, it keeps its clip
    };
    for (auto [button, answers, stone] : steps) {
        SCOPED_TRACE(button);
        answers.insert(answers.begin(), {"ModifyCutCmd", std::string("@dialog ") + button, "ALL", ""});
        // The caption is a text too, and would come along.
        CCADUtil::DeleteObject(CXDataUtil::GeDaBanText(Peek<AcDbEntity>(SelectDaBanImages(1)[0])));
        RunScript(answers);
        EXPECT_THAT(StoneAt(0, 0), IsWithinAPixelOf(stone.x, stone.y));
        // However the piece lies on the slab, the clip has to appear upright at the product, which
        // itself never moves.
        EXPECT_THAT(Nested<AcDbRasterImage>().getGeomExtents()->maxPoint(), IsWithinAPixelOf(600, 300));
        EXPECT_THAT(Peek<AcDbText>(label)->alignmentPoint(), IsAt(300, 150));
        ExpectLinked(label);
    }
    EXPECT_THAT(Output(), Not(HasSubstr("TPHZ")));
}

TEST_F(SlabTest, ANewClipGoesToTheLinkedRegionOrElseTakesTheOldOnesPlace)
{
    const AcDbObjectId label = NestOnePanel();
    const auto recut = [&] {
        Run([] { ReTrimCutImages(SelectDaBanImages(1), {Nested<AcDbPolyline>().objectId()}); });
        return Nested<AcDbRasterImage>().getGeomExtents()->center();
    };
    // Extended data can be attached only under an application name that the drawing has
    // registered.
    CXDataUtil::arxRegApp(L"REGION_HANDEL");
    const AcDbObjectId elsewhere = Peek<Quillmark>(AddPanel(L"B1", {0, 5000}))->RegionId;
    EditLabel(label)->setXData({{AcDb::kDxfRegAppName, L"REGION_HANDEL"},
                                {AcDb::kDxfXdControlString, L"{"},
                                {AcDb::kDxfXdHandle, elsewhere},
                                {AcDb::kDxfXdControlString, L"}"}});
    // The label now names the region of B1, so the new clip goes there, to the middle of 600 by
    // 300 at 0,5000.
    EXPECT_THAT(recut(), IsAt(300, 5150));
    CCADUtil::DeleteObject(label);
    // With the label gone there is no way to the region, and the place of the clip being replaced
    // is used.
    EXPECT_THAT(recut(), IsAt(300, 5150));
}

TEST_F(SlabTest, APictureSlidesUnderItsClip)
{
    NestOnePanel();
    const AcDbExtents window = *Nested<AcDbRasterImage>().getGeomExtents();
    ShiftClippedImages({Nested<AcDbPolyline>().objectId()}, AcGeMatrix3d::translation({123, 45, 0}));
    // The translation moves the window over the stone: 10100 + 123 and 200 + 45. Seen at the
    // product, the picture slides the other way while the frame stays.
    EXPECT_THAT(StoneAt(0, 0), IsAt(10223, 245));
    EXPECT_THAT(Nested<AcDbRasterImage>().getGeomExtents()->minPoint(), IsAt(window.minPoint().x, window.minPoint().y));
}

TEST_F(SlabTest, DeletingAMemberOfAPieceTakesTheClipAlong)
{
    NestOnePanel();
    // The point lies on the text copy. Text and clip go, while the outline stays behind.
    RunScript({"DelCut", "10400,350", ""});
    EXPECT_THAT(On<AcDbEntity>(kNestingLayer), ElementsAre(&Nested<AcDbPolyline>()));
    RunScript({"U", "DelCut", "ALL", ""});
    EXPECT_THAT(On<AcDbEntity>(kNestingLayer), IsEmpty());
    // Slab, caption, label and region remain; the original product is not part of the piece.
    EXPECT_EQ(Entities().size(), 4u);
}

TEST_F(SlabTest, TheHostsPlacementIsAPieceLikeAnyOther)
{
    const AcDbObjectId slab = InsertSlab(), label = AddPanel(L"A1", {100, 0});
    // The outline turns about the origin of pts, not about its first corner, and that origin goes
    // to basePt, counted from the slab's corner. The corner 100,0 turned by 90 degrees is 0,100,
    // and with 11000,500 added it is 11000,600.
    RunScript({Placing(label, slab, "pts=100,0;700,0;700,300;100,300 basePt=1000,500 rotation=90")});
    EXPECT_THAT(Nested<AcDbPolyline>().getPointAt(0), IsAt(11000, 600));
    EXPECT_TRUE(Nested<AcDbPolyline>().isClosed());
    EXPECT_THAT(Nested<Quillmark>().alignmentPoint(), IsAt(10850, 900));
    EXPECT_THAT(StoneAt(700, 0), IsAt(11000, 1200));
    EXPECT_EQ(SelectDaBanImages(1).length(), 1);
    ExpectLinked(label);

    // The turned piece has its lower left at 10700,600, so this moves it by 1000 to the right,
    // from 11000 to 12000 for the corner at 700,0.
    RunScript({"ModifyCutCmd", "@dialog 111", "10850,900", "", "11700,600"});
    EXPECT_THAT(StoneAt(700, 0), IsWithinAPixelOf(12000, 1200));
}

TEST_F(SlabTest, IdsThatNameNothingLeaveABareOutline)
{
    // With neither product nor slab found, basePt counts from the drawing's origin, and the
    // outline is drawn without links.
    RunScript({"TrimProductImg pts=0,0;60,0;0,30 textOldId=987654 imgOldId=-1 basePt=5,5"});
    ASSERT_EQ(Entities().size(), 1u);
    EXPECT_THAT(Entities()[0]->getGeomExtents(), IsBox(5, 5, 65, 35));
    EXPECT_TRUE(Entities()[0]->xData().empty());
    EXPECT_THAT(Output(), AllOf(HasSubstr("textOldId=987654 没有对应的产品"), HasSubstr("imgOldId=-1 没有对应的大板"),
                                Not(HasSubstr("个产品"))));
}

TEST_F(SlabTest, APlacementWithoutPointsMakesNothing)
{
    const AcDbObjectId slab = InsertSlab(), label = AddPanel(L"A1", {0, 0});
    const std::size_t before = Entities().size();
    Run([&] { CImageCommand::TrimProductImg({}, label.asOldId(), slab.asOldId(), {0, 0}, 0); });
    EXPECT_EQ(Entities().size(), before);
}

TEST_F(SlabTest, OutlinesComeSortedAndInDrawingCoordinates)
{
    const AcDbObjectId slab = InsertSlab();
    AddPanel(L"A10", {5000, 0});
    const AcDbObjectId first = AddPanel(L"A2", {1000, 0.5}, 600.25, 299.5);
    // A label whose region is gone has no outline to give. It is left out, so the list starts with
    // A2, which sorts before A10 by number.
    CCADUtil::DeleteObject(Peek<Quillmark>(AddPanel(L"A1", {3000, 0}))->RegionId);
    RunScript({"GetProductGeomInfo", "ALL", "", "GetDabanGeomInfo", "ALL", ""});

    const std::string output = Output();
    // Length and width come as whole numbers, 600.25 as 600.0 and 299.5 as 300.0, while the points
    // keep their fractions and repeat the first corner at the end.
    EXPECT_THAT(output, HasSubstr("\n[{\"OldId\":" + std::to_string(first.asOldId()) +
                                  R"(,"length":600.0,"width":300.0,"QuillmarkCode":"A2","UsePosition":"",)"
                                  R"("MatCategory":"白麻","Surface":"光面","Quantity":1,"points":[[1000.0,0.5],)"
                                  R"([1000.0,300.0],[1600.25,300.0],[1600.25,0.5],[1000.0,0.5]]},{)"));
    EXPECT_THAT(output, HasSubstr("\n[{\"OldId\":" + std::to_string(slab.asOldId()) +
                                  R"(,"length":3000.0,"width":1500.0,"QuillmarkCode":"7_2_12","UsePosition":"",)"
                                  R"("MatCategory":"白麻","Surface":"","Quantity":1,"points":[[10000.0,0.0],)"
                                  R"([13000.0,0.0],[13000.0,1500.0],[10000.0,1500.0],[10000.0,0.0]]}])"
                                  "\n"));
}

TEST_F(SlabTest, AMaterialPictureCoversTheProductAndLeavesNoSlabBehind)
{
    const AcDbObjectId small = AddPanel(L"A1", {0, 0});
    const AcDbObjectId arch = AddProduct(L"A2", {*CurvePiece::arcThrough({9000, 0, 0}, {7000, 2000, 0}, {5000, 0, 0}),
                                                 CurvePiece::line({5000, 0, 0}, {9000, 0, 0})});
    EditLabel(AddPanel(L"A3", {0, 1000}))->ProductDefine.MaterialNM = L"无图石";
    // A region with a hole gets no picture, and neither does a product whose material has none, so
    // only A1 and A2 are left below.
    const PlanarRegion pierced =
        PlanarRegion::fromLoops({RectangleChain({0, 0}, 600, 600), RectangleChain({9, 9}, 9, 9)});
    const AcDbObjectId piercedId = Add(std::make_unique<AcDbRegion>(pierced));
    EditLabel(AddPanel(L"A4", {0, 2000}))->RegionId = piercedId;
    RunScript({"RenderProduct", "ALL", ""});

    const auto pictureOf = [](AcDbObjectId label) {
        return Peek<AcDbRasterImage>(CXDataUtil::GetTrimImgId(Peek<AcDbEntity>(label)));
    };
    ASSERT_THAT(Entities<AcDbRasterImage>(), UnorderedElementsAre(pictureOf(small), pictureOf(arch)));
    EXPECT_EQ(pictureOf(small)->layer(), kNestingLayer);
    EXPECT_NEAR(pictureOf(small)->scale().x, 1, 1e-9);
    EXPECT_NEAR(pictureOf(arch)->getGeomExtents()->width(), 4000, 15);
    EXPECT_NEAR(pictureOf(arch)->getGeomExtents()->height(), 2000, 15);
    // The half circle is 4000 wide, more than the picture covers at its own scale, so the picture
    // is enlarged; the small panel leaves it at 1.
    EXPECT_GT(pictureOf(arch)->scale().x, 2);
}

TEST_F(SlabTest, TheYieldReportHasASheetForEachBlock)
{
    // Upper and lower case make one block of a and A, with 4.5 + 2 = 6.5 square metres. The third
    // slab has no sizes, and the fourth has a height and a width but no thickness, which is enough
    // for a sheet.
    const AcDbObjectId first = InsertSlab("0,0", "x_M_x_x_a_1_1_1500_3000_25_x.jpg");
    InsertSlab("0,2000", "x_M_x_x_A_1_2_1000_2000_22_x.jpg");
    const AcDbObjectId unmeasured = InsertSlab("0,4000", "x_M_x_x_3[B]_1_1_x.jpg");
    InsertSlab("0,6000", "x_M_x_x_9_1_1_1000_1000_x_x.jpg");
    RunScript({"DaBanOutturnPercentage"});
    EXPECT_THAT(Output(), Not(HasSubstr(".xlsx")));

    const std::string triangle = "pts=0,0;300,0;0,300";
    const AcDbObjectId text = Add(std::make_unique<AcDbText>(AcGePoint3d(-900, 0, 0), L"=1+1"));
    // Areas come from the labels, not from the triangles placed here. A plain text is listed too,
    // with sizes of 0. A3 reaches 3100 on a slab 3000 wide and gets no row.
    RunScript({Placing(AddPanel(L"007", {-900, 0}, 600, 400), first, triangle),
               Placing(AddPanel(L"A2", {-900, 0}, 333, 333), first, triangle), Placing(text, first, triangle),
               Placing(AddPanel(L"A3", {-900, 0}), first, triangle + " basePt=2800,0"),
               Placing(AddPanel(L"A4", {-900, 0}), unmeasured, triangle), "DaBanOutturnPercentage"});

    // A slab without a size has no sheet, and its pieces are named.
    EXPECT_THAT(Output(), AllOf(HasSubstr("大板 3[B]_1_1 没有可用的尺寸"), HasSubstr("不计入出材率: A4")));
    const Workbook report(m_folder / "出材率-east.xlsx");
    EXPECT_THAT(WorkbookPart(m_folder / "出材率-east.xlsx", "xl/workbook.xml"), ContainsRegex(R"("a".*"9")"));
    ASSERT_EQ(report.sheetCount(), 2);
    // 600 by 400 gives 0.24 and 333 by 333 gives 0.111, together 0.351: that is 0.078 of the first
    // slab's 4.5 and 0.054 of the block's 6.5. Codes stay text, so 007 keeps its zeros and =1+1 is
    // not worked out.
    const std::tuple<int, int, const char*> rows[] = {
        {0, 1, "'XXXX石业有限公司'|||||||||"},
        {0, 2, "'用料石材编号：a'|||||||||"},
        {0, 3, "'总大板件数：2'|||||||||"},
        {0, 4, "'大板厚度：22mm'|||||||||"},
        {0, 5, "'大板面积：6.500㎡'|||||||||"},
        {0, 8, "1|'a_1_1'|4.5|'007'|600|400|0.24|0.351|0.078|"},
        {0, 9, "2|'a_1_1'||'A2'|333|333|0.111|||"},
        {0, 10, "3|'a_1_1'||'=1+1'|0|0|0|||"},
        {0, 11, "'合并：'||6.5||||0.351|0.351|0.054|"},
        {0, 12, "'剩余大板面积'|||||||||"},
        {0, 15, "'说明：本表基础数据由加工单位项目部填写，各单位确认。'|||||||||"},
        {1, 4, "'大板厚度：mm'|||||||||"},
        {1, 7, "||||'长'|'宽'||||"},
        {1, 8, "'合并：'||1||||0|0|0|"},
    };
    for (const auto& [sheet, row, cells] : rows)
        EXPECT_EQ(RowOf(report.sheet(sheet), row), cells) << "sheet " << sheet << ", row " << row;
    // The three pieces of a_1_1 share one cell for the slab's yield, in rows 8 to 10.
    EXPECT_EQ(report.sheet(0).mergeArea({9, L"I"}), CellRange::Parse("I8:I10"));

    fs::remove(m_folder / "data/出材率.xltx");
    EXPECT_THROW(RunScript({"DaBanOutturnPercentage"}), Error);
}

TEST_F(SlabTest, TheYieldCountsWhatTheLabelsNowSayAndNamesEveryPieceItLeavesOut)
{
    InsertSlab();
    AddPanel(L"A1", {0, 0});
    AddPanel(L"A2", {700, 0}, 800, 600);
    AddPanel(L"A3", {1600, 0}, 1000, 800);
    AddPanel(L"A4", {0, 900});
    AddPanel(L"A5", {700, 900});
    RunScript({"TrimCADImg", "ALL", "", "10100,100", ""});
    // The points pick the original label of A2, that of A3, the outline of A4 on its left edge at
    // 10100, and the text copy of A5 at 11100,1150. Each piece thus loses or changes a different
    // part.
    RunScript({"DelLabel", "1100,300", "", "ModifylLabel CodePrefix=Z CodeIndex=99 SizeX=900 SizeY=700", "2100,400", "",
               "DelCut", "10100,1150", "", "DelCut", "11100,1150", ""});
    // Reading the output here clears away what the edits printed, so that the remarks checked
    // below are the report's own.
    Output();

    const auto [output, rows] = YieldReport();
    // A3 counts as Z99 with its new 900 by 700: 0.63 + 0.18 = 0.81, and 0.81 / 4.5 = 0.18.
    EXPECT_THAT(rows, ElementsAre("1|'7_2_12'|4.5|'Z99'|900|700|0.63|0.81|0.18|", "2|'7_2_12'||'A1'|600|300|0.18|||",
                                  "'合并：'||4.5||||0.81|0.81|0.18|"));
    EXPECT_THAT(output, AllOf(HasSubstr("1个产品的编号已删除，留在大板上的副本未计入: A2"),
                              HasSubstr("1个产品在大板上的轮廓已删除，不计入出材率: A4"),
                              HasSubstr("1个产品在大板上只有轮廓，没有编号，不计入出材率: A5"),
                              HasSubstr("1个产品的尺寸在排版之后改过，按现在的尺寸计入，大板上的轮廓仍是原来的: Z99")));
}

// A host that hands over the id of a copy on a slab nests a piece of the copy's product.
TEST_F(SlabTest, APieceNestedFromACopyIsAPieceOfTheCopysProduct)
{
    NestOnePanel();
    const AcDbObjectId copy = Nested<Quillmark>().objectId();
    RunScript({Placing(copy, SelectDaBanImages(1)[0], "pts=0,0;600,0;600,300;0,300 basePt=1000,1000"),
               "ModifylLabel CodePrefix=Z CodeIndex=99 SizeX=500", "300,150", ""});
    auto [output, rows] = YieldReport();
    // Both pieces follow the original label to 500 by 300, the second one too, although it was
    // nested from a copy. Had it been linked to the copy, it would still read A1 and 600.
    EXPECT_THAT(rows, ElementsAre("1|'7_2_12'|4.5|'Z99'|500|300|0.15|0.3|0.0667|", "2|'7_2_12'||'Z99'|500|300|0.15|||",
                                  "'合并：'||4.5||||0.3|0.3|0.0667|"));
    EXPECT_THAT(output, HasSubstr("1个产品在出材率中计入了不止一次: Z99"));

    RunScript({"DelLabel", "300,150", ""});
    std::tie(output, rows) = YieldReport();
    // The copies keep the code they were nested with, so the remark says A1 and not Z99.
    EXPECT_THAT(output, HasSubstr("2个产品的编号已删除，留在大板上的副本未计入: A1 A1"));
    EXPECT_THAT(rows, ElementsAre("'合并：'||4.5||||0|0|0|"));
}

TEST_F(SlabTest, StoneCountsOnlyWithinTheSlabsRecordedSize)
{
    // A square picture of a slab 1900 high and 3400 wide, brought to that size, shows 1500 mm of stone that is not
    // there.
    RunScript({"InsertDaBan", "@files" + Photograph("DB_白麻_x_x_7_2_12_1900_3400_25_x.jpg", 1500), "10000,0", "GDB",
               "ALL", "", "@dialog 119", "@dialog 201=3400 202=1900 OK"});
    const AcDbObjectId slab = SelectDaBanImages(1)[0];
    ASSERT_THAT(Peek<AcDbEntity>(slab)->getGeomExtents(), IsBox(10000, 0, 13400, 3400));
    // The host is given the stone, not the picture.
    RunScript({"GetDabanGeomInfo", "ALL", ""});
    EXPECT_THAT(Output(), HasSubstr("[[10000.0,0.0],[13400.0,0.0],[13400.0,1900.0],[10000.0,1900.0],[10000.0,0.0]]"));
    const AcDbObjectId inside = AddPanel(L"A1", {0, 0}), above = AddPanel(L"A2", {0, 1000});
    AddPanel(L"A3", {0, 2000});
    // Both ids and points are accepted by the picture, which is 3400 high, but only the lower 1900
    // is stone. A2 and A3 would start at 2500 and are named; the empty remark of the first step
    // matches any output.
    const std::pair<Lines, const char*> steps[] = {
        {{Placing(inside, slab, "pts=0,0;600,0;600,300;0,300 basePt=100,100")}, ""},
        {{Placing(above, slab, "pts=0,1000;600,1000;600,1300;0,1300 basePt=100,1500")}, "指定的大板内: A2"},
        {{"TrimCADImg", "300,2150", "", "11000,2500", ""}, "未排版: A3"},
    };
    for (const auto& [script, remark] : steps) {
        RunScript(script);
        EXPECT_THAT(Output(), HasSubstr(remark));
    }
    auto [output, rows] = YieldReport();
    EXPECT_THAT(output, HasSubstr("不计入出材率: A2"));
    EXPECT_THAT(rows,
                ElementsAre("1|'7_2_12'|6.46|'A1'|600|300|0.18|0.18|0.0279|", "'合并：'||6.46||||0.18|0.18|0.0279|"));

    // So too when the slab is found to be smaller than its name said.
    Run([&] { EditSlab(slab); }, {"@dialog 202=350 OK"});
    std::tie(output, rows) = YieldReport();
    EXPECT_THAT(output, ContainsRegex("2个产品[^\n]*不计入出材率: (A2 A1|A1 A2)"));
    EXPECT_THAT(rows, ElementsAre("'合并：'||1.19||||0|0|0|"));
}

TEST_F(SlabTest, SizesThatThePhotographsNameCannotGiveAreNamedAndKeptOutOfTheReport)
{
    // A number has to be read whole: a thousands comma or 0x10 makes it no number, whereas 1e12 is
    // one and fails for its size. A name may have several faults, all given in one remark.
    const std::pair<const char*, const char*> cases[] = {
        {"x_M_x_x_1_1_1_-1900_3400_25_x.jpg", "高\"-1900\"不是正数"},
        {"x_M_x_x_2_1_1_1900_1e12_25_x.jpg", "宽\"1e12\"超过100米"},
        {"x_M_x_x_3_1_1_abc_3400_0_x.jpg", "高\"abc\"不是数字，厚\"0\"不是正数"},
        {"x_M_x_x_4_1_1_0_0_25_x.jpg", "高\"0\"不是正数，宽\"0\"不是正数"},
        {"x_M_x_x_5_1_1_x.jpg", "没有高、宽、厚"},
        {"x_M_x_x_7_1_1_1,900_3400_25mm_x.jpg", "高\"1,900\"不是数字"},
        {"x_M_x_x_8_1_1_1900_0x10_25_x.jpg", "宽\"0x10\"不是数字"},
    };
    double y = 0;
    for (const auto& [name, fault] : cases) {
        InsertSlab(Format(L"0,%g", y += 2000).Utf8(), name);
        EXPECT_THAT(Output(), HasSubstr(fault)) << name;
    }
    const AcDbObjectId good = InsertSlab("0,0", "x_M_x_x_6_1_1_1500_3000_25_x.jpg");
    EXPECT_THAT(Output(), Not(HasSubstr("x_M_x_x_6")));
    const std::string triangle = "pts=0,0;300,0;0,300";
    // A1 lies on the good slab. A2 lies on the first one inserted, whose height is negative, so A2
    // is named and not counted.
    RunScript({Placing(AddPanel(L"A1", {-900, 0}), good, triangle),
               Placing(AddPanel(L"A2", {-900, 0}), SelectDaBanImages(1)[0], triangle)});
    const auto [output, rows] = YieldReport();
    EXPECT_THAT(output, AllOf(HasSubstr("大板 1_1_1"), HasSubstr("大板 5_1_1"), HasSubstr("大板 7_1_1"),
                              HasSubstr("大板 8_1_1"), HasSubstr("所在的大板没有可用的尺寸，不计入出材率: A2")));
    EXPECT_THAT(rows, ElementsAre("1|'6_1_1'|4.5|'A1'|600|300|0.18|0.18|0.04|", "'合并：'||4.5||||0.18|0.18|0.04|"));
    // The slabs without a usable size add no sheets.
    EXPECT_EQ(Workbook(m_folder / "出材率-east.xlsx").sheetCount(), 1);

    // With no photograph that can be used, nothing is asked, and the script stops at the command.
    WriteFile(m_folder / "broken.jpg", "no picture");
    EXPECT_THAT(
        [&] {
            RunScript({"InsertDaBan", "@files " + (m_folder / "broken.jpg").string(), "0,-5000"});
        },
        ThrowsMessage<Error>(HasSubstr("broken.jpg")));
}
