// A host may call the bridge in any order: before it loads the module, with no drawing, after it unloads it, or twice.
// Each call then answers or throws Error, and none ends the host. The calls run in a process of their own, which starts
// with no editor and no drawing, so that a crash fails the test instead of ending the test program.
#include "bridge/Tolvex.h"
#include "frame/OrmasetApp.h"
#include "platform/editor/Document.h"
#include "platform/system/Error.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

using namespace Tolvex;

// One row of the table that both tests walk. Problems() judges a row by needsModule and by whether
// the module is loaded at the time, so a wrong flag here makes a correct call fail.
struct Call {
    const char* name;
    // Whether it reaches the module, and so must be refused while the module is not loaded.
    bool needsModule;
    // Takes no argument and returns nothing: a row drops its call's result, since the tests ask
    // only whether the call comes back or throws, and not what it answers.
    std::function<void()> run;
};

// Builds the table at the first use and hands out the same one afterwards, so the call-by-call
// test and the all-in-one test cover the same rows in the same order. A new bridge call needs a
// row here to be covered by either.
const std::vector<Call>& EveryCall()
{
    // Static, so that the lambdas can name them without a capture. They live as long as the
    // process: PickTextStr and PickLineStyleStr share one string, and the two geometry calls share
    // one list, from one round of calls to the next.
    static CString text;
    static std::vector<Dravik::QuillmarkGeomInfo> outlines;
    static const std::vector<Call> calls = {
        {"BasicData::InitMat", false, [] { BasicData::InitMat({{.MaterialNM = L"白麻"}}); }},
        {"BasicData::InitSurface", false, [] { BasicData::InitSurface({{.SurfaceNM = L"火烧面"}}); }},
        {"BasicData::InitItemStone", false, [] { BasicData::InitItemStone({{.ItemNM = L"平板"}}); }},
        {"BasicData::InitWorkProc", false, [] { BasicData::InitWorkProc({{.ItemNM = L"磨边"}}); }},
        {"BasicData::InitWorkProcAsDir", false, [] { BasicData::InitWorkProcAsDir({{.ItemNM = L"磨边"}}); }},
        {"BasicData::LoaMenuBar", false, [] { BasicData::LoaMenuBar(1); }},
        {"BasicData::UnLoaMenuBar", false, [] { BasicData::UnLoaMenuBar(); }},
        {"BasicData::Offline", false, [] { BasicData::Offline(true); }},
        {"Common::SendCMD(null)", false, [] { Common::SendCMD(nullptr); }},
        {"Common::ModifyCADFrame", false, [] { Common::ModifyCADFrame(L"东立面"); }},
        {"Common::PickTextStr", true, [] { Common::PickTextStr(text); }},
        {"Common::PickLineStyleStr", true, [] { Common::PickLineStyleStr(text); }},
        {"TextUtilCLR::TranString", false, [] { TextUtilCLR::TranString(L"A1"); }},
        {"TextUtilCLR::ToUnmanagedUnicode", false, [] { TextUtilCLR::ToUnmanagedUnicode(L"A1"); }},
        {"TextUtilCLR::GetAllTextStyleName", true, [] { TextUtilCLR::GetAllTextStyleName(); }},
        {"TKUtilCLR::GetTextByTK", true, [] { TKUtilCLR::GetTextByTK(); }},
        {"LabelSet::Instance", false, [] { LabelSet::Instance().GetCodeIndex(); }},
        {"LabelSet::SetLabelSet", false, [] { LabelSet::Instance().SetLabelSet({.CodePrefix = L"A"}); }},
        {"LabelSet::SetProductDefine", false, [] { LabelSet::Instance().SetProductDefine(Dravik::ProductDefine(3)); }},
        {"LabelSet(...)", false, [] { LabelSet(L"东立面", 5, L"A", L"", 0, 0).GetCodeIndex(); }},
        {"OrmasetCmd::DwgCheck", true, [] { OrmasetCmd::DwgCheck(); }},
        {"OrmasetCmd::AutoDim", true, [] { OrmasetCmd::AutoDim(); }},
        {"OrmasetCmd::QuickDim", true, [] { OrmasetCmd::QuickDim(); }},
        {"OrmasetCmd::LayerControl", true, [] { OrmasetCmd::LayerControl(); }},
        {"OrmasetCmd::Chang2WorkProcLayer", true, [] { OrmasetCmd::Chang2WorkProcLayer(); }},
        {"OrmasetCmd::InsertFrame(0, 0)", true, [] { OrmasetCmd::InsertFrame(0, 0, false); }},
        {"OrmasetCmd::InsertFrame(1, 2)", true, [] { OrmasetCmd::InsertFrame(1, 2, true); }},
        {"OrmasetCmd::InsertFrame(0, 4)", true, [] { OrmasetCmd::InsertFrame(0, 4, false); }},
        {"OrmasetCmd::CurveRemoveDup", true, [] { OrmasetCmd::CurveRemoveDup(); }},
        {"OrmasetCmd::QuickFilter", true, [] { OrmasetCmd::QuickFilter(); }},
        {"OrmasetCmd::CreateWkProcCurve", true, [] { OrmasetCmd::CreateWkProcCurve(); }},
        {"OrmasetCmd::ConfigWorkproc", true, [] { OrmasetCmd::ConfigWorkproc(); }},
        {"OrmasetCmd::DrawByParam", true, [] { OrmasetCmd::DrawByParam(); }},
        {"ImageCmd::InsertDaBan", true, [] { ImageCmd::InsertDaBan(); }},
        {"ImageCmd::TrimCADImg", true, [] { ImageCmd::TrimCADImg(); }},
        {"ImageCmd::ModifyCutCmd", true, [] { ImageCmd::ModifyCutCmd(); }},
        {"ImageCmd::DelCut", true, [] { ImageCmd::DelCut(); }},
        {"ImageCmd::TrimProductImg", true,
         [] {
             // Both ids are plain numbers and are not taken from an entity of a drawing. The row
             // does not depend on what they find: with the module loaded, an answer and an Error
             // are both accepted.
             ImageCmd::TrimProductImg({{0, 0}, {100, 0}, {100, 100}}, 57, 58, {10, 10}, 90);
         }},
        {"ImageCmd::DaBanOutturnPercentage", true, [] { ImageCmd::DaBanOutturnPercentage(); }},
        {"ImageCmd::ScreenToBitmap", true, [] { ImageCmd::ScreenToBitmap(); }},
        {"ImageCmd::TrimDaBanImg", true, [] { ImageCmd::TrimDaBanImg(); }},
        {"ProductBoxCmd::ProductBoxLabel", true, [] { ProductBoxCmd::ProductBoxLabel(); }},
        {"ProductBoxCmd::DelProductBoxLabel", true, [] { ProductBoxCmd::DelProductBoxLabel(); }},
        {"ProductBoxCmd::AutoProductBoxLabel", true, [] { ProductBoxCmd::AutoProductBoxLabel(); }},
        {"ProductBoxCmd::InsertProductBoxLabel", true, [] { ProductBoxCmd::InsertProductBoxLabel(); }},
        {"ProductPrdCmd::EXCEL", true, [] { ProductPrdCmd().EXCEL(L"SC001"); }},
        {"ProductPrdCmd::GetProductGeomInfo", true, [] { ProductPrdCmd().GetProductGeomInfo(outlines); }},
        {"ProductPrdCmd::GetDabanGeomInfo", true, [] { ProductPrdCmd().GetDabanGeomInfo(outlines); }},
        {"ProductPrdCmd::RenderProduct", true, [] { ProductPrdCmd().RenderProduct(); }},
        {"ProductPrdCmd::Report", true, [] { ProductPrdCmd().Report(); }},
        {"ProductPrdCmd::OpenPrdDwg", true, [] { ProductPrdCmd().OpenPrdDwg(L"missing.dxf"); }},
        {"ProductPrdCmd::OpenOrActiveDocment", true, [] { ProductPrdCmd().OpenOrActiveDocment(L"missing.dxf"); }},
        {"QuillmarkCmd::SingleLabel", true, [] { QuillmarkCmd().SingleLabel(); }},
        {"QuillmarkCmd::AILabel", true, [] { QuillmarkCmd().AILabel(); }},
        {"QuillmarkCmd::TransLable", true, [] { QuillmarkCmd().TransLable(); }},
        {"QuillmarkCmd::DelLabel", true, [] { QuillmarkCmd().DelLabel(); }},
        {"QuillmarkCmd::ProductBindLabel", true, [] { QuillmarkCmd().ProductBindLabel(); }},
        {"QuillmarkCmd::GetLabelInfo", true,
         [] {
             Dravik::ProductProperty label;
             QuillmarkCmd().GetLabelInfo(L"57", label);
         }},
        {"QuillmarkCmd::GetLabelSet", true,
         [] {
             Dravik::LableSet settings;
             QuillmarkCmd().GetLabelSet(L"57", settings);
         }},
        {"QuillmarkCmd::GetModifylLabelInfo", true,
         [] {
             Dravik::ProductProperty label;
             QuillmarkCmd().GetModifylLabelInfo(label);
         }},
        {"QuillmarkCmd::GetModifylLabelSet", true,
         [] {
             Dravik::LableSet settings;
             QuillmarkCmd().GetModifylLabelSet(settings);
         }},
        {"QuillmarkCmd::ModifylLabel", true, [] { QuillmarkCmd().ModifylLabel({.CodePrefix = L"B"}); }},
        {"QuillmarkCmd::GetPendingDefinitions", true, [] { QuillmarkCmd().GetPendingDefinitions(); }},
        {"QuillmarkCmd::ForgetLabels", false, [] { QuillmarkCmd().ForgetLabels(); }},
        // Last, since what it sends waits for the next prompt.
        {"Common::SendCMD", true, [] { Common::SendCMD(L"GetCodeIndex"); }},
    };
    return calls;
}

