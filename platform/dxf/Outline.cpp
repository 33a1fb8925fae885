/*
 * Turns the bytes of a file into uniform text and cuts that text into sections and records without
 * copying it. ToUniformText comes first, and its string must stay alive and unchanged as long as
 * the outline is used. Damage that can be got over is noted in the repairs, and the rest is thrown
 * as a Fault. The Outliner goes through the tags once: each 0 tag closes the open record and may
 * begin another, and the tags between give handles, section names and the sign of subclasses.
 */
#include "platform/dxf/Outline.h"

#include "platform/dxf/Binary.h"
#include "platform/dxf/FileEncoding.h"
#include "platform/dxf/Tags.h"
#include "platform/system/Utf8.h"

#include <algorithm>

namespace dxf {
namespace {

bool IsDwg(std::string_view bytes)
{
    // A text DXF begins with a group code, so it cannot start with these letters.
    return bytes.starts_with("AC1") || bytes.starts_with("AC2.") || bytes.starts_with("MC0.");
}

bool RemoveCarriageReturns(std::string& bytes)
{
    const std::size_t first = bytes.find("\r\n");
    if (first == bytes.npos)
        return false;
    std::size_t length = first;
    for (std::size_t i = first; i < bytes.size(); ++i) {
        const char c = bytes[i];
        // Takes back every carriage return right before a line feed, so "A\r\r\nB" becomes "A\nB".
        // One in the middle of a line stays. The write position never passes the read position, so
        // this works in place.
        while (c == '\n' && length > 0 && bytes[length - 1] == '\r')
            --length;
        bytes[length++] = c;
    }
    bytes.resize(length);
    return true;
}

CString HeaderValue(std::string_view bytes, std::string_view variable)
{
    // The first record other than SECTION ends the search, normally the header's ENDSEC, so a
    // missing variable does not cost a walk through the whole file.
    for (TagScanner scanner(bytes); scanner.next() && !(scanner.code() == 0 && scanner.value() != "SECTION");) {
        if (scanner.code() == 9 && Trimmed(scanner.value()) == variable && scanner.next())
            return CString::FromUtf8(Trimmed(scanner.value()));
    }
    return {};
}

std::string ToUtf8(std::string bytes, Repairs& repairs, TextOrigin& origin)
{
    // ASCII reads the same either way, so the origin is left untouched.
    if (IsAscii(bytes))
        return bytes;
    origin.codePage = HeaderValue(bytes, "$DWGCODEPAGE");
    auto encoding = FileEncoding::Named(origin.codePage);
    // The version is "AC" and a number: "AC1021" gives 1021, which is R2007, the first version
    // written in UTF-8.
    const bool shouldBeUtf8 = HeaderValue(bytes, "$ACADVER").Mid(2).ToInt() >= static_cast<int>(DxfVersion::R2007);
    origin.isCodePageAssumed = !shouldBeUtf8 && !encoding;
    // An older file that names a known code page is taken at its word, even if its bytes would
    // also pass for UTF-8.
    if ((shouldBeUtf8 || !encoding) && IsUtf8Text(bytes)) {
        origin.codePage.Empty();
        return bytes;
    }
    if (shouldBeUtf8)
        repairs.note(0, L"有些文字不是 UTF-8，已按图形的代码页读取");
    if (!encoding) {
        origin.codePage = kDefaultCodePage;
        // The result is used unchecked below, so the default must be a code page that FileEncoding
        // knows.
        encoding = FileEncoding::Named(origin.codePage);
    }
    return encoding->decode(bytes, shouldBeUtf8);
}

class Outliner {
public:
    Outliner(std::string_view text, Repairs& repairs) : m_scanner(text), m_repairs(repairs) {}

