// Changing and deleting labels: by keys, in the dialog, by double click, and through the bridge.
#include "bridge/QuillmarkCmd.h"
#include "frame/AcadFilter.h"
#include "frame/InputFilter.h"
#include "frame/ProductDblClkReactor.h"
#include "frame/RegionCopy.h"
#include "host/NumberingSettings.h"
#include "model/ProductBindLabel.h"
#include "model/XDataUtil.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Error.h"
#include "tests/support/DrawingState.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Labels.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

namespace {

// The plain text is added first and shares the label layer, so ALL meets it before any label and a
// command that mistakes it for one is caught. The second label differs from the first in size,
// position and material, which reveals values spread from one to the other.
class LabelEditing : public HostFixture {
protected:
    // Members are initialised before this body runs, in the order they are declared, so m_second
    // already exists here although it stands further down.
    LabelEditing()
    {
        const auto second = EditLabel(m_second);
        second->UsePosition = L"西立面";
        second->ProductDefine.MaterialNM = L"黄金麻";
    }

    static CString Number(AcDbObjectId id) { return Format(L"%d", id.asOldId()); }

    const AcDbObjectId m_text =
        Add(std::make_unique<AcDbText>(AcGePoint3d(0, -500, 0), L"T9", AcDbObjectId(), 50), kLabelLayer);
    const AcDbObjectId m_first = AddPanel(L"A1", {0, 0});
    const AcDbObjectId m_second = AddPanel(L"B2#", {1000, 0}, 800, 400);
};

} // namespace

TEST_F(LabelEditing, OnlyTheNamedMembersChangeAndOneUndoTakesThemBack)
{
    // LS3 is stored as ArcHeight, and TextRotation is given in degrees while rotation() answers in
    // radians. AddSizeX is kept beside SizeX, which stays 800.
    RunScript({"ModifylLabel CodeAddPrefix=1F- AddSizeX=5 TextRotation=90 TextColor=3 LS3=70 DisplayBox=1", "ALL", ""});
    const Quillmark& label = LabelAt(m_second);
    EXPECT_EQ(std::tuple(LabelAt(m_first).textString(), label.textString(), label.PartNO),
              std::tuple(L"1F-A1", L"1F-B2#", L"1F-B2#"));
    EXPECT_EQ(std::tuple(label.AddSizeX, label.colorIndex(), label.ArcHeight, label.DisplayBox),
              std::tuple(5, 3, 70, 1));
    EXPECT_DOUBLE_EQ(label.rotation(), kPi / 2);
    EXPECT_EQ(
        std::tuple(label.SizeX, label.height(), label.DisplaySize, label.UsePosition, label.ProductDefine.MaterialNM),
        std::tuple(800, 50, 0, L"西立面", L"黄金麻"));
    EXPECT_EQ(Peek<AcDbText>(m_text)->textString(), L"T9");
    RunScript({"U"});
    EXPECT_EQ(LabelAt(m_second).PartNO, L"B2#");
}

// Only thickness and surface are given, so item and material come from label A1. The second label
// thereby loses its own 黄金麻 and gets 白麻 like the first, and the surface name brings its code S02
// with it.
TEST_F(LabelEditing, ADefinitionIsCompletedFromTheFirstLabelNotFromAPlainText)
{
    RunScript({"ModifylLabel Thickness=30 SurfaceNM=荔枝面", "ALL", ""});
    EXPECT_THAT(Output(), HasSubstr("都改为：平板 白麻 荔枝面 厚30"));
    SaveAndReopen();
    for (const Quillmark* label : Entities<Quillmark>()) {
        const CProductDefine& product = label->ProductDefine;
        EXPECT_EQ(std::tuple(product.ItemNM, product.MaterialNM, product.SurfaceCD, label->Thickness),
                  std::tuple(L"平板", L"白麻", L"S02", 30));
    }
}