// Tells what went wrong on standard error. The name goes first, so that a crash is named too.
int Problems(const Call& call, const char* when, bool isLoaded)
{
    std::cerr << when << ": " << call.name << std::endl;
    // While the module is loaded, any call may throw Error. While it is not, only a call that
    // needs it may: an Error from BasicData::InitMat before loading is a problem whatever it says,
    // and one from OrmasetCmd::DwgCheck is expected.
    const bool mayThrow = isLoaded || call.needsModule;
    try {
        call.run();
        // Coming back quietly is as wrong as a wrong Error here, because a host would take it that
        // the command had run.
        if (!isLoaded && call.needsModule) {
            std::cerr << "  answered without the module\n";
            return 1;
        }
    } catch (const Error& error) {
        // The refusal is told from other errors by this part of its text, so a change to that
        // message must be made here too. Comparing the two flags catches both wrong pairs: a
        // refusal although the module is loaded (true, true), and some other Error while it is not
        // (false, false).
        const bool isRefusal = error.message().Find(L"没有加载") >= 0;
        if (!mayThrow || isRefusal == isLoaded) {
            std::cerr << "  unexpected Error: " << error.what() << '\n';
            return 1;
        }
    } catch (const std::exception& error) {
        std::cerr << "  threw something else: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

// Runs the whole table in the current process, each call on top of what the earlier ones left. It
// adds up the problems instead of stopping at the first, so one run names every row that fails.
int Problems(const char* when, bool isLoaded)
{
    int problems = 0;
    for (const Call& call : EveryCall())
        problems += Problems(call, when, isLoaded);
    return problems;
}

// Runs the given function in a child process and passes if that exits with 0. The count is cut
// down to 0 or 1 because some platforms keep only eight bits of an exit status, where 256 problems
// would read as none. _Exit skips the destructors of static objects and the exit handlers, so that
// these cannot change the verdict.
void RunApart(const char* name, const std::function<int()>& problems)
{
    // In this style the child starts the test program afresh and runs only this test up to the
    // statement, instead of being forked from the present state. What earlier tests set up in the
    // parent is therefore not there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(problems() == 0 ? 0 : 1), testing::ExitedWithCode(0), "") << name;
}

} // namespace

// Each as the first call of a host, which has no editor and no drawing yet.
TEST(CallOrderTest, BeforeLoadingACallThatNeedsTheModuleIsRefusedAndNoneEndsTheHost)
{
    // One child for each row. A child passes over the statements of the other rows without running
    // them, so its own call really is the first one made in that process.
    for (const Call& call : EveryCall())
        RunApart(call.name, [&] { return Problems(call, "first call, before loading", false); });
}

// Here the rounds share one child, so what a load or an unload leaves in the process is carried
// into the next round.
TEST(CallOrderTest, LoadedTwiceUnloadedTwiceAndLoadedAgainEveryCallAnswersOrThrows)
{
    RunApart("every order", [] {
        // Made inside the function, and so in the child. The function returns before _Exit is
        // called, so the folder's destructor still runs.
        const TempFolder folder;
        SetDataFolder(folder / "data");
        int problems = Problems("after an unload without a load", false);
        // The first message unloads a module that no message has loaded; the other two load it
        // twice in a row.
        for (const auto message : {AcRx::kUnloadAppMsg, AcRx::kInitAppMsg, AcRx::kInitAppMsg})
            acrxEntryPoint(message, nullptr);
        // The data folder has no files until InstallDefaultData() below, so calls may fail for
        // want of them. Any Error passes in this round except the one that says the module is not
        // loaded.
        problems += Problems("loaded twice, with an empty data folder", true);
        InstallDefaultData();
        problems += Problems("loaded", true);
        // After the second unload the calls that need the module must be refused again, and the
        // others must still answer without an Error.
        acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
        acrxEntryPoint(AcRx::kUnloadAppMsg, nullptr);
        problems += Problems("unloaded twice", false);
        acrxEntryPoint(AcRx::kInitAppMsg, nullptr);
        return problems + Problems("loaded again", true);
    });
}
