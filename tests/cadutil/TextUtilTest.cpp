/*
 * Reads values and plain strings out of dimensions and texts through CTextUtil and checks what
 * that leaves behind in the drawing. Dimension values are tested on an object that is not added to
 * the drawing, conversion on entities that are, and picks through scripted answers that Run feeds
 * to the prompts.
 */
#include "cadutil/TextUtil.h"

#include "cadutil/CADUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/database/DimStyleTableRecord.h"
#include "platform/database/LinearDimension.h"
#include "platform/database/MText.h"
#include "platform/database/Text.h"
#include "tests/support/EditorFixture.h"

class TextUtil : public EditorFixture {
protected:
    static AcDbObjectId AddMText(const CString& contents)
    {
        auto text = std::make_unique<AcDbMText>();
        text->setContents(contents);
        text->setTextHeight(100);
        return Add(std::move(text));
    }
};

TEST_F(TextUtil, ADimensionsValueIncludesWhatIsWrittenIntoIt)
{
    // 499.6 counts as 500, and signed numbers in the suffix are added to it: +20+30 gives 550. A
    // sum in the text itself leaves the suffix out (515, not 535), formatting codes are skipped,
    // and ASIN 2 yields no number.
    const struct {
        const wchar_t *text, *suffix;
        double value;
    } cases[] = {{L"", L"", 500},
                 {L" <> ", L"+20+30", 550},
                 {L"", L"mm", 500},
                 {L"", L"-20+5", 485},
                 {L"<>+15", L"+20", 515},
                 {L"600=500+100", L"", 600},
                 {L"{\\fArial|b0;500}+20", L"", 520},
                 {L"现场定", L"", 0},
                 {L"ASIN 2", L"", 0}};
    for (const auto& c : cases) {
        OpenForWrite<AcDbDimStyleTableRecord>(Database().dimstyle())->setVars({.dimpost = c.suffix});
        AcDbRotatedDimension dimension(0, {0, 0, 0}, {499.6, 0, 0});
        dimension.setDimensionText(c.text);
        EXPECT_EQ(CTextUtil::GetDimValue(&dimension), c.value) << CString(c.text) + c.suffix;
    }
}

TEST_F(TextUtil, OnlyAnMTextThatHoldsACodeBecomesAText)
{
    Opened<AcDbText> text;
    EXPECT_EQ(CTextUtil::OpenAsText(text, AddMText(L"ABC")), 0);
    EXPECT_EQ(CTextUtil::OpenAsText(text, AddLine({0, 0}, {1, 0})), 0);
    EXPECT_TRUE(Entities<AcDbText>().empty());

    ASSERT_EQ(CTextUtil::OpenAsText(text, AddMText(L"{\\LA}12")), 1);
    EXPECT_EQ(text->textString(), L"A12");
    // Two MTexts were added; the one left is ABC, so the converted one has been replaced.
    EXPECT_EQ(Entities<AcDbMText>().size(), 1U);
}

TEST_F(TextUtil, PicksReachIntoBlocks)
{
    const AcDbObjectId block = CCADUtil::MakeABlock(L"Note", AcDbObjectIdArray{AddMText(L"R1,5")}, 1);
    Add(std::make_unique<AcDbBlockReference>(AcGePoint3d(5000, 5000, 0), block));
    CString text = L"kept";
    double value = 0;
    Run([&] { EXPECT_EQ(CTextUtil::PickTextStr(text), 0); }, {"@esc"});
    EXPECT_EQ(text, L"kept");
    Run([&] { CTextUtil::PickTextStr(text); }, {"5050,5050"});
    EXPECT_EQ(text, L"R1,5");
    // Reading the comma as a decimal point gives 1.5, which rounds to 2.
    Run([&] { CTextUtil::PickDimValue(value); }, {"5050,5050"});
    EXPECT_EQ(value, 2);
}
