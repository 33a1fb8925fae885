#include "host/LabelDlg.h"

#include "bridge/Common.h"
#include "host/LabelChanges.h"
#include "host/NumberingSettings.h"
#include "host/commands/CommandKeys.h"
#include "host/dravik/Catalogs.h"
#include "platform/editor/Output.h"

#include <algorithm>

namespace {

enum class Entry { Text, Number, Choice };

constexpr int kKindList = 111, kMaterialList = 112, kSurfaceList = 113, kStyleList = 131;

constexpr struct {
    int id;
    const wchar_t* key;
    const wchar_t* caption; // as the dialog shows it
    Entry entry;
} kControls[] = {
    {101, L"UsePosition", L"部位", Entry::Text},
    {102, L"CodeAddPrefix", L"附加前缀", Entry::Text},
    {103, L"CodePrefix", L"前缀", Entry::Text},
    {104, L"CodeIndex", L"序号", Entry::Number},
    {105, L"CodePostfix", L"后缀", Entry::Text},
    {kKindList, L"ItemNM", L"品种", Entry::Choice},
    {kMaterialList, L"MaterialNM", L"材料", Entry::Choice},
    {kSurfaceList, L"SurfaceNM", L"表面", Entry::Choice},
    {114, L"Thickness", L"厚度", Entry::Number},
    {115, L"Width", L"规格宽度", Entry::Number},
    {121, L"SizeX", L"长度", Entry::Number},
    {122, L"SizeY", L"宽度", Entry::Number},
    {123, L"AddSizeX", L"长度加量", Entry::Number},
    {124, L"AddSizeY", L"宽度加量", Entry::Number},
    {125, L"LS3", L"弧板高度", Entry::Number},
    {126, L"Rotation", L"测量角度", Entry::Number},
    {kStyleList, L"TextStyle", L"样式", Entry::Choice},
    {132, L"TextHeight", L"高度", Entry::Number},
    {133, L"TextColor", L"颜色号", Entry::Number},
    {134, L"TextRotation", L"旋转角度", Entry::Number},
    {135, L"TextWidthFactor", L"宽度比例", Entry::Number},
    {136, L"TextOblique", L"倾斜角度", Entry::Number},
};

CString AsText(const CString& text)
{
    return text;
}

CString AsText(double number)
{
    return Format(L"%.10g", number);
}

CString TextOf(const Dravik::ProductProperty& label, const wchar_t* key)
{
    const auto read = [](const auto& field, const auto& record) {
        return std::visit([&](auto member) { return AsText(record.*member); }, field.member);
    };
    const auto* field = Dravik::FindField(LabelFields(), key);
    return field ? read(*field, label) : read(*Dravik::FindField(DefinitionFields(), key), label.ProductDefine.value());
}

std::vector<CString> ChoicesOf(int id)
{
    const auto names = [](const auto& catalog, auto name) {
        std::vector<CString> all;
        std::ranges::transform(catalog, std::back_inserter(all), name);
        return all;
    };
    const Dravik::Catalogs& catalogs = Dravik::CurrentCatalogs();
    return id == kKindList       ? names(catalogs.kinds, &Dravik::v_bas_item_stone::ItemNM)
           : id == kMaterialList ? names(catalogs.materials, &Dravik::v_bas_material::MaterialNM)
           : id == kSurfaceList  ? names(catalogs.surfaces, &Dravik::v_bas_surface::SurfaceNM)
                                 : Tolvex::TextUtilCLR::GetAllTextStyleName();
}

// The label's own entry is there even when the catalogue has lost it.
void FillList(CComboBox list, std::vector<CString> choices, const CString& chosen)
{
    if (std::ranges::count(choices, chosen) == 0)
        choices.push_back(chosen);
    for (const CString& choice : choices)
        list.AddString(choice);
    list.SetCurSel(static_cast<int>(std::ranges::find(choices, chosen) - choices.begin()));
}

// A refusal of a key names the field as the user sees it.
CString ByCaption(const CString& message)
{
    for (const auto& control : kControls)
        if (const CString key = CString(control.key) + L" "; message.Left(key.GetLength()) == key)
            return CString(control.caption) + message.Mid(key.GetLength() - 1);
    return message;
}

} // namespace

void LabelDlg::OnInitDialog()
{
    for (const auto& [id, key, caption, entry] : kControls) {
        if (entry == Entry::Choice)
            FillList(GetComboBox(id), ChoicesOf(id), TextOf(m_label, key));
        else
            GetDlgItem(id).SetWindowText(TextOf(m_label, key));
    }
}

void LabelDlg::OnOK()
{
    CString changed;
    for (const auto& [id, key, caption, entry] : kControls) {
        const CString text = GetDlgItem(id).GetWindowText();
        // As a key, an empty number would mean 0.
        if (entry == Entry::Number && text.Trimmed().IsEmpty())
            return AfxMessageBox(Format(L"%s 不能为空", caption));
        if (text != TextOf(m_label, key))
            changed += Format(L" %s=\"%s\"", key, text.Replaced(L"\"", L"\"\""));
    }
    try {
        if (CommandKeys keys(changed); !changed.IsEmpty())
            m_changes = TakeLabelChanges(keys, m_label.ProductDefine.value());
    } catch (const Error& refusal) {
        return AfxMessageBox(ByCaption(refusal.message()));
    }
    EndDialog(IDOK);
}
