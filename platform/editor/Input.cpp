/*
 * Merges tokens, queued text and the input source into one stream of events for prompts and
 * dialogs. The three public readers differ only in the Reader value that they pass to Read, which
 * takes events from NextEvent and deals on the way with those that the reader must not see. Text
 * from programs waits in two queues of the session: posted lines answer whatever prompt is open,
 * queued ones stay back until the command prompt reads. Read also records whether the last event
 * was a token or a cancel, which RejectInput and the command runner rely on.
 */
#include "platform/editor/Input.h"

#include "platform/editor/Output.h"
#include "platform/editor/Session.h"
#include "platform/system/Files.h"

using editor::CurrentSession;
using editor::Session;

namespace {

using Kind = InputEvent::Kind;

constexpr wchar_t kEscape = 27;

enum class Reader { Prompt, CommandPrompt, Dialog };

template <class T>
T TakeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

void AppendLines(const CString& text, std::deque<CString>& lines)
{
    CString line;
    for (const wchar_t character : text.Replaced(L"\r\n", L"\n")) {
        // An escape discards the unfinished line before it and becomes a line of its own: "MOVE",
        // escape, "OFFSET" gives "@esc" and "OFFSET".
        if (character == kEscape) {
            line.Empty();
            lines.emplace_back(L"@esc");
        } else if (character == L'\n' || character == L'\r') {
            lines.push_back(std::exchange(line, {}));
        } else {
            line += character;
        }
    }
    // The last line counts even without a line break.
    if (!line.IsEmpty())
        lines.push_back(line);
    // The source may already be waiting in next(), where it would not notice the new lines.
    WakeInput();
}

InputEvent NextEvent(Session& session, Reader reader)
{
    // Noted before the token is taken, since the list may be empty afterwards.
    session.wasToken = session.tokens && !session.tokens->events.empty();
    if (session.wasToken)
        return TakeFirst(session.tokens->events);
    // All at once, so that the lines after a command answer its prompts.
    if (reader == Reader::CommandPrompt && session.posted.empty())
        std::swap(session.posted, session.queued);
    // A comment line parses to nothing and becomes a default event, which is Wake; a prompt then
    // simply reads on.
    if (!session.posted.empty())
        return ParseInputLine(TakeFirst(session.posted)).value_or(InputEvent());
    return session.source ? session.source->next() : InputEvent{Kind::End};
}

bool IsSwallowed(const Session& session, const InputEvent& event)
{
    // Tokens bypass the filters, and so does everything but moves, clicks and double clicks.
    if (session.wasToken || (event.kind != Kind::Move && event.kind != Kind::Click && event.kind != Kind::DoubleClick))
        return false;
    const WindowMessage message{event.kind == Kind::Move    ? WindowMessage::kMouseMove
                                : event.kind == Kind::Click ? WindowMessage::kLeftButtonDown
                                                            : WindowMessage::kLeftButtonDoubleClick,
                                event.shift ? WindowMessage::kShift : 0, event.point};
    // A filter may remove itself.
    const auto filters = session.messageFilters;
    // Stops at the first filter that returns true; those after it do not see the message.
    return std::ranges::any_of(filters, [&](WindowMessageFilter filter) { return filter(message); });
}

void HandToModelessDialog(const Session& session, const InputEvent& event)
{
    // The dialog may close, and so replace the handler while it runs.
    if (const auto handler = session.dialogHandler)
        handler(event);
    else
        RejectInput(event, L"其他输入：现在没有打开的对话框");
}

InputEvent Read(Reader reader)
{
    Session& session = CurrentSession();
    // Goes round again after an event that was handled here or swallowed, so the caller only gets
    // one that it has to answer.
    for (;;) {
        InputEvent event = NextEvent(session, reader);
        if (event.kind == Kind::Screenshot) {
            CurrentFrontEnd().screenshot(ToPath(event.files[0]));
        } else if (event.kind == Kind::Dialog && reader != Reader::Dialog) {
            // A prompt skips Wake and looks at the queues again, while a modal dialog receives it.
            HandToModelessDialog(session, event);
        } else if (event.kind == Kind::Wake ? reader == Reader::Dialog : !IsSwallowed(session, event)) {
            session.wasCancel = event.cancels();
            // A token has no pick box of its own, so the aperture of the last other event stays in
            // force.
            if (!session.wasToken)
                session.aperture = event.aperture;
            return event;
        }
    }
}

} // namespace

InputSource* SetInputSource(InputSource* source)
{
    return std::exchange(CurrentSession().source, source);
}

bool IsInteractive()
{
    return CurrentSession().source && CurrentSession().source->isInteractive();
}

void WakeInput()
{
    if (InputSource* const source = CurrentSession().source)
        source->wake();
}

InputEvent ReadInput()
{
    return Read(Reader::Prompt);
}

InputEvent ReadDialogInput()
{
    return Read(Reader::Dialog);
}

InputEvent editor::ReadCommandInput()
{
    return Read(Reader::CommandPrompt);
}

void SetModelessDialogHandler(std::function<void(const InputEvent&)> handler)
{
    CurrentSession().dialogHandler = std::move(handler);
}

void RejectInput(const InputEvent& event, const CString& expected)
{
    // Two quick clicks of the mouse are no mistake: the first has been taken.
    if (event.kind == Kind::Move || event.kind == Kind::Wake || (event.kind == Kind::DoubleClick && IsInteractive()))
        return;
    const CString message =
        event.text.IsEmpty() ? L"这里需要" + expected : Format(L"“%s”在这里无效，需要%s", event.text, expected);
    // Comes before the check for a script: a bad token inside a script reaches acedCommandS as
    // BadToken and gives RTERROR there, instead of stopping the script.
    if (CurrentSession().wasToken)
        throw editor::BadToken(message);
    if (!IsInteractive())
        throw Error(message);
    acutPrintf(L"\n" + message);
}

void acedRegisterFilterWinMsg(WindowMessageFilter filter)
{
    if (!CurrentSession().messageFilters.contains(filter))
        CurrentSession().messageFilters.append(filter);
}

void acedRemoveFilterWinMsg(WindowMessageFilter filter)
{
    CurrentSession().messageFilters.remove(filter);
}

void acedPostCommand(const CString& text)
{
    AppendLines(text, CurrentSession().posted);
}

void QueueCommandText(const CString& text)
{
    int escapes = 0;
    while (text[escapes] == kEscape)
        ++escapes;
    // Leading escapes are posted, so they reach the prompt that is open now. Escape followed by
    // "MOVE" posts "@esc" and keeps "MOVE" for the command prompt.
    acedPostCommand(text.Left(escapes));
    AppendLines(text.Mid(escapes), CurrentSession().queued);
}
