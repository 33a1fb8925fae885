/*
 * Checks how procedure and service texts are read, how placeholders and keys are worked out from a
 * panel's sizes, and how definitions are completed, verified and kept free of duplicates. The
 * fixture supplies one panel of 600 by 300.5 by 20 and an empty list of definitions, which each
 * test fills through Define before it calls the method under test. Some tests also change the
 * global coefficients and settings, so the destructor puts both back.
 */
#include "base/SystemSet.h"
#include "model/ProductPropertyPtrList.h"
#include "model/WorkingProcedureRec.h"
#include "workproc/WorkProcDraw.h"

#include <gtest/gtest.h>

namespace {

class ProcedureTextsTest : public testing::Test {
public:
    // GoogleTest builds a new fixture for each test, but these two globals outlive it. Without the
    // reset, the coefficient "B" or ProcVersion 2 would carry over into whichever test runs next.
    ~ProcedureTextsTest() override
    {
        g_CoefficienList.RemoveAll();
        g_SystemSet = {};
    }

protected:
    ProcedureTextsTest() { m_panel.SizeX = 600, m_panel.SizeY = 300.5, m_panel.Thickness = 20; }

    // The reference points into m_definitions, so use it before another call makes the list grow.
    CWorkProcDraw& Define(const CString& name, const CString& lineType = {})
    {
        CWorkProcDraw& definition = m_definitions.emplace_back();
        definition.m_ItemNM = name;
        definition.m_LineTypeNM = lineType;
        return definition;
    }

    CProductProperty m_panel;
    CWorkProcDrawList m_definitions;
};

} // namespace

TEST_F(ProcedureTextsTest, SurplusFieldsBelongToTheNameAndTooFewChangeNothing)
{
    CWorkProcDraw& groove = Define(L"开槽", L"HIDDEN");
    // The first text has five fields. The last three are code, parameters and keys, so the first
    // two together form the name "a,b". The second has only three and leaves its record empty,
    // even without the line type, but still takes up a place: five texts give five records.
    groove.m_ProcStrings = {L"a,b,c,(x=1;),(LENGTH=1|LS1;)", L"a,b,(x)", L"", L",,,,", L"a,b,(,)"};
    CArray<CWorkingProcedureRecord> records;
    groove.GetWorkingProcedure(records);
    ASSERT_EQ(records.GetSize(), 5);
    const auto& read = records[0];
    EXPECT_EQ(std::tuple(read.Name, read.Code, read.Parameters, read.Keys, read.LineType),
              std::tuple(L"a,b", L"c", L"x=1;", L"LENGTH=1|LS1;", L"HIDDEN"));
    EXPECT_EQ(records[1].Name + records[1].LineType + records[4].Parameters, L"");

    CServiceProcessstateRecord service;
    CWorkProcDraw::ParseService(L"m@n@c@(p)@(k)@(e)", service);
    // The first text has one field too many, which joins the name as "m,n". This one has only four
    // and must leave the record as the first call filled it.
    CWorkProcDraw::ParseService(L"x@y@(1)@(2)", service);
    EXPECT_EQ(service.ToText(0), L"m,n@c@(p)@(k)@(e)");
}

TEST_F(ProcedureTextsTest, PlaceholdersGetTheProductsSizes)
{
    // A placeholder is filled, in either case of letters, when it ends its part. [LS1]mm does not,
    // and [LS3] and [] have no size, so these stay as they are. The last part also gets its
    // closing semicolon.
    CWorkingProcedureRecord record{.Parameters = L"长[ls1];宽[LS2];厚[LS4];高[LS3];空[];深[LS1]mm;孔"};
    m_panel.SetWkProcDefaultValue(record);
    EXPECT_EQ(record.Parameters, L"长[ls1]=600;宽[LS2]=300.5;厚[LS4]=20;高[LS3];空[];深[LS1]mm;孔;");
}

TEST_F(ProcedureTextsTest, KeysGiveQuantities)
{
    // Lengths come out in metres: 600*2 + 300.5*2 = 1201 + 600 = 1801, so 1.801. Two factors
    // multiply, 3*4 = 12, while the text shows the count alone. An expression that cannot be
    // worked out, through a division by zero, a negative root, an open bracket, an unknown name or
    // an overflow, leaves quantity and text alone.
    const struct {
        const wchar_t* keys;
        double quantity;
        const wchar_t* text;
        int drawIndex = 1;
    } cases[] = {
        {L"LENGTH=|LS1*2+LS2*2;", 1.801, L"Length=1.801"},
        {L"Times=a|b|3;count=a|b|4;", 12, L"count=4"},
        {L"GUO=a|b", 0, L"GUO="},
        {L"times=||3", 21, L""},
        {L"GUO=||0;Times=||3", 3, L"GUO=0Times=3"},
        {L"Length;;Length=LS1;Depth=|5", 7, L""},
        {L"Length;Depth=|5", 7, L"", -1},
        {L"Length=|LS1/0", 7, L""},
        {L"Length=|SQRT(0-LS1)", 7, L""},
        {L"Length=|LS1*(2", 7, L""},
        {L"Length=|LS9", 7, L""},
        {L"Length=|10^400", 7, L""},
    };
    Define(L"磨边");
    Define(L"开槽");
    for (const auto& c : cases) {
        // Quantity 7 and index -1 are starting values, so either one in a result means that
        // nothing was set. A lone "times" multiplies what is there: 7*3 = 21.
        m_panel.WorkProcData.m_Procedures = {{.Name = L"开槽", .Keys = c.keys, .DrawIndex = -1, .Quantity = 7}};
        m_panel.InitProductWorkProc(m_definitions);
        const CWorkingProcedureRecord& record = m_panel.WorkProcData.m_Procedures[0];
        EXPECT_DOUBLE_EQ(record.Quantity, c.quantity) << CString(c.keys);
        EXPECT_EQ(record.QuantityText, c.text) << CString(c.keys);
        EXPECT_EQ(record.DrawIndex, c.drawIndex) << CString(c.keys);
    }
}

