/*
 * Asks for points, angles, keywords, texts and raw input. The functions share one pattern: a
 * PromptScope makes the prompt current, a loop reads events until one ends it, and the others go
 * to RejectInput. The scope puts the outer prompt back, so one question can be asked inside
 * another. Event points and those of AskPointOrKeyword are in world coordinates; the acedGet
 * functions and acedGrRead turn them into the UCS as they return.
 */
#include "platform/editor/Prompts.h"

#include "platform/editor/Arguments.h"
#include "platform/editor/Output.h"
#include "platform/editor/Picking.h"
#include "platform/editor/Session.h"
#include "platform/editor/Snap.h"
#include "platform/editor/SystemVariables.h"
#include "platform/geometry/Limits.h"

using namespace editor;

namespace {

using Kind = InputEvent::Kind;

// True when the next answer is already there, so that the prompt need not be shown.
bool IsTokenWaiting()
{
    return CurrentSession().tokens && !TokensRanOut();
}

// Until Enter, Esc, or an event that `read` makes a text of.
std::optional<CString> AskForText(const CString& text, const CString& expected,
                                  const std::function<CString(const InputEvent&)>& read)
{
    const PromptScope prompt({.text = text});
    for (;;) {
        const InputEvent event = ReadInput();
        if (event.cancels())
            return {};
        if (event.kind == Kind::Enter)
            return CString();
        // An empty text from `read` means that the event was no answer, so the loop goes on.
        if (CString answer = read(event); !answer.IsEmpty())
            return answer;
        RejectInput(event, expected);
    }
}

// What must at least be typed: "LOck" gives "LO", and "eXit" gives "X".
CString Abbreviation(const CString& keyword)
{
    CString capitals;
    for (const wchar_t character : keyword) {
        // Whatever is not a small letter stays, digits too: "Layer2" gives "L2".
        if (character < L'a' || character > L'z')
            capitals += character;
    }
    return capitals;
}

PromptState PointPrompt(const CString& text, const std::optional<AcGePoint3d>& worldBase)
{
    return {.text = text,
            .rubber = worldBase ? PromptState::Rubber::Line : PromptState::Rubber::None,
            .base = worldBase.value_or(AcGePoint3d())};
}

// The second corner follows as the next event.
RawInput PickCorners(const AcGePoint3d& first, const AcGePoint3d& second)
{
    // 17 significant digits bring a double through text unchanged. The corner goes to the front,
    // ahead of whatever is already posted.
    CurrentSession().posted.push_front(Format(L"%.17g,%.17g", second.x, second.y));
    return {RawInput::Kind::FirstCorner, WorldToUcs(first)};
}

} // namespace

// The new state is already the session's prompt when the body runs, so CurrentPrompt() below is
// this one.
PromptScope::PromptScope(PromptState state) : m_outer(std::exchange(CurrentSession().prompt, std::move(state)))
{
    if (IsTokenWaiting())
        return;
    if (const PromptState& prompt = CurrentPrompt(); !prompt.atCommandPrompt && !prompt.text.IsEmpty())
        acutPrintf(prompt.text.Contains(L"\n") ? prompt.text : L"\n" + prompt.text);
    CurrentFrontEnd().promptChanged();
}

PromptScope::~PromptScope()
{
    CurrentSession().prompt = std::move(m_outer);
    if (!CurrentSession().wasToken)
        CurrentFrontEnd().promptChanged();
}

void editor::UpdatePrompt(const std::function<void(PromptState&)>& change)
{
    change(CurrentSession().prompt);
    CurrentFrontEnd().promptChanged();
}

AcGePoint3d editor::AcquirePoint(const InputEvent& event)
{
    const auto snap = SnapPoint(event.point, event.aperture);
    // This runs for every move of the cursor, so the front end is told only when the snap differs.
    if (snap != CurrentPrompt().snap)
        UpdatePrompt([&](PromptState& prompt) { prompt.snap = snap; });
    // The snap comes first and the filter second, so the filter works on the snapped point and has
    // the last word.
    AcGePoint3d point = snap.value_or(event.point);
    if (AcEdInputPointFilter* const filter = CurrentDocument().pointFilter)
        filter->processInputPoint(point);
    return point;
}

std::optional<std::pair<int, CString>> editor::MatchKeyword(const CString& answer, const CString& keywords)
{
    // StartsWith counts as 0 or 1 here, so one leading underscore is skipped: "_x" becomes "X".
    const CString typed = answer.Mid(answer.StartsWith(L"_")).Upper();
    const CStringArray list = SplitWords(keywords);
    for (int i = 0; i < list.GetSize() && !typed.IsEmpty(); ++i) {
        const CString least = Abbreviation(list[i]);
        // Either exactly the capitals, or a beginning of the word that contains them. For "LOck",
        // "lo" and "loc" match but "l" does not; for "eXit", "x" and "ex" match but "e" does not.
        // When several keywords fit, the first in the list wins.
        if (typed == least || (list[i].Upper().StartsWith(typed) && typed.Contains(least)))
            return std::pair(i, list[i]);
    }
    return {};
}

