/*
 * Checks what one product puts into its row of the bill under different titles, settings and
 * shapes. Row writes a fresh configuration and a fresh bill each time and returns the cells asked
 * for, so a later MergeAt refers to the bill of the latest Row. The products stay in m_products
 * between calls until a test removes them. Area expectations are formulas: they must refer to
 * cells that really hold the size, and fall back to a number where no cell does.
 */
#include "base/SystemSet.h"
#include "tests/excel/BillFixture.h"

namespace {

class ProductRow : public BillFixture {
public:
    // g_SystemSet is global, so area settings changed by one test would otherwise reach the next.
    ~ProductRow() override { g_SystemSet = {}; }

protected:
    // The settings go in front of the block because the text starts inside ExportSet; behind it
    // they would belong to the block's section.
    std::string Row(const std::string& titles, const char* range, const std::string& settings = {})
    {
        Configure(settings + Block(1, "ShapeType=0|1|2|4|5|7|8|23\nProcTitle=" + titles));
        WriteBill();
        return Cells(range);
    }

    // Empties the list first, so a reference from an earlier call must not be used again. The
    // fractions make rounding visible: 1000.4 shows as 1000 and 785.5 as 786.
    CProductProperty& Arc(const CString& kind, int radiusSide)
    {
        m_products.removeAll();
        CProductProperty& arc = Product(L"A1", kind);
        arc.RadiusSide = radiusSide;
        arc.OuterRadius = 1000.4;
        arc.InnerRadius = 975.4;
        arc.ArcLength = 785.5;
        arc.ChordLength = 765.4;
        arc.ArcHeight = 900;
        return arc;
    }
};

} // namespace

TEST_F(ProductRow, EachKeyHasItsValueAndDrawingTextsStayTexts)
{
    CProductProperty& product = Product(L"001");
    product.CodePrefix = L"00";
    product.UsePosition = L"=1+1";
    product.PackageNO = L"1-2";
    product.Note = L"1e3";
    product.LS1 = L"07";
    product.H1 = 0.05;
    product.B2 = 12.5;
    product.Number = 2;
    product.Multiplier = 3;
    // Texts that look like formulas, dates or numbers must stay texts, while extra text beginning
    // with = becomes a formula. H1 at 0.05 shows as a dash, number is 2 * 3 = 6, and MatCategory;0
    // takes no column, so Other lands in P.
    EXPECT_EQ(Row("UsePosition|ProductCode;2|ProductCodePre|ProductCodeNo|BoxNo|Note|LS1|H|H1|B2|number|Thickness|"
                  "ValidArea|H2(,=L2*2)|MatCategory;0|Other(,12)",
                  "A2:P2"),
              "'=1+1'|'001'||'00'|'1'|'1-2'|'1e3'|'07'||'-'|12.5|6|25|0.24|=L2*2|12");
    EXPECT_EQ(MergeAt("B2"), "B2:C2");
    // Both titles mean the note, and the later one gets it.
    EXPECT_EQ(Row("Note|Remark", "A2:B2"), "|'1e3'");
}

TEST_F(ProductRow, TheThicknessIsTheLabelsOwnWhereTheDefinitionHasItCutToMillimetres)
{
    // The definition says 25. A label's 25.5 cut to 25 agrees with it and is shown in full; 40
    // does not agree, so 25 is shown.
    for (const auto& [thickness, shown] : {std::pair(25.5, "25.5"), {25.0, "25"}, {40.0, "25"}}) {
        m_products.removeAll();
        Product(L"A1").Thickness = thickness;
        EXPECT_EQ(Row("Thickness", "A2"), shown) << thickness;
    }
}

TEST_F(ProductRow, AreaFollowsComputeTypeShapeAndUnit)
{
    // Type 1 rounds the area of one piece and then multiplies, type 2 rounds the total, and type 0
    // does not round. 块 counts pieces, M and m measure length, and the curved 弯位线条 uses its arc
    // length of 500 instead of the L cell.
    const struct {
        int computeType;
        const wchar_t *kind, *unit;
        const char* formula;
    } cases[] = {
        {1, L"平板", L"", "=ROUND(A2*B2/1000000,3)*C2"},
        {2, L"异形板", L"", "=ROUND(A2*B2/1000000*C2/2,3)"},
        {0, L"异形板", L"", "=A2*B2/1000000/2*C2"},
        {1, L"水刀拼花", L"", "=0.240000"},
        {1, L"平板", L"块", "=C2"},
        {2, L"直线条", L"M", "=ROUND(A2/1000*C2,3)"},
        {1, L"弯位线条", L"m", "=ROUND(500/1000,3)*C2"},
    };
    g_SystemSet.IsHalfAreaTriangle = g_SystemSet.IsHmosaicValidArea = 1;
    for (const auto& each : cases) {
        g_SystemSet.AreaComputeType = each.computeType;
        m_products.removeAll();
        CProductProperty& product = Product(L"A1", each.kind);
        product.Unit = each.unit;
        product.ArcLength = 500;
        EXPECT_EQ(Row("L|W|number|Area", "D2"), each.formula);
    }
    // The list still holds the last 弯位线条; without a W column its area stays empty.
    EXPECT_EQ(Row("L|number|Area", "C2"), "");
}