// A quarter turn swaps 600 by 300 into 300 by 600. The quantity includes the addition: (300 + 10)
// x 600 = 186000, which is 0.186 in square metres. The drawing's description has to stay the same
// throughout.
TEST_F(LabelEditing, AnAngleMeasuresTheOutlineAgainAndLeavesItInPlace)
{
    const CString before = DescribeDrawing();
    RunScript({"ModifylLabel Rotation=90 AddSizeX=10", "300,150", ""});
    const Quillmark& label = LabelAt(m_first);
    EXPECT_EQ(std::tuple(label.Rotation, label.SizeX, label.SizeY, label.Qty), std::tuple(90, 300, 600, 0.186));
    EXPECT_EQ(DescribeDrawing(), before);
}

// 4294967297 is one more than 32 bits can count, and would pass as 1 if it were cut down silently.
// The prompt 请选择 must not appear, so the user never selects for a command that cannot succeed.
TEST_F(LabelEditing, WhatNoLabelCanTakeIsRefusedBeforeTheSelection)
{
    for (const std::string keys :
         {"Size=1", "CodeIndex=4294967297", "MaterialNM=木头", "MaterialNM=", "TextHeight=0"}) {
        EXPECT_THROW(RunScript({"ModifylLabel " + keys}), Error) << keys;
        EXPECT_THAT(Output(), Not(HasSubstr("请选择"))) << keys;
    }
}

TEST_F(LabelEditing, TheBridgeGathersEachLabelOnceUntilTheNextEditAndRefusesOtherIds)
{
    Tolvex::QuillmarkCmd bridge;
    Dravik::ProductProperty read;
    Dravik::LableSet settings;
    const CString first = Number(m_first);
    // An id counts only as a plain decimal number without blanks, sign, prefix or tail, and it
    // must belong to a label: the id of the plain text is refused like one that fits nothing.
    const CString wrong[] = {
        L"0",           L"x",         L"",          L"99999999999999999999", L" " + first,   L"+" + first,
        first + L"abc", first + L" ", L"-" + first, L"0x" + first,           Number(m_text), L"987654"};
    for (const CString& id : wrong) {
        EXPECT_THAT([&] { bridge.GetLabelInfo(id, read); }, ThrowsMessage<Error>(HasSubstr(id.Utf8()))) << id;
        EXPECT_THROW(bridge.GetLabelSet(id, settings), Error) << id;
    }
    // A refused id must leave the caller's structure as it was and gather nothing for the next
    // edit.
    EXPECT_EQ(read.SizeX, Dravik::ProductProperty::kUnchanged);
    EXPECT_TRUE(bridge.GetPendingDefinitions().empty());

    for (int read4 = 0; read4 < 4; ++read4)
        bridge.GetLabelInfo(first, read);
    bridge.GetLabelSet(Number(m_second), settings);
    bridge.GetLabelSet(Number(m_second), settings);
    // Six reads of two labels gather two definitions. The code B2# is read as number 2 with
    // postfix #.
    EXPECT_EQ(bridge.GetPendingDefinitions().size(), 2u);
    EXPECT_EQ(std::tuple(read.SizeX, read.TextHeight, read.ProductDefine->MaterialNM), std::tuple(600, 50, L""));
    EXPECT_EQ(std::tuple(settings.Position, settings.CodeIndex, settings.CodePostfix), std::tuple(L"西立面", 2, L"#"));

    // The definition that was read has only its ID, and must not wipe out the labels' own.
    bridge.ModifylLabel({.ProductDefine = read.ProductDefine, .CodePrefix = L"C"});
    // The edit before has used up the gathered labels, so this one has nothing to work on and
    // prefix C stays.
    bridge.ModifylLabel({.CodePrefix = L"D"});
    EXPECT_EQ(std::tuple(LabelAt(m_first).PartNO, LabelAt(m_second).PartNO), std::tuple(L"C1", L"C2#"));
    EXPECT_EQ(LabelAt(m_first).ProductDefine.MaterialNM, L"白麻");
}

