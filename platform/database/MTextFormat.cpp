/*
 * Turns a string with inline format codes into paragraphs of runs, in one pass from left to right.
 * The parser keeps one current format: codes change it, an opening brace saves it and a closing
 * brace brings it back. Characters join the last run of the last paragraph as long as the format
 * stays equal. The parser only views the contents, so the string has to outlive the parse.
 */
#include "platform/database/MTextFormat.h"

#include "platform/database/TextMetrics.h"
#include "platform/geometry/Point.h"

#include <algorithm>

namespace {

constexpr wchar_t kHardBlank = 0xA0;
constexpr double kLargestSize = 1e12;

// "2.5" is a size, "2.5x" a multiple of the current one.
void Resize(double& size, const CString& argument)
{
    // With a size of 2.5, "2x" gives 5 and "2" gives 2. A result that is zero, negative, NaN or
    // too large leaves the size alone.
    const double wanted = argument.ToDouble() * (argument.Lower().EndsWith(L"x") ? size : 1);
    if (wanted > 0 && wanted < kLargestSize)
        size = wanted;
}

class Parser {
public:
    Parser(std::wstring_view contents, const TextFormat& initial) : m_rest(contents), m_format(initial) {}

    // Callable only on a temporary, because it moves the paragraphs out and leaves the parser
    // spent.
    std::vector<TextParagraph> parse() &&
    {
        while (!m_rest.empty())
            read(take());
        return std::move(m_paragraphs);
    }

private:
    // Yields a null character past the end, so lookahead needs no length check.
    wchar_t peek(std::size_t ahead = 0) const { return ahead < m_rest.size() ? m_rest[ahead] : L'\0'; }

    // Requires that something is left; callers test that first.
    wchar_t take()
    {
        const wchar_t character = m_rest.front();
        m_rest.remove_prefix(1);
        return character;
    }

    // Up to the next semicolon, which is dropped.
    CString takeArgument()
    {
        const std::wstring_view argument = m_rest.substr(0, m_rest.find(L';'));
        // Without a semicolon the argument is the whole rest, and the limit keeps the extra 1 from
        // reaching past the end. For "2.5;abc" four characters go and "abc" remains.
        m_rest.remove_prefix(std::min(argument.size() + 1, m_rest.size()));
        return argument;
    }

    void read(wchar_t character)
    {
        // A backslash at the very end has no code after it and falls through to be kept as text.
        if (character == L'\\' && !m_rest.empty()) {
            readCode(take());
        } else if (character == L'{') {
            m_outerFormats.push_back(m_format);
        } else if (character == L'}') {
            closeGroup();
        } else if (character == L'\n') {
            m_paragraphs.emplace_back();
        } else if (character == L'%' && peek() == L'%' && SignOfTextCode(peek(1))) {
            take();
            add(SignOfTextCode(take()));
        } else if (character != L'\r') {
            // Dropping the carriage return makes a CR LF pair end one paragraph, not two.
            add(character == L'\t' ? L' ' : character);
        }
    }

    void readCode(wchar_t code)
    {
        switch (code) {
        case L'P':
        case L'X':
        case L'N':
            m_paragraphs.emplace_back();
            break;
        case L'L':
        case L'l':
            m_format.underlined = code == L'L';
            break;
        case L'O':
        case L'o':
            m_format.overlined = code == L'O';
            break;
        case L'K':
        case L'k':
            // These have no argument. Calling takeArgument() here would swallow text up to the
            // next semicolon.
            break;
        case L'H':
            Resize(m_format.height, takeArgument());
            break;
        case L'W':
            Resize(m_format.widthFactor, takeArgument());
            break;
        case L'Q':
            m_format.oblique = ToRadians(std::clamp(takeArgument().ToDouble(), -85.0, 85.0));
            break;
        case L'C':
            m_format.colorIndex = std::clamp(takeArgument().ToInt(), 0, 256);
            break;
        case L'S':
            addStack(takeArgument());
            break;
        case L'A':
        case L'c':
        case L'F':
        case L'f':
        case L'p':
        case L'T':
            // Unsupported, but the argument has to go, or it would show up as text.
            takeArgument();
            break;
        case L'~':
            add(kHardBlank);
            break;
        default:
            // An escaped backslash or brace loses its backslash. An unknown code keeps it and so
            // remains visible.
            if (code != L'\\' && code != L'{' && code != L'}')
                add(L'\\');
            add(code);
        }
    }

    void closeGroup()
    {
        // A closing brace without an opening one is ignored.
        if (m_outerFormats.empty())
            return;
        m_format = m_outerFormats.back();
        m_outerFormats.pop_back();
    }

    void add(wchar_t character)
    {
        TextParagraph& runs = m_paragraphs.back();
        // A run with a lower part is a finished stack, so text after it needs a new run even in
        // the same format.
        if (runs.empty() || runs.back().lower || runs.back().format != m_format)
            runs.push_back({m_format});
        runs.back().text += character;
    }

    void addStack(const CString& stack)
    {
        // "+0.1^-0.2" becomes one run with "+0.1" above and "-0.2" beneath. Blanks around the
        // lower half are trimmed.
        if (const int caret = stack.Find(L'^'); caret >= 0) {
            m_paragraphs.back().push_back(
                {m_format, stack.Left(caret).GetString(), stack.Mid(caret + 1).Trimmed().GetString()});
            return;
        }
        // A blank keeps the whole number of 1 1/2 from running into its fraction.
        const TextParagraph& runs = m_paragraphs.back();
        // True after a digit: "1" followed by the stack "1#2" reads as 1, a hard blank and 1/2. An
        // ordinary blank would let a line end there.
        if (!runs.empty() && runs.back().text.find_last_of(L"0123456789") + 1 == runs.back().text.size())
            add(kHardBlank);
        for (const wchar_t character : stack)
            add(character == L'#' ? L'/' : character);
    }

    std::wstring_view m_rest;
    TextFormat m_format;
    std::vector<TextFormat> m_outerFormats;
    // Starts with one empty paragraph, so back() is valid from the first character and empty
    // contents still yield a paragraph.
    std::vector<TextParagraph> m_paragraphs{1};
};

} // namespace

std::vector<TextParagraph> ParseMText(const CString& contents, const TextFormat& initial)
{
    return Parser(contents.View(), initial).parse();
}
