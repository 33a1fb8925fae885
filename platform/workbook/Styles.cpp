/*
 * Keeps the style sheet as XML and derives new cell styles from those in it. A style is a place in
 * cellXfs, which in turn names fonts, fills and borders by their places in other lists. So entries
 * are only ever appended, never removed or reordered, and a changed style is a new entry beside
 * the old. Requests go through changed, which remembers its answers, to derive, which builds the
 * pieces, and to intern, which finds or adds each one.
 */
#include "platform/workbook/Styles.h"

#include "platform/system/Error.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace xlsx {
namespace {

// The format prescribes the order of children in both elements, and a new child has to be put in
// its place.
const ElementOrder kStyleSheetOrder = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs"};
const ElementOrder kFontOrder = {"b",      "i", "strike",    "condense", "extend", "outline",
                                 "shadow", "u", "vertAlign", "sz",       "color"};

// Stands in for a missing or empty part. The format reserves the first two fills, none and
// gray125, so a colour of our own must come third or later.
constexpr std::string_view kPlainStyles =
    R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
    R"(<fonts><font><sz val="11"/><name val="宋体"/></font></fonts>)"
    R"(<fills><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills>)"
    R"(<borders><border/></borders><cellXfs><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellXfs>)"
    R"(</styleSheet>)";

constexpr double kUsualFontSize = 11;
// Lower numbers belong to the formats that are built in.
constexpr int kFirstCustomNumberFormat = 164;
const std::map<int, const wchar_t*> kBuiltInNumberFormats = {{0, L"General"},      {1, L"0"},
                                                             {2, L"0.00"},         {3, L"#,##0"},
                                                             {4, L"#,##0.00"},     {5, L"$#,##0"},
                                                             {6, L"$#,##0"},       {7, L"$#,##0.00"},
                                                             {8, L"$#,##0.00"},    {9, L"0%"},
                                                             {10, L"0.00%"},       {11, L"0.00E+00"},
                                                             {14, L"m/d/yyyy"},    {15, L"d-mmm-yy"},
                                                             {16, L"d-mmm"},       {17, L"mmm-yy"},
                                                             {22, L"m/d/yy h:mm"}, {31, L"yyyy年m月d日"},
                                                             {39, L"#,##0.00"},    {40, L"#,##0.00"},
                                                             {48, L"##0.0E+0"},    {49, L"@"}};

// Written as RGB, because a template may bring a palette of its own.
constexpr std::array kPalette = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
                                 0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
                                 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
                                 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
                                 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
                                 0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
                                 0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// Colour numbers start at 1 and end with the palette, at 56. Number 3 is 0xFF0000 and gives
// "FFFF0000", where the leading FF is the opacity.
std::string Rgb(int colorIndex)
{
    if (colorIndex < 1 || colorIndex > std::ssize(kPalette))
        throw Error(Format(L"无效的颜色号: %d", colorIndex));
    return fmt::format("FF{:06X}", kPalette[static_cast<std::size_t>(colorIndex - 1)]);
}

std::string FillXml(int colorIndex)
{
    return fmt::format(R"(<fill><patternFill patternType="solid"><fgColor rgb="{}"/></patternFill></fill>)",
                       Rgb(colorIndex));
}

std::string BorderXml(CellFormat::Border border)
{
    std::string sides;
    // The sides must come in this order, with the diagonal last. A border that is not thin is
    // written with empty sides, which replaces the one that the cell had.
    for (const char* side : {"left", "right", "top", "bottom"})
        sides += border == CellFormat::Border::Thin
                     ? fmt::format(R"(<{0} style="thin"><color rgb="FF000000"/></{0}>)", side)
                     : fmt::format("<{}/>", side);
    return "<border>" + sides + "<diagonal/></border>";
}

void Align(pugi::xml_node format, const CellFormat& change)
{
    // The alignment element is made only when something is set. A format without such a change
    // thus keeps its exact text, which intern relies on to recognise it.
    const auto set = [&](const char* name, const char* value) {
        EnsureAttribute(EnsureChild(format, "alignment", {}), name) = value;
        EnsureAttribute(format, "applyAlignment") = 1;
    };
    if (change.align)
        set("horizontal", change.align == CellFormat::Align::Centre ? "center" : "general");
    if (change.alignTop)
        set("vertical", "top");
    if (change.wrap)
        set("wrapText", "1");
}

// An added entry makes the stored count outdated, so it is counted anew.
void Recount(pugi::xml_node list)
{
    EnsureAttribute(list, "count") = std::distance(list.begin(), list.end());
}

} // namespace

Styles::Styles(std::string_view xml, const std::string& partName)
    : m_root(ParseXml(m_document, xml.empty() ? kPlainStyles : xml, partName, "styleSheet"))
{
    // The handles stay valid when formats are appended later, since pugixml does not move its
    // nodes. Their order is that of cellXfs, and derive must keep it so.
    for (const pugi::xml_node format : m_root.child("cellXfs"))
        m_formats.push_back(format);
    if (m_formats.empty())
        throw Error(CString::FromUtf8(partName) + L" 中没有单元格样式");
}

int Styles::changed(int style, const CellFormat& change)
{
    // Answers are kept per change and then per style. The same pair skips the building and
    // comparing of XML.
    std::map<int, int>& known = m_changed[change];
    if (const auto found = known.find(style); found != known.end())
        return found->second;
    // The right side is evaluated first, so when derive throws, no style is remembered for this
    // pair.
    return known[style] = derive(style, change);
}

