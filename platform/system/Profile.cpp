#include "platform/system/Profile.h"

#include "platform/system/Files.h"

#include <algorithm>

namespace {

bool IsQuoted(const CString& value)
{
    return value.GetLength() >= 2 && (value[0] == L'"' || value[0] == L'\'') && value.Right(1) == value.Left(1);
}

CString OnOneLine(const CString& text)
{
    return text.Replaced(L"\r", L"").Replaced(L"\n", L" ");
}

} // namespace

bool Profile::Line::is(const CString& wantedSection, const CString& wantedKey) const
{
    return !comment && key.EqualsNoCase(wantedKey) && section.EqualsNoCase(wantedSection);
}

Profile::Line Profile::Parse(const CString& text, const CString& section)
{
    const CString line = text.Trimmed();
    if (const int close = line.ReverseFind(L']'); line[0] == L'[' && close > 0)
        return {{line.Mid(1, close - 1).Trimmed()}, text};
    const int equals = line.Find(L'=');
    if (line[0] == L';' || equals <= 0)
        return {{section}, text, true};
    const CString value = line.Mid(equals + 1).Trimmed();
    return {{section, line.Left(equals).Trimmed(), IsQuoted(value) ? value.Mid(1, value.GetLength() - 2) : value},
            text};
}

Profile Profile::Load(const std::filesystem::path& path)
{
    Profile profile;
    if (std::error_code error; !std::filesystem::exists(path, error))
        return profile;
    const std::string bytes = ReadFile(path);
    profile.m_encoding = DetectEncoding(bytes);
    CString text = DecodeTextFile(bytes);
    if (text.Contains(L"\r\n"))
        profile.m_lineEnd = L"\r\n";
    text = text.Replaced(L"\r\n", L"\n");

    CString section;
    for (int start = 0, end = 0; start < text.GetLength(); start = end + 1) {
        end = text.Find(L'\n', start);
        end = end < 0 ? text.GetLength() : end;
        section = profile.m_lines.emplace_back(Parse(text.Mid(start, end - start), section)).section;
    }
    return profile;
}

void Profile::save(const std::filesystem::path& path) const
{
    CString text;
    for (const Line& line : m_lines)
        text += line.text + m_lineEnd;
    WriteFile(path, EncodeTextFile(text, m_encoding));
}

std::optional<CString> Profile::find(const CString& section, const CString& key) const
{
    const auto line = std::ranges::find_if(m_lines, [&](const Line& each) { return each.is(section, key); });
    return line == m_lines.end() ? std::nullopt : std::optional(line->value);
}

std::vector<Profile::Entry> Profile::entries() const
{
    std::vector<Entry> result;
    for (const Line& line : m_lines)
        if (!line.comment)
            result.push_back({line.section, line.key, line.value});
    return result;
}

void Profile::set(const CString& section, const CString& key, const CString& value)
{
    if (!find(section, L""))
        m_lines.push_back({{section}, L"[" + OnOneLine(section) + L"]"});
    if (key.IsEmpty())
        return;
    const CString written = IsQuoted(value) || value != value.Trimmed() ? L"\"" + value + L"\"" : value;
    const Line changed = Parse(OnOneLine(key + L"=" + written), section);

    auto afterSection = m_lines.end();
    for (auto line = m_lines.begin(); line != m_lines.end(); ++line) {
        if (line->is(section, key)) {
            *line = changed;
            return;
        }
        if (!line->comment && line->section.EqualsNoCase(section))
            afterSection = line + 1;
    }
    m_lines.insert(afterSection, changed);
}

bool Profile::remove(const CString& section, const CString& key)
{
    return std::erase_if(m_lines, [&](const Line& line) {
               return key.IsEmpty() ? line.section.EqualsNoCase(section) : line.is(section, key);
           }) > 0;
}
