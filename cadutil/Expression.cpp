/*
 * Reads a formula into steps in postfix order and computes its value from them on a stack.
 * SetExpression keeps the text and has Parser make the steps; GetValue runs them through a new
 * Evaluator, which looks parameters up by name again and parses the formulas of those that have
 * one. An empty list of steps marks a formula that could not be read. Errors in the arithmetic
 * travel along with the values as a status, so a number comes out even then.
 */
#include "cadutil/Expression.h"

#include "base/StringUtil.h"
#include "platform/system/Archive.h"
#include "platform/system/Parsing.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace {

using Step = CExpression::Step;

// Formulas come from drawings and catalogues, so their depth must not be the stack's problem.
constexpr int kDeepest = 100;

struct Outcome {
    double value = 0;
    int status = CExpression::kOk;

    // Of two errors, the later one is reported.
    Outcome after(const Outcome& earlier) const
    {
        return {value, status != CExpression::kOk ? status : earlier.status};
    }
};

constexpr Outcome kDomainError{0, CExpression::kOutOfDomain};

// A step holds the row number of its function. Only the text of a formula is archived, so the rows
// may change places between runs. Angles are in radians: SIN(90) is about 0.894.
constexpr struct {
    const wchar_t* name;
    Outcome (*apply)(double);
} kFunctions[] = {
    {L"SIN", [](double x) { return Outcome{std::sin(x)}; }},
    {L"COS", [](double x) { return Outcome{std::cos(x)}; }},
    {L"EXP", [](double x) { return Outcome{std::exp(x)}; }},
    {L"SQRT", [](double x) { return x < 0 ? kDomainError : Outcome{std::sqrt(x)}; }},
    {L"LOG", [](double x) { return x > 0 ? Outcome{std::log(x)} : kDomainError; }},
    {L"TAN", [](double x) { return Outcome{std::tan(x)}; }},
    {L"CTAN", [](double x) { return Outcome{1 / std::tan(x)}; }},
    {L"ASIN", [](double x) { return Outcome{std::asin(x)}; }},
    {L"ACOS", [](double x) { return Outcome{std::acos(x)}; }},
    {L"ATG", [](double x) { return Outcome{std::atan(x)}; }},
};

bool IsLetter(wchar_t c)
{
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z');
}

CString WithoutBrackets(const CString& formula)
{
    return formula.Replaced(L"[", L"").Replaced(L"]", L"");
}

// Of several parameters with the same name, the first one counts. The pointer leads into the array
// and serves Evaluator as a key, so the array must not change during a run.
const CParameter* FindParameter(const CArray<CParameter>& parameters, const CString& name)
{
    const auto found = std::ranges::find_if(parameters, [&](const CParameter& p) { return p.Name.EqualsNoCase(name); });
    return found == parameters.end() ? nullptr : &*found;
}

class Parser {
public:
    Parser(CString text, const CArray<CParameter>& parameters) : m_text(std::move(text)), m_parameters(parameters) {}

    // No steps when the text is not one whole formula.
    std::vector<Step> Parse() { return Chain(kSum) && Next() == L'\0' ? std::move(m_steps) : std::vector<Step>(); }
    int Position() const { return m_position; }

private:
    // The first four values are indices into kOperators, from the loosest binding to the tightest,
    // and kOperand ends the descent. Both lists must keep the same order.
    enum Level { kSum, kProduct, kPower, kComparison, kOperand };

    // Reading depends on a NUL behind the text: it is no operator, letter, digit or blank, so no
    // loop runs past it.
    wchar_t Next() const { return m_text[m_position]; }

    bool Take(wchar_t wanted)
    {
        const bool found = Next() == wanted;
        m_position += found;
        return found;
    }

    void SkipBlanks()
    {
        while (Take(L' ')) {
        }
    }

    bool Emit(Step step)
    {
        m_steps.push_back(std::move(step));
        return true;
    }

    template <class Rule>
    bool Nested(Rule rule)
    {
        // Every operand takes a level, so a number inside 99 pairs of parentheses is read and one
        // inside 100 is refused. The depth is counted down after a refusal as well, because it was
        // raised before the comparison.
        const bool parsed = ++m_depth <= kDeepest && rule();
        --m_depth;
        return parsed;
    }

