/*
 * Checks how a panel reads text entries into the pieces pasted onto it, and how their sizes follow
 * from the panel or from an edge. The fixture sets up the kinds and a panel, a test calls AddPaste
 * directly or through Along, and Pieces turns the result into one string to compare. Since Pieces
 * also empties the list, each comparison starts afresh. The later cases queue curves until the
 * panel has an outline, and make a product from a piece.
 */
#include "base/IniFile.h"
#include "base/StringUtil.h"
#include "model/Catalogues.h"
#include "model/ProductProperty.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/system/Error.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"

namespace {

class PasteTest : public HostFixture {
protected:
    PasteTest()
    {
        // The codes in the expected strings come from this global list. XT alone has a unit, which
        // is where an "m" in a result comes from.
        g_StateRecList.assign({{.Name = L"工程板", .Code = L"GC"},
                               {.Name = L"弧板", .Code = L"HB"},
                               {.Name = L"线条", .Code = L"XT", .Unit = L"m", .ShapeType = 1}});
        // The made size is 10 more than the outline's box each way, so a result shows which it
        // used: 610 is the made size, 600 the box.
        m_panel.SizeX = 610, m_panel.SizeY = 310;
        m_panel.RegionBoxWidth = 600, m_panel.RegionBoxHeight = 300;
    }

    // Nothing here sets it back, so a test checks the default behaviour before it calls this.
    static void LetSizesFollow() { CIniFile(GetProductIniPath()).WriteInt(L"SystemSet", L"PasteSizeFollow", 1); }

    // Takes the pieces off the panel, and describes them.
    CString Pieces()
    {
        CStringArray texts;
        // The list is emptied as it is read. Each size is followed by its own text, as in "1 of
        // 610l*310w*20t".
        for (const CProductBlkPaste& p : std::exchange(m_panel.WorkProcData.m_Pastes, {})) {
            CString text = Format(L"%d of %g%s*%g%s*%g%s", p.m_Count, p.m_Length, p.m_LengthText, p.m_Width,
                                  p.m_WidthText, p.m_Thickness, p.m_ThicknessText);
            // A flat piece has no arc length, and its text ends without radii or height.
            if (p.m_ArcLength != 0)
                text += Format(L" arc %g R%g r%g H%g", p.m_ArcLength, p.m_OuterR, p.m_InnerR, p.m_Height);
            for (const CString& more :
                 {p.m_KindCD, p.m_KindUnit, p.m_MaterialCD, CString(p.m_ProcessFlag ? L"worked" : L"")})
                if (!more.IsEmpty())
                    text += L" " + more;
            texts.Add(text);
        }
        return Join(texts, L"; ");
    }

    CString Along(const AcDbCurve& edge, const CString& entries, const AcDbCurve* drawn = nullptr,
                  const AcDbRegion* outline = nullptr)
    {
        m_panel.AddPaste(&edge, entries, drawn, outline, 0);
        return Pieces();
    }

    CProductProperty m_panel;
};

// An arch of radius 1000 and 60 degrees, on two upright sides.
CurveChain Arch()
{
    // The ends lie at 1000 * cos 60° = 500 either side of the middle and about 866 up, right above
    // the corners of the base.
    const CurvePiece top = CurvePiece::arc({}, 1000, kPi / 3, 2 * kPi / 3);
    return {top, CurvePiece::line(top.endPoint(), {-500, 0, 0}), CurvePiece::line({-500, 0, 0}, {500, 0, 0}),
            CurvePiece::line({500, 0, 0}, top.startPoint())};
}

} // namespace

