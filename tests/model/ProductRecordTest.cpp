/*
 * Checks product records, lists of them, and the detail drawings whose pieces become their
 * sub-products. Most tests build products with Record or ListOf, change single fields, call one
 * operation and then read the result back through CodesOf or the fields. The code text in PartNO,
 * the split prefix and number, and CodeParts are separate fields, so several tests check that an
 * operation keeps them in step. Nothing here needs an open drawing.
 */
#include "model/DYInfo.h"
#include "model/QuillmarkSet.h"
#include "tests/model/Records.h"

#include <gtest/gtest.h>

// The set's CodeIndex of 12 does not reach the product: its code is spelled from prefix A and the
// number 0, which gives A0.
TEST(ProductRecord, TakesTheSettingsButNotTheirNumber)
{
    const CProductProperty product(
        CQuillmarkSet{.Position = L"东立面", .CodeIndex = 12, .CodePrefix = L"A", .ProductDef = {.Thickness = 25}});
    EXPECT_EQ(product.UsePosition, L"东立面");
    EXPECT_EQ(product.SpelledCode(), L"A0");
    EXPECT_EQ(product.ProductDefine.Thickness, 25);
}

// OwnedEntries belong to one record: copying leaves them behind, and assigning neither brings nor
// removes any.
TEST(ProductRecord, CopiesAreDeepButLeaveWhatARecordOwns)
{
    CProductProperty source = Record(L"A1");
    source.SubProducts.Add(Record(L"A1-1"));
    source.OwnedEntries.push_back({.Number = 1});

    CProductProperty copy = source;
    copy.SubProducts[0].PartNO = L"changed";
    EXPECT_EQ(source.SubProducts[0].PartNO, L"A1-1");
    EXPECT_TRUE(copy.OwnedEntries.empty());

    // The copy has no entries, yet the source still has its one afterwards. InitValue then resets
    // Qty and PartNO but leaves the sub-products and ValidArea as they were.
    source = copy;
    source.InitValue();
    EXPECT_EQ(source.OwnedEntries.size(), 1u);
    EXPECT_EQ(source.SubProducts[0].PartNO, L"changed");
    EXPECT_EQ(source.ValidArea, 0.18);
    EXPECT_EQ(source.Qty, 0);
    EXPECT_EQ(source.PartNO, L"");
}

TEST(ProductRecord, WritesItsCodesAsRanges)
{
    // Codes are sorted and grouped by prefix and postfix, and the postfix is written once, after
    // the range. A repeated number starts another range, so 2 3 3 4 becomes 2~3 and 3~4. A09 has
    // the prefix A0 and the number 9, so it cannot continue from A10. The last case ends at the
    // largest 32-bit int, where adding one to look for a successor would overflow.
    const std::pair<const wchar_t*, const wchar_t*> cases[] = {
        {L"", L""},
        {L"A5 A2 A3 A1", L"A1~3,A5"},
        {L"B2 A7 B1", L"A7,B1~2"},
        {L"A1# A2 A2# A1", L"A1~2,A1~2#"},
        {L"A2 A3 A3 A4", L"A2~3,A3~4"},
        {L"A09 A10", L"A10,A09"},
        {L"007 009 9# 011#", L"007,009,9#,11#"}, // only the first group keeps the texts of its lone codes
        {L"A2147483647 A2147483646", L"A2147483646~2147483647"},
    };
    for (const auto& [codes, expected] : cases) {
        CProductProperty product;
        for (const CString& code : Split(codes, L" "))
            product.CodeParts.Add(CProductCodeSplit(code));
        EXPECT_EQ(product.GetDestCodeIndex(), expected);
        // The product is not const here, so a call that reordered or used up its parts would show
        // in a second answer.
        EXPECT_EQ(product.GetDestCodeIndex(), expected) << "the second time";
    }
}

TEST(ProductList, AWrongIndexChangesNothing)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2");
    CProductProperty other = Record(L"B1");
    // The indexes just outside a list of two. Had setAt accepted one, the list would hold a
    // pointer to a local variable.
    for (const int index : {-1, 2}) {
        list.setAt(index, &other);
        list.removeAt(index);
        EXPECT_EQ(list.at(index), nullptr);
    }
    // removeAt does not delete the product, so whoever removes it must own it; reading PartNO
    // after the removal relies on that.
    const std::unique_ptr<CProductProperty> taken(list.at(0));
    list.removeAt(0);
    EXPECT_EQ(taken->PartNO, L"A1");
    EXPECT_EQ(CodesOf(list), L"A2");
}

