/*
 * Lists and makes text styles, reduces drawing texts to plain strings, and works out the whole
 * number that a dimension stands for. Styles are looked up in the working database on every call.
 * The picking methods turn a click into an entity id, going down into a clicked block, and then
 * use the same readers as callers that already hold an id. A dimension's suffix and override are
 * evaluated as formulas, and one that fails to evaluate counts as 0.
 */
#include "cadutil/TextUtil.h"

#include "base/CodeParts.h"
#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "cadutil/CADUtil.h"
#include "cadutil/Expression.h"
#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/Dimension.h"
#include "platform/database/MText.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/Text.h"
#include "platform/editor/Output.h"
#include "platform/editor/Selection.h"

namespace {

constexpr double kTypefaceHeight = 50;

// What the suffix adds: +20+30 gives 50.
double Allowance(const AcDbDimension& dimension)
{
    const CString suffix = dimension.suffix().Trimmed();
    // Only one leading plus is dropped, so +20+30 is evaluated as 20+30.
    return EvaluateFormula(suffix.Mid(suffix[0] == L'+')).value_or(0);
}

// In 600=500+100 the left side counts.
double OverrideValue(const CString& text, double measurement)
{
    // With 480 measured, <>+20 becomes 480.000+20 and gives 500.
    const CString filled = text.Replaced(L"<>", Format(L"%.3f", measurement));
    // An equals sign at position 0 has nothing to its left, so the whole text is evaluated then.
    const int equals = filled.Find(L'=');
    return EvaluateFormula(WithoutFormatCodes(equals > 0 ? filled.Left(equals) : filled)).value_or(0);
}

// For a block reference, the innermost entity that was clicked.
AcDbObjectId PickedEntity(const SelectionSet& picked)
{
    // Entry 0 must exist, so callers return on an empty selection before they come here.
    const SelectionEntry entry(picked, 0);
    return Peek<AcDbBlockReference>(entry.entity) ? CCADUtil::GetSubObjectId(&entry) : entry.entity;
}

AcDbObjectId ReplaceByText(AcDbMText& source, const CString& content)
{
    AcGePoint3d position = source.location();
    // If this sets no midpoint, the MTEXT's own location remains as the position.
    CCADUtil::GetEntMidPt(&source, position);
    const AcDbObjectId id = CCADUtil::AddToModelSpace(
        std::make_unique<AcDbText>(position, content, AcDbObjectId(), source.textHeight(), 0));
    source.erase();
    return id;
}

} // namespace

// Text outside braces is copied as it is. Inside them, each part between semicolons is kept up to
// its first backslash: in {\fArial|b0;500}+20 the part \fArial|b0 leaves nothing, 500 stays whole,
// and +20 is appended after the brace.
CString WithoutFormatCodes(const CString& text)
{
    CString plain;
    for (const CString& piece : Split(text, L"{")) {
        const int close = piece.Find(L'}');
        for (const CString& segment : Split(piece.Left(close), L";"))
            plain += segment.View().substr(0, segment.View().find(L'\\'));
        // Without a closing brace, close is -1 and Mid(0) keeps the whole piece.
        plain += piece.Mid(close + 1);
    }
    return plain;
}

void CTextUtil::GetAllTextStyleName(CStringArray& names)
{
    names.RemoveAll();
    // A style that cannot be opened, or whose name is blank, is left out.
    for (const AcDbObjectId style : WorkingDatabase()->textStyleTable().ids())
        if (CString name; GetTextStyleName(style, name) == Acad::eOk && !name.Trimmed().IsEmpty())
            names.Add(name.Trimmed());
}

AcDbObjectId CTextUtil::GetTextStyleId(const CString& name)
{
    return name.Trimmed().IsEmpty() ? AcDbObjectId() : WorkingDatabase()->textStyleTable().getAt(name.Trimmed());
}

Acad::ErrorStatus CTextUtil::GetTextStyleName(AcDbObjectId style, CString& name)
{
    const auto record = OpenForRead<AcDbTextStyleTableRecord>(style);
    // On failure name keeps its old value, so the status has to be checked.
    if (record)
        name = record->name();
    return record.status();
}

