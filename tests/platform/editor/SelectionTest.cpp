/*
 * Checks how objects are chosen: by filter, by pick or box, from a preselection, and inside nested
 * blocks, as well as how draw order is rearranged. The fixture puts a line, a circle and a text
 * into the drawing before each test, and Select plays answers into the selection prompt and
 * returns the ids. Expected ids are compared in order, so both the order of creation and the order
 * of picking matter.
 */
#include "platform/editor/Selection.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Circle.h"
#include "platform/database/Line.h"
#include "platform/database/Text.h"
#include "platform/editor/DrawOrder.h"
#include "tests/platform/editor/User.h"
#include "tests/support/EditorFixture.h"

using namespace testing;

namespace {

// A text of the module's own kind, as a product label is.
class Label : public AcDbText {
    DECLARE_DB_CLASS(Label, AcDbText)
};

// The DXF name given here is what a type filter compares with, so L"label" finds this class and
// L"TEXT" does not.
DEFINE_CUSTOM_CLASS(Label, .dxfName = L"LABEL")

class SelectionTest : public EditorFixture {
protected:
    static AcDbObjectId AddText(const AcGePoint3d& centre, const CString& string)
    {
        auto text = std::make_unique<AcDbText>(centre, string, AcDbObjectId(), 100);
        // Centring the text on the point lets tests click or box it by the same coordinates they
        // created it with.
        text->centerOn(centre);
        return Add(std::move(text));
    }

    AcDbObjectIdArray Select(const Lines& answers, const SelectionFilter& filter = {})
    {
        // The set starts empty and is assigned from inside Run, so a cancelled prompt shows up as
        // an empty array.
        SelectionSet selection;
        Run([&] { selection = acedSSGet(L"", filter); }, answers);
        return selection.ids();
    }

    // Members are initialised in the order of declaration, which makes the drawing order line,
    // circle, text. The text sits at the centre of the circle, 300 units from its outline, so a
    // pick at 2000,0 can tell the two apart.
    const AcDbObjectId line = AddLine({0, 0}, {1000, 1000}, L"1#楼");
    const AcDbObjectId circle = Add(std::make_unique<AcDbCircle>(AcGePoint3d(2000, 0, 0), AcGeVector3d::kZAxis, 300));
    const AcDbObjectId text = AddText({2000, 0, 0}, L"编号前加A");
};

} // namespace

TEST_F(SelectionTest, ASetKeepsItsOrderThroughRemovals)
{
    // The repeated text and the null id are dropped, leaving text and line. Once removed, text
    // goes to the end when added again, behind circle, instead of returning to its old place.
    SelectionSet set({text, line, text, AcDbObjectId()});
    EXPECT_TRUE(set.remove(text));
    EXPECT_FALSE(set.remove(text));
    EXPECT_TRUE(set.add(circle));
    EXPECT_TRUE(set.add(text));
    EXPECT_EQ(set.length(), 3);
    EXPECT_THAT(set.ids(), ElementsAre(line, circle, text));
    EXPECT_TRUE(set.remove(circle));
    EXPECT_FALSE(set.contains(circle));
    EXPECT_THAT(set.ids(), ElementsAre(line, text));
}

TEST_F(SelectionTest, Filters)
{
    OpenForWrite<AcDbEntity>(line)->setColorIndex(8);
    OpenForWrite<AcDbEntity>(circle)->setColorIndex(7);
    // The unescaped 1#楼 finds nothing because # wants a digit where the name has #. Between 7 and
    // 256 both comparisons are strict: the line's colour 8 passes and the circle's 7 does not. In
    // the last row the circle enters by its colour, and the text by layer and string together.
    const std::pair<SelectionFilter, AcDbObjectIdArray> cases[] = {
        {{{0, L"line,TEXT"}}, {line, text}},
        {{{0, L""}}, {}},
        {{{8, L"1#楼"}}, {}},
        {{{8, EscapeWildcards(L"1#楼")}, {6, L"ByLayer"}}, {line}},
        {{{1, L"*"}}, {text}},
        {{{-4, L">"}, {62, 7}, {-4, L"<"}, {62, 256}}, {line}},
        {{{-4, L"<NOT"}, {8, L"0"}, {-4, L"NOT>"}}, {line}},
        {{{-4, L"<OR"}, {62, 7}, {-4, L"<AND"}, {8, L"0"}, {1, L"编号*"}, {-4, L"AND>"}, {-4, L"OR>"}}, {circle, text}},
    };
    // The row is bound by reference because its address minus the start of the table gives the
    // case number.
    for (const auto& row : cases)
        EXPECT_EQ(acedSSGetAll(row.first).ids(), row.second) << "case " << &row - cases;
    EXPECT_THROW(acedSSGetAll({{-4, L"<AND"}, {0, L"LINE"}}), std::invalid_argument);
}

