#include "host/NumberingSettings.h"

#include "bridge/LabelSet.h"
#include "host/commands/CommandKeys.h"
#include "host/dravik/Catalogs.h"
#include "model/QuillmarkSet.h"

using Dravik::LableSet;
using Dravik::ProductDefine;

namespace {

constexpr Dravik::Field<LableSet> kSettingsFields[] = {
    {L"Position", &LableSet::Position},
    {L"CodePrefix", &LableSet::CodePrefix},
    {L"CodeIndex", &LableSet::CodeIndex},
    {L"CodePostfix", &LableSet::CodePostfix},
    {L"SortMode", &LableSet::SortMode},
    {L"DwgRotation", &LableSet::DwgRotation},
    {L"CreateCodeMode", &LableSet::CreateCodeMode},
    {L"TextStyle", &LableSet::TextStyle},
    {L"TextHeight", &LableSet::TextHeight},
    {L"TextOblique", &LableSet::TextOblique},
};

constexpr Dravik::Field<ProductDefine> kDefinitionFields[] = {
    {L"ID", &ProductDefine::ID},
    {L"ItemNM", &ProductDefine::ItemNM},
    {L"ItemCD", &ProductDefine::ItemCD},
    {L"ShapeType", &ProductDefine::ShapeType},
    {L"MaterialNM", &ProductDefine::MaterialNM},
    {L"MaterialCD", &ProductDefine::MaterialCD},
    {L"SurfaceNM", &ProductDefine::SurfaceNM},
    {L"SurfaceCD", &ProductDefine::SurfaceCD},
    {L"Thickness", &ProductDefine::Thickness},
    {L"Width", &ProductDefine::Width},
};

LableSet g_handedOver;

} // namespace

LableSet NumberingSettings()
{
    const CQuillmarkSet& inUse = *Tolvex::LabelSet::Instance().Native();
    LableSet settings = g_handedOver;
    settings.CodePrefix = inUse.CodePrefix;
    settings.CodeIndex = inUse.CodeIndex;
    settings.CodePostfix = inUse.CodePostfix;
    return settings;
}

void SetNumberingSettings(const LableSet& settings)
{
    Tolvex::LabelSet::Instance().SetLabelSet(settings);
    g_handedOver = settings;
}

void SetNumberingDefinition(ProductDefine definition)
{
    Tolvex::LabelSet::Instance().SetProductDefine(definition);
    definition.ShapeType = Tolvex::LabelSet::Instance().Native()->ProductDef.ShapeType;
    g_handedOver.ProductDef = definition;
}

Dravik::Fields<LableSet> SettingsFields()
{
    return kSettingsFields;
}

Dravik::Fields<ProductDefine> DefinitionFields()
{
    return kDefinitionFields;
}

bool TakeDefinition(CommandKeys& keys, ProductDefine& definition)
{
    // Only the names that the keys give are looked up: a label may bear others that the catalogues have lost.
    ProductDefine named;
    if (!keys.take(DefinitionFields(), named))
        return false;
    Dravik::CurrentCatalogs().Complete(named);
    if (!named.ItemNM.IsEmpty()) {
        definition.ItemCD = named.ItemCD;
        definition.ShapeType = named.ShapeType;
    }
    if (!named.MaterialNM.IsEmpty())
        definition.MaterialCD = named.MaterialCD;
    if (!named.SurfaceNM.IsEmpty())
        definition.SurfaceCD = named.SurfaceCD;
    keys.take(DefinitionFields(), definition);
    if (definition.Thickness < 0)
        throw Error(L"Thickness 不能小于 0");
    return true;
}
