// Formulas in dimension texts and work procedures, such as 600+20 or [LS1]*2.
//
// From the loosest binding to the tightest, each from left to right:  + -   * /   ^   < >   !
// An operand is a number, a parameter, (x), |x|, a minus sign with a power, or one of SIN COS TAN CTAN ASIN ACOS ATG
// EXP LOG SQRT with an operand. Names ignore case. Blanks may stand around numbers and names, but not after ")".
#pragma once

#include "platform/system/Array.h"
#include "platform/system/String.h"

#include <optional>
#include <vector>

class CArchive;

class CParameter {
public:
    static constexpr int kFormulaKind = 2;

    CParameter() = default;
    CParameter(CString caption, CString name, double value, CString group)
        : Group(std::move(group)), Caption(std::move(caption)), Name(std::move(name)), Value(value)
    {
    }
    CParameter(CString caption, CString name, CString formula, int kind, CString group)
        : Group(std::move(group)), Caption(std::move(caption)), Name(std::move(name)), Kind(kind),
          Formula(std::move(formula))
    {
    }

    CString Group;
    CString Caption;
    CString Name; // what a formula calls it
    int Kind = 0;
    double Value = 0;
    CString Formula; // counts instead of the value when the kind is kFormulaKind
};

// Appends the parameters of one group.
void FindParametersByGroup(const CArray<CParameter>& parameters, const CString& group, CArray<CParameter>& found);

class CExpression {
public:
    // What SetExpression gives for a sound formula.
    static constexpr int kParsed = -1;
    // What GetValue gives. After an error there is still a value.
    enum Status {
        kNoFormula = -1,
        kOk = 0,
        kDivisionByZero = 1, // the quotient is -1000 times the dividend
        kNoParameters = 3,
        kOutOfDomain = 4,     // of SQRT or LOG, which then give 0
        kEndlessParameter = 5 // it refers to itself, and counts as 0
    };

    // One instruction of a formula in postfix order.
    struct Step {
        enum class Kind { Number, Parameter, Unary, Binary, Function } kind;
        int code = 0; // an operator's character, or a function's place in the table
        double number = 0;
        CString name;
    };

    CExpression() = default;
    explicit CExpression(CArray<CParameter> parameters) : m_parameters(std::move(parameters)) {}

    // A formula can only name parameters that are set before it; their values may change afterwards.
    void SetParameters(const CArray<CParameter>& parameters) { m_parameters = parameters; }
    // Square brackets are dropped. Gives kParsed, or the index in the remaining text at which reading stopped.
    int SetExpression(const CString& formula);
    // Gives a Status, and leaves the result alone when that is kNoFormula.
    int GetValue(double* result) const;

    // Only the formula is stored.
    void Serialize(CArchive& archive);

private:
    int Parse();

    CArray<CParameter> m_parameters;
    CString m_text;
    std::vector<Step> m_steps;
};

// The value of a formula without parameters, whatever its status; nothing when it cannot be read.
std::optional<double> EvaluateFormula(const CString& formula);
