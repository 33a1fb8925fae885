#include "host/LabelChanges.h"
#include "bridge/QuillmarkCmd.h"

#include "host/NumberingSettings.h"
#include "host/commands/CommandKeys.h"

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
    Tolvex::CheckLabelChanges(changes);
    if (changes.ProductDefine && definition.MaterialNM.IsEmpty())
        throw Error(L"产品没有材料，请同时给出 MaterialNM");
    return changes;
}
