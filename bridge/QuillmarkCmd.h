#pragma once

#include "bridge/Dravik.h"

namespace Tolvex {

// Throws Error for a value of an edit that no label can take, and that the module would wrap round or pass over in
// silence.
void CheckLabelChanges(const Dravik::ProductProperty& changes);

// Numbering products, and editing their labels.
class QuillmarkCmd {
public:
    // These number with the settings that LabelSet has handed over.
    void SingleLabel();
    void AILabel();
    void TransLable();

    void DelLabel();
    void ProductBindLabel();

    // Each reads the label with that id, and adds it to those that the next ModifylLabel changes, once however often it
    // is read. Of its definition only the ID is read. An id that is not plain decimal digits, or names no label of the
    // current drawing, throws Error and changes nothing.
    void GetLabelInfo(const CString& id, Dravik::ProductProperty& set);
    void GetLabelSet(const CString& id, Dravik::LableSet& set);
    // Each lets the user select the labels that the next ModifylLabel changes, and reads the first of them.
    void GetModifylLabelInfo(Dravik::ProductProperty& productProp);
    void GetModifylLabelSet(Dravik::LableSet& set);
    // Applies every member that is not "unchanged", and forgets the labels. A value that no label can take throws Error
    // first, as CheckLabelChanges does; the labels are then unchanged and still remembered.
    void ModifylLabel(const Dravik::ProductProperty& productProp);

    // For a host that keeps no table of definitions: the whole definition of each label that the next ModifylLabel
    // changes, in order.
    std::vector<Dravik::ProductDefine> GetPendingDefinitions() const;
    // Forgets those labels without changing them.
    void ForgetLabels();
};

} // namespace Tolvex
