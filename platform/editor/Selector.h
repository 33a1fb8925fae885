// Builds a selection from the user's clicks and windows, and highlights it as it grows.
#pragma once

#include "platform/editor/InputEvent.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/editor/SelectionSet.h"

namespace editor {

class Selector {
public:
    explicit Selector(SelectionSet& selection, SelectionFilter filter = {})
        : m_selection(selection), m_filter(std::move(filter))
    {
    }

    // False for an event that does not select. A mouse click on nothing opens a box, which the next click closes.
    bool take(const InputEvent& event);
    // How many objects the last event found; nothing while a box is open.
    std::optional<int> found() const { return m_corner ? std::nullopt : std::optional(m_found); }

private:
    void click(const InputEvent& event);
    void selectBox(const AcGePoint3d& corner, const AcGePoint3d& opposite, bool crossing, bool removes);
    void apply(AcDbObjectIdArray ids, bool removes);
    void setCorner(const std::optional<AcGePoint3d>& corner);

    SelectionSet& m_selection;
    SelectionFilter m_filter;
    std::optional<AcGePoint3d> m_corner;
    int m_found = 0;
};

void Highlight(const AcDbObjectIdArray& ids, bool highlighted);
// Those that exist, are shown and pass the filter.
AcDbObjectIdArray Selectable(AcDbObjectIdArray ids, const SelectionFilter& filter);

} // namespace editor
