/*
 * Rewrites the pointers in DXF text that lead to no record, giving them a fitting target, cutting
 * them out or setting them to 0. The work takes two passes: the handles, names, block records and
 * layouts are gathered first, and each piece is then walked again and mended. The first call of
 * mend pairs the layouts with blocks, once, so layouts learnt after it get no block from that
 * pairing. Both passes follow the tags with ForEachTag and a Place, and mend gathers its edits in
 * the order of the text and splices them into m_mended. The view it returns may point into
 * m_mended, which a later call overwrites.
 */
#include "platform/dxf/LinkMender.h"

#include "platform/database/DxfValues.h"
#include "platform/dxf/Tags.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

namespace dxf {
namespace {

// Soft and hard pointers and owners, plot styles and the like, and handles in XData. Codes 320 to 329 are handles that
// are meant to be kept as they are.
bool IsPointer(int code)
{
    return (code >= 330 && code <= 369) || (code >= 390 && code <= 399) || code == 480 || code == 481 || code == 1005;
}

std::optional<AcDbHandle> ParsedHandle(std::string_view value)
{
    // The whole value must be one hexadecimal number: " 1F " gives 31, while "1G" gives nothing,
    // because parsing stops before its end. A number too large for a handle gives nothing as well.
    value = Trimmed(value);
    AcDbHandle handle = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), handle, 16);
    return !value.empty() && error == std::errc() && end == value.data() + value.size() ? std::optional(handle)
                                                                                        : std::nullopt;
}