    bool Chain(int level)
    {
        // As views, these leave out the closing NUL of the literals; otherwise the end of the text
        // would be found as an operator.
        constexpr std::wstring_view kOperators[] = {L"+-", L"*/", L"^", L"<>"};
        if (level == kOperand)
            return Negation();
        if (!Chain(level + 1))
            return false;
        while (kOperators[level].find(Next()) != std::wstring_view::npos) {
            const wchar_t sign = m_text[m_position++];
            if (!Chain(level + 1))
                return false;
            // Written after both operands and before the next operator is read, which makes every
            // level run from left to right: 2^3^2 becomes 2 3 ^ 2 ^ and gives 64. As comparisons
            // bind tighter than products, 2*3<4 is 2*(3<4), which is 2.
            Emit({Step::Kind::Binary, sign});
        }
        return true;
    }

    bool Negation()
    {
        if (Take(L'!'))
            return Nested([this] { return Negation(); }) && Emit({Step::Kind::Unary, L'!'});
        return Primary();
    }

    bool Primary()
    {
        return Nested([this] {
            SkipBlanks();
            // The minus takes in a whole power, so -2^2 is -4, but no product.
            if (Take(L'-'))
                return Chain(kPower) && Emit({Step::Kind::Unary, L'-'});
            if (Take(L'('))
                return Chain(kSum) && Take(L')');
            if (Take(L'|'))
                return Chain(kSum) && Take(L'|') && Emit({Step::Kind::Unary, L'|'});
            return Atom();
        });
    }

    bool Atom()
    {
        const int start = m_position;
        if (!IsDigit(Next()) && !IsLetter(Next()))
            return false;
        // A word that starts with digits may go on as a name, so 2X is the parameter 2X and not a
        // number followed by X.
        while (IsDigit(m_text[start]) && (IsDigit(Next()) || Next() == L'.'))
            ++m_position;
        const bool isName = IsLetter(Next());
        while (isName && (IsLetter(Next()) || IsDigit(Next())))
            ++m_position;
        const CString word = m_text.Mid(start, m_position - start);
        SkipBlanks();
        return isName ? Name(word) : Emit({Step::Kind::Number, 0, word.ToDouble()});
    }

    bool Name(const CString& name)
    {
        // Functions are looked for first, so a parameter named like one cannot be reached.
        const auto* function =
            std::ranges::find_if(kFunctions, [&](const auto& f) { return name.EqualsNoCase(f.name); });
        if (function == std::end(kFunctions))
            return FindParameter(m_parameters, name) && Emit({Step::Kind::Parameter, 0, 0, name});
        // The function takes a single operand, so SQRT 4+5 is 2+5.
        if (!Primary())
            return false;
        // This allows blanks after the closing parenthesis of a function: SIN(0) +1 is read, while
        // (0) +1 is not.
        SkipBlanks();
        return Emit({Step::Kind::Function, static_cast<int>(function - kFunctions)});
    }

    CString m_text;
    const CArray<CParameter>& m_parameters;
    std::vector<Step> m_steps;
    int m_position = 0;
    int m_depth = 0;
};

double ApplyUnary(int sign, double operand)
{
    return sign == L'-' ? -operand : sign == L'|' ? std::fabs(operand) : operand == 0;
}

// Sums, products and quotients count their right operand as the earlier one.
Outcome ApplyBinary(int sign, const Outcome& left, const Outcome& right)
{
    const double a = left.value;
    const double b = right.value;
    switch (sign) {
    case L'+':
        // The status attached first wins: SQRT(-1)+1/0 reports kOutOfDomain from the left, while
        // SQRT(-1)-1/0 reports kDivisionByZero from the right.
        return Outcome{a + b}.after(left).after(right);
    case L'*':
        return Outcome{a * b}.after(left).after(right);
    case L'/':
        if (b == 0)
            return Outcome{-a / 0.001, left.status}.after({0, CExpression::kDivisionByZero});
        return Outcome{a / b}.after(left).after(right);
    case L'-':
        return Outcome{a - b}.after(right).after(left);
    case L'^':
        return Outcome{std::pow(a, b)}.after(right).after(left);
    default:
        return Outcome{(sign == L'<' ? a < b : a > b) ? 1.0 : 0.0}.after(right).after(left);
    }
}