TEST_F(ProcedureTextsTest, AnUnknownNameIsDefinedOnce)
{
    Define(L"开槽");
    m_panel.WorkProcData.m_Procedures = {{.Name = L"磨边", .Keys = L"length=|LS1"}};
    m_panel.WorkProcData.m_Services = {{.Name = L"开孔", .Keys = L"guo=||2"}};
    // The panel now holds a copy of itself, so 磨边 occurs in the product and in its sub-product,
    // yet only one definition may be added for it.
    m_panel.SubProducts.Add(m_panel);
    CProductPropertyPtrList list;
    list.append(new CProductProperty(m_panel));

    list.InitProductWorkProc(m_definitions);
    ASSERT_EQ(m_definitions.GetSize(), 2);
    EXPECT_EQ(std::tuple(m_definitions[1].m_Unit, m_definitions[1].m_Origin), std::tuple(L"M", 10000));
    EXPECT_EQ(list.at(0)->SubProducts[0].WorkProcData.m_Procedures[0].DrawIndex, 1);

    // Under the default settings the service 开孔 got no definition. With version 2 it gets one,
    // counted in 个 because its key is guo, where the length key gave M.
    g_SystemSet.ProcVersion = 2;
    list.InitProductWorkProc(m_definitions);
    EXPECT_EQ(m_definitions[2].m_Unit, L"个");
    EXPECT_EQ(list.at(0)->WorkProcData.m_Services[0].QuantityText, L"GUO=2");
}

TEST_F(ProcedureTextsTest, VerifyingReordersWhatFitsAndLosesNothingOfWhatDoesNot)
{
    // The texts below carry the code "b", which finds this entry despite the case. Its order y;x
    // is the one that x=1;y=2 must be brought into.
    g_CoefficienList.Add({.Name = L"B", .Parameters = L"y;x"});
    const CString good = L"a,b,(x=1;y=2),()";
    const std::pair<const wchar_t*, const wchar_t*> failures[] = {
        {L"a,b,(x=1;z=2),()", L"DASHED"}, {L"a,b,(x=1),()", L""}, {L"unreadable", L"DASHED"}};
    for (const auto& [bad, named] : failures) {
        m_definitions.RemoveAll();
        Define(L"1").m_ProcStrings = {good};
        // The bad text stands between two good ones, so a definition that was rewritten halfway
        // would show. The first definition is still reordered, although the second fails.
        Define(L"2", L"DASHED").m_ProcStrings = {good, bad, good};
        CString lineType;
        EXPECT_EQ(m_definitions.VerifyWkProcDraw(lineType, 0), 0);
        EXPECT_EQ(lineType, named);
        EXPECT_EQ(m_definitions[0].m_ProcStrings, CStringArray{L"a,b,(y=2;x=1;),()"});
        EXPECT_EQ(m_definitions[1].m_ProcStrings, (CStringArray{good, bad, good}));
    }
}

TEST_F(ProcedureTextsTest, AddDropsDuplicates)
{
    Define(L"开槽", L"HIDDEN").m_Unit = L"M";
    const auto isAdded = [&](const CString& unit, const CString& lineType, int byName) {
        CWorkProcDraw other;
        other.m_Unit = unit, other.m_LineTypeNM = lineType, other.m_DupByName = byName;
        // Each check adds to a fresh copy, so the count is 2 only if this one definition was
        // accepted.
        CWorkProcDrawList list = m_definitions;
        list.Add(other);
        return list.GetSize() == 2;
    };
    // The names differ throughout. An equal unit or an equal line type is enough for a duplicate,
    // unless m_DupByName is 1; then the equal line type no longer matters.
    EXPECT_FALSE(isAdded(L"m", L"DASHED", 0));
    EXPECT_FALSE(isAdded(L"个", L"hidden", 0));
    EXPECT_TRUE(isAdded(L"个", L"hidden", 1));
    EXPECT_TRUE(isAdded(L"个", L"DASHED", 0));
}

TEST_F(ProcedureTextsTest, EdgeProfilesAreNamedByTheirDefinitions)
{
    Define(L"开槽", L"HIDDEN");
    // The second field is the line type and the fifth the length. HIDDEN finds its definition's
    // name, DOT has none and is shown itself, the empty entry is skipped, and "3" has neither.
    m_panel.BXList = {L"1,hidden,,,600", L"", L"2,DOT,,,300", L"3"};
    EXPECT_EQ(m_panel.GetBXList(m_definitions), L"开槽:600;   DOT(300);   ()");
}
