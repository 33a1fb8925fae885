// The little languages of single texts: formulas, procedure and paste texts, codes, name patterns and formatted text.
// Each line is read as all of them, since the drawing or catalogue that it comes from may put it anywhere.
#include "base/StringUtil.h"
#include "cadutil/Expression.h"
#include "model/ProductCodeSplit.h"
#include "model/ProductProperty.h"
#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/MText.h"
#include "platform/editor/Wildcard.h"
#include "platform/system/Error.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"
#include "tests/fuzz/Fuzz.h"
#include "workproc/WorkProcDraw.h"

const int kLinesPerItem = 1;

namespace {

// The other text is a parameter's own formula.
void Calculate(const CString& formula, const CString& other)
{
    CExpression expression({{L"", L"LS1", 600, L""}, {L"", L"LS2", other, CParameter::kFormulaKind, L""}});
    double value = 0;
    expression.SetExpression(formula);
    expression.GetValue(&value);
}

void ApplyToProduct(const CString& text)
try {
    CProductProperty product;
    product.SizeX = 600, product.SizeY = 300, product.Thickness = 25;

    CWorkProcDrawList definitions;
    CWorkProcDraw& definition = definitions.emplace_back();
    definition.m_ProcStrings = {text};
    definition.GetWorkingProcedure(product.WorkProcData.m_Procedures);
    CWorkProcDraw::ParseService(text, product.WorkProcData.m_Services.emplace_back());
    product.SetWkProcDefaultValue(product.WorkProcData.m_Procedures[0]);
    product.SetServiceDefaultValue(product.WorkProcData.m_Services[0]);
    product.InitProductWorkProc(definitions);
    CString failed;
    definitions.VerifyWkProcDraw(failed, 0);
    product.BXList = {text};
    product.GetBXList(definitions);

    const AcDbLine line({0, 0, 0}, {600, 0, 0});
    const AcDbArc arc({0, 0, 0}, 500, 0, 1), inside({0, 0, 0}, 490, 0, 1);
    product.AddPaste(text, 0);
    product.AddPaste(&line, text, &line, nullptr, 1);
    product.AddPaste(&arc, text, &inside, nullptr, 2);
    for (const CProductBlkPaste& piece : product.WorkProcData.m_Pastes)
        product.CutstomPasetInfo2ProductBlkInfo(piece);
} catch (const Error&) { // NOLINT(bugprone-empty-catch): to refuse a text is a right answer
}

void LayOut(const CString& text)
{
    AcDbMText paragraph;
    paragraph.setContents(text);
    paragraph.getGeomExtents();
}

} // namespace

void Fuzz(std::string_view input)
{
    static const TempFolder noSettings;
    SetDataFolder(noSettings.path());

    CString previous;
    for (const CString& line : Split(CString::FromUtf8(input), L"\n")) {
        Calculate(line, previous);
        ApplyToProduct(line);
        LayOut(line);
        const CProductCodeSplit code(line);
        CStringUtil::CompareByStrIndex(line, previous);
        Wildcard(line).matches(previous);
        if (!line.IsEmpty() && !Wildcard(EscapeWildcards(line)).matches(line))
            ReportFault("an escaped name does not match itself");
        previous = line;
    }
}