PointOrKeyword editor::AskPointOrKeyword(PromptState state, const CString& keywords)
{
    const PromptScope prompt(std::move(state));
    for (;;) {
        const InputEvent event = ReadInput();
        // Enter leaves the point and the keyword empty with `cancelled` false, which is how a
        // caller tells it from Esc.
        if (event.cancels() || event.kind == Kind::Enter)
            return {.cancelled = event.cancels()};
        if (event.kind == Kind::Click)
            return {.point = AcquirePoint(event)};
        if (const auto keyword = MatchKeyword(event.text, keywords))
            return {.keyword = keyword->second};
        // Called only for its effect on the shown snap; the point is dropped.
        if (event.kind == Kind::Move)
            AcquirePoint(event);
        RejectInput(event, keywords.IsEmpty() ? L"一个点 x,y" : L"一个点 x,y 或选项 " + keywords);
    }
}

std::optional<AcGePoint3d> acedGetPoint(const CString& prompt, const std::optional<AcGePoint3d>& base)
{
    // The base comes in UCS coordinates but the prompt holds world ones, so it is converted on the
    // way in and the answer on the way out.
    const auto point = AskPointOrKeyword(PointPrompt(prompt, base ? std::optional(UcsToWorld(*base)) : base)).point;
    return point ? std::optional(WorldToUcs(*point)) : point;
}

std::optional<double> acedGetAngle(const CString& text)
{
    const PromptScope prompt({.text = text.IsEmpty() ? L"\n输入角度或指定第一点:" : text});
    for (;;) {
        const InputEvent event = ReadInput();
        if (event.cancels() || event.kind == Kind::Enter)
            return {};
        if (const auto degrees = ParseNumber(event.text))
            return NormalizeAngle(ToRadians(*degrees));
        if (event.kind == Kind::Click) {
            const AcGePoint3d first = WorldToUcs(AcquirePoint(event));
            // Asked inside this prompt, with a rubber band from the first point. Enter or Esc here
            // gives up the whole angle.
            const auto second = acedGetPoint(L"\n指定第二点:", first);
            return second ? std::optional(acutAngle(first, *second)) : std::nullopt;
        }
        if (event.kind == Kind::Move)
            AcquirePoint(event);
        RejectInput(event, L"一个角度或两个点");
    }
}

std::optional<CString> acedGetKword(const CString& prompt, const CString& keywords)
{
    return AskForText(prompt, L"选项之一：" + keywords, [&](const InputEvent& event) {
        const auto keyword = MatchKeyword(event.text, keywords);
        // An empty text makes AskForText ask again.
        return keyword ? keyword->second : CString();
    });
}

std::optional<CString> acedGetString(const CString& prompt)
{
    // A point or ALL is a text too, where a text is asked for.
    return AskForText(prompt, L"键入的文字",
                      [](const InputEvent& event) { return event.text.StartsWith(L"@") ? CString() : event.text; });
}

RawInput acedGrRead()
{
    const PromptScope prompt({.cursor = PromptState::Cursor::PickBox});
    for (;;) {
        const InputEvent event = ReadInput();
        if (event.cancels())
            return {RawInput::Kind::Cancel};
        if (event.kind == Kind::Enter || event.kind == Kind::Text)
            return {RawInput::Kind::Key};
        // The point is passed on as it came, without the snap and the filter of AcquirePoint.
        if (event.kind == Kind::Move || event.kind == Kind::Click)
            return {event.kind == Kind::Move ? RawInput::Kind::Move : RawInput::Kind::Pick, WorldToUcs(event.point)};
        if (event.kind == Kind::Crossing)
            return {RawInput::Kind::Crossing, WorldToUcs(event.point), WorldToUcs(event.corner)};
        if (event.kind == Kind::Window)
            return PickCorners(event.point, event.corner);
        if (event.kind == Kind::All) {
            AcDbExtents drawing = ShownExtents();
            // The origin gives the box a point even when nothing is shown, and the 1 in the
            // padding keeps it from having no size. A drawing from (0,0) to (10,5) is padded by
            // 16, to (-16,-16) and (26,21).
            drawing.addPoint({});
            drawing = drawing.padded(drawing.width() + drawing.height() + 1);
            return PickCorners(drawing.minPoint(), drawing.maxPoint());
        }
        RejectInput(event, L"一个点 x,y");
    }
}
