/*
 * Checks how products are ordered and how equal ones are merged into rows with joined codes.
 * Changes are small functions that alter one product, so that a table can describe each case. The
 * two largest tests compare the list's own methods with plain reference versions: PartitionSort
 * with a direct comparison for sorting, and MergedByTheBook for merging. Random data comes from
 * fixed seeds, so a failure can be repeated. The merge tests share the global g_ExportSet, which
 * their fixture resets after each test.
 */
#include "base/PartitionSort.h"
#include "model/ExportSet.h"
#include "model/ProductCode.h"
#include "model/ProductEquality.h"
#include "tests/model/Records.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace {

using Product = CProductProperty;
using Change = std::function<void(Product&)>;

// T is deduced from the member pointer alone, so a literal can be given for a CString member. The
// value is captured by copy and outlives the call.
template <class T>
Change Set(T Product::*member, const std::type_identity_t<T>& value)
{
    return [=](Product& product) { product.*member = value; };
}

// Text and number are set separately because a box can be written in several ways, such as 1 and
// 01.
Change Box(const wchar_t* text, int number)
{
    return [=](Product& product) { product.PackageNO = text, product.PickBoxNumber = number; };
}

// Replaces the whole product, so whatever was set on it before is lost.
Change Code(const wchar_t* code)
{
    return [=](Product& product) { product = Record(code); };
}

// Takes the list by value, since merging removes products from it.
CString Merged(CProductPropertyPtrList list, int consecutiveOnly = 1)
{
    list.NewMergeBlkInfo(0, 1, consecutiveOnly);
    return CodesOf(list);
}

// Every product is offered to every earlier one, and each length is tried on a copy.
CString MergedByTheBook(std::vector<Product> products, bool consecutiveOnly)
{
    // Going from the end, an erased product does not shift those still to be visited.
    for (int i = static_cast<int>(products.size()) - 1; i > 0; --i) {
        const Product& a = products[i];
        for (int j = i - 1; j >= 0; --j) {
            Product b = products[j];
            if (!IsSameProduct(a, b, true))
                continue;
            // An equal product that is no neighbour ends the search, whereas an unequal one is
            // merely passed over.
            if (consecutiveOnly && (a.CodePrefix != b.CodePrefix || std::abs(a.CodeIndex - b.CodeIndex) > 1))
                break;
            b.CodeParts.Append(a.CodeParts);
            const int limit = g_ExportSet.ProductCodeMaxWordCount;
            // The joined texts are a cheap first test: if they fit, the ranges need not be worked
            // out. PartNO here just grows by commas, so for long rows the ranges decide. They are
            // computed on a copy, which leaves b's parts in their order.
            if ((b.PartNO + a.PartNO).GetLength() > limit && Product(b).GetDestCodeIndex().GetLength() > limit)
                continue;
            b.PartNO += L"," + a.PartNO;
            // Stored only once the merge is accepted, so a refused attempt leaves the earlier
            // product as it was.
            products[j] = b;
            products.erase(products.begin() + i);
            // The erase has invalidated a, so the inner loop must end here.
            break;
        }
    }
    CStringArray codes;
    for (Product& product : products) {
        // A code that several equal products share is named once.
        CArray<CProductCodeSplit> distinct;
        for (const CProductCodeSplit& part : product.CodeParts)
            if (std::ranges::none_of(distinct, [&](const CProductCodeSplit& other) {
                    // Codes with the same text can still differ in their sort key, and then both
                    // are kept.
                    return other.Code == part.Code && other.SortKey() == part.SortKey();
                }))
                distinct.Add(part);
        product.CodeParts = distinct;
        codes.Add(product.GetDestCodeIndex());
    }
    return Join(codes, L" ");
}

// Tests change the global export settings; without the reset, a code length limit of 14 would
// carry over into the next test.
class MergeTest : public testing::Test {
    void TearDown() override { g_ExportSet = CExportSet(); }
};

} // namespace

