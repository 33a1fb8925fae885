// Sees to it that a saved file names only objects that it holds. Some programs write pointers to objects that they
// never save, handles change where a file lacked them or had them twice, and an object that is erased or has lost its
// owner is not saved, while others may still point at it. A strict reader refuses such a file.
#pragma once

#include "platform/database/ObjectId.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace dxf {

class LinkMender {
public:
    // All that the file holds must be known before the first piece is mended.
    void know(AcDbHandle handle) { m_known.insert(handle); }
    // Takes in the handles of records as they will be written, and the links of block records to their layouts and of
    // the plot styles to their default. Each piece begins with a record.
    void learn(std::string_view records);

    // The piece with each pointer that names no record of the file mended. A layout points at the block record that
    // names it, and a layer at the default plot style; a reactor or an extension dictionary is left out, and anything
    // else becomes the null handle 0. Gives `records` itself when all is well.
    std::string_view mend(std::string_view records);

private:
    bool isKnown(std::string_view value) const;

    std::unordered_set<AcDbHandle> m_known;
    // From the block records, which name their layouts.
    std::unordered_map<AcDbHandle, AcDbHandle> m_blockOfLayout;
    AcDbHandle m_defaultPlotStyle = 0;
    std::string m_mended;
};

} // namespace dxf