CString Styles::numberFormat(int style) const
{
    const pugi::xml_attribute id = m_formats[static_cast<std::size_t>(style)].attribute("numFmtId");
    // The workbook's own definition comes before the built-in table. A number found in neither
    // reads as General.
    if (const pugi::xml_node own = m_root.child("numFmts").find_child_by_attribute("numFmtId", id.value()))
        return CString::FromUtf8(own.attribute("formatCode").value());
    const auto builtIn = kBuiltInNumberFormats.find(id.as_int());
    return builtIn == kBuiltInNumberFormats.end() ? L"General" : builtIn->second;
}

bool Styles::wraps(int style) const
{
    return m_formats[static_cast<std::size_t>(style)].child("alignment").attribute("wrapText").as_bool();
}

double Styles::fontSize(int style) const
{
    const double size = NumberOr(fontOf(style).child("sz").attribute("val"), kUsualFontSize);
    // The result is above 0 even for a damaged font. FitRowsToWrappedText divides by it, and uses
    // 0 to mark styles that do not wrap.
    return size > 0 ? size : kUsualFontSize;
}

int Styles::derive(int style, const CellFormat& change)
{
    pugi::xml_document scratch;
    // The copy is what gets changed, because other cells may still use the original style.
    const pugi::xml_node format = scratch.append_copy(m_formats[static_cast<std::size_t>(style)]);
    // The apply attribute tells a reader that the format's own value counts, and not that of a
    // named cell style.
    const auto use = [&](const char* idName, int id, const char* applyName) {
        EnsureAttribute(format, idName) = id;
        EnsureAttribute(format, applyName) = 1;
    };
    if (change.numberFormat)
        use("numFmtId", numberFormatId(*change.numberFormat), "applyNumberFormat");
    if (change.bold || change.fontColor)
        use("fontId", fontId(fontOf(style), change), "applyFont");
    if (change.fillColor)
        use("fillId", intern("fills", FillXml(*change.fillColor)), "applyFill");
    if (change.border)
        use("borderId", intern("borders", BorderXml(*change.border)), "applyBorder");
    Align(format, change);

    const int derived = intern("cellXfs", XmlText(format));
    // A new entry lands just behind the known ones, so its place equals size(). A lower place is a
    // format that was already there, and adding it again would shift the numbers of later styles.
    if (derived == size())
        m_formats.push_back(m_root.child("cellXfs").last_child());
    return derived;
}

int Styles::numberFormatId(const CString& code)
{
    // These two codes are in the table, so the search cannot come up empty; a code added to this
    // test must be in the table too. Other codes get an entry in the workbook, even "0.00", which
    // is also built in.
    if (code == L"@" || code == L"General")
        return std::ranges::find_if(kBuiltInNumberFormats, [&](const auto& entry) { return code == entry.second; })
            ->first;
    pugi::xml_node list = EnsureChild(m_root, "numFmts", kStyleSheetOrder);
    // Unlike fonts and fills, number formats are found by the number they carry, not by their
    // place in the list.
    if (const pugi::xml_node known = list.find_child_by_attribute("formatCode", code.Utf8().c_str()))
        return known.attribute("numFmtId").as_int();

    // Conditional formats number theirs from the same series.
    const int id =
        NextFreeNumber(m_root, "//numFmt", "numFmtId", kFirstCustomNumberFormat, L"工作簿中数字格式的编号太大");
    pugi::xml_node entry = list.append_child("numFmt");
    entry.append_attribute("numFmtId") = id;
    entry.append_attribute("formatCode") = code.Utf8().c_str();
    Recount(list);
    return id;
}

// The id is a place that counts from 0. When it lies past the end, or there are no fonts, the node
// is null: fontSize then takes the usual size, and fontId starts from a blank font.
pugi::xml_node Styles::fontOf(int style) const
{
    pugi::xml_node font = m_root.child("fonts").first_child();
    for (int place = m_formats[static_cast<std::size_t>(style)].attribute("fontId").as_int(); place > 0 && font;
         --place)
        font = font.next_sibling();
    return font;
}

int Styles::fontId(pugi::xml_node base, const CellFormat& change)
{
    pugi::xml_document scratch;
    const pugi::xml_node font = base ? scratch.append_copy(base) : scratch.append_child("font");
    // The element alone means bold, while an attribute such as val="0" would turn it off. Nothing
    // here takes bold away from a font.
    if (change.bold)
        EnsureChild(font, "b", kFontOrder).remove_attributes();
    if (change.fontColor) {
        pugi::xml_node color = EnsureChild(font, "color", kFontOrder);
        // The old colour may be given by theme or index, which must not remain beside the new RGB
        // value.
        color.remove_attributes();
        color.append_attribute("rgb") = Rgb(*change.fontColor).c_str();
    }
    return intern("fonts", XmlText(font));
}

// Returns the entry's place, which is its id. Entries are compared by their text, so one that
// means the same but is spelled otherwise is added as another. That costs space but does not
// change how cells look.
int Styles::intern(const char* listName, const std::string& entry)
{
    pugi::xml_node list = EnsureChild(m_root, listName, kStyleSheetOrder);
    int place = 0;
    for (const pugi::xml_node known : list) {
        if (XmlText(known) == entry)
            return place;
        ++place;
    }
    // The text is parsed as a new last child, so its place is the number of entries counted above.
    list.append_buffer(entry.data(), entry.size());
    Recount(list);
    return place;
}

} // namespace xlsx