// The key that follows always favours the second product, so a key that passes on when it should decide shows.
TEST(ProductOrder, EachKeyDecidesOneWayOnly)
{
    // The pairs are chosen so that a simpler comparison would get them wrong. As text, 10楼 would
    // come before 2楼. The shape decides before the kind name, so z precedes a. By 编号数字 the number
    // comes before the prefix, B2 before A10; by 编号 the postfix comes before the number, A9a
    // before A1b.
    const struct {
        const wchar_t* key;
        Change first, second;
    } cases[] = {
        {L"页码", Set(&Product::PageNo, 2), Set(&Product::PageNo, 10)},
        {L"箱号", Box(L"9", 9), Box(L"10", 10)},
        {L"headtitle", Set(&Product::BillBlockIndex, 0), Set(&Product::BillBlockIndex, 1)},
        {L"使用部位", Set(&Product::UsePosition, L"2楼"), Set(&Product::UsePosition, L"10楼")},
        {L"产品", Set(&Product::KindName, L"z"), [](Product& p) { p.KindName = L"a", p.ShapeType = 4; }},
        {L"表面", Set(&Product::SurfaceName, L"a"), Set(&Product::SurfaceName, L"B")},
        {L"编号数字", Code(L"B2"), Code(L"A10")},
        {L"编号数字", Code(L"A2a"), Code(L"A2b")},
        {L"编号", Code(L"2F-9"), Code(L"10F-1")},
        {L"编号", Code(L"A9a"), Code(L"A1b")},
        {L"编号", Code(L"A9"), Code(L"A10")},
        {L"编号", Set(&Product::CodeVariant, L"9-∮"), Set(&Product::CodeVariant, L"10-∮")},
        {L"编号", Set(&Product::AuxNumber, 1), Set(&Product::AuxNumber, 2)},
        {L"厚度", Set(&Product::Thickness, 20), Set(&Product::Thickness, 20.2)},
        {L"线条宽度", Set(&Product::ShapeType, 1), [](Product& p) { p.ShapeType = 1, p.SizeY = 301; }},
    };
    for (const auto& c : cases) {
        Product a = Record(L"A1"), b = a;
        c.first(a);
        c.second(b);
        // Set after the change, because Code replaces the whole product.
        a.MaterialName = L"later";
        const CStringArray keys{L"unknown", c.key, L"材料"};
        EXPECT_EQ(Product::CompareProductBlk(a, b, keys), -1) << CString(c.key) << a.PartNO;
        // The reverse is only required not to be -1, the one value the sorting asks for.
        EXPECT_NE(Product::CompareProductBlk(b, a, keys), -1) << CString(c.key) << a.PartNO;
    }
}

TEST(ProductOrder, NearThicknessesPassOnButTwoNamesOfOneBoxDoNot)
{
    Product a = Record(L"A1"), b = Record(L"A2");
    // A difference of 0.05 counts as equal, so the next key is asked; 0.2 in the test above does
    // not.
    a.Thickness = 20.05, b.Thickness = 20;
    EXPECT_EQ(Product::CompareProductBlk(a, b, {L"厚度", L"箱号", L"编号"}), -1);
    // The box numbers are still equal but the texts differ. Passing on to the code would give -1,
    // as A1 comes before A2.
    a.PackageNO = L"x";
    EXPECT_NE(Product::CompareProductBlk(a, b, {L"箱号", L"编号"}), -1);
}

TEST(ProductOrder, SortsARangeAndMovesEqualProducts)
{
    CProductPropertyPtrList list = ListOf(L"A4 A3 A2 A1");
    // Both ends of the range are included, so only the first product stays where it is.
    list.Sort({L"编号"}, 1, 3);
    EXPECT_EQ(CodesOf(list), L"A4 A1 A2 A3");
    // No product has a position, so all of them tie, and yet they move. The sort is not stable,
    // and this exact order is part of what is expected.
    list.SortByUsePosition(0, 4);
    EXPECT_EQ(CodesOf(list), L"A1 A2 A4 A3");
}