class Evaluator {
public:
    explicit Evaluator(const CArray<CParameter>& parameters) : m_parameters(parameters) {}

    Outcome Run(const std::vector<Step>& steps, int depth = 0)
    {
        std::vector<Outcome> stack;
        for (const Step& step : steps) {
            switch (step.kind) {
            case Step::Kind::Number:
                stack.push_back({step.number});
                break;
            case Step::Kind::Parameter:
                stack.push_back(LookUp(step.name, depth));
                break;
            case Step::Kind::Unary:
                // Changes the value alone, so an error of the operand stays on the stack.
                stack.back().value = ApplyUnary(step.code, stack.back().value);
                break;
            case Step::Kind::Function:
                stack.back() = kFunctions[step.code].apply(stack.back().value).after(stack.back());
                break;
            case Step::Kind::Binary:
                // The right operand was pushed last and comes off first. The stack cannot run dry,
                // because the parser writes an operator only after its operands.
                const Outcome right = stack.back();
                stack.pop_back();
                stack.back() = ApplyBinary(step.code, stack.back(), right);
                break;
            }
        }
        // GetValue turns an empty formula away, so no steps arrive here only for the formula of a
        // parameter that cannot be read; it counts as 0 with kOk.
        return stack.empty() ? Outcome() : stack.back();
    }

private:
    Outcome LookUp(const CString& name, int depth)
    {
        if (m_parameters.empty())
            return {0, CExpression::kNoParameters};
        const CParameter* parameter = FindParameter(m_parameters, name);
        // A name that has gone from the array since the formula was parsed counts as 0.
        if (!parameter || parameter->Kind != CParameter::kFormulaKind)
            return {parameter ? parameter->Value : 0};
        // While its formula runs, a parameter reads as endless; afterwards as its result.
        const auto [known, isNew] = m_known.try_emplace(parameter, Outcome{0, CExpression::kEndlessParameter});
        // With A = B+1 and B = A+1, the inner A reads as 0, so B becomes 1 and A becomes 2, both
        // with kEndlessParameter. The nested runs add entries, which leaves iterators into a
        // std::map valid.
        if (isNew && depth < kDeepest)
            known->second = Run(Parser(WithoutBrackets(parameter->Formula), m_parameters).Parse(), depth + 1);
        return known->second;
    }

    const CArray<CParameter>& m_parameters;
    // Lasts for one GetValue, so a parameter's formula runs once per evaluation, and changed
    // values count in the next.
    std::map<const CParameter*, Outcome> m_known;
};

} // namespace

void FindParametersByGroup(const CArray<CParameter>& parameters, const CString& group, CArray<CParameter>& found)
{
    std::ranges::copy_if(parameters, std::back_inserter(found),
                         [&](const CParameter& parameter) { return parameter.Group.EqualsNoCase(group); });
}

int CExpression::SetExpression(const CString& formula)
{
    // The two closing NULs belong to the stored form.
    m_text = WithoutBrackets(formula) + L'\0' + L'\0';
    return Parse();
}

int CExpression::Parse()
{
    Parser parser(m_text, m_parameters);
    m_steps = parser.Parse();
    // A position is never negative, so it cannot be taken for kParsed; 2+*3 gives 2. A sound
    // formula has at least one step.
    return m_steps.empty() ? parser.Position() : kParsed;
}

int CExpression::GetValue(double* result) const
{
    if (m_steps.empty())
        return kNoFormula;
    const Outcome outcome = Evaluator(m_parameters).Run(m_steps);
    *result = outcome.value;
    return outcome.status;
}

void CExpression::Serialize(CArchive& archive)
{
    if (archive.isStoring()) {
        archive.write(m_text);
    } else {
        m_text = archive.readText();
        // The steps are not archived and are made anew. Names are checked here, so the parameters
        // must be set before loading.
        Parse();
    }
}

std::optional<double> EvaluateFormula(const CString& formula)
{
    CExpression expression;
    expression.SetExpression(formula);
    double value = 0;
    // Errors in the arithmetic still give a value: 5/0 comes back as -5000.
    return expression.GetValue(&value) == CExpression::kNoFormula ? std::nullopt : std::optional(value);
}
