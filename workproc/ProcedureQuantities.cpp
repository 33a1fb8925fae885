// From the texts of a product's procedures to figures: sizes for its parameters, and quantities from its keys.
#include "base/StringUtil.h"
#include "base/SystemSet.h"
#include "cadutil/Expression.h"
#include "model/ProductPropertyPtrList.h"
#include "workproc/WorkProcDraw.h"

#include <cmath>
#include <optional>

namespace {

constexpr int kServiceVersion = 2;
constexpr int kMadeForProduct = 10000;

// Everything from the first bracket to the end is compared, case ignored, so the placeholder has
// to close the text. Once HasPlaceholder accepts it, "W[ls2]" gives SizeY, while "[LS1]x" or
// another name gives nothing.
std::optional<double> PlaceholderSize(const CProductProperty& product, const CString& parameter)
{
    if (!HasPlaceholder(parameter))
        return std::nullopt;
    const CString bracketed = parameter.Mid(parameter.Find(L'[')).Upper();
    if (bracketed == L"[LS1]")
        return product.SizeX;
    if (bracketed == L"[LS2]")
        return product.SizeY;
    return bracketed == L"[LS4]" ? std::optional(product.Thickness) : std::nullopt;
}

// Rebuilds the list item by item. Each item gets its own semicolon, so the result also ends in
// one.
CString WithSizes(const CProductProperty& product, const CString& parameters)
{
    CString filled;
    for (const CString& parameter : Split(parameters, L";")) {
        filled += parameter;
        // The placeholder stays in front of its value. On a later run the text from the bracket on
        // is "[LS1]=1200", which matches no name, so a filled item keeps its first size even if
        // the product has changed since.
        if (const auto size = PlaceholderSize(product, parameter))
            filled += L"=" + CStringUtil::DelDecimalZero(Format(L"%f", *size));
        filled += L';';
    }
    return filled;
}

// Nothing for a formula that cannot be read or worked out.
std::optional<double> MetresByFormula(const CProductProperty& product, const CString& formula)
{
    // A formula can use the two sizes LS1 and LS2 only. The thickness, LS4 in the parameters, is
    // not offered here.
    CExpression expression({{L"LS1", L"LS1", product.SizeX, {}}, {L"LS2", L"LS2", product.SizeY, {}}});
    double millimetres = 0;
    // The order matters: the value is asked for only after the formula has parsed, and is tested
    // only after it was worked out. The last test stops an infinite result from reaching the
    // quantities.
    if (formula.IsEmpty() || expression.SetExpression(formula) != CExpression::kParsed ||
        expression.GetValue(&millimetres) != CExpression::kOk || !std::isfinite(millimetres))
        return std::nullopt;
    // The sizes go in as millimetres, so a formula that comes to 4000 gives 4.
    return millimetres / 1000;
}

// The names are looked for in capitals, so the caller has to convert the keys first. Length wins
// when the keys hold both a length and a count.
CString UnitOfKeys(const CString& upperCaseKeys)
{
    if (upperCaseKeys.Contains(L"LENGTH"))
        return L"M";
    const bool counts =
        upperCaseKeys.Contains(L"GUO") || upperCaseKeys.Contains(L"TIMES") || upperCaseKeys.Contains(L"COUNT");
    return counts ? L"个" : L"";
}

// The keys read Length=…|formula, or Count=…|…|n and the same for GUO and Times.
void ApplyKeys(const CProductProperty& product, const CString& keys, int drawIndex, auto& record)
{
    // Times is only remembered in the loop and applied after it, so it may stand before or after
    // the key that it multiplies.
    int times = 0;
    // Times sets this too. It labels the text when there is no other quantity to multiply.
    CString lastCountKey;
    for (const CString& item : Split(keys, L";")) {
        const CStringArray keyAndValue = Split(item, L"=");
        // An item that does not split into exactly a key and a value is passed over.
        if (keyAndValue.GetSize() != 2)
            continue;
        const CString& key = keyAndValue[0];
        const CStringArray value = Split(keyAndValue[1], L"|");

        if (key.EqualsNoCase(L"Length")) {
            // A value without its formula still ties the record to its procedure.
            record.DrawIndex = drawIndex;
            if (const auto metres = MetresByFormula(product, value.GetSize() >= 2 ? value[1] : CString())) {
                record.Quantity = *metres;
                record.QuantityText += Format(L"Length=%.3f", *metres);
            }
        } else if (IsCountKey(key)) {
            record.DrawIndex = drawIndex;
            lastCountKey = key;
            // The count is the third part, and is read only when there are exactly three.
            const CString count = value.GetSize() == 3 ? value[2] : CString();
            if (key.EqualsNoCase(L"Times")) {
                times = count.ToInt();
            } else {
                // The number is replaced but the text is added to: after a Length and then a
                // Count, Quantity is the count and QuantityText shows both.
                record.Quantity = count.ToInt();
                record.QuantityText += key + L'=' + count;
            }
        }
    }

    // A count of 3 with Times 2 gives 6, and the text still shows the 3. Without a quantity, Times
    // 2 itself becomes the quantity. Times below 1 changes nothing.
    if (times >= 1 && record.Quantity > 0.00001) {
        record.Quantity *= times;
    } else if (times >= 1) {
        record.Quantity = times;
        record.QuantityText += Format(L"%s=%d", lastCountKey, times);
    }
}

// Ties each record to the definition of its name, adding one where the list has none, and then
// works out the record's figures.
void WorkOutQuantities(const CProductProperty& product, auto& records, CWorkProcDrawList& definitions)
{
    for (auto& record : records) {
        CString keys = record.Keys;
        int drawIndex = definitions.FindByName(record.Name);
        if (drawIndex < 0) {
            // UnitOfKeys needs capitals. The same text goes on to ApplyKeys, so the quantity text
            // of a record that brings a new definition shows its count key in capitals.
            keys = keys.Upper();
            // Taken before the definition is appended, when the size is still the position that
            // the new one will get.
            drawIndex = definitions.GetSize();
            CWorkProcDraw& definition = definitions.emplace_back();
            definition.m_ItemNM = record.Name;
            definition.m_ItemCD = record.Code;
            definition.m_Origin = kMadeForProduct;
            if (record.Unit.IsEmpty())
                definition.m_Unit = UnitOfKeys(keys);
        }
        // The index is a position in the list, so definitions must not be reordered or removed
        // while records refer to them.
        ApplyKeys(product, keys, drawIndex, record);
    }
}

} // namespace

