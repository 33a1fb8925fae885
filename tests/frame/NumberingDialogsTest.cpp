/*
 * Drives the numbering dialogs with scripted answers, reads the results from their members, and
 * also calls the functions that fill the combo boxes directly. The fixture's constructor assigns
 * the global record lists anew for each test. The expected indices follow from the order of the
 * records there, so adding or moving one shifts them.
 */
#include "frame/NoteTipDlg.h"
#include "frame/ProductSetDlg.h"
#include "frame/QuillmarkDlg.h"
#include "model/CatalogueCombos.h"
#include "platform/database/Text.h"
#include "tests/support/EditorFixture.h"

#include <tuple>

class NumberingDialogsTest : public EditorFixture {
protected:
    NumberingDialogsTest()
    {
        // Only the second kind is flagged as default, hence the expected index 1. Two of the three
        // codes contain HB, which is what the filter test counts.
        g_StateRecList.assign({{.Name = L"弧板", .PinyinCode = L"HB"},
                               {.Name = L"平板", .PinyinCode = L"PB", .IsDefault = 1},
                               {.Name = L"等厚弧板", .PinyinCode = L"DHHB"}});
        g_SurfaceRecList.assign({{.Name = L"荔枝面"}, {.Name = L"光面"}});
        g_MatRecList.Init();
    }
};

TEST_F(NumberingDialogsTest, SettingsAreTakenAroundAVisitToTheProductList)
{
    CQuillmarkDlg dialog;
    // The first answer fills two fields and presses 953, which brings up the product list for the
    // second answer. The third goes on in the first dialog, so what was typed before the visit
    // must still be there.
    Run([&] { EXPECT_EQ(dialog.DoModal(), IDOK); }, {"@dialog 226=东立面 219=A 953", "@dialog 229=30 OK",
                                                     "@dialog 225=# 216=7 294=90 227=下→上,右→左 322=红色 217"});
    EXPECT_EQ(dialog.m_Position + dialog.m_CodePrefix + dialog.m_CodePostfix, L"东立面A#");
    EXPECT_EQ(std::tie(dialog.m_CodeIndex, dialog.m_DwgRotation, dialog.m_SortMode), std::tuple(7, 90, 5));
}

TEST_F(NumberingDialogsTest, TheProductListOpensOnTheDefaultsAndFiltersKindsByPinyin)
{
    CProductSetDlg dialog;
    Run([&] { dialog.DoModal(); }, {"@dialog OK"});
    EXPECT_EQ(std::tie(dialog.m_KindIndex, dialog.m_SurfaceIndex, dialog.m_MaterialIndex), std::tuple(1, 1, -1));

    Run([&] { dialog.DoModal(); }, {"@dialog 208=hb OK"});
    EXPECT_EQ(dialog.m_KindFilter, L"HB");
    ASSERT_EQ(dialog.m_Kinds.GetSize(), 2);
    EXPECT_EQ(dialog.m_Kinds[dialog.m_KindIndex].Name, L"弧板");
}

TEST_F(NumberingDialogsTest, AListOffersTheLastMatchOfBothKeysOrElseItsDefault)
{
    CProductSetDlg dialog;
    constexpr int kProductListDialog = 475, kKindList = 220;
    dialog.Create(kProductListDialog);
    const CComboBox list = dialog.GetComboBox(kKindList);
    g_StateRecList.Add({.Name = L"弧板"});
    // The name now stands at 0 and 3. An empty second key rules out neither, and the last one
    // wins.
    EXPECT_EQ(FillStateCombo(list, g_StateRecList, L"弧板", L""), 3);
    // Record 0 has HB as its pinyin code, but the second key is not compared with that, so the
    // default at 1 is offered.
    EXPECT_EQ(FillStateCombo(list, g_StateRecList, L"弧板", L"HB"), 1);
    // Four entries after two fills: each fill replaces the earlier entries.
    EXPECT_EQ(list.GetCount(), 4);

    g_SurfaceRecList.Add({.Name = L"p"});
    EXPECT_EQ(FillSurfaceCombo(list, g_SurfaceRecList, L"火烧面", L""), 2);

    // A material's second key is not its code.
    g_MatRecList.Add({.Name = L"白麻", .SecondKey = L"a", .Code = L"BM"});
    // The stored key is a small letter, so case does not matter. This list gives -1 when nothing
    // matches.
    EXPECT_EQ(FillMatCategoryCombo(list, g_MatRecList, L"白麻", L"A"), 0);
    EXPECT_EQ(FillMatCategoryCombo(list, g_MatRecList, L"白麻", L"BM"), -1);
}

TEST_F(NumberingDialogsTest, TheProductNameIsPickedFromTheDrawing)
{
    auto text = std::make_unique<AcDbText>();
    text->setTextString(L"门套");
    text->setHeight(100);
    Add(std::move(text));
    CProductSetDlg dialog;
    // The thickness is typed before the pick and must survive it.
    Run([&] { dialog.DoModal(); }, {"@dialog 229=25 318", "50,50", "@dialog OK"});
    EXPECT_EQ(dialog.m_ProductName, L"门套");
    EXPECT_EQ(dialog.m_Thickness, 25);
}

TEST(NoteTipDlgTest, OpensEmptyAndShowsTheLastText)
{
    CNoteTipDlg tip;
    tip.SetTipText(L"早");
    tip.Create(CNoteTipDlg::IDD);
    // A text set before the window exists is not shown later.
    EXPECT_EQ(tip.GetDlgItem(426).GetWindowText(), L"");
    tip.SetTipText(L"共选中1件产品");
    tip.SetTipText(L"共选中2件产品");
    EXPECT_EQ(tip.GetDlgItem(426).GetWindowText(), L"共选中2件产品");
}