TEST_F(SelectionTest, ATypeFilterMatchesTheExactClassWhereACastTakesItsKind)
{
    auto made = std::make_unique<Label>();
    made->setTextString(L"A1");
    const AcDbObjectId label = Add(std::move(made));
    // The star in *TEXT could match a longer type name, but LABEL does not end in TEXT, so being
    // derived from AcDbText does not bring the label in.
    const std::pair<const wchar_t*, AcDbObjectIdArray> cases[] = {
        {L"TEXT", {text}}, {L"label", {label}}, {L"TEXT,LABEL", {text, label}}, {L"*TEXT", {text}}};
    for (const auto& [type, expected] : cases)
        EXPECT_EQ(acedSSGetAll({{0, type}}).ids(), expected) << CString(type).Utf8();

    const auto* entity = Peek<AcDbEntity>(label);
    EXPECT_TRUE(entity->isKindOf<AcDbText>() && AcDbText::cast(entity));
    EXPECT_FALSE(entity->isExactly<AcDbText>());
    EXPECT_TRUE(Peek<AcDbEntity>(text)->isExactly<AcDbText>());
    EXPECT_EQ(Label::cast(Peek<AcDbEntity>(text)), nullptr);
    // Cloning through the base pointer must keep the derived class, not cut the copy down to
    // AcDbText.
    EXPECT_TRUE(entity->clone()->isExactly<Label>());
}

TEST_F(SelectionTest, AnswersGoByShapeAndNotByExtents)
{
    // 900,100 lies within the extents of the line and 2000,200 within those of the circle, yet
    // neither touches a shape. The box from 1950,150 to 2050,200 is wholly inside the circle and
    // misses its outline. The shift click at 2000,300 takes the circle out again, and 0,0 picks a
    // line already in the set. Cancelling, or running out of answers before the closing Enter,
    // discards what was gathered.
    const std::pair<Lines, AcDbObjectIdArray> cases[] = {
        {{"2000,0", "500,502", ""}, {text, line}},
        {{"900,100", "2000,200", ""}, {}},
        {{"W 0,0 1000,1000", ""}, {line}},
        {{"W 0,0 999,1000", "C 800,0 1000,200", "C 1950,150 2050,200", ""}, {}},
        {{"C 400,450 600,460", "C 1999,-1 2001,1", ""}, {line, text}},
        {{"ALL", "@shift 2000,300", "0,0", ""}, {line, text}},
        {{"ALL", "@esc"}, {}},
        {{"ALL"}, {}},
    };
    for (const auto& [answers, expected] : cases)
        EXPECT_EQ(Select(answers), expected) << answers[0];
    EXPECT_FALSE(Peek<AcDbEntity>(line)->isHighlighted());
}

TEST_F(SelectionTest, HiddenObjectsAreFoundOnlyInModeX)
{
    OpenForWrite<AcDbEntity>(circle)->setVisibility(AcDb::kInvisible);
    // The first command hides the line through its layer 1#楼, while the text on layer 0 stays
    // selectable even after FREEZE *. The circle is invisible in its own right, so switching
    // layers back on later does not bring it back.
    for (const char* hide : {"-LAYER OFF 1*", "-LAYER ON * FREEZE *"}) {
        RunScript({hide});
        EXPECT_THAT(Select({"ALL", "0,0", "2000,300", "C -9,-9 9000,9000", ""}), ElementsAre(text));
        EXPECT_THAT(acedSSGetCrossing({-9, -900, 0}, {9000, 9000, 0}).ids(), ElementsAre(text));
        EXPECT_EQ(acedSSGetAll().length(), 3);
    }
    RunScript({"-LAYER", "ON", "*", "THAW", "*", ""});
    EXPECT_THAT(Select({"ALL", ""}), ElementsAre(line, text));
}

