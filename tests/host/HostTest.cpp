/*
 * Drives the module by scripts of command lines and by direct calls to the bridge, and checks what
 * both leave in the catalogues, the settings, the labels and the saved files. Scripts and direct
 * calls work on one shared settings object, so a test can set a value one way and read it the
 * other. The tests of labels first add a panel and then reach its label by id or by a point inside
 * it. Failures are expected as an Error whose text names the key, the value or the file at fault.
 */
#include "bridge/Common.h"
#include "bridge/ImageCmd.h"
#include "bridge/LabelSet.h"
#include "bridge/ProductPrdCmd.h"
#include "bridge/QuillmarkCmd.h"
#include "bridge/SiblingModule.h"
#include "frame/OrmasetApp.h"
#include "model/Catalogues.h"
#include "model/QuillmarkSet.h"
#include "platform/database/RxClass.h"
#include "platform/editor/Document.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Labels.h"
#include "tests/support/Panels.h"
#include "workproc/WorkProcDraw.h"

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class HostTest : public HostFixture {
protected:
    // The native object behind the bridge's one LabelSet, returned by reference, so that a test
    // can also write to it.
    static CQuillmarkSet& Settings() { return *Tolvex::LabelSet::Instance().Native(); }
};

TEST_F(HostTest, TheCataloguesReachBothModulesAgainOnEveryLoad)
{
    RestartHost();
    EXPECT_TRUE(IsServiceRegistered(L"Ormaset"));
    CSurfaceRecord surface;
    ASSERT_EQ(g_SurfaceRecList.FindByCD(L"s02", surface), 1);
    EXPECT_EQ(surface.Name, L"荔枝面");
    EXPECT_EQ(surface.Index, 1);
    EXPECT_EQ(g_StateRecList[0].IsDefault, 1);
    EXPECT_EQ(g_StateRecList[2].IsDefault, 0);
    // The two modules' lists are compared with each other and not with fixed counts, so a row
    // added to the default data does not break the test.
    EXPECT_EQ(g_ProductMatRecordList.GetSize(), g_MatRecList.GetSize());
    EXPECT_EQ(g_WorkProcDrawList[1].m_LineTypeNM, g_WkProcRecList.Procedures[1].LineType);
    EXPECT_EQ(g_WkProcRecList.Directory[1].IsTopLevel, 1);
}

TEST_F(HostTest, SettingsThatAreLeftOutKeepTheirValues)
{
    EXPECT_EQ(Settings().ProductDef.MaterialNM, L"白麻");
    // The command's name is found in either case, quotes keep the space inside a value, and 2.9 is
    // cut down to 2. The second LabelSet names only the material, so the kind, the thickness and
    // the index 8 set in between must outlast it.
    RunScript({"labelset Position=\"东 立面\" ItemNM=弧板 Thickness=25 TextHeight=2.9"});
    Settings().CodeIndex = 8;
    RunScript({"LabelSet MaterialNM=黄金麻", "GetCodeIndex"});

    EXPECT_EQ(Settings().Position, L"东 立面");
    EXPECT_EQ(Settings().TextHeight, 2);
    EXPECT_EQ(Settings().ProductDef.ShapeType, 4);
    EXPECT_EQ(Settings().ProductDef.Thickness, 25);
    EXPECT_EQ(Settings().ProductDef.MaterialCD, L"M02");
    EXPECT_THAT(Output(), HasSubstr("8\n"));
}

