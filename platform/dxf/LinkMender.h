// Sees to it that a saved file names only objects that it holds. Some programs write pointers to objects that they
// never save, handles change where a file lacked them or had them twice, and an object that is erased or has lost its
// owner is not saved, while others may still point at it. A strict reader refuses such a file.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/system/String.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace dxf {

class LinkMender {
public:
    // All that the file holds must be known before the first piece is mended.
    void know(AcDbHandle handle) { m_known.insert(handle); }
    // A table record of that type, such as "STYLE", by its name.
    void knowName(std::wstring_view type, const CString& name, AcDbHandle handle);
    // Takes in the handles of records as they will be written, and the links of block records to their layouts and of
    // the plot styles to their default. Each piece begins with a record.
    void learn(std::string_view records);

    // The piece with each pointer that names no record of the file mended. A layout whose block is missing, no block
    // record or one whose record names another layout, or that has no pointer to it, points at the block record that
    // names it, or else at a block of the spaces that no layout has: the model space for the layout "Model", the paper
    // spaces in the order of their numbers for the others in the order of their tabs. A layer points at the default
    // plot style, and a dimension style's text style, arrow block or linetype that is given by its name in the place of
    // its handle the record of that name. A reactor or an extension dictionary is left out, and anything else becomes
    // the null handle 0. Gives `records` itself when all is well.
    std::string_view mend(std::string_view records);

private:
    struct Layout {
        AcDbHandle own = 0;
        AcDbHandle block = 0;
        bool isModel = false;
        int tab = 0;
    };
    struct SpaceBlock {
        AcDbHandle own = 0;
        // -1 for the model space, 0 for the first paper space, 1 for *Paper_Space0 and so on.
        long order = 0;
    };

    bool isKnown(std::string_view value) const;
    void pairLayouts();

    std::unordered_set<AcDbHandle> m_known;
    std::unordered_set<AcDbHandle> m_blockRecords;
    // Layouts that point at the block of another.
    std::unordered_set<AcDbHandle> m_repointed;
    // By the type and the name in capitals, as UTF-8.
    std::unordered_map<std::string, AcDbHandle> m_named;
    // From the block records, which name their layouts, and else from their names.
    std::unordered_map<AcDbHandle, AcDbHandle> m_blockOfLayout;
    std::vector<Layout> m_layouts;
    std::vector<SpaceBlock> m_spaces;
    bool m_arePaired = false;
    AcDbHandle m_defaultPlotStyle = 0;
    std::string m_mended;
};

} // namespace dxf