// A style that already has this name is handed back with whatever font it has; the font argument
// matters only for a new one. 0 means that the table did not take the new record, and style is
// then unchanged.
int CTextUtil::MakeTextStyle(AcDbObjectId& style, const CString& name, const CString& font)
{
    AcDbSymbolTable& styles = WorkingDatabase()->textStyleTable();
    if (!styles.has(name)) {
        auto record = std::make_unique<AcDbTextStyleTableRecord>();
        record->setName(name);
        if (font.Right(4).EqualsNoCase(L".shx")) {
            record->setFileName(font);
            record->setBigFontFileName(L"gbcbig.shx");
        } else {
            record->setTypeface(font);
            record->setTextSize(kTypefaceHeight);
        }
        if (styles.add(std::move(record)).isNull())
            return 0;
    }
    style = styles.getAt(name);
    return 1;
}

// Exploding yields plain TEXT runs, so no MTEXT codes need parsing here. The runs are joined
// without a separator, which makes several lines run together. Null gives an empty string.
CString CTextUtil::GetMTextString(const AcDbMText* text)
{
    CString plain;
    for (const auto& piece : text ? text->explode() : EntityList()) {
        if (const auto* run = AcDbText::cast(piece.get())) {
            // These codes switch underline and overline: %%U12 gives 12. Only one at the head of a
            // run is removed.
            const CString head = run->textString().Left(3).Lower();
            plain += run->textString().Mid(head == L"%%u" || head == L"%%o" ? 3 : 0);
        }
    }
    return plain;
}

CString CTextUtil::GetTextString(AcDbObjectId id)
{
    // Attributes derive from AcDbText and would pass a mere cast, hence the check for the exact
    // class.
    if (const auto* text = Peek<AcDbText>(id); text && text->isExactly<AcDbText>())
        return text->textString();
    return GetMTextString(Peek<AcDbMText>(id));
}

double CTextUtil::GetDimValue(const AcDbDimension* dimension)
{
    if (!dimension)
        return 0;
    const CString text = dimension->dimensionText().Trimmed();
    // The suffix counts only beside the measured value: 480 with the suffix +20 gives 500. Any
    // other text replaces the measurement, and the suffix is then ignored.
    const double value = text.IsEmpty() || text == L"<>" ? dimension->measurement() + Allowance(*dimension)
                                                         : OverrideValue(text, dimension->measurement());
    // A hair more than a half, so that a measured 2.5 that came out as 2.49999995 still goes up.
    return std::isfinite(value) ? std::trunc(value + 0.5000001) : 0;
}

double CTextUtil::GetDimValue(AcDbObjectId id)
{
    return GetDimValue(Peek<AcDbDimension>(id));
}

int CTextUtil::PickDimValue(double& value)
{
    const SelectionSet picked = acedSSGetSingle(L" 请选择要提取的标注<退出>：", {{0, L"DIMENSION,INSERT"}});
    if (!picked)
        return 0;
    if (const auto* dimension = Peek<AcDbDimension>(picked[0])) {
        value = GetDimValue(dimension);
    } else if (const auto* text = Peek<AcDbMText>(PickedEntity(picked))) {
        // An MTEXT found inside a block may show a radius or a decimal comma: R1250,4 is evaluated
        // as 1250.4.
        const CString number = GetMTextString(text).Replaced(L"R", L"").Replaced(L",", L".");
        value = RoundHalfUp(EvaluateFormula(number).value_or(value));
    }
    return 1;
}

int CTextUtil::PickTextStr(CString& text)
{
    const SelectionSet picked = acedSSGetSingle(L" 选择文字<退出>：", {{0, L"TEXT,MTEXT,INSERT"}});
    if (!picked)
        return 0;
    if (const CString found = GetTextString(PickedEntity(picked)); !found.IsEmpty())
        text = found;
    return 1;
}

int CTextUtil::OpenAsText(Opened<AcDbText>& text, AcDbObjectId id)
{
    auto source = OpenForWrite(id);
    if (!source || !(source->isExactly<AcDbText>() || source->isExactly<AcDbMText>())) {
        acutPrintf(L"\n发生错误，实体打开失败");
        return 0;
    }
    const CString code = GetTextString(id);
    // Returning before the replacement leaves an MTEXT without a usable code as it was.
    if (SplitProductCode(code).number <= 0)
        return 0;
    if (auto* paragraph = AcDbMText::cast(source.get()))
        id = ReplaceByText(*paragraph, code);
    // For a plain TEXT, id is still the object that source holds open, so source must let go
    // before it is opened again.
    source.close();
    text = OpenForWrite<AcDbText>(id, {.evenIfLocked = true});
    return static_cast<bool>(text);
}

void CTextUtil::ParseCode(const CString& code, long& number, CString& prefix, CString& postfix)
{
    ParseProductCode(code, number, prefix, postfix);
}