TEST_F(HostTest, ABadKeyChangesNothing)
{
    // Each script starts with the valid CodePrefix=B. Settings applied one by one would leave that
    // B behind, so the empty prefix at the end shows that all keys are checked before the first is
    // stored.
    const std::pair<std::string, const char*> cases[] = {
        {"Thikness=25", "Thickness"},  {"Thickness=2x", "2x"},     {"MaterialNM=红麻", "白麻, 黄金麻"},
        {"SortMode=8", "SortMode"},    {"DwgRotation=nan", "nan"}, {"TextHeight=1e300", "1e300"},
        {"Thickness=-1", "Thickness"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { RunScript({"LabelSet CodePrefix=B " + c.first}); },
                    ThrowsMessage<Error>(HasSubstr(c.second)));
    EXPECT_EQ(Settings().CodePrefix, L"");
}

TEST_F(HostTest, ASentCommandRunsAfterwardsAsItIsWritten)
{
    // The percent signs would be lost or replaced if the text were taken as a format string on its
    // way to the command line.
    RunScript({"SendCMD cmd=\"LabelSet CodePrefix=%d%s\"", "GetAllTextStyleName"});
    EXPECT_EQ(Settings().CodePrefix, L"%d%s");
    EXPECT_THAT(Output(), HasSubstr("[\"Standard\"]\n"));
}

TEST_F(HostTest, ANullCommandIsNeitherShownNorSent)
{
    Tolvex::Common::SendCMD(nullptr);
    RunScript({"GetAllTextStyleName"});
    EXPECT_EQ(Output(), "[\"Standard\"]\n");
}

TEST_F(HostTest, TheBridgesSmallServicesAnswerEvenWhenThereIsNothing)
{
    // A cancelled pick must answer 1 and also clear the caller's string, or the host would go on
    // with the text of an earlier pick.
    CString picked = L"earlier";
    Run([&] { EXPECT_EQ(Tolvex::Common::PickTextStr(picked), 1); }, {"@esc"});
    EXPECT_EQ(picked, L"");
    picked = L"earlier";
    Run([&] { EXPECT_EQ(Tolvex::Common::PickLineStyleStr(picked), 1); }, {"@esc"});
    EXPECT_EQ(picked, L"");

    EXPECT_EQ(Tolvex::TextUtilCLR::ToUnmanagedUnicode(nullptr), nullptr);
    EXPECT_EQ(std::u16string(Tolvex::TextUtilCLR::ToUnmanagedUnicode(L"东立面 A1")), u"东立面 A1");
    // The string is built with its length, four characters with a zero as the third. TranString
    // ends at that zero and gives the first two.
    EXPECT_EQ(Tolvex::TextUtilCLR::TranString(CString(std::wstring_view(L"A1\0B", 4))), L"A1");
    EXPECT_TRUE(Tolvex::TKUtilCLR::GetTextByTK().empty());
    EXPECT_FALSE(Tolvex::ProductPrdCmd().OpenOrActiveDocment(L"missing.dxf"));
}

// Numbers that no drawing can hold would leave it unable to be saved, and a number that an int cannot hold would come
// out wrapped round on the label.
TEST_F(HostTest, ABridgeCallWithNumbersThatNoDrawingCanHoldChangesNothing)
{
    const AcDbObjectId label = AddPanel(L"A1", {0, 0});
    const std::int64_t id = label.asOldId();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::size_t entities = Entities<AcDbEntity>().size();
    // Each name is what the Error must mention, so that a call refused for some other reason does
    // not pass.
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"pts",
         [&] {
             Tolvex::ImageCmd::TrimProductImg({{0, 0}, {nan, 0}, {0, 100}}, id, 0, {0, 0}, 0);
         }},
        {"pts",
         [&] {
             Tolvex::ImageCmd::TrimProductImg({{0, 0}, {1e300, 0}, {0, 100}}, id, 0, {0, 0}, 0);
         }},
        {"basePt",
         [&] {
             Tolvex::ImageCmd::TrimProductImg({{0, 0}, {100, 0}, {0, 100}}, id, 0, {0, -1e12}, 0);
         }},
        {"rotation",
         [&] {
             Tolvex::ImageCmd::TrimProductImg({{0, 0}, {100, 0}, {0, 100}}, id, 0, {0, 0}, nan);
         }},
        {"CodeIndex",
         [&] {
             // ModifylLabel takes no id, so GetLabelInfo first has to choose the label. Kept in 32
             // bits, 5000000005 would come out as 705032709.
             Tolvex::QuillmarkCmd().GetLabelInfo(Format(L"%d", id), *std::make_unique<Dravik::ProductProperty>());
             Tolvex::QuillmarkCmd().ModifylLabel({.CodeIndex = 5'000'000'005});
         }},
        {"SizeY",
         [&] {
             Tolvex::QuillmarkCmd().GetLabelInfo(Format(L"%d", id), *std::make_unique<Dravik::ProductProperty>());
             Tolvex::QuillmarkCmd().ModifylLabel({.SizeY = -5});
         }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_THAT(call, ThrowsMessage<Error>(HasSubstr(name))) << name;
    Tolvex::QuillmarkCmd().ForgetLabels();
    // The index 1 and the height 300 are the panel's own from AddPanel, and the count shows that
    // no refused trim left a part behind. The save that follows would throw if the drawing could
    // not be written.
    EXPECT_EQ(std::tuple(LabelAt(label).CodeIndex, LabelAt(label).SizeY), std::tuple(1, 300));
    EXPECT_EQ(Entities<AcDbEntity>().size(), entities);
    RunScript({"SAVEAS " + (m_folder / "saved.dxf").string()});
}

// An edit of sizes sets the area as an edit of the angle does: from whole millimetres, with the allowances that the
// label has after it, whichever edit gave them.
TEST_F(HostTest, AnEditedSizeTakesTheAllowanceIntoTheArea)
{
    // The edits of a row are run in turn on a fresh panel of 600 by 300. In the first, 1234.5 is
    // rounded to 1235 and the allowance makes it 1245, so the area is 1245 * 300 / 1000000 =
    // 0.3735. In the last, the turn swaps the sides to 300 by 600, and the earlier allowance of
    // -10 then shortens the 600 to 590.
    const std::pair<std::vector<const char*>, double> edits[] = {
        {{"SizeX=1234.5 AddSizeX=10"}, 1245 * 300e-6},
        {{"SizeY=450 AddSizeY=5"}, 600 * 455e-6},
        {{"AddSizeX=10"}, 610 * 300e-6},
        {{"Rotation=90 AddSizeX=10"}, 310 * 600e-6},
        {{"SizeX=600 SizeY=300"}, 600 * 300e-6},
        {{"AddSizeX=50", "AddSizeY=20"}, 650 * 320e-6},
        {{"AddSizeX=50", "SizeX=700"}, 750 * 300e-6},
        {{"AddSizeY=-10", "Rotation=90"}, 300 * 590e-6},
    };
    // Each row's panel stands 1000 to the right of the one before, so the point picked at left +
    // 300, 150 is the middle of this row's panel and cannot meet another.
    for (double left = 0; const auto& [keys, area] : edits) {
        const AcDbObjectId label = AddPanel(L"A1", {left, 0});
        for (const char* edit : keys)
            RunScript({std::string("ModifylLabel ") + edit, Format(L"%g,150", left + 300).Utf8(), ""});
        EXPECT_DOUBLE_EQ(LabelAt(label).Qty, area) << keys.back();
        left += 1000;
    }
}

// A host that never filled its data folder has no settings, and so no template's name.
TEST_F(HostTest, ABillWithoutItsSettingsNamesTheSettingsFile)
{
    AddPanel(L"A1", {0, 0});
    std::filesystem::remove(m_folder / "data/product.ini");
    EXPECT_THAT(
        [&] {
            RunScript({"EXCEL PrdCode=SC001", "ALL", ""});
        },
        ThrowsMessage<Error>(HasSubstr("设置中没有模版的文件名 (" + (m_folder / "data/product.ini").string())));
}

// The second label's data is damaged: a text where a number belongs.
TEST_F(HostTest, LabelsOfDrawingsOpenedBeforeTheModuleWasLoadedAreLabelsOnceItIs)
{
    const AcDbObjectId first = AddPanel(L"A1", {0, 0});
    AddPanel(L"A2", {1000, 0}, 800, 400);
    AddPanel(L"A3", {2000, 0});
    const std::filesystem::path saved = m_folder / "saved.dxf", damaged = m_folder / "damaged.dxf";
    RunScript({"SAVEAS " + saved.string()});
    std::string text = ReadFile(saved);
    // The inner search finds the first label, and the outer one starts a character later, so it
    // finds the second.
    const std::size_t second = text.find("Quillmark\n", text.find("Quillmark\n") + 1);
    // Group code 1040 announces a real number and 1000 a string. Both have four characters, so the
    // rest of the file stays as it was.
    text.replace(text.find("1040\n", second), 4, "1000");
    WriteFile(damaged, text);

    // Both files must be opened while the module is unloaded. Until its class is registered the
    // notes may say only that, and not that a label is damaged.
    acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
    testing::internal::CaptureStderr();
    acDocManagerPtr()->appContextOpenDocument(CString::FromUtf8(damaged.string()));
    acDocManagerPtr()->appContextOpenDocument(CString::FromUtf8(saved.string()));
    EXPECT_TRUE(Entities<Quillmark>().empty());
    std::string notes = testing::internal::GetCapturedStderr();
    EXPECT_THAT(notes, AllOf(HasSubstr("还没有注册"), Not(HasSubstr("已损坏"))));

    testing::internal::CaptureStderr();
    acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
    notes = testing::internal::GetCapturedStderr();
    // The file opened last is the current one, so these are the three labels of the undamaged
    // drawing.
    EXPECT_EQ(Entities<Quillmark>().size(), 3u);
    Dravik::ProductProperty label;
    Tolvex::QuillmarkCmd().GetLabelInfo(Format(L"%d", first.asOldId()), label);
    EXPECT_EQ(std::tuple(label.CodePrefix, label.CodeIndex, label.SizeX), std::tuple(L"A", 1, 600));
    const std::filesystem::path again = m_folder / "again.dxf";
    RunScript({"SAVEAS " + again.string()});
    // The labels were read as something unknown and turned into labels later; equal files show
    // that nothing was lost on the way.
    EXPECT_EQ(ReadFile(again), ReadFile(saved));

    // Only the damaged label is named, and stays a text.
    EXPECT_THAT(notes, AllOf(HasSubstr("damaged.dxf"), HasSubstr("已损坏"), Not(HasSubstr("saved.dxf"))));
    for (const auto& document : acDocManagerPtr()->documents()) {
        if (document->fileName() == CString::FromUtf8(damaged.string()))
            acDocManagerPtr()->activateDocument(document.get());
    }
    EXPECT_EQ(CurrentDocument().fileName(), CString::FromUtf8(damaged.string()));
    EXPECT_EQ(Entities<Quillmark>().size(), 2u);
}
