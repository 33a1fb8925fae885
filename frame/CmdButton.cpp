#include "frame/CmdButton.h"

#include "platform/editor/Input.h"
#include "platform/ui/PromptWindow.h"

#include <algorithm>

namespace {

constexpr int kFirstButton = 308;
constexpr std::size_t kButtonCount = 16;
constexpr int kPeriodMilliseconds = 100;
constexpr int kLineGap = 2;
constexpr int kButtonPadding = 4;

int ButtonId(std::size_t index)
{
    return kFirstButton + static_cast<int>(index);
}

PromptOption OptionOf(std::wstring_view label)
{
    const auto isKey = [](wchar_t c) {
        return (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'.' || c == L'?';
    };
    const auto first = std::ranges::find_if(label, isKey);
    return {label, std::wstring_view(first, std::find_if_not(first, label.end(), isKey))};
}

} // namespace

std::optional<PromptOptions> ParsePromptOptions(const CString& prompt)
{
    const int listStart = prompt.ReverseFind(L'[') + 1;
    if (listStart == 0 || !(prompt.EndsWith(L"]:") || prompt.EndsWith(L">:")))
        return std::nullopt;

    // A colon on the way means that the list belongs to an earlier question on the same line.
    std::wstring_view list = prompt.View().substr(listStart);
    const std::size_t listEnd = list.find_first_of(L"]<");
    if (listEnd == list.npos || list.find(L':') + 1 < list.size())
        return std::nullopt;

    PromptOptions found{prompt.Left(listStart)};
    list = list.substr(0, listEnd);
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(L'/', start), list.size());
        found.options.push_back(OptionOf(list.substr(start, end - start)));
        start = end + 1;
    }
    return found;
}

CCmdButton::CCmdButton() : CDialog(IDD)
{
    for (std::size_t i = 0; i < kButtonCount; ++i)
        OnClick(ButtonId(i), [this, i] { PostKeyword(i); });
}

void CCmdButton::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetTimer(kTimerId, kPeriodMilliseconds);
}

void CCmdButton::OnTimer(int)
{
    const PromptWindow* window = acedGetPromptWindow();
    if (!window)
        return;

    m_prompt = window->text().Trimmed();
    std::optional<PromptOptions> found = ParsePromptOptions(m_prompt);
    const bool hasRoom = window->place().Width() > window->textWidth(L"/");
    const bool shows = found && found->options.size() <= kButtonCount && hasRoom;
    m_options.clear();
    if (shows) {
        m_options = std::move(found->options);
        LayOut(*window, found->head);
    }
    ShowWindow(shows);
}

void CCmdButton::LayOut(const PromptWindow& window, const CString& head)
{
    const int gap = window.textWidth(L"//") - window.textWidth(L"/");
    const int height = window.textHeight() + kButtonPadding;

    int x = 0;
    for (std::size_t i = 0; i < kButtonCount; ++i) {
        CControl button = GetDlgItem(ButtonId(i));
        if (i < m_options.size()) {
            const int width = window.textWidth(m_options[i].label) + gap;
            button.SetWindowText(m_options[i].label);
            button.MoveWindow({gap / 2 + x, 0, gap / 2 + x + width, height});
            x += width;
        }
        button.ShowWindow(i < m_options.size());
    }

    // When the prompt does not fit on one line, its options begin a line of their own.
    const CRect line = window.place();
    const int room = std::max(1, line.Width() - gap);
    const int headWidth = window.textWidth(head);
    const int linesAbove = window.textWidth(m_prompt) < room ? 0 : (headWidth + room - 1) / room;
    const int left = line.left + (linesAbove == 0 ? headWidth - gap : gap / 2);
    const int top = line.top + linesAbove * (window.textHeight() + kLineGap);
    MoveWindow({left, top, left + x + gap, top + height});
}

void CCmdButton::PostKeyword(std::size_t index)
{
    // The prompt may have changed since the bar last looked.
    const PromptWindow* window = acedGetPromptWindow();
    if (window && window->text().Trimmed() == m_prompt && index < m_options.size())
        acedPostCommand(m_options[index].keyword + L" ");
}