// The quicksort, as it stands, on long lists whose keys contradict themselves where products tie.
TEST(ProductOrder, LongListsWithTiesComeOutAsFromTheQuicksort)
{
    using Tie = std::function<void(Product&, std::mt19937&)>;
    // Taking the values by reference keeps the arrays from decaying, so std::size knows their
    // length.
    const auto pick = [](std::mt19937& random, const auto& values) { return values[random() % std::size(values)]; };
    // Three spellings share the number 1, so the number ties where the text does not.
    const Tie boxes = [&](Product& p, std::mt19937& random) {
        static const wchar_t* const texts[] = {L"1", L"01", L"001", L"2"};
        p.PackageNO = pick(random, texts);
        p.PickBoxNumber = p.PackageNO == L"2" ? 2 : 1;
    };
    const Tie variants = [&](Product& p, std::mt19937& random) {
        static const wchar_t* const marks[] = {L"", L"1-∮", L"2-∮"};
        p.CodeVariant = pick(random, marks);
        p.AuxNumber = static_cast<int>(random() % 3);
        p.Thickness = random() % 3 ? 20 : 30;
    };
    // Some floors differ only in case or a leading zero, and about a third of the products have a
    // rank while the others have -1, so ranked and unranked ones meet.
    const Tie floors = [&](Product& p, std::mt19937& random) {
        static const wchar_t* const floors[] = {L"1F", L"1f", L"01F", L"2F", L"10F", L"F1", L""};
        p.UsePosition = pick(random, floors);
        p.UsePositionRank = random() % 3 ? -1 : static_cast<int>(random() % 2);
    };
    // Neighbouring steps of 0.05 tie, so ties form a chain from 20 to 20.15 and being equal does
    // not carry over from one pair to the next.
    const Tie thicknesses = [&](Product& p, std::mt19937& random) { p.Thickness = 20 + 0.05 * (random() % 4); };
    // Only the text changes, A7 to A07; the split prefix and number stay the same.
    const Tie twoSpellings = [&](Product& p, std::mt19937& random) {
        if (random() % 2)
            p.PartNO = L"A0" + p.PartNO.Mid(1);
        p.AuxText2 = random() % 2 ? L"x" : L"";
        p.AuxNumber = static_cast<int>(random() % 3);
    };
    const Tie none = [](Product&, std::mt19937&) {};
    const struct {
        const char* ties;
        Tie tie;
        CStringArray keys;
        int codes; // how many different codes the products share
    } cases[] = {
        {"box numbers written two ways", boxes, {L"箱号", L"使用部位", L"产品", L"编号"}, 250},
        {"equal codes told apart by variants", variants, {L"编号", L"厚度"}, 250},
        {"equal numbers told apart by variants", variants, {L"编号数字", L"厚度"}, 250},
        {"floors with and without ranks", floors, {L"使用部位", L"编号"}, 250},
        {"thicknesses within the tolerance", thicknesses, {L"厚度", L"编号"}, 3000},
        {"codes written two ways", twoSpellings, {L"编号"}, 250},
        {"copies of each code", none, {L"箱号", L"使用部位", L"产品", L"编号"}, 250},
        {"no ties", none, {L"箱号", L"使用部位", L"产品", L"编号"}, 3000},
    };
    for (const auto& c : cases) {
        for (const bool collected : {true, false}) {
            std::mt19937 random(11); // NOLINT(bugprone-random-generator-seed): the same cases on every run
            std::vector<std::unique_ptr<Product>> products;
            for (int i = 0; i < 3000; ++i) {
                // Collected products come in rising order of code: with 250 codes, each number is
                // given to 12 products in a row. Otherwise the codes are drawn at random.
                const int code = collected ? i * c.codes / 3000 : static_cast<int>(random() % c.codes);
                c.tie(*products.emplace_back(std::make_unique<Product>(Record(Format(L"A%d", code + 1)))), random);
            }
            // Labels numbered in order, as the collection hands them on.
            if (collected)
                PartitionSortEqual(products, 0, 2999);
            CProductPropertyPtrList list;
            // Holds plain pointers, taken before each product moves into the list. The move passes
            // on ownership and leaves the product at its address, so they stay valid.
            std::vector<const Product*> expected;
            for (auto& product : products)
                expected.push_back(&*product), list.append(std::move(product));

            // The reference result: the same quicksort with every comparison made in full.
            PartitionSort(expected, [&](const Product* a, const Product* b) {
                return Product::CompareProductBlk(*a, *b, c.keys) == -1;
            });
            list.Sort(c.keys, -1, -1);
            std::vector<const Product*> sorted;
            for (const auto& product : list)
                sorted.push_back(&*product);
            // Addresses are compared, not codes, so products that tie must also come out in the
            // same places.
            EXPECT_TRUE(sorted == expected) << c.ties << (collected ? ", as collected" : ", shuffled");
        }
    }
}

