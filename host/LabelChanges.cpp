#include "host/LabelChanges.h"

#include "host/NumberingSettings.h"
#include "host/commands/CommandKeys.h"

#include <climits>

using Dravik::ProductProperty;

namespace {

constexpr Dravik::Field<ProductProperty> kLabelFields[] = {
    {L"UsePosition", &ProductProperty::UsePosition},
    {L"CodeAddPrefix", &ProductProperty::CodeAddPrefix},
    {L"CodePrefix", &ProductProperty::CodePrefix},
    {L"CodeIndex", &ProductProperty::CodeIndex},
    {L"CodePostfix", &ProductProperty::CodePostfix},
    {L"SizeX", &ProductProperty::SizeX},
    {L"SizeY", &ProductProperty::SizeY},
    {L"AddSizeX", &ProductProperty::AddSizeX},
    {L"AddSizeY", &ProductProperty::AddSizeY},
    {L"LS3", &ProductProperty::LS3},
    {L"Rotation", &ProductProperty::Rotation},
    {L"TextStyle", &ProductProperty::TextStyle},
    {L"TextHeight", &ProductProperty::TextHeight},
    {L"TextColor", &ProductProperty::TextColor},
    {L"TextRotation", &ProductProperty::TextRotation},
    {L"TextWidthFactor", &ProductProperty::TextWidthFactor},
    {L"TextOblique", &ProductProperty::TextOblique},
    {L"DisplayDirection", &ProductProperty::DisplayDirection},
    {L"DisplaySize", &ProductProperty::DisplaySize},
    {L"DisplayBox", &ProductProperty::DisplayBox},
    {L"DisplayMatAndCount", &ProductProperty::DisplayMatAndCount},
};

// The module would wrap such a value round, or pass over it in silence.
void CheckRanges(const ProductProperty& changes)
{
    constexpr double kLeast = 0.001, kMost = 1e9, kByLayer = 256, kSteepest = 85;
    const auto check = [](const wchar_t* name, double value, double lowest, double highest) {
        if (value != ProductProperty::kUnchanged && (value < lowest || value > highest))
            throw Error(Format(L"%s 应为 %.10g 到 %.10g", name, lowest, highest));
    };
    check(L"CodeIndex", static_cast<double>(changes.CodeIndex), 0, INT_MAX);
    check(L"SizeX", changes.SizeX, 0, kMost);
    check(L"SizeY", changes.SizeY, 0, kMost);
    check(L"LS3", changes.LS3, 0, kMost);
    check(L"TextHeight", changes.TextHeight, kLeast, kMost);
    check(L"TextWidthFactor", changes.TextWidthFactor, kLeast, kMost);
    check(L"TextColor", changes.TextColor, 0, kByLayer);
    check(L"TextOblique", changes.TextOblique, -kSteepest, kSteepest);
}

} // namespace

Dravik::Fields<ProductProperty> LabelFields()
{
    return kLabelFields;
}

ProductProperty TakeLabelChanges(CommandKeys& keys, Dravik::ProductDefine definition)
{
    ProductProperty changes;
    keys.take(LabelFields(), changes);
    if (TakeDefinition(keys, definition))
        changes.ProductDefine = definition;
    keys.finish();
    CheckRanges(changes);
    if (changes.ProductDefine && definition.MaterialNM.IsEmpty())
        throw Error(L"产品没有材料，请同时给出 MaterialNM");
    return changes;
}