TEST_F(SelectionTest, OfOverlappingTextsAClickPicksTheOneItIsCentredOn)
{
    const AcDbObjectId neighbour = AddText({2050, 10, 0}, L"编号前加B");
    const AcDbObjectId across = AddLine({2000, -90}, {2000, 90});
    // Both texts can cover the click, and the line across passes exactly through it, but the text
    // centred there wins. Filtering for LINE discards the texts first, so the line comes through.
    EXPECT_EQ(acedSSGetAt({2000, 0, 0})[0], text);
    EXPECT_EQ(acedSSGetAt({2050, 10, 0})[0], neighbour);
    EXPECT_EQ(acedSSGetAt({2000, 0, 0}, {{0, L"LINE"}})[0], across);
}

TEST_F(SelectionTest, ClicksAtTheCommandPromptPreselectAndEnterTakesThat)
{
    // A box to the left crosses; one to the right takes only what is inside.
    User user{User::Clicks(600, 100), User::Clicks(100, 200), User::Clicks(1720, -200), User::Clicks(2280, 200)};
    RunCommandLoop(user);
    // The first box runs leftwards from x = 600 to 100 and takes the line that passes through it.
    // The second runs rightwards from 1720 to 2280: the text fits, but the circle reaches from
    // 1700 to 2300 and stays out.
    EXPECT_THAT(acedSSGetFirst().ids(), ElementsAre(line, text));
    // Escape returns nothing but leaves the preselection in place, as the highlight shows. The
    // next Enter takes it through the filter and uses it up, so a second Enter finds nothing.
    EXPECT_THAT(Select({"@esc"}), IsEmpty());
    EXPECT_TRUE(Peek<AcDbEntity>(line)->isHighlighted());
    EXPECT_THAT(Select({""}, {{0, L"TEXT"}}), ElementsAre(text));
    EXPECT_THAT(Select({""}), IsEmpty());

    acedSSSetFirst(SelectionSet({line}));
    // Answering with a pick instead of Enter sets the preselected line aside.
    EXPECT_THAT(Select({"2000,0", ""}), ElementsAre(text));
}

TEST_F(SelectionTest, ANestedPickFindsTheInnermostEntity)
{
    const auto makeBlock = [](const CString& name) {
        return Peek<AcDbBlockTableRecord>(Database().blockTable().ensure(name));
    };
    const auto *inner = makeBlock(L"inner"), *outer = makeBlock(L"TK_H");
    inner->appendAcDbEntity(std::make_unique<AcDbLine>(AcGePoint3d(0, 0, 0), AcGePoint3d(100, 0, 0)));
    const auto upper =
        inner->appendAcDbEntity(std::make_unique<AcDbLine>(AcGePoint3d(0, 50, 0), AcGePoint3d(99, 50, 0)));
    outer->appendAcDbEntity(std::make_unique<AcDbBlockReference>(AcGePoint3d(0, 1000, 0), inner->objectId()));
    auto reference = std::make_unique<AcDbBlockReference>(AcGePoint3d(5000, 0, 0), outer->objectId());
    reference->setScaleFactors({2, 2, 2});
    const AcDbObjectId id = Add(std::move(reference));

    Run(
        [&] {
            // The first answer, 0,0, hits the fixture's line, which the filter refuses, so the
            // prompt goes on to the second. There the upper line lies at twice 1000 + 50, which is
            // y = 2100, and spans x from 5000 to 5198.
            const SelectionSet picked = acedSSGetSingle(L"", {{2, L"TK*"}});
            ASSERT_THAT(picked.ids(), ElementsAre(id));
            EXPECT_EQ(acedNEntSelP(id, picked.pickPoint(id).value()), upper);
        },
        {"0,0", "5100,2100"});
}

TEST_F(SelectionTest, DrawOrderKeepsTheOrderGiven)
{
    // The ids are listed from the bottom up. Sending text and circle down keeps text lowest, and
    // placing line and circle above text keeps line below circle.
    acedDrawOrderInherit({}, {text, circle}, kDrawOrderBottom);
    EXPECT_THAT(Database().modelSpace().drawOrderIds(), ElementsAre(text, circle, line));
    acedDrawOrderInherit(text, {line, circle}, kDrawOrderTop);
    EXPECT_THAT(Database().modelSpace().drawOrderIds(), ElementsAre(text, line, circle));
}