// Reading one label goes by id, while the two selecting commands answer for the selection: for ALL
// it is the values of A1, and null when the selection is given up. GRIPSIZE must read 5 even after
// a command that threw.
TEST_F(LabelEditing, TheReadingCommandsPrintJson)
{
    RunScript({"GetLabelInfo id=" + Number(m_second).Utf8()});
    EXPECT_THAT(Output(), AllOf(HasSubstr(R"("SizeX":800.0)"), HasSubstr(R"("MaterialNM":"黄金麻")")));
    RunScript({"GetModifylLabelSet", "ALL", ""});
    EXPECT_THAT(Output(), AllOf(HasSubstr(R"("CodePrefix":"A")"), HasSubstr(R"("Thickness":25)")));
    RunScript({"GetModifylLabelInfo", "@esc"});
    EXPECT_THAT(Output(), HasSubstr("null"));
    EXPECT_THROW(RunScript({"GetLabelSet id=" + Number(m_text).Utf8()}), Error);
    EXPECT_EQ(acedGetVar(L"GRIPSIZE"), SysVarValue(5));
}

// The definition is replaced after the number was set, so a reset of the numbering would show as
// something other than 7. Naming the item also fills in its code P04.
TEST_F(LabelEditing, ANewDefinitionForNumberingKeepsTheShapeTypeAndTheRunningNumber)
{
    AddRectangle({0, 1000}, {600, 1300});
    RunScript({"LabelSet CodeIndex=7", "SetProductDefine ItemNM=异形板 Thickness=40", "SingleLabel", "10,1010", ""});
    const Quillmark& label = *Entities<Quillmark>().back();
    EXPECT_EQ(std::tuple(label.CodeIndex, label.Thickness, label.ProductDefine.ItemCD, label.ProductDefine.ShapeType),
              std::tuple(7, 40, L"P04", 0));
    EXPECT_EQ(NumberingSettings().ProductDef->Thickness, 40);
}

TEST_F(LabelEditing, LabelsThatALockKeepsFromChangingAreNamed)
{
    RunScript({"-LAYER LOCK 产品编号"});
    // The two empty answers serve commands that ask for more than a selection; one that ends
    // earlier has no need of the second.
    for (const char* command : {"ModifylLabel Thickness=40", "DelLabel", "DelProductBoxLabel", "ProductBoxLabel"}) {
        RunScript({command, "ALL", "", ""});
        EXPECT_THAT(Output(), testing::ContainsRegex("锁定的图层上.* A1 B2")) << command;
    }
}

TEST_F(LabelEditing, TheDialogSendsOnlyWhatTheUserChanged)
{
    EditLabel(m_first)->ProductDefine.SurfaceNM = L"目录里没有的面";
    // The dialog shows the first label's values, so 600 typed for the length equals what was there
    // and counts as no change: the second label keeps its 800. An empty length and colour 300 are
    // refused and the dialog stays open; 256 is the highest colour taken. The doubled quote in the
    // last answer stands for a single one.
    RunScript({"MODIFYLABEL", "ALL", "", "@dialog 121= OK", "@dialog 121=600 133=300 OK",
               R"(@dialog 133=256 105=" ""甲" OK)"});
    EXPECT_THAT(MessageBoxes(), ElementsAre(HasSubstr("不能为空"), HasSubstr("0 到 256")));
    const Quillmark& label = LabelAt(m_second);
    EXPECT_EQ(std::tuple(label.PartNO, label.SizeX, label.ProductDefine.MaterialNM),
              std::tuple(L"B2 \"甲", 800, L"黄金麻"));
}

// The message names the field by its caption and repeats the text as typed. The dialog stays open
// after it, which is why a Cancel must follow.
TEST_F(LabelEditing, TheDialogRefusesAThicknessThatIsNotWholeByItsCaption)
{
    RunScript({"@dblclick 300,150", "@dialog 114=25.5 OK", "@dialog Cancel"});
    EXPECT_THAT(MessageBoxes(), ElementsAre(R"(厚度 应为整数, 而不是 "25.5")"));
    EXPECT_EQ(LabelAt(m_first).ProductDefine.Thickness, 25);
}