bool StartsWithNoCase(std::string_view text, std::string_view start)
{
    return text.size() >= start.size() && std::ranges::equal(text.substr(0, start.size()), start, [](char a, char b) {
               // The cast matters, since tolower is undefined for a negative char, which a byte
               // beyond ASCII may be.
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

// Where a block of the spaces comes: the model space, then *Paper_Space, *Paper_Space0 and so on.
std::optional<long> SpaceOrder(std::string_view name)
{
    constexpr std::string_view kModel = "*Model_Space", kPaper = "*Paper_Space";
    // The model space must match in full length, so "*Model_Space1" is no space, while the paper
    // spaces may go on with a number.
    if (name.size() == kModel.size() && StartsWithNoCase(name, kModel))
        return -1;
    if (!StartsWithNoCase(name, kPaper))
        return std::nullopt;
    const std::string_view number = name.substr(kPaper.size());
    if (number.empty())
        return 0;
    // Numbers move up by one, because the bare name has taken 0: "*Paper_Space0" gives 1 and
    // "*Paper_Space3" gives 4. Anything but digits after the name, as in "*Paper_Space_Old", gives
    // nothing.
    long order = -1;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), order);
    return error == std::errc() && end == number.data() + number.size() && order >= 0 ? std::optional(order + 1)
                                                                                      : std::nullopt;
}

// Some writers give a dimension style's text style, arrow blocks and linetypes by their names.
std::string_view TableNamedBy(std::string_view type, int code)
{
    constexpr int kTextStyle = 340, kLastBlock = 344, kLastLinetype = 347;
    if (type != "DIMSTYLE" || code < kTextStyle || code > kLastLinetype)
        return {};
    // 340 is the text style, 341 to 344 are the arrow blocks and 345 to 347 the linetypes.
    return code == kTextStyle ? "STYLE" : code <= kLastBlock ? "BLOCK_RECORD" : "LTYPE";
}

std::string NameKey(std::string_view type, const CString& name)
{
    // The line feed cannot stand within a DXF value, so type and name cannot run into each other.
    // Only the name is put in capitals, so the type must be spelled as TableNamedBy gives it.
    return std::string(type) + '\n' + name.Trimmed().Upper().Utf8();
}

bool IsNull(std::string_view value)
{
    // Text that is no handle, such as the name of a style, is not null: ParsedHandle then gives
    // nothing, which differs from 0. Such text must go on to the search by name.
    return Trimmed(value).empty() || ParsedHandle(value) == AcDbHandle(0);
}

// Where the tags of a record stand.
struct Place {
    // The views point into the text being walked, so a Place may not outlive it.
    std::string_view type;
    std::string_view subclass;
    AcDbHandle own = 0;

    // Gives whether the tag is the record's own handle. The header has the seed under that code.
    bool take(int code, std::string_view value)
    {
        // A new record clears the subclass and the handle too, so that a record without a handle
        // does not pass for the one before it.
        if (code == 0) {
            *this = {.type = Trimmed(value)};
        } else if (code == 100) {
            // The subclass tells apart equal codes of one record: a layout's 330 before AcDbLayout
            // is its owner, the one after it is its block.
            subclass = Trimmed(value);
        } else if ((code == 5 || code == 105) && (code == 105) == (type == "DIMSTYLE") && type != "SECTION") {
            // A DIMSTYLE has its handle under 105, for its 5 is something else, and other records
            // have theirs under 5. A handle that cannot be parsed counts as 0.
            own = ParsedHandle(value).value_or(0);
            return true;
        }
        return false;
    }
};

// Calls `visit(code, value, begin, end)` for each tag of well-formed text, which is all that the writer gives. Lines
// are so short that a plain loop beats a library search, and only a few codes matter here.
void ForEachTag(std::string_view text, auto visit)
{
    const char* next = text.data();
    const char* const end = text.data() + text.size();
    while (next < end) {
        const char* const begin = next;
        int code = 0;
        for (; next < end && *next != '\n'; ++next) {
            // Characters other than digits are passed over, so the padding of a code does no harm:
            // "  5" gives 5.
            if (*next >= '0' && *next <= '9')
                code = code * 10 + (*next - '0');
        }
        // A code without a value line ends the walk, and nothing is visited for it.
        if (next == end)
            return;
        const char* const value = ++next;
        while (next < end && *next != '\n')
            ++next;
        const std::string_view line(value, static_cast<std::size_t>(next - value));
        // The end of the tag lies past its line feed, if there is one. Cutting from begin to end
        // thus takes out both lines whole, while the value that is visited excludes the line feed.
        next += next < end;
        visit(code, line, begin, next);
    }
}

// A stretch of the text and what takes its place. Equal ends insert, and an empty replacement
// deletes. The pointers lead into the records being mended, and edits must follow each other
// without overlap.
struct Edit {
    const char* begin;
    const char* end;
    std::string replacement;
};

} // namespace

void LinkMender::knowName(std::wstring_view type, const CString& name, AcDbHandle handle)
{
    // The first record of a name wins, since emplace leaves an entry that is there already.
    m_named.emplace(NameKey(CString(type).Utf8(), name), handle);
}

void LinkMender::learn(std::string_view records)
{
    Place place;
    ForEachTag(records, [&](int code, std::string_view value, const char*, const char*) {
        if (place.take(code, value)) {
            m_known.insert(place.own);
            if (place.type == "BLOCK_RECORD")
                m_blockRecords.insert(place.own);
            if (place.type == "LAYOUT")
                m_layouts.push_back({.own = place.own});
        } else if (place.type == "BLOCK_RECORD" && code == 2) {
            // Other blocks, such as "*D12", have no order and are never handed out to a layout.
            if (const auto order = SpaceOrder(Trimmed(value)))
                m_spaces.push_back({place.own, *order});
        } else if (place.type == "LAYOUT" && place.subclass == "AcDbLayout" && !m_layouts.empty()) {
            // The layout was added when its handle was met, which must come before the AcDbLayout
            // marker for the last entry to be the right one. A tab that is no number stays 0.
            Layout& layout = m_layouts.back();
            if (code == 1)
                layout.isModel = Trimmed(value).size() == 5 && StartsWithNoCase(Trimmed(value), "Model");
            else if (code == 71)
                std::from_chars(Trimmed(value).data(), Trimmed(value).data() + Trimmed(value).size(), layout.tab);
            else if (code == 330)
                layout.block = ParsedHandle(value).value_or(0);
        } else if (code == 340) {
            // The same code means two things here: a block record names its layout with it, and
            // the dictionary its default entry. In both cases the first one found is kept.
            const AcDbHandle target = ParsedHandle(value).value_or(0);
            if (place.type == "BLOCK_RECORD")
                m_blockOfLayout.emplace(target, place.own);
            else if (place.type == "ACDBDICTIONARYWDFLT" && !m_defaultPlotStyle)
                m_defaultPlotStyle = target;
        }
    });
}

