// What DXF values look like: the type that each group code has, and the escapes in texts.
#pragma once

#include "platform/database/DxfFiler.h"

#include <span>
#include <string>
#include <string_view>

namespace dxf {

enum class ValueType : unsigned char { Text, Real, Bool, Int16, Int32, Int64, Handle, Binary };

ValueType TypeOfCode(int code);
// The X of a point, whose Y and Z have the codes 10 and 20 higher.
bool IsPointCode(int code);

CString DecodeText(std::string_view raw);
// Writes UTF-8 with the escapes that keep it on one line, at most kLongestCharacter bytes for each character.
char* EncodeText(const CString& text, char* out);
inline constexpr std::size_t kLongestCharacter = 7;
// How much of the text, from `start` on, fits into so many bytes, whatever the code page has to escape.
int FittingLength(const CString& text, int start, std::size_t room);
// A long text goes into pieces of so many bytes at most, under the codes 3, ..., 3, 1.
inline constexpr std::size_t kLongestTextPiece = 250;

// Appends the two lines of a tag.
void AppendTag(std::string& lines, int code, std::string_view value);

// The tags as values; a point's coordinates become one of them.
ResBufList ToItems(std::span<DxfTag> tags);

// The tags of a record that place it in its drawing. Reading them takes them.
struct RecordHead {
    explicit RecordHead(const DxfInFiler& in);

    DxfTag* handleTag = nullptr;
    DxfTag* ownerTag = nullptr;
    AcDbHandle handle = 0;
    AcDbHandle owner = 0;
    AcDbHandle extensionDictionary = 0;
    std::vector<AcDbHandle> reactors;
    // The groups of other applications.
    std::string otherGroups;
};

// A dimension style has a variable with the code that is the handle everywhere else.
inline int HandleCodeOf(std::string_view type)
{
    return type == "DIMSTYLE" ? 105 : 5;
}

} // namespace dxf