TEST_F(LabelEditing, ADoubleClickEditsThatLabelAloneAndACancelLeavesNothingPending)
{
    // The points are the middles of the panels: 1000 + 800 / 2 is 1400 for the second. Neither a
    // cancel nor an OK without changes may write to the database, and the bridge's edit afterwards
    // must find no label waiting.
    const auto revision = Database().revision();
    RunScript({"@dblclick 1400,200", "@dialog 114=99 Cancel", "@dblclick 1400,200", "@dialog OK"});
    Tolvex::QuillmarkCmd().ModifylLabel({.CodePrefix = L"X"});
    EXPECT_EQ(Database().revision(), revision);

    // The second label is gathered by reading before the first is double-clicked. Its thickness
    // has to stay 25, so the double click must not take earlier gathered labels along.
    RunScript({"GetLabelInfo id=" + Number(m_second).Utf8(), "@dblclick 300,150", "@dialog 114=30 OK"});
    EXPECT_EQ(std::tuple(LabelAt(m_first).Thickness, LabelAt(m_second).ProductDefine.Thickness), std::tuple(30, 25));
    EXPECT_THROW(RunScript({"MODIFYPY " + Number(m_text).Utf8()}), Error);
}

// The label and the picture on the nesting layer must print nothing, whereas the bonded label is
// described by its type name.
TEST_F(LabelEditing, TheEditorAnswersADoubleClickOnlyWhereTheModuleDoesNot)
{
    auto bound = std::make_unique<ProductBindLabel>();
    bound->setTextString(L"A1");
    bound->centerOn({0, 5000, 0});
    Add(std::move(bound));
    AddPicture({5000, 0}, kNestingLayer);
    RunScript({"@dblclick 300,150", "@esc", "@dblclick 5500,500"});
    EXPECT_EQ(Output(), "");
    RunScript({"@dblclick 0,5000"});
    EXPECT_THAT(Output(), HasSubstr("产品粘接编号"));
}

TEST_F(LabelEditing, ADoubleClickEditsASlabAndKeepsItsCaptionInLine)
{
    const AcDbObjectId image = AddPicture({5000, 0}, kSlabLayer);
    CXDataUtil::SetDaBanInfo(image, {.m_LiaoHao = L"L1", .m_ZaHao = L"Z2", .m_PianHao = L"3", .m_BanHao = L"L1_Z2_3"});
    // Looked up again at each call, because the caption does not exist until the first OK and is
    // changed by later edits.
    const auto caption = [&] { return Peek<AcDbText>(CXDataUtil::GeDaBanText(Peek<AcDbEntity>(image))); };
    const auto slabOn = [](AcDbObjectId id) {
        CDaBanInfo slab;
        CXDataUtil::GetDaBanInfo(id, slab);
        return std::tuple(slab.m_BanHao, slab.m_Thickness);
    };
    RunScript({"@dblclick 5500,500", "@dialog 223=9 Cancel"});
    EXPECT_FALSE(caption());

    // The slab number is put together anew from its parts: piece 4 turns L1_Z2_3 into L1_Z2_4, and
    // material L5 turns that into L5_Z2_4. The caption is rewritten and carries the same data as
    // the picture.
    RunScript({"@dblclick 5500,500", "@dialog 223=4 OK", "@dblclick 5500,500", "@dialog 112=L5 229=18 OK"});
    ASSERT_TRUE(caption());
    EXPECT_EQ(caption()->textString(), L"料号:L5 板号:4");
    EXPECT_TRUE(caption()->position().isEqualTo({5000, 1100, 0}));
    EXPECT_EQ(slabOn(image), std::tuple(L"L5_Z2_4", 18));
    EXPECT_EQ(slabOn(caption()->objectId()), slabOn(image));
    // One undo takes back the second edit alone, so the caption remains and the slab returns to
    // piece 4 without a thickness.
    RunScript({"U"});
    EXPECT_EQ(slabOn(caption()->objectId()), std::tuple(L"L1_Z2_4", 0));
}

// The reactor has to be detached however the command ends: completed, given up or failed with an
// error.
TEST_F(LabelEditing, NoRecorderOutlivesAMove)
{
    const std::string detached = "Removing Database Reactor";
    for (const Lines& move : {Lines{"MOVE", "ALL", "", "0,0", "5,5"}, {"MOVE", "ALL", "", "@esc"}}) {
        RunScript(move);
        EXPECT_THAT(Output(), HasSubstr(detached));
    }
    EXPECT_THROW(RunScript({"MOVE", "nonsense"}), Error);
    EXPECT_THAT(Output(), HasSubstr(detached));
    // Here the command is still running when the message is checked, so switching off must detach
    // the recorder by itself instead of waiting for the end.
    RunAsCommand(L"MOVE", [&] {
        SwitchDblClkReactor(0);
        EXPECT_THAT(Output(), HasSubstr(detached));
    });
}

