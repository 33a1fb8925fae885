// The first pass over a file: its text made uniform, and cut into sections and records.
#pragma once

#include "platform/database/DxfFiler.h"
#include "platform/dxf/Repairs.h"

#include <string>
#include <string_view>
#include <vector>

namespace dxf {

// From a 0 tag up to the next.
struct Record {
    std::string_view type;
    std::string_view text;
    long line;
};

struct Section {
    std::string_view name;
    // The SECTION record, which in the header holds all the variables.
    Record head;
    std::vector<Record> records;
};

struct Outline {
    std::vector<Section> sections;
    AcDbHandle highestHandle = 0;
    // The header's $HANDSEED, which is no object's handle but the first that its writer had not given out.
    AcDbHandle handleSeed = 0;
    bool hasSubclasses = false;
};

// Higher handles are taken for damage: they would leave no room for new objects.
inline constexpr AcDbHandle kHighestHandle = AcDbHandle(1) << 62;

// How a file's bytes beyond ASCII were read.
struct TextOrigin {
    // Where the file names no code page that we know, and is older than R2007.
    bool isCodePageAssumed = false;
    // Empty for UTF-8.
    CString codePage;
};

// Any DXF file as UTF-8 text with plain line feeds. Throws Fault.
std::string ToUniformText(std::string bytes, Repairs& repairs, TextOrigin& origin);
// The outline points into the text. Throws Fault.
Outline OutlineOf(std::string_view text, Repairs& repairs);

// The text of a run of records that follow each other in the file.
inline std::string_view TextFromTo(const Record& first, const Record& last)
{
    return {first.text.data(), last.text.data() + last.text.size()};
}

} // namespace dxf