TEST_F(PasteTest, TheNumberOfFieldsSelectsTheForm)
{
    // Five fields are width, thickness, the width's text, count and length. The first case rounds
    // both entries to 600 by 100, so they merge and 2 + 2 gives 4. Eight to ten fields also name a
    // kind, and six, seven or a single one give no piece. 板长 and 板宽 stand for 610 and 310 in the
    // two longest forms, while the form of eight gives a length of 0.
    const std::tuple<const wchar_t*, int, const wchar_t*> cases[] = {
        {L"100.4,20,w,2,599.6;100,20,w,2,600", 0, L"4 of 600*100w*20"},
        {L"123.44,20,,1,123.45", 1, L"1 of 123.5*123.4*20"},
        {L"123.44,20,,1,123.45", 2, L"1 of 123.45*123.44*20"},
        {L"1,2,3,4,5,6;1,2,3,4,5,6,7;;x", 0, L""},
        {L"板长,l,50,w,20,3,线条|XT,板材", 0, L"3 of 0l*50w*20 XT"},
        {L"板长,l,板宽,w,20,t,1,线条|XT,工艺", 0, L"1 of 610l*310w*20t XT worked"},
        {L"板宽,l,50,w,20,t,1,线条|XT,板材,白麻|BM", 0, L"1 of 310l*50w*20t XT m BM"},
    };
    for (const auto& [entries, rounding, expected] : cases) {
        m_panel.AddPaste(entries, rounding);
        EXPECT_EQ(Pieces(), expected);
    }
    // Both entries describe the same piece, and 1 + 2147483647 does not fit an int, so merging
    // them has to throw.
    EXPECT_THROW(m_panel.AddPaste(L"1,2,,1,3;1,2,,2147483647,3", 0), Error);
    // Drops anything that the failed call had added before it threw.
    Pieces();
    LetSizesFollow();
    // With sizes following, the entry of nine fields puts the 50 first and its text moves along;
    // the entry of ten keeps its order.
    m_panel.AddPaste(L"板宽,l,50,w,20,t,1,,板材;板宽,l,50,w,20,t,1,,板材,白麻|BM", 0);
    EXPECT_EQ(Pieces(), L"1 of 50w*310l*20t; 1 of 310l*50w*20t BM");
}

TEST_F(PasteTest, AStripIsAsLongAsItsEdgeIsMade)
{
    const AcDbLine bottom({0, 0, 0}, {600, 0, 0}), side({0, 0, 0}, {0, 300, 0});
    // The edge is as long as the box, 600, and so takes the made size of 610. The two equal
    // entries merge, and the one with a single field gives nothing.
    EXPECT_EQ(Along(bottom, L"50,20;50,20;50"), L"2 of 610*50*20 GC");
    // Here the 5 is added to the length: 610 + 5 = 615.
    EXPECT_EQ(Along(bottom, L"50,20,w,,平行,5"), L"1 of 615*50w*20 GC");
    EXPECT_EQ(Along(side, L"50,w,20,t,,,自动判断,"), L"1 of 300*50w*20t GC");
    EXPECT_EQ(Along(side, L"50,w,20,t,,,线条|XT,工艺,白麻|BM"), L"1 of 300*50w*20t XT m BM worked");

    LetSizesFollow();
    // Once sizes follow, the 5 no longer counts. An upright edge takes 310 instead of 300, and its
    // length moves to second place.
    EXPECT_EQ(Along(bottom, L"50,20,w,,平行,5"), L"1 of 610*50w*20 GC");
    EXPECT_EQ(Along(side, L"50,l,20,,,,,"), L"1 of 50l*310*20 GC");
    // With the panel turned by 90, the same edge gives 300 again, in first place.
    m_panel.Rotation = 90;
    EXPECT_EQ(Along(side, L"50,20"), L"1 of 300*50*20 GC");
}

// The parallel 100 inside meets the sides at asin(5/9) from the middle, and the one 100 outside meets nothing.
TEST_F(PasteTest, ACurvedPieceIsTheSameWhereverTheArcPoints)
{
    const AcGeMatrix3d placements[] = {AcGeMatrix3d(), AcGeMatrix3d::rotation(-kHalfPi), AcGeMatrix3d::rotation(-1.0),
                                       AcGeMatrix3d::mirroring({0, 0, 0}, {1, 1, 0})};
    for (const AcGeMatrix3d& placement : placements) {
        const AcDbRegion outline{PlanarRegion(TransformedChain(Arch(), placement))};
        const auto arc = [&](double radius) {
            AcDbArc made({}, radius, kPi / 3, 2 * kPi / 3);
            made.transformBy(placement);
            return made;
        };
        // The curve drawn 20 off the edge tells on which side the piece lies; its depth of 100
        // comes from the entry.
        const AcDbArc edge = arc(1000), inside = arc(980), outside = arc(1020);
        // The sides trim the piece to asin(5/9), about 0.589, either way. The arc is 2 * 0.589 *
        // 1000 = 1178 and the chord 2 * 1000 * 5/9 = 1111. The width is 1000 - 900 * cos 0.589 =
        // 252. The edge is the outer radius here, and the inner one stays -1.
        EXPECT_EQ(Along(edge, L"100,,50;100,,50", &inside, &outline),
                  L"2 of 1111*252*100 arc 1178 R1000 r-1 H50 HB worked");
        // Nothing trims this piece, so it keeps the full 60 degrees at radius 1100: a chord of
        // 1100, an arc of 1152 and a width of 1100 - 866 = 234.
        EXPECT_EQ(Along(edge, L"50,,100,,垂直", &outside, &outline),
                  L"1 of 1100*234*100 arc 1152 R-1 r1000 H50 HB worked");
        // At 20 instead of 50 the piece comes out flat, with the kind GC and no arc.
        EXPECT_EQ(Along(edge, L"100,,20", &inside, &outline), L"1 of 1000*352*20 GC");
        EXPECT_EQ(Along(edge, L"20,,100,,垂直", &outside, &outline), L"1 of 1100*234*20 GC");
    }
}