TEST(ProductOrder, GathersSubProductsByMaterial)
{
    Product product;
    for (const auto* code : {L"A4", L"A2", L"A1", L"A3"})
        product.SubProducts.Add(Record(code));
    // The one piece of another material comes to the front; the other three follow in order of
    // code.
    product.SubProducts[1].MaterialName = product.SubProducts[1].MaterialCode = L"黑麻";
    product.SortsubProduct();
    CString codes;
    for (const Product& piece : product.SubProducts)
        codes += piece.PartNO;
    EXPECT_EQ(codes, L"A2A1A3A4");
}

TEST(ProductOrder, SortsCodesWithAndWithoutRegardToCase)
{
    CArray<CProductCode> codes(3);
    codes[0].Prefix = L"a", codes[0].Number = 1;
    codes[1].Prefix = L"B", codes[1].Number = 10;
    codes[2].Prefix = L"B", codes[2].Number = 9;
    // With regard to case, capital B comes before small a: B9, B10, a1. Without it the order is
    // a1, B9, B10.
    SortCodesByPrefixNumber(codes, 0, 2);
    EXPECT_EQ(std::tuple(codes[0].Number, codes[1].Number), std::tuple(9, 10));
    SortCodesByPrefixNumberSuffix(codes, 0, 2);
    EXPECT_EQ(std::tuple(codes[0].Number, codes[1].Number), std::tuple(1, 9));
}

TEST_F(MergeTest, MergesRunsOfCodesAndSumsThem)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2 A3 A5 B6");
    list.NewMergeBlkInfo(0, 1, 1);
    EXPECT_EQ(CodesOf(list), L"A1~3 A5 B6");
    // Number and ValidArea are summed over the row, 3 times 0.18 being 0.54, while Qty stays that
    // of one piece.
    EXPECT_EQ(list.at(0)->Number, 3);
    EXPECT_DOUBLE_EQ(list.at(0)->ValidArea, 0.54);
    EXPECT_DOUBLE_EQ(list.at(0)->Qty, 0.18);

    EXPECT_EQ(Merged(ListOf(L"A1 A2 A5 B6"), 0), L"A1~2,A5,B6");
    g_ExportSet.OnlyMergeSamePre = 1;
    // A2 meets B1 first, which is equal but has another prefix, so it never gets as far as A1.
    EXPECT_EQ(Merged(ListOf(L"A1 B1 A2"), 0), L"A1 B1 A2") << "the nearest equal product ends the search";
}

TEST_F(MergeTest, KeepsApartWhatIsCutDifferently)
{
    // Each entry changes one thing in the second product. The sizes differ by 0.02, just beyond
    // what counts as equal.
    const Change differences[] = {
        Set(&Product::SizeX, 600.02),
        Set(&Product::Thickness, 30),
        Set(&Product::ArcHeight, 0.02),
        Set(&Product::ArcLength, 0.02),
        Set(&Product::PackageNO, L"2"),
        Set(&Product::PageNo, 2),
        Set(&Product::Note, L"开孔"),
        Set(&Product::AuxText2, L"x"),
        Set(&Product::LabelCount, 2),
        Set(&Product::SuitCount, 2),
        [](Product& p) { p.ProductDefine.MaterialNM = L"黄金麻"; },
        [](Product& p) { p.SubProducts.Add({}); },
        [](Product& p) { p.WorkProcData.m_Dists.Add({.m_Top = 1}); },
        [](Product& p) { p.WorkProcData.m_Pastes.Add({}); },
        [](Product& p) { p.WorkProcData.m_Procedures.Add({}); },
    };
    for (const Change& change : differences) {
        CProductPropertyPtrList list = ListOf(L"A1 A2");
        change(*list.at(1));
        // The loop variable refers into the array, so the subtraction gives the index of the
        // failing entry.
        EXPECT_EQ(Merged(std::move(list)), L"A1 A2") << "difference " << &change - differences;
    }
}