TEST(ProductList, PrefixesAndResplitsCodes)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2 A3");
    list.at(0)->UsePosition = list.at(1)->UsePosition = L"east";
    // The second product has no code parts, and its PartNO must get the prefix all the same. Its
    // blank sub-product ends up with the prefix alone.
    list.at(1)->CodeParts.RemoveAll();
    list.at(1)->SubProducts.Add({});
    // Positions are compared without regard to case. A3 has no position and keeps its code.
    list.AddCodePreByUseposition(L"EAST", L"E-");
    EXPECT_EQ(CodesOf(list), L"E-A1 E-A2 A3");
    EXPECT_EQ(list.at(0)->GetDestCodeIndex(), L"E-A1");
    EXPECT_EQ(list.at(1)->SubProducts[0].CodePrefix, L"E-");

    // Setting PartNO leaves the split fields stale until VerifyProductData splits the text again:
    // B07# becomes B0, 7 and #.
    list.at(2)->PartNO = L"B07#";
    list.VerifyProductData();
    EXPECT_EQ(list.at(2)->CodePrefix, L"B0");
    EXPECT_EQ(list.at(2)->SpelledCode(), L"B07#");
}

TEST(ProductList, RoundsSizes)
{
    // With a step, a half goes down here: 602.5 / 5 = 120.5 gives 600, while 603 / 5 = 120.6 gives
    // 605. With a step of zero, the mode is the number of decimals, and 602.5 goes up to 603.
    const struct {
        int mode;
        double step, size, expected;
    } cases[] = {
        {0, 5, 602.5, 600}, {0, 5, 603, 605}, {0, 0, 602.5, 603}, {1, 0, 602.46, 602.5}, {2, 0, 602.46, 602.46}};
    for (const auto& c : cases) {
        CProductPropertyPtrList list = ListOf(L"A1");
        list.at(0)->SizeX = c.size;
        list.SetPrecision(c.mode, c.step);
        EXPECT_DOUBLE_EQ(list.at(0)->SizeX, c.expected);
    }
}

TEST(ProductList, OrdersMaterialsByTheirFirstBoxWhenTheySortBeforeBoxes)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2 A3");
    // Material a is in boxes 5 and 4, because a and A count as one material; b is in box 3.
    const std::pair<const wchar_t*, int> boxes[] = {{L"a", 5}, {L"b", 3}, {L"A", 4}};
    for (int i = 0; i < 3; ++i) {
        list.at(i)->MaterialName = list.at(i)->MaterialCode = boxes[i].first;
        list.at(i)->PickBoxNumber = boxes[i].second;
    }
    // With the box sorted first, the materials need no index and it stays at -1.
    list.AutoSetMatIndex({L"箱号", L"材料"});
    EXPECT_EQ(list.at(0)->MaterialIndex, -1);
    list.AutoSetMatIndex({L"材料", L"箱号"});
    EXPECT_EQ(list.at(0)->MaterialIndex, 4);
    // The index decides before the name: b with 3 comes before a with 4, and the code then orders
    // A1 before A3.
    list.Sort({L"材料", L"编号"}, -1, -1);
    EXPECT_EQ(CodesOf(list), L"A2 A1 A3");
}

TEST(ProductList, PastedPiecesFollowTheCustomMaterialOfTheBody)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2 A3");
    for (const auto& product : list)
        product->WorkProcData.m_Pastes = {{.m_MaterialNM = L"白麻"}, {}};
    list.at(0)->CustomMaterial = L"甲供";
    // A custom material on a sub-product also reaches the pasted pieces of its parent.
    list.at(1)->SubProducts.emplace_back().CustomMaterial = L"自购";
    list.ReplaceByCustomMat();
    EXPECT_EQ(list.at(0)->MaterialName, L"甲供");
    EXPECT_EQ(list.at(0)->WorkProcData.m_Pastes[0].m_MaterialNM, L"甲供");
    // A pasted piece without a material stays without one.
    EXPECT_EQ(list.at(0)->WorkProcData.m_Pastes[1].m_MaterialNM, L"");
    EXPECT_EQ(list.at(1)->WorkProcData.m_Pastes[0].m_MaterialNM, L"自购");
    EXPECT_EQ(list.at(2)->WorkProcData.m_Pastes[0].m_MaterialNM, L"白麻");
}

