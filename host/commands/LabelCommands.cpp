// Editing, binding and boxing products that have labels.
#include "bridge/ProductBoxCmd.h"
#include "bridge/QuillmarkCmd.h"
#include "host/LabelChanges.h"
#include "host/LabelDlg.h"
#include "host/NumberingSettings.h"
#include "host/commands/Commands.h"
#include "host/commands/Json.h"
#include "host/dravik/Catalogs.h"

#include <algorithm>

using Dravik::LableSet;
using Dravik::ProductDefine;
using Dravik::ProductProperty;
using Tolvex::ProductBoxCmd;
using Tolvex::QuillmarkCmd;

namespace {

// The bridge remembers every label that it reads for the next edit. With this, a command has only its own labels, and
// leaves none behind.
class OwnLabels : public QuillmarkCmd {
public:
    OwnLabels() { ForgetLabels(); }
    ~OwnLabels() { ForgetLabels(); }

    // Nothing when no label has been read.
    std::optional<ProductDefine> FirstDefinition() const
    {
        const auto definitions = GetPendingDefinitions();
        return definitions.empty() ? std::nullopt : std::optional(definitions.front());
    }

    // The label with that id, or else the first that the user selects.
    std::optional<ProductProperty> Read(const std::optional<CString>& id)
    {
        ProductProperty label;
        id ? GetLabelInfo(*id, label) : GetModifylLabelInfo(label);
        label.ProductDefine = FirstDefinition();
        return label.ProductDefine ? std::optional(label) : std::nullopt;
    }

    void Change(const ProductProperty& changes)
    {
        if (changes.ProductDefine)
            ReportMixedProducts(*changes.ProductDefine);
        ModifylLabel(changes);
    }

private:
    // A new thickness for two materials makes one of them, and the user may not have meant that.
    void ReportMixedProducts(const ProductDefine& common) const
    {
        const auto definitions = GetPendingDefinitions();
        const auto product = [](const ProductDefine& d) {
            return Format(L"%s %s %s 厚%d", d.ItemNM, d.MaterialNM, d.SurfaceNM, d.Thickness);
        };
        if (std::ranges::adjacent_find(definitions, std::not_equal_to(), product) != definitions.end())
            acutPrintf(L"\n所选编号原来不是同一种产品，都改为：%s", product(common));
    }
};

void ModifyByKeys(CommandKeys& keys)
{
    // A faulty key is refused before the user is asked to select.
    TakeLabelChanges(keys, Dravik::CurrentCatalogs().FirstDefinition());
    OwnLabels labels;
    if (const auto first = labels.Read({}))
        labels.Change(TakeLabelChanges(keys, *first->ProductDefine));
}

// The module types these commands with an id; without one they ask for labels.
void ModifyInDialog(const CString& id)
{
    OwnLabels labels;
    const auto first = labels.Read(id.IsEmpty() ? std::nullopt : std::optional(id));
    if (!first && !id.IsEmpty())
        throw Error(Format(L"对象 %s 不是产品编号", id));
    if (!first)
        return;
    if (LabelDlg dialog(*first); dialog.DoModal() == IDOK && dialog.Changes())
        labels.Change(*dialog.Changes());
}

// These two print null when there is no label.
void PrintLabel(const std::optional<CString>& id)
{
    Json json;
    if (const auto label = OwnLabels().Read(id)) {
        json = ToJson(LabelFields(), *label);
        json["ProductDefine"] = ToJson(DefinitionFields(), *label->ProductDefine);
    }
    PrintJson(json);
}

void PrintSettingsOfLabel(const std::optional<CString>& id)
{
    OwnLabels labels;
    LableSet settings = NumberingSettings();
    id ? labels.GetLabelSet(*id, settings) : labels.GetModifylLabelSet(settings);
    Json json;
    if (const auto definition = labels.FirstDefinition()) {
        json = ToJson(SettingsFields(), settings);
        json["ProductDef"] = ToJson(DefinitionFields(), *definition);
    }
    PrintJson(json);
}

} // namespace

void AddLabelCommands()
{
    AddCommand(L"ModifylLabel", ModifyByKeys);
    for (const wchar_t* name : {L"MODIFYLABEL", L"MODIFYPY"})
        acedRegCmds().addCommand(kHostCommandGroup, name, name, ACRX_CMD_MODAL, ModifyInDialog);
    AddCommand(L"GetLabelInfo", [](CommandKeys& keys) { PrintLabel(OnlyKey(keys, L"id")); });
    AddCommand(L"GetLabelSet", [](CommandKeys& keys) { PrintSettingsOfLabel(OnlyKey(keys, L"id")); });
    AddCommand(L"GetModifylLabelInfo", [] { PrintLabel({}); });
    AddCommand(L"GetModifylLabelSet", [] { PrintSettingsOfLabel({}); });
    AddCommand(L"DelLabel", [] { QuillmarkCmd().DelLabel(); });
    AddCommand(L"ProductBindLabel", [] { QuillmarkCmd().ProductBindLabel(); });

    AddCommand(L"ProductBoxLabel", ProductBoxCmd::ProductBoxLabel);
    AddCommand(L"DelProductBoxLabel", ProductBoxCmd::DelProductBoxLabel);
    AddCommand(L"AutoProductBoxLabel", ProductBoxCmd::AutoProductBoxLabel);
    AddCommand(L"InsertProductBoxLabel", ProductBoxCmd::InsertProductBoxLabel);
}