TEST_F(PasteTest, AnOutlineThatCutsOnlyOneHalfOfAPieceDoesNotTrimIt)
{
    const AcDbArc edge({}, 1000, kPi / 3, 2 * kPi / 3), inside({}, 980, kPi / 3, 2 * kPi / 3);
    // Lies wholly right of the arch's middle, so it can cut the parallel at radius 900 on that
    // side alone.
    const AcDbRegion beside{PlanarRegion(RectangleChain({100, 700}, 200, 300))};
    EXPECT_EQ(Along(edge, L"100,,50", &inside, &beside), Along(edge, L"100,,50", &inside));
}

TEST_F(PasteTest, AnEdgeThatCannotBeMeasuredGivesNoPiece)
{
    const AcDbArc arc({}, 1000, 0, 1);
    const AcDbLine line({0, 0, 0}, {600, 0, 0});
    const AcDbCircle circle({}, AcGeVector3d::kZAxis, 300);
    // The three results are joined, so each has to be empty: a full circle, an arc paired with a
    // line, and an arc paired with itself.
    EXPECT_EQ(Along(circle, L"100,,50", &circle) + Along(arc, L"100,,50", &line) + Along(arc, L"100,50", &arc), L"");
}

TEST_F(PasteTest, QueuedCurvesWaitForAnOutline)
{
    m_panel.AddPasteCurve(new AcDbLine({0, 0, 0}, {400, 0, 0}), new AcDbLine);
    m_panel.AddPasteCurve(new AcDbLine({0, 0, 0}, {200, 0, 0}), new AcDbLine);
    // Without an outline no piece is made, and both curves stay queued for the second call.
    m_panel.CreatePaste(L"50,20", nullptr, 0);
    EXPECT_EQ(Pieces(), L"");
    m_panel.RegionId = CProductProperty::GetRegionId(AddPanel(L"A1", {0, 0}));
    m_panel.CreatePaste(L"50,20", nullptr, 0);
    // The curve queued last comes out first. The lengths differ, so the two pieces do not merge.
    EXPECT_EQ(Pieces(), L"1 of 200*50*20 GC; 1 of 400*50*20 GC");
    EXPECT_TRUE(m_panel.PendingEdges.empty());
}

TEST_F(PasteTest, APieceBecomesAProduct)
{
    m_panel.Number = 3, m_panel.Thickness = 25, m_panel.ArcHeight = 80, m_panel.MaterialName = L"白麻";
    // Put on the panel to show that the new product does not inherit it; the ArcHeight of 80 above
    // likewise has to become 0.
    m_panel.WorkProcData.m_Dists.Add({});
    const auto product = m_panel.CutstomPasetInfo2ProductBlkInfo({.m_Length = 600,
                                                                  .m_OuterR = -1,
                                                                  .m_InnerR = 900,
                                                                  .m_Width = 300,
                                                                  .m_Height = 50,
                                                                  .m_Count = 2,
                                                                  .m_KindNM = L"线条",
                                                                  .m_KindCD = L"XT"});
    // The outer radius is -1, so the inner one of 900 goes into SizeY and RadiusSide is 1.
    EXPECT_EQ(std::tuple(product->SizeX, product->SizeY, product->H, product->RadiusSide), std::tuple(600, 900, 50, 1));
    // Qty is for one piece, 600 * 300 / 1e6 = 0.18, while Number multiplies the panel's 3 by the 2
    // pieces on each.
    EXPECT_EQ(std::tuple(product->Qty, product->Number, product->Thickness, product->ArcHeight),
              std::tuple(0.18, 6, 25, 0));
    EXPECT_EQ(product->MaterialName + product->KindName + product->Unit, L"白麻线条m");
    EXPECT_TRUE(product->WorkProcData.m_Dists.IsEmpty());
}
