// The numbering settings, and the commands that make labels.
#include "bridge/LabelSet.h"
#include "bridge/QuillmarkCmd.h"
#include "host/NumberingSettings.h"
#include "host/commands/Commands.h"
#include "platform/editor/Output.h"

namespace {

constexpr int kLastSortMode = 7;

void ChangeSettings(CommandKeys& keys)
{
    Dravik::LableSet settings = NumberingSettings();
    keys.take(SettingsFields(), settings);
    TakeDefinition(keys, settings.ProductDef.value());
    keys.finish();
    if (settings.SortMode < 0 || settings.SortMode > kLastSortMode)
        throw Error(Format(L"SortMode 应为 0 到 %d", kLastSortMode));
    SetNumberingSettings(settings);
}

void ChangeDefinition(CommandKeys& keys)
{
    Dravik::ProductDefine definition = NumberingSettings().ProductDef.value();
    TakeDefinition(keys, definition);
    keys.finish();
    SetNumberingDefinition(definition);
}

} // namespace

void AddNumberingCommands()
{
    AddCommand(L"LabelSet", ChangeSettings);
    AddCommand(L"SetLabelSet", ChangeSettings);
    AddCommand(L"SetProductDefine", ChangeDefinition);
    AddCommand(L"SingleLabel", [] { Tolvex::QuillmarkCmd().SingleLabel(); });
    AddCommand(L"AILabel", [] { Tolvex::QuillmarkCmd().AILabel(); });
    AddCommand(L"TransLable", [] { Tolvex::QuillmarkCmd().TransLable(); });
    AddCommand(L"GetCodeIndex", [] { acutPrintf(L"\n%d\n", Tolvex::LabelSet::Instance().GetCodeIndex()); });
}
