/*
 * Checks the area statistics of a product list, which are kept as a tree of kind, material,
 * surface and thickness. The fixture's Product adds a product, and three helpers add up the same
 * list in different ways: for a bill, plainly, and product by product. Sums then writes area,
 * valid area and count of each thickness record in tree order, so the expected texts also fix the
 * order of the records. How areas are rounded and arcs measured depends on the global settings,
 * which the destructor resets.
 */
#include "workproc/ProductAreaInfo.h"

#include "base/SystemSet.h"
#include "model/ProductPropertyPtrList.h"

#include <gtest/gtest.h>

namespace {

class AreaStatistics : public testing::Test {
public:
    ~AreaStatistics() override { g_SystemSet = {}; }

protected:
    // 600 by 400, with an outline of 0.2 square metres.
    CProductProperty& Product(int shapeType, int count, const CString& kind = L"Panel")
    {
        // The list holds pointers, so the returned reference stays good while further products are
        // added.
        CProductProperty& product = *products.at(products.append(std::make_unique<CProductProperty>()));
        product.ProductDefine = {.ItemNM = kind, .ShapeType = static_cast<short>(shapeType)};
        product.TakeNamesFromDefine();
        product.ShapeType = shapeType;
        product.CodeIndex = products.length();
        product.CodeParts.Add(CProductCodeSplit(product.SpelledCode()));
        product.SizeX = 600;
        product.SizeY = 400;
        product.Qty = 0.24;
        product.ValidArea = 0.2;
        product.SetCount(count);
        return product;
    }

    // Area, valid area and count of each thickness record.
    static CString Sums(const CArray<CProductAreaInfo>& tree)
    {
        CString sums;
        // Reads only the first material and surface of each kind. A product filed under a second
        // one would be missing from the text.
        for (const CProductAreaInfo& kind : tree)
            for (const CThicknessInfo& record : kind.Materials[0].Surfaces[0].Thicknesses)
                sums += Format(L"%.4g %.4g %d;", record.Area, record.ValidArea, record.Count);
        return sums;
    }

    CString Billed() const
    {
        CArray<CProductAreaInfo> tree;
        products.GetAreaInfoArray(tree, 0, products.length() - 1, 1);
        return Sums(tree);
    }

    CString Plain() const
    {
        CArray<CProductAreaInfo> tree;
        products.GetAreaInfo(0, products.length() - 1, tree);
        return Sums(tree);
    }

    CString OneByOne() const
    {
        CArray<CProductAreaInfo> tree;
        for (const auto& product : products)
            product->AddProductPropertyToAreaInfo(tree, 1);
        return Sums(tree);
    }

    CProductPropertyPtrList products;
};

} // namespace

TEST_F(AreaStatistics, EachPieceCountsOnceAfterMerging)
{
    for (int piece = 0; piece < 3; ++piece)
        Product(0, 1);
    Product(8, 4, L"Inlay").LabelCount = 4;
    products.NewMergeBlkInfo(0, 1, 1);
    ASSERT_EQ(products.length(), 2);
    // The global setting itself is the loop variable, so it is 3 afterwards. The merged row stands
    // for three pieces and must give 3 * 0.24 = 0.72, the same under each type and in each way of
    // adding up.
    for (g_SystemSet.AreaComputeType = 0; g_SystemSet.AreaComputeType < 3; ++g_SystemSet.AreaComputeType)
        for (const CString& sums : {Billed(), Plain(), OneByOne()})
            EXPECT_EQ(sums, L"0.72 0.6 3;0.96 0.8 4;");
}