    Outline run()
    {
        while (m_scanner.next()) {
            if (m_scanner.code() != 0) {
                takeField();
                continue;
            }
            // Comes before the test for EOF, so that the last record gets its end too.
            endRecord();
            if (m_scanner.value() == "EOF")
                return finishAtEof();
            beginRecord();
        }
        // A missing EOF is forgiven only between sections, since within one there is no telling
        // what was lost.
        if (m_section)
            throw Fault{m_scanner.line(), L"文件不完整：在一段的中间结束"};
        if (m_outline.sections.empty())
            throw Fault{1, L"文件是空的，不是 DXF 图形"};
        m_repairs.note(m_scanner.line(), L"缺少 EOF，已补上");
        return std::move(m_outline);
    }

private:
    void takeField()
    {
        // An open record implies an open section, and reopenHeader sets both or throws, so
        // m_section can be used below.
        if (!m_record)
            reopenHeader();
        const int code = m_scanner.code();
        if (code == 5 || code == 105) {
            const AcDbHandle handle = DxfTag{.raw = m_scanner.value()}.handle();
            // In the header this code belongs to the seed, which is kept apart from the handles of
            // objects.
            AcDbHandle& highest = m_section->name == "HEADER" ? m_outline.handleSeed : m_outline.highestHandle;
            if (handle <= kHighestHandle)
                highest = std::max(highest, handle);
        } else if (code == 100) {
            m_outline.hasSubclasses = true;
        } else if (code == 2 && m_section->name.empty() && m_record == &m_section->head) {
            // Only the first name in the SECTION record counts. The header's variables lie in that
            // record as well, and their values may also have code 2.
            m_section->name = Trimmed(m_scanner.value());
        }
    }

    // Some programs end the header and then go on with its variables. Nothing else may stand outside a section.
    void reopenHeader()
    {
        if (m_scanner.code() != 9 || m_outline.sections.empty() || m_outline.sections.back().name != "HEADER")
            throw Fault{m_scanner.line(), Format(L"组码 %d 不在任何一段之内", m_scanner.code())};
        m_repairs.note(m_scanner.line(), L"HEADER 段中有多余的 ENDSEC，已略去");
        m_section = &m_outline.sections.back();
        // The head keeps its old beginning, so its text will run on over the surplus ENDSEC.
        m_record = &m_section->head;
    }

    void endRecord()
    {
        // The record began with empty text at its own 0 tag, and now reaches up to the tag just
        // read.
        if (m_record)
            m_record->text = {m_record->text.data(), m_scanner.start()};
        m_record = nullptr;
        if (m_section && m_section->name.empty())
            throw Fault{m_section->head.line, L"SECTION 没有名称"};
    }

    void beginRecord()
    {
        const Record record{m_scanner.value(), {m_scanner.start(), m_scanner.start()}, m_scanner.line()};
        if (record.type == "SECTION") {
            noteOpenSection();
            // Adding may move the sections, so the pointers are set anew at once. endRecord has
            // already dropped the one to the old record.
            m_section = &m_outline.sections.emplace_back(Section{.head = record});
            m_record = &m_section->head;
        } else if (record.type == "ENDSEC") {
            m_section = nullptr;
        } else if (record.type.empty()) {
            throw Fault{record.line + 1, L"记录没有类型"};
        } else if (m_section) {
            m_record = &m_section->records.emplace_back(record);
        } else {
            throw Fault{record.line + 1, L"记录不在任何一段之内"};
        }
    }

    void noteOpenSection()
    {
        if (m_section)
            m_repairs.note(m_scanner.line(), L"缺少 ENDSEC，已补上");
    }

    Outline finishAtEof()
    {
        noteOpenSection();
        if (m_scanner.rest().find_first_not_of(" \t\r\n") != std::string_view::npos)
            m_repairs.note(m_scanner.line() + 2, L"EOF 之后还有内容，已略去");
        return std::move(m_outline);
    }

    TagScanner m_scanner;
    Repairs& m_repairs;
    Outline m_outline;
    Section* m_section = nullptr;
    Record* m_record = nullptr;
};

} // namespace

std::string ToUniformText(std::string bytes, Repairs& repairs, TextOrigin& origin)
{
    if (IsDwg(bytes))
        throw Fault{0, L"这是 DWG 文件，请先在 CAD 程序中另存为 DXF"};
    // Binary files are told apart first, because in them the bytes of CR LF may be data.
    if (IsBinary(bytes))
        bytes = BinaryToText(bytes);
    else if (RemoveCarriageReturns(bytes))
        repairs.note(0, L"行尾是 CR LF，已改为 LF");
    // The mark settles the encoding: the header is not asked, and the origin stays as the caller
    // gave it.
    if (!bytes.starts_with(kUtf8Mark))
        return ToUtf8(std::move(bytes), repairs, origin);
    bytes.erase(0, kUtf8Mark.size());
    return bytes;
}

Outline OutlineOf(std::string_view text, Repairs& repairs)
{
    return Outliner(text, repairs).run();
}

} // namespace dxf