TEST_F(LabelEditing, ADeletedLabelLeavesItsOutlineAndItsProductCanBeNumberedAgain)
{
    AddRectangle({0, 1000}, {600, 1300});
    const AcDbObjectId note = Add(std::make_unique<AcDbText>(AcGePoint3d(0, -900, 0), L"A5"));
    RunScript({"SingleLabel", "10,1010", "", "DelLabel", "ALL", ""});
    // The deletion also takes T9, which lies on the label layer; A5 on another layer stays
    // although it reads like a code.
    EXPECT_THAT(Entities<AcDbText>(), ElementsAre(Peek<AcDbText>(note)));
    // Two outlines come from the fixture's panels and one from the numbered rectangle.
    EXPECT_EQ(Entities<AcDbRegion>().size(), 3U);
    RunScript({"SingleLabel", "10,1010", ""});
    EXPECT_EQ(Entities<Quillmark>().size(), 1U);
}

TEST_F(LabelEditing, OnlyOurOwnPointFilterIsUsedAndRemoved)
{
    CInputFilter foreign;
    CurrentDocument().pointFilter = &foreign;
    // With a foreign filter in place ours is not installed, and removing ours must leave the
    // foreign one alone.
    getInputFilter();
    removeInputFilter();
    EXPECT_EQ(gInputFilter, nullptr);
    // The foreign filter is a local object, so the document's pointer to it is cleared before the
    // second half puts ours there.
    EXPECT_EQ(std::exchange(CurrentDocument().pointFilter, nullptr), &foreign);

    addInputFilter();
    const CInputFilter* ours = gInputFilter;
    addInputFilter();
    EXPECT_TRUE(ours && gInputFilter == ours && CurrentDocument().pointFilter == ours);
    gInputFilter->markEntity(m_first, 1);
    // Marking an entity needs the document only for a moment: the lock must be released again once
    // the highlight is set.
    EXPECT_TRUE(LabelAt(m_first).isHighlighted() && CurrentDocument().lockMode() == AcAp::kNotLocked && !LockStatus);
    removeInputFilter();
    EXPECT_TRUE(!gInputFilter && !CurrentDocument().pointFilter);
}

TEST_F(LabelEditing, TheMessageFilterEditsTheEntityThatTheHostNames)
{
    addInputFilter();
    acedRegisterFilterWinMsg(CAcadFilter::filterMouse);
    // The click falls on the first panel while the filter names the second label, and it is the
    // second that changes, from B2# to B8#.
    gInputFilter->m_EntityId = m_second;
    RunScript({"@dblclick 300,150", "@dialog 104=8 OK"});
    EXPECT_EQ(std::tuple(LabelAt(m_first).PartNO, LabelAt(m_second).PartNO), std::tuple(L"A1", L"B8#"));

    // A size change is left waiting on the filter. The next click must discard it and end the
    // running command, so the label it points at survives DelLabel.
    gInputFilter->setModify(1, m_first, 2.5);
    RunScript({"DelLabel", "300,150", ""});
    AcDbObjectId pending;
    double value = 0;
    EXPECT_FALSE(gInputFilter->getModify(pending, value));
    EXPECT_TRUE(Peek(m_first)) << "the click cancels the command";
    // The filter is global and would otherwise still be there for the next test.
    removeInputFilter();
}

TEST_F(LabelEditing, AnOutlineIsCopiedToAnotherDrawingOnce)
{
    AcDbDatabase other;
    AcDbIdMapping mapping;
    const AcDbObjectId outline = LabelAt(m_first).RegionId;
    // Of the four ids only the first produces a copy: a repeated outline is already in the
    // mapping, and a label or a null id is passed over. The area is 600 x 300 = 180000.
    for (const AcDbObjectId id : {outline, outline, m_first, AcDbObjectId()})
        CopyRegion(id, mapping, other);
    ASSERT_THAT(other.modelSpace().entityIds(), ElementsAre(mapping[outline]));
    EXPECT_EQ(Peek<AcDbRegion>(mapping[outline])->area(), 180000);
}
