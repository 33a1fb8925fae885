/*
 * Refills a combo box from a catalogue and works out which entry to choose. The public functions
 * differ only in the two tests they give to Fill, one for the wanted record and one for the
 * default. The caller has to make the selection from the index returned.
 */
#include "model/CatalogueCombos.h"

#include "model/RecordSearch.h"

namespace {

// Stands for a test that no record passes, which leaves its index at -1.
constexpr auto kNone = [](const auto&) { return false; };

template <class Record>
int Fill(CComboBox combo, const CArray<Record>& records, auto isWanted, auto isDefault)
{
    combo.ResetContent();
    // Both searches run to the end, so a later match replaces an earlier one: matches at 1 and 4
    // give 4. The index counts records, so the combo must keep the order in which they were added.
    int wanted = -1, fallback = -1;
    for (int i = 0; i < records.GetSize(); ++i) {
        combo.AddString(records[i].Name);
        if (isWanted(records[i]))
            wanted = i;
        if (isDefault(records[i]))
            fallback = i;
    }
    return wanted >= 0 ? wanted : fallback;
}

} // namespace

int FillMatCategoryCombo(CComboBox combo, const CArray<CMatCategoryRecord>& materials, const CString& name,
                         const CString& secondKey)
{
    const auto isWanted = [&](const CMatCategoryRecord& material) {
        return material.Name.EqualsNoCase(name) && material.SecondKey.EqualsNoCase(secondKey);
    };
    return Fill(combo, materials, isWanted, kNone);
}

int FillStateCombo(CComboBox combo, const CArray<CProcessStateRecord>& kinds, const CString& name, const CString& code)
{
    return Fill(combo, kinds, HasNameAndCode(name, code), [](const auto& kind) { return kind.IsDefault != 0; });
}

int FillSurfaceCombo(CComboBox combo, const CArray<CSurfaceRecord>& surfaces, const CString& name, const CString& code)
{
    return Fill(combo, surfaces, HasNameAndCode(name, code),
                [](const auto& surface) { return surface.Name == L"光面" || surface.Name.EqualsNoCase(L"P"); });
}

int FillServiceCombo(CComboBox combo, const CServiceProcessstateRecordList& services)
{
    return Fill(combo, services, kNone, kNone);
}
