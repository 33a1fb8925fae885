/*
 * Turns input at the command prompt, and token lists from programs, into running commands. Typed
 * lines and new token lists go through RunCommand, which finds the handler, and then Advance,
 * which runs it and settles its outcome. The session holds what they share: the tokens, the
 * suspended command and the function that resumes it. A command suspends by calling
 * SuspendForTokens and returning; Advance then parks it, and the next acedCommandS call continues
 * it.
 */
#include "platform/editor/Editor.h"

#include "platform/database/Database.h"
#include "platform/editor/Arguments.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/RunningCommand.h"
#include "platform/editor/Selection.h"
#include "platform/editor/Selector.h"
#include "platform/editor/Session.h"
#include "platform/editor/SystemVariables.h"

using namespace editor;

namespace {

using Kind = InputEvent::Kind;

// Sets a variable until the end of the scope.
template <class T>
class Override {
public:
    Override(T& variable, T value) : m_variable(variable), m_earlier(std::exchange(variable, value)) {}
    // Also runs when the scope is left by an exception, so a nested command that fails still gives
    // the outer one its tokens back.
    ~Override() { m_variable = m_earlier; }
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;

private:
    T& m_variable;
    T m_earlier;
};

// Runs a command, or its next stretch, until it ends or waits for more tokens.
void Advance(std::unique_ptr<RunningCommand> command, const std::function<void()>& action, Tokens tokens)
{
    if (!command)
        return;
    Session& session = CurrentSession();
    // Null lets prompts read on from queued text and the source. A program's list stays attached
    // even when empty, because TokensRanOut and SuspendForTokens must see that it is used up.
    const Override<Tokens*> feed(session.tokens, tokens.events.empty() && !tokens.fromProgram ? nullptr : &tokens);
    // Stays in force if the action or the check for spare tokens throws.
    command->outcome = RunningCommand::Outcome::Failed;
    action();

    // An unused Enter does no harm, but any other token left over means that the caller and the
    // command disagree about the prompts.
    for (const InputEvent& spare : tokens.events) {
        if (spare.kind != Kind::Enter)
            throw BadToken(L"多余的输入：" + spare.text);
    }
    // acedCommandS clears the resume function before it continues a command, so one that is set
    // here was stored during this stretch.
    const bool waits = session.resume && !session.suspended;
    // A waiting command is marked as cancelled for now; the next stretch overwrites that.
    command->outcome = waits || session.wasCancel ? RunningCommand::Outcome::Cancelled : RunningCommand::Outcome::Ended;
    if (waits)
        session.suspended = std::move(command);
}

void RunCommand(const CString& name, CString arguments, Tokens tokens = {})
{
    // A leading underscore asks for the global name, which is always understood.
    const AcEdCommand* const found = acedRegCmds().lookup(name.Mid(name.StartsWith(L"_")));
    if (!found)
        throw BadToken(Format(L"未知命令“%s”", name));
    // It may change the stack.
    const AcEdCommand command = *found;
    // The rest of the line becomes tokens, one for each word, and the handler gets empty
    // arguments.
    if (command.flags & ACRX_CMD_INLINE_ANSWERS) {
        for (const CString& word : SplitWords(std::exchange(arguments, {})))
            tokens.events.push_back(CommandToken(word).event);
    }
    Advance(
        RunningCommand::Start(command.globalName, command.flags), [&] { command.handler(arguments); },
        std::move(tokens));
}

void HandleDoubleClick(const AcGePoint3d& point)
{
    // Comes before the reactors, so that their changes fall into this step.
    CurrentDatabase().beginUndoStep();
    acedSSSetFirst({});
    const SelectionSet clicked = acedSSGetAt(WorldToUcs(point));
    NotifyReactors([&](AcEditorReactor& reactor) { reactor.beginDoubleClick(point); });
    // The entity was looked up before the reactors ran. It answers the first prompt of PROPERTIES
    // as a token.
    if (clicked)
        RunCommand(L"PROPERTIES", {}, {{CommandToken(clicked[0]).event}, true});
}

// Waits at the command prompt, where the user's clicks build the pickfirst set.
InputEvent ReadCommand()
{
    const PromptScope prompt({.text = L"命令:", .atCommandPrompt = true});
    Selector selector(CurrentDocument().pickfirst);
    for (;;) {
        const AcApDocument* const document = &CurrentDocument();
        InputEvent event = ReadCommandInput();
        // The selector works on the pickfirst set of the document that was current at the start.
        // If reading has switched documents, the event goes back to the caller instead of into
        // that set. A script's events are never taken as picks.
        if (!IsInteractive() || document != &CurrentDocument() || !selector.take(event))
            return event;
    }
}

// False at the end of the input.
bool RunNextCommand()
{
    const InputEvent event = ReadCommand();
    if (event.kind == Kind::Text) {
        // "OFFSET 30" gives the name "OFFSET" and the arguments "30".
        const auto [name, arguments] = SplitFirstWord(event.text);
        RunCommand(name, arguments);
    } else if (event.kind == Kind::DoubleClick) {
        HandleDoubleClick(event.point);
    } else if (event.kind == Kind::Cancel && IsInteractive()) {
        acedSSSetFirst({});
    } else if (!event.cancels() && event.kind != Kind::Enter) {
        RejectInput(event, L"一个命令：现在没有命令在等待回答");
    }
    return event.kind != Kind::End;
}

} // namespace