TEST_F(ProductRow, ArcFormulasNameOnlyCellsThatHoldTheirParameter)
{
    // Parameters fill the size cells, and the area is arc length times height. A value without a
    // cell enters the formula as a number. If the arc length is not named but radius and chord
    // are, it is worked out as 2R*ASIN(chord/2R): about 785 for 1000 and 765. An inner radius
    // first gets the thickness added, 975 + 25.
    const struct {
        const char *parameters, *titles;
        int radiusSide;
        const char* row;
    } cases[] = {
        {"R+ArcLength+ArcHeight", "L|W|H|LS1", 0, "1000|786|900|'R外'|1|=ROUND(B2*C2/1000000,3)*E2"},
        {"ArcLength+ArcHeight+r", "L|W|H|LS3", 1, "786|900|975|'R内'|1|=ROUND(A2*B2/1000000,3)*E2"},
        {"R+ArcLength+ArcHeight", "L|W|x|x", 0, "1000|900|||1|=ROUND(786*B2/1000000,3)*E2"},
        {"R+ChordLength+ArcLength+ArcHeight", "L|W|H|x", 0, "1000|765|786||1|=ROUND(C2*900/1000000,3)*E2"},
        {"R+ChordLength+ArcLength+ArcHeight+x", "L|W|H|LS5", 0, "1000|765|900|786|1|=ROUND(D2*C2/1000000,3)*E2"},
        {"R+ArcHeight", "L|W|H|x", 0, "1000|900|||1|=ROUND(786*B2/1000000,3)*E2"},
        {"R+ChordLength+ArcHeight", "L|W|H|x", 0, "1000|765|900||1|=ROUND(2*A2*ASIN(B2/(2*A2))*C2/1000000,3)*E2"},
        {"R+ChordLength+ArcHeight", "L|W|x|Thickness", 1,
         "975|900||25|1|=ROUND(2*(A2+D2)*ASIN(765/(2*(A2+D2)))*B2/1000000,3)*E2"},
        {"", "L|W|x|x", 0, "600|900|||1|=ROUND(A2*B2/1000000,3)*E2"},
    };
    for (const auto& each : cases) {
        Arc(L"弧板", each.radiusSide);
        EXPECT_EQ(
            Row(each.titles + std::string("|number|Area"), "A2:F2", std::string("ArcBlkParam=") + each.parameters),
            each.row);
    }
}

TEST_F(ProductRow, UnusualArcsGetTheirTrueSizesAndArea)
{
    const auto row = [&] { return Row("L|W|H|number|Area", "A2:E2", "ArcBlkParam=R+ChordLength+ArcHeight"); };
    CProductProperty& halfCircle = Arc(L"弧板", 0);
    // From the rounded cells ASIN would get 2001 / 2000, which is above 1 and an error, so the arc
    // length is written as a number.
    halfCircle.ChordLength = 2000.8;
    halfCircle.ArcLength = 3143;
    EXPECT_EQ(row(), "1000|2001|900|1|=ROUND(3143*C2/1000000,3)*D2");
    CProductProperty& overHalfACircle = Arc(L"弧板", 0);
    // ASIN yields the shorter arc, about 1855 for this chord, and not the true 4000.
    overHalfACircle.ChordLength = 1600;
    overHalfACircle.ArcLength = 4000;
    EXPECT_EQ(row(), "1000|1600|900|1|=ROUND(4000*C2/1000000,3)*D2");

    Arc(L"异形弧板", 0);
    EXPECT_EQ(row(), "1000|765|900|1|=ROUND(786*C2/1000000,3)*D2");
    Arc(L"锥形弧板", 0);
    EXPECT_EQ(row(), "1000|765|900|1|=ROUND(2*A2*ASIN(B2/(2*A2))*C2/1000000,3)*D2");

    m_products.removeAll();
    Product(L"A1", L"弧板");
    EXPECT_EQ(row(), "600|400||1|=ROUND(A2*B2/1000000,3)*D2") << "numbered by its outline";
}