TEST(ProductList, SplitsBoardsFromWorkedPieces)
{
    // Each flag gets a new list, because SplitProc removes products from the one it is given.
    const auto kept = [](int flag) {
        CProductPropertyPtrList list = ListOf(L"board1 worked2 pasted3 composite4");
        list.at(1)->ProcessFlag = 1;
        list.at(2)->WorkProcData.m_Pastes = {{.m_ProcessFlag = 1}};
        list.at(3)->SubProducts.emplace_back().ProcessFlag = 1;
        list.SplitProc(flag);
        return CodesOf(list);
    };
    // The pasted product is kept by both flags, since its body is unworked and its pasted piece is
    // worked. The composite, whose worked part is a sub-product, counts as worked only.
    EXPECT_EQ(kept(0), L"board1 pasted3");
    EXPECT_EQ(kept(1), L"worked2 pasted3 composite4");
    EXPECT_EQ(kept(2), L"board1 worked2 pasted3 composite4");
}

TEST(DetailDrawing, ReadsWritesAndWeighsItsPieces)
{
    const CString text = L"100,A;20;弧板,HB,m2,1;白麻,黑麻,BM,HM,甲供;光面,GM;1;X;Y;";
    CDYInfo detail;
    detail.Description = L"压顶";
    // Pieces are separated by bars. The empty piece in the middle is kept with default values,
    // while the two at the end are dropped. In the third, 599.5 is rounded to 600 but 19.9 is cut
    // to 19, name lists with the wrong number of parts are discarded, and -1 becomes 0.
    detail.DetailText = text + L"||599.5;19.9;;a,b;a,b,c;-1||";
    detail.GetDYSubDetail();
    EXPECT_EQ(detail.GetDYDetailStr(), text + L"|0,;0;,,,0;,,;,;0;;;|600,;19;,,,0;,,;,;0;;;");
    EXPECT_EQ(detail.Pieces[0].MaterialName, L"白麻,黑麻");

    // Only the first piece is to be measured: 100 by 1000 is 0.1 square metres, and with a
    // thickness of 20 that is 0.002 cubic metres, so 5.6 means 2800 for each cubic metre.
    detail.Pieces.resize(1);
    EXPECT_DOUBLE_EQ(detail.GetArea(1000), 0.1);
    EXPECT_DOUBLE_EQ(detail.GetWeight(1000), 5.6);

    CProductProperty product = Record(L"A7");
    product.Note = L"急";
    // The piece takes the product's code, and its note joins the product's note and the detail's
    // description in that order. Sub-products are numbered from one.
    product.GetDYSubBlockInfo(detail);
    const CProductProperty& piece = product.SubProducts[0];
    EXPECT_EQ(piece.ShapeType, 4);
    EXPECT_EQ(piece.Note, L"急,压顶");
    EXPECT_EQ(piece.SpelledCode(), L"A7");
    EXPECT_EQ(std::tuple(piece.SizeY, piece.ProcessFlag, piece.SubProductIndex), std::tuple(100, 1, 1));
}

TEST(DetailDrawing, IsFoundWithOrWithoutItsBraces)
{
    CDYInfoList details;
    details.resize(2);
    details[1].Name = L"{dy1}";
    details[1].Description = L"女儿墙压顶";

    CDYInfo found;
    EXPECT_TRUE(details.FindByName(L"DY1", found) && found.Name == L"{dy1}");
    // FindByName wants the bare name, while IndexOf takes it with or without braces; a part of the
    // name is not enough.
    EXPECT_FALSE(details.FindByName(L"{dy1}", found));
    EXPECT_EQ(std::tuple(details.IndexOf(L"DY1"), details.IndexOf(L"{DY1}"), details.IndexOf(L"DY")),
              std::tuple(1, 1, -1));
    // The matches are appended to the very list that is searched. The appended copy matches too,
    // so the search must stop at the old end.
    details.FindByDescription(L"压顶", details);
    EXPECT_EQ(details.GetSize(), 3);
}