void RunCommandLoop(InputSource& source)
{
    const Override<InputSource*> input(CurrentSession().source, &source);
    for (bool goesOn = true; goesOn;) {
        try {
            goesOn = RunNextCommand();
        } catch (const std::exception& error) {
            // Lines still waiting were meant for the command that failed, and would otherwise run
            // as commands of their own.
            CurrentSession().posted.clear();
            CurrentSession().queued.clear();
            const CString message = CString::FromUtf8(error.what());
            if (!source.isInteractive())
                throw Error(source.location() + L": " + message);
            AfxMessageBox(message, L"错误");
        }
    }
}

void RunAsCommand(const CString& name, const std::function<void()>& action)
{
    // The empty token list detaches those of an outer command, so prompts inside the action do not
    // use them up.
    Advance(RunningCommand::Start(name, ACRX_CMD_MODAL), action, {});
}

CommandToken::CommandToken(const CString& text)
{
    const auto point = ParsePoint(text);
    // The order matters: a text that reads as a point is a click, and only what fits nothing else
    // stays text.
    event.kind = point                       ? Kind::Click
                 : text.IsEmpty()            ? Kind::Enter
                 : text.EqualsNoCase(L"ALL") ? Kind::All
                                             : Kind::Text;
    event.text = text;
    if (point)
        event.point = UcsToWorld(*point);
}

CommandToken::CommandToken(const AcGePoint3d& point) : event{.kind = Kind::Click, .point = UcsToWorld(point)} {}

CommandToken::CommandToken(AcDbObjectId entity) : event{.kind = Kind::Object, .object = entity} {}

int acedCommandS(const std::vector<CommandToken>& list)
{
    Session& session = CurrentSession();
    Tokens tokens{.fromProgram = true};
    for (const CommandToken& token : list)
        tokens.events.push_back(token.event);

    try {
        if (session.suspended) {
            // Here the whole list is answers. Both session fields are emptied before the action
            // runs, so that the command can suspend again.
            Advance(std::move(session.suspended), std::exchange(session.resume, nullptr), std::move(tokens));
        } else if (!list.empty()) {
            // The first token is the name. {L"OFFSET", L"30", id, side} leaves three answers: the
            // distance, the object and the side.
            tokens.events.pop_front();
            RunCommand(list[0].event.text, {}, std::move(tokens));
        }
        return RTNORM;
    } catch (const BadToken& error) {
        acutPrintf(L"\n" + error.message());
        return RTERROR;
    }
}

bool editor::TokensRanOut()
{
    // False when no list is attached, as for a command typed without inline answers.
    const Tokens* const tokens = CurrentSession().tokens;
    return tokens && tokens->events.empty();
}

bool editor::SuspendForTokens(std::function<void()> resume)
{
    // Words typed after a command name never suspend it, since they do not come from a program. On
    // true the caller has to return at once, so that Advance can park the command.
    if (!TokensRanOut() || !CurrentSession().tokens->fromProgram)
        return false;
    CurrentSession().resume = std::move(resume);
    return true;
}
