#pragma once

#include "bridge/Dravik.h"

namespace Tolvex {

// Numbering products, and editing their labels.
class QuillmarkCmd {
public:
    // These number with the settings that LabelSet has handed over.
    void SingleLabel();
    void AILabel();
    void TransLable();

    void DelLabel();
    void ProductBindLabel();

    // Each reads the label with that id, and adds it to those that the next ModifylLabel changes.
    void GetLabelInfo(const CString& id, Dravik::ProductProperty& set);
    void GetLabelSet(const CString& id, Dravik::LableSet& set);
    // Each lets the user select the labels that the next ModifylLabel changes, and reads the first of them.
    void GetModifylLabelInfo(Dravik::ProductProperty& productProp);
    void GetModifylLabelSet(Dravik::LableSet& set);
    // Applies every member that is not "unchanged", and forgets the labels.
    void ModifylLabel(const Dravik::ProductProperty& productProp);
};

} // namespace Tolvex
