#include "platform/workbook/Workbook.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/workbook/BinaryTemplate.h"
#include "platform/workbook/Book.h"

namespace fs = std::filesystem;

namespace {

// In characters; at four bytes each there is still room for a number and the extension.
constexpr int kLongestFileName = 60;

// Control characters, and the invisible ones that reorder or hide what a name shows.
bool IsControl(wchar_t character)
{
    constexpr std::pair<char32_t, char32_t> kInvisible[] = {
        {0x00, 0x1F},     {0x7F, 0x9F},     {0xAD, 0xAD},     {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},
        {0x180B, 0x180F}, {0x200B, 0x200F}, {0x2028, 0x202E}, {0x2060, 0x206F},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},
        {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    const auto code = static_cast<char32_t>(character);
    return std::ranges::any_of(kInvisible,
                               [&](const auto& range) { return code >= range.first && code <= range.second; });
}

// One name that every system accepts, since bills are mailed, and that is not hidden.
CString PlainFileName(const CString& wanted)
{
    std::wstring name(wanted.Trimmed().Left(kLongestFileName).View());
    for (wchar_t& character : name)
        if (IsControl(character) || std::wstring_view(L"/\\:*?\"<>|").find(character) != name.npos)
            character = L'_';
    if (name.empty() || name.front() == L'.')
        name.insert(0, L"_");
    return name;
}

} // namespace

Workbook::Workbook(const fs::path& templateFile)
{
    const std::string bytes = ReadFile(templateFile);
    try {
        m_book =
            std::make_shared<xlsx::Book>(xlsx::IsBinaryWorkbook(bytes) ? xlsx::ConvertBinaryWorkbook(bytes) : bytes);
    } catch (const Error& error) {
        throw Error(Format(L"%s: 无法读取模版 (%s)", ToText(templateFile), error.message()));
    }
}

int Workbook::sheetCount() const
{
    return static_cast<int>(m_book->sheets().size());
}

Worksheet Workbook::sheet(int index) const
{
    if (index < 0 || index >= sheetCount())
        throw Error(Format(L"工作簿中没有第%d个工作表", index + 1));
    return {m_book, *m_book->sheets()[static_cast<std::size_t>(index)]};
}

Worksheet Workbook::addSheetAfter(const Worksheet& previous)
{
    return {previous.m_book, previous.m_book->addSheetAfter(*previous.m_sheet)};
}

fs::path Workbook::saveAsNew(const fs::path& folder, const CString& name) const
{
    std::error_code ignored; // A folder that cannot be made is reported when the file is written.
    fs::create_directories(folder, ignored);
    return WriteNewFile(folder / ToPath(PlainFileName(name) + L".xlsx"), m_book->zip());
}

std::optional<fs::path> FindWorkbookTemplate(const fs::path& path)
{
    std::error_code ignored;
    if (ToText(path.extension()).EqualsNoCase(L".xlt"))
        for (const char* extension : {".xltx", ".xlsx"})
            if (fs::path modern = path; fs::is_regular_file(modern.replace_extension(extension), ignored))
                return modern;
    return fs::is_regular_file(path, ignored) ? std::optional(path) : std::nullopt;
}
