/*
 * Fixes the behaviour of the formula evaluator: precedence, error codes, nested parameters, limits
 * and storage. SetExpression parses the text and returns kParsed or the position where reading
 * stopped; GetValue then computes the value and returns a status of its own. A failed calculation
 * can therefore still deliver a number, whereas a failed parse leaves no formula to evaluate.
 * Parameters belong to the expression object and may be formulas that refer to one another.
 */
#include "cadutil/Expression.h"

#include "platform/system/Archive.h"
#include "platform/system/Error.h"

#include <gtest/gtest.h>

namespace {

// Covers a plain number, a formula that uses it, one that cannot be parsed and therefore counts as
// 0, and two that refer to each other.
CExpression WithParameters()
{
    const auto formula = [](const wchar_t* name, const wchar_t* text) {
        return CParameter(L"", name, text, CParameter::kFormulaKind, L"");
    };
    return CExpression({CParameter(L"长", L"LS1", 300.0, L""), formula(L"twice", L"[LS1]*2"), formula(L"broken", L"2+"),
                        formula(L"hen", L"egg+1"), formula(L"egg", L"hen+1")});
}

} // namespace

TEST(Expression, ValuesAndErrors)
{
    // Powers group from the left, 2^3^2 = 8^2 = 64, and bind tighter than a sign. Comparisons bind
    // tighter than sums: 1+2<3 is 1+1. For hen, the repeated reference counts as 0, so egg is 1
    // and hen 2. Where two errors occur, the first one is reported.
    const struct {
        const wchar_t* formula;
        double value;
        int status = CExpression::kOk;
    } cases[] = {
        {L"-2+3", 1},
        {L"2*-3+1", -5},
        {L"-2^2", -4},
        {L"|2-5|", 3},
        {L"2^3^2", 64},
        {L"1+2<3", 2},
        {L"8-2-1", 5},
        {L"2*!1+!!5", 1},
        {L"(1+2)*3", 9},
        {L" 1 + 2 ", 3},
        {L"1.2.3+5.", 6.2},
        {L"sqrt 16*2", 8},
        {L"COS(0) +1", 2},
        {L"[LS1]*2+ls1", 900},
        {L"twice+twice", 1200},
        {L"broken", 0},
        {L"5/0", -5000, CExpression::kDivisionByZero},
        {L"SQRT(-1)/0", 0, CExpression::kOutOfDomain},
        {L"LOG 0-twice", -600, CExpression::kOutOfDomain},
        {L"hen", 2, CExpression::kEndlessParameter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(CString(c.formula));
        CExpression expression = WithParameters();
        ASSERT_EQ(expression.SetExpression(c.formula), CExpression::kParsed);
        double value = 0;
        EXPECT_EQ(expression.GetValue(&value), c.status);
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

TEST(Expression, AnUnreadableFormulaSaysWhereAndLeavesNoValue)
{
    // Positions count from 0: [LS3] stops at 4, on the bracket behind the unknown name, and 2+
    // stops at its end, where an operand is due.
    const std::pair<const wchar_t*, int> cases[] = {{L"", 0},         {L".5", 0},       {L"2+", 2},
                                                    {L"(1+2", 4},     {L"(1+2) *3", 5}, {L"2* !1", 3},
                                                    {L"[LS3] *2", 4}, {L"SIN", 3},      {L"1e3", 3}};
    for (const auto& [formula, stop] : cases) {
        CExpression expression = WithParameters();
        // A valid formula goes in first, so that a failed parse has something to discard.
        expression.SetExpression(L"1");
        EXPECT_EQ(expression.SetExpression(formula), stop) << CString(formula);
        double value = 7;
        EXPECT_EQ(expression.GetValue(&value), CExpression::kNoFormula);
        EXPECT_EQ(value, 7);
    }
}

TEST(Expression, NeitherDepthNorLengthOverflowsTheStack)
{
    // Nesting this deep must be refused, while the flat sum below is just long and has to give its
    // exact result.
    for (const wchar_t opener : {L'(', L'-', L'!', L'|'})
        EXPECT_FALSE(EvaluateFormula(std::wstring(1'000'000, opener) + L"1"));
    CString sum = L"0";
    for (int i = 0; i < 200'000; ++i)
        sum += L"+1";
    EXPECT_EQ(EvaluateFormula(sum), 200'000);
}

TEST(Expression, AStoredFormulaTakesTheParametersOfItsNewOwner)
{
    CExpression stored = WithParameters();
    // The blanks take the text past 255 characters, more than a length of one byte could express.
    stored.SetExpression(std::wstring(300, L' ') + L"[LS1]*2");
    CArchive out;
    stored.Serialize(out);

    // LS1 is 4 here and 300 in the stored expression. The result of 8 instead of 600 shows that
    // the new owner's value is used.
    CExpression loaded({CParameter(L"", L"LS1", 4.0, L"")});
    CArchive in(out.bytes());
    loaded.Serialize(in);
    double value = 0;
    EXPECT_EQ(loaded.GetValue(&value), CExpression::kOk);
    EXPECT_EQ(value, 8);
    loaded.SetParameters({});
    EXPECT_EQ(loaded.GetValue(&value), CExpression::kNoParameters);

    CArchive cut(out.bytes().substr(0, 20));
    EXPECT_THROW(loaded.Serialize(cut), Error);
}