TEST_F(MergeTest, ComparesEdgeWorkBySidesAndNeverMergesAnOddLength)
{
    const auto merged = [](int differs, int compareProcess) {
        CProductPropertyPtrList list = ListOf(L"A1 A2");
        // Both products get the same edge work, so an odd length keeps them apart even from their
        // equal. With the process comparison off, it is ignored.
        for (const auto& product : list)
            product->WorkProcData.m_Dists.Add({.m_LengthDiffers = differs, .m_Top = 1});
        list.NewMergeBlkInfo(0, compareProcess, 1);
        return CodesOf(list);
    };
    EXPECT_EQ(merged(0, 1), L"A1~2");
    EXPECT_EQ(merged(1, 1), L"A1 A2");
    EXPECT_EQ(merged(1, 0), L"A1~2");
}

TEST_F(MergeTest, GivesWhatComparingAllPairsGives)
{
    // A low limit makes rows fill up often, which tests the choice of the next row.
    g_ExportSet.ProductCodeMaxWordCount = 14;
    std::mt19937 random(1); // NOLINT(bugprone-random-generator-seed): the same cases on every run
    // Odd rounds merge neighbouring codes only, even rounds any. The rounds use one to five sizes,
    // 0.007 apart: neighbours are equal, but the first and the last of five differ by 0.028.
    for (int round = 0; round < 60; ++round) {
        std::vector<Product> products;
        CProductPropertyPtrList list;
        for (int i = 0, number = 1; i < 80; ++i) {
            // Most steps go up by one, so that runs form; the others leave a gap, repeat a number
            // or go back, but not below 1.
            number = std::max(1, number + std::array{1, 1, 1, 1, 2, 0, -1}[random() % 7]);
            products.push_back(Record(Format(L"%s%d", random() % 12 ? L"A" : L"B", number)));
            // Chains of sizes that are just equal, across a border of the hash's cells.
            products.back().SizeX = 600.113 + random() % (1 + round % 5) * 0.007;
            list.append(new Product(products.back()));
        }
        EXPECT_EQ(Merged(std::move(list), round % 2), MergedByTheBook(products, round % 2));
    }
}

TEST_F(MergeTest, BeginsAnotherRowBeforeTheCountOverflows)
{
    CProductPropertyPtrList list;
    for (int number = 1; number <= 40000; ++number)
        list.append(new Product(Record(Format(L"A%d", number))));
    list.NewMergeBlkInfo(0, 1, 1);
    // The rows fill from the end: 7234 to 40000 are 32767 products, the largest signed 16-bit
    // number, and the remaining 7233 form the other row.
    ASSERT_EQ(CodesOf(list), L"A1~7233 A7234~40000");
    EXPECT_EQ(list.at(0)->Number + list.at(1)->Number, 40000);
}

TEST_F(MergeTest, WithoutMergingProductsStillMergesTheirPiecesExceptTheFirst)
{
    CProductPropertyPtrList list = ListOf(L"A1 A2");
    list.at(0)->SubProducts.assign(4, Record(L"A1"));
    list.at(1)->LabelCount = 2;
    // With 3 as the first argument the products stay apart, but the pieces within each are still
    // merged: the first of the four stays alone and the other three become one.
    list.NewMergeBlkInfo(3, 1, 1);
    ASSERT_EQ(list.at(0)->SubProducts.GetSize(), 2);
    EXPECT_EQ(list.at(0)->SubProducts[1].Number, 3);
    // Two labels double the quantity: 2 times 0.18.
    EXPECT_DOUBLE_EQ(list.at(1)->Qty, 0.36);
}