void LinkMender::pairLayouts()
{
    // Pairing adds to m_blockOfLayout and thins out m_spaces, so a second run would start from
    // changed data.
    m_arePaired = true;
    std::unordered_set<AcDbHandle> held, layouts;
    std::unordered_map<AcDbHandle, AcDbHandle> layoutOfBlock;
    for (const Layout& layout : m_layouts)
        layouts.insert(layout.own);
    for (const auto& [layout, block] : m_blockOfLayout)
        layoutOfBlock.emplace(block, layout);
    std::vector<Layout> loose;
    for (const Layout& layout : m_layouts) {
        const auto named = m_blockOfLayout.find(layout.own);
        // A block whose record names another layout is that layout's.
        const auto naming = layoutOfBlock.find(layout.block);
        // If layouts 1A and 1B both point at block 20 and the record of 20 names 1A, then 1B is on
        // another's block and 1A is not. A block whose record names no layout of the file is
        // claimed by nobody here.
        const bool isOthers =
            naming != layoutOfBlock.end() && naming->second != layout.own && layouts.contains(naming->second);
        if (isOthers)
            m_repointed.insert(layout.own);
        // A good pointer of the layout itself goes first, then the block whose record names it.
        // Only layouts with neither are loose.
        if (m_blockRecords.contains(layout.block) && !isOthers)
            held.insert(layout.block);
        else if (named != m_blockOfLayout.end())
            held.insert(named->second);
        else
            loose.push_back(layout);
    }
    // Which blocks are free is known only after all layouts have been looked at, so this cannot
    // move into the loop.
    std::erase_if(m_spaces, [&](const SpaceBlock& space) { return held.contains(space.own); });
    std::ranges::stable_sort(m_spaces, {}, &SpaceBlock::order);
    std::ranges::stable_sort(loose, {}, &Layout::tab);
    const bool hasModel = !m_spaces.empty() && m_spaces.front().order < 0;
    // The model space sorts first with its -1, so the paper spaces begin one later if it is free.
    // With free blocks of order -1, 0 and 1 and loose layouts of tabs 2 and 1, tab 1 gets order 0
    // and tab 2 order 1. Layouts beyond the last free block get none.
    auto paper = m_spaces.begin() + hasModel;
    for (const Layout& layout : loose) {
        if (layout.isModel && hasModel)
            m_blockOfLayout.emplace(layout.own, m_spaces.front().own);
        else if (!layout.isModel && paper != m_spaces.end())
            m_blockOfLayout.emplace(layout.own, (paper++)->own);
    }
}

bool LinkMender::isKnown(std::string_view value) const
{
    const auto handle = ParsedHandle(value);
    return handle && m_known.contains(*handle);
}