void CProductProperty::SetWkProcDefaultValue(CWorkingProcedureRecord& procedure) const
{
    procedure.Parameters = WithSizes(*this, procedure.Parameters);
}

void CProductProperty::SetServiceDefaultValue(CServiceProcessstateRecord& service) const
{
    service.Parameters = WithSizes(*this, service.Parameters);
}

void CProductProperty::InitProductWorkProc(CWorkProcDrawList& definitions)
{
    // The setting decides which of the two lists is worked out; the other stays as it is.
    if (g_SystemSet.ProcVersion == kServiceVersion)
        WorkOutQuantities(*this, WorkProcData.m_Services, definitions);
    else
        WorkOutQuantities(*this, WorkProcData.m_Procedures, definitions);
}

void CProductPropertyPtrList::InitProductWorkProc(CWorkProcDrawList& definitions)
{
    // All products and their sub-products share one list, so a definition added for one can be
    // found by name for the next.
    for (const auto& product : m_records) {
        product->InitProductWorkProc(definitions);
        for (CProductProperty& piece : product->SubProducts)
            piece.InitProductWorkProc(definitions);
    }
}

void CProductPropertyPtrList::GetProcDrawTotalLength(CWorkProcDrawList& definitions) const
{
    for (int index = 0; index < definitions.GetSize(); ++index) {
        // Starts from zero, so a repeated call does not add to the earlier total. Only lengths
        // held by the products themselves are summed, not those of their sub-products.
        definitions[index].m_TotalLength = 0;
        for (const auto& product : m_records)
            if (const CWorkProcDrawDist* dist = product->WorkProcData.FindDist(index))
                definitions[index].m_TotalLength += dist->m_Length;
    }
}

CString CProductProperty::GetBXList(const CWorkProcDrawList& definitions) const
{
    CStringArray profiles;
    for (const CString& entry : BXList) {
        CStringArray fields = Split(entry, L",");
        if (fields.IsEmpty())
            continue;
        // Gives a short entry empty fields, so that the second and fifth can be read. It has to
        // come before the references below, since resizing may move the fields.
        fields.resize(5);
        const CString &lineType = fields[1], &value = fields[4];
        CWorkProcDraw definition;
        // The lookup fills the definition before its name is read. With the value 40, a known line
        // type gives "name:40" and an unknown one "type(40)".
        profiles.Add(definitions.FindByLineType(lineType, definition) ? Format(L"%s:%s", definition.m_ItemNM, value)
                                                                      : Format(L"%s(%s)", lineType, value));
    }
    return Join(profiles, L";   ");
}
