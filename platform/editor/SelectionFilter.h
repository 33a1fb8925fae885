// Which objects a selection may hold, as a list of group codes that must all match:
//
//     SelectionFilter{{0, L"LINE,ARC"}, {-4, L"<NOT"}, {8, EscapeWildcards(layer)}, {-4, L"NOT>"}}
//
// 0 the exact DXF name, 1 the text (of a dimension: its override), 2 the block name, 6 the entity's own linetype and
// 8 its layer, all as wildcards; 62 the colour index. -4 opens or closes a group (<AND <OR <NOT), or gives the relation
// of the next number (= != < <= > >=). Anything else is the programmer's mistake, and throws std::invalid_argument.
#pragma once

#include "platform/database/ResBuf.h"
#include "platform/editor/Wildcard.h"

#include <functional>
#include <initializer_list>
#include <vector>

class AcDbEntity;

class SelectionFilter {
public:
    // Lets everything pass.
    SelectionFilter() = default;
    SelectionFilter(std::initializer_list<ResBuf> items) : m_items(items) {}
    SelectionFilter(std::vector<ResBuf> items) : m_items(std::move(items)) {}

    // The test for one pass over one drawing: it remembers its verdict on each class, layer and linetype.
    using Test = std::function<bool(const AcDbEntity&)>;
    Test compile() const;

private:
    std::vector<ResBuf> m_items;
};