std::string_view LinkMender::mend(std::string_view records)
{
    if (!m_arePaired)
        pairLayouts();
    std::vector<Edit> edits;
    Place place;
    // The application group that the tags are in: where it begins, its first edit, and whether it keeps anything.
    const char* group = nullptr;
    std::size_t groupEdits = 0;
    bool groupKeeps = false;

    // A layout must have a block, and one that lacks the pointer gets it at the end of its fields.
    bool isInLayout = false, hasLayoutBlock = false;
    // Inserts a whole tag at the given place, or nothing if pairing found no block.
    const auto addLayoutBlock = [&](const char* at) {
        if (const auto block = m_blockOfLayout.find(place.own); block != m_blockOfLayout.end())
            edits.push_back({at, at, "330\n" + HandleToText(block->second).Utf8() + "\n"});
    };

    ForEachTag(records, [&](int code, std::string_view value, const char* begin, const char* end) {
        // This must come before take, which would replace the layout's handle with the state of
        // the next record.
        if (isInLayout && !hasLayoutBlock && (code == 0 || code == 100))
            addLayoutBlock(begin);
        place.take(code, value);
        isInLayout = place.type == "LAYOUT" && place.subclass == "AcDbLayout";
        const bool isLayoutBlock = isInLayout && code == 330;
        // Lasts over a subclass marker and is cleared by a new record, so the pointer is added at
        // most once.
        hasLayoutBlock = (hasLayoutBlock && code != 0) || isLayoutBlock;
        const auto block = isLayoutBlock ? m_blockOfLayout.find(place.own) : m_blockOfLayout.end();
        // For a layout's block it is not enough that the handle is known: it must be a block
        // record. A pointer to another layout's block is changed only if there is one to put in
        // its place.
        const bool isBlockKnown =
            !isLayoutBlock || (m_blockRecords.contains(ParsedHandle(value).value_or(0)) &&
                               !(m_repointed.contains(place.own) && block != m_blockOfLayout.end()));
        if (code == 0) {
            group = nullptr;
        } else if (code == 102 && Trimmed(value).starts_with('{')) {
            group = begin;
            groupEdits = edits.size();
            groupKeeps = false;
        } else if (code == 102 && group) {
            // If both pointers of a reactor group are dead, their two edits give way to one that
            // cuts the group from its opening 102 through its closing one. If one is alive, the
            // group stays and only the dead tag goes. A group that was empty from the start has no
            // edits and stays.
            if (!groupKeeps && edits.size() > groupEdits) {
                edits.resize(groupEdits);
                edits.push_back({group, end, {}});
            }
            group = nullptr;
        } else if (!IsPointer(code) || (IsNull(value) && block == m_blockOfLayout.end()) ||
                   (isKnown(value) && isBlockKnown)) {
            // A null pointer is left alone, except for a layout's block that pairing can fill in.
            // The search result is the end for all other tags.
            groupKeeps = true;
        } else if (group) {
            edits.push_back({begin, end, {}});
        } else {
            AcDbHandle target = 0;
            const std::string_view table = TableNamedBy(place.type, code);
            // The value must be decoded first, as the keys were made from decoded names.
            const auto named = table.empty() ? m_named.end() : m_named.find(NameKey(table, DecodeText(value)));
            if (named != m_named.end()) {
                target = named->second;
            } else if (isLayoutBlock) {
                target = block == m_blockOfLayout.end() ? 0 : block->second;
            } else if (place.type == "LAYER" && code == 390 && m_known.contains(m_defaultPlotStyle)) {
                target = m_defaultPlotStyle;
            }
            // Only the value is replaced, so the code and the line feed stay: an unknown 340 of FF
            // becomes a 340 of 0.
            edits.push_back({value.data(), value.data() + value.size(), HandleToText(target).Utf8()});
        }
    });
    // The last record has no 0 tag after it to set this off.
    if (isInLayout && !hasLayoutBlock)
        addLayoutBlock(records.data() + records.size());
    if (edits.empty())
        return records;

    m_mended.clear();
    const char* copied = records.data();
    for (const Edit& edit : edits) {
        // Copies the untouched text up to the edit, which works only because the edits rise in
        // position.
        m_mended.append(copied, edit.begin);
        m_mended += edit.replacement;
        copied = edit.end;
    }
    m_mended.append(copied, records.data() + records.size());
    return m_mended;
}

} // namespace dxf