TEST_F(AreaStatistics, TheComputeTypeSaysWhatIsRoundedAndHowAnArcIsMeasured)
{
    g_SystemSet.AreaDecimalNumber = 2;
    // Three pieces of 0.3333. Type 1 rounds each piece first, 3 * 0.33 = 0.99; type 2 rounds the
    // sum 0.9999 to 1; type 0 rounds neither.
    Product(1, 3).Qty = 0.3333;
    CProductProperty& arc = Product(4, 1, L"Arc");
    arc.RadiusSide = 0;
    // Chord and radius of 1000 span 60 degrees, so type 0 gets an arc of 1047 and an area of
    // 1.047. Type 2 takes the stated 1100 instead, and type 1 the plain 0.24.
    arc.OuterRadius = arc.ChordLength = arc.ArcHeight = 1000;
    arc.ArcLength = 1100;
    for (const auto& [type, sums] :
         {std::pair(1, L"0.99 0.6 3;0.24 0.2 1;"), {2, L"1 0.6 3;1.1 0.2 1;"}, {0, L"0.9999 0.6 3;1.047 0.2 1;"}}) {
        g_SystemSet.AreaComputeType = type;
        EXPECT_EQ(Billed(), sums);
    }
    // Longer than the diameter of 2000, so no arc can have this chord, and the area falls back to
    // 0.24. Type 0 is still set, as it came last in the loop.
    arc.ChordLength = 2001;
    EXPECT_EQ(Billed(), L"0.9999 0.6 3;0.24 0.2 1;");
}

TEST_F(AreaStatistics, UnitsCountMetresAndPieces)
{
    // Metres count the length: 3 * 0.6 = 1.8. Pieces in 块 count as 1 each, and the one that is 700
    // long gets a record of its own although its kind and thickness are the same.
    Product(1, 3).Unit = L"m";
    EXPECT_EQ(OneByOne(), L"1.8 0.6 3;");
    Product(0, 4, L"装饰块").Unit = L"块";
    CProductProperty& longer = Product(0, 1, L"装饰块");
    longer.Unit = L"块";
    longer.SizeX = 700;
    EXPECT_EQ(Billed(), L"1.8 0.6 3;4 0.8 4;1 0.2 1;");
}

TEST_F(AreaStatistics, RecordsAreKeptByThicknessAndMouldingsByWidthToo)
{
    Product(0, 1).Thickness = 0.05;
    // The kind is matched without regard to case. This panel counts 0.6 * 0.5 = 0.3 from its
    // sizes, which gives 0.24 + 0.3 = 0.54 in the first record; a thickness of 0.05 still belongs
    // there, while 0.2 opens another.
    Product(0, 1, L"PANEL").SizeY = 500;
    Product(0, 1).Thickness = 0.2;
    // The first two widths share a record and 401 gets its own. Mouldings count their Qty of 0.24,
    // whatever the width.
    for (const double width : {399.8, 400.3, 401.0})
        Product(1, 1, L"Moulding").SizeY = width;
    EXPECT_EQ(Billed(), L"0.54 0.4 2;0.24 0.2 1;0.48 0.4 2;0.24 0.2 1;");
}

TEST_F(AreaStatistics, SubProductsStandInForTheirProductAndPastedPiecesAddToIt)
{
    CProductProperty& product = Product(0, 2);
    product.SubProducts = {product};
    // The copy was made while the count was 2, and the product's Number then becomes 3, so the
    // sub-product counts 6 times: 0.6. The product's own 0.24 does not appear.
    product.SubProducts[0].Qty = 0.1;
    product.Number = 3;
    // Each piece has 0.6 * 0.05 = 0.03 square metres; two on each of three products make 6 pieces
    // and 0.18.
    product.WorkProcData.m_Pastes.Add({.m_Length = 600, .m_Width = 50, .m_Thickness = 20, .m_Count = 2});
    EXPECT_EQ(Billed(), L"0.6 1.2 6;0.18 0.18 6;");
}

TEST_F(AreaStatistics, APastedArcPlateCountsItsArcTimesItsHeight)
{
    g_SystemSet.AreaComputeType = 2;
    // The pasted plate counts 1 * 0.5 = 0.5 and not its length times its width. Three on each of
    // two products make 6 pieces and an area of 3.
    Product(4, 2, L"Arc")
        .WorkProcData.m_Pastes.Add({.m_ProcessFlag = 1,
                                    .m_Length = 90,
                                    .m_ArcLength = 1000,
                                    .m_Width = 30,
                                    .m_Height = 500,
                                    .m_Thickness = 20,
                                    .m_Count = 3});
    for (const CString& sums : {Billed(), Plain()})
        EXPECT_EQ(sums, L"3 3 6;0.48 0.4 2;");
}
