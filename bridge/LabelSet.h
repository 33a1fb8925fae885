#pragma once

#include "bridge/Dravik.h"

#include <memory>

class CQuillmarkSet;

namespace Tolvex {

// Owns the numbering settings. The numbering commands read them, and count the running number up in them.
class LabelSet {
public:
    static LabelSet& Instance();

    LabelSet();
    LabelSet(const CString& positon, int nCodeIndex, const CString& CodePrefix, const CString& sCodePostfix,
             double DwgRotation, int nSortDir);
    // Takes its record back from the numbering commands.
    ~LabelSet();
    LabelSet(const LabelSet&) = delete;
    LabelSet& operator=(const LabelSet&) = delete;

    // Replaces the record, and hands the new one to the numbering commands.
    void SetLabelSet(const Dravik::LableSet& set);
    // All but the shape type.
    void SetProductDefine(const Dravik::ProductDefine& productDef);
    // Good until the next SetLabelSet.
    CQuillmarkSet* Native() const { return m_pImp.get(); }
    // The next free number.
    int GetCodeIndex() const;

private:
    std::unique_ptr<CQuillmarkSet> m_pImp;
};

} // namespace Tolvex
