/*
 * Registers the editor's built-in commands and carries out the small ones: opening, saving, undo,
 * zoom, layer states, system variables and a listing of an object's properties. Open and SaveAs
 * get the rest of the line as a path; the other handlers take no arguments and, where they need
 * input, ask for it through prompts that words on the line may answer. They act on the current
 * document, its database, the system variables or the front end, and keep no state here between
 * commands. A handler whose prompt is cancelled returns without a message.
 */
#include "platform/editor/BuiltInCommands.h"

#include "platform/database/Database.h"
#include "platform/database/SymbolRecords.h"
#include "platform/editor/Arguments.h"
#include "platform/editor/Output.h"
#include "platform/editor/Picking.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/Session.h"
#include "platform/editor/SystemVariables.h"
#include "platform/geometry/Limits.h"
#include "platform/system/Parsing.h"

namespace editor {

namespace {

// The question about unsaved changes is passed on as a callback, because replaceCurrentDocument
// asks it only after the new drawing has been read. A file that fails to load therefore throws
// before the user is asked to give anything up.
void Open(const CString& path)
{
    const CStringArray files =
        path.IsEmpty() ? acedGetFiles({L"打开图纸", L"DXF 图纸(*.dxf)", L"*.dxf"}) : CStringArray{Unquoted(path)};
    // A drawing that cannot be opened is no reason to ask.
    if (!files.IsEmpty())
        acDocManagerPtr()->replaceCurrentDocument(files[0], [] {
            return !CurrentDocument().isModified() ||
                   CurrentFrontEnd().confirm(L"当前图纸的修改还没有保存，要放弃吗？");
        });
}

void SaveAs(const CString& path)
{
    // The message reads the name back from the document after saving, since the name may differ
    // from what was typed: "plan.dwg" is reported as the full path of "plan.dxf".
    CurrentDocument().saveAs(Unquoted(path));
    acutPrintf(L"\n已保存：" + CurrentDocument().fileName());
}

void Save()
{
    if (CurrentDocument().fileName().IsEmpty())
        throw Error(L"图纸还没有文件名，请用 SAVEAS 保存");
    SaveAs(CurrentDocument().fileName());
}

// Takes back at most this many steps and reports how many there really were: asked for 5 with 3 on
// record, the loop ends at the first undo() that fails and prints 3.
void UndoSteps(long long count)
{
    // Undoing can take away objects that are still selected, so the selection is emptied first.
    acedSSSetFirst({});
    long long done = 0;
    while (done < count && CurrentDatabase().undo())
        ++done;
    acutPrintf(done > 0 ? Format(L"\n已放弃 %d 步操作", done) : L"\n没有可以放弃的操作");
}

void Undo()
{
    const auto answer = acedGetString(L"\n输入要放弃的操作数目或 [标记(M)/后退(B)] <1>:");
    if (!answer)
        return;
    const auto keyword = MatchKeyword(*answer, L"Mark Back");
    // A number is tried before the keywords, and an empty answer counts as 1. "0" and "-2" are
    // numbers but not positive, so they fall through and are refused unless they match a keyword.
    if (const auto count = answer->IsEmpty() ? 1 : ParseInteger(*answer); count && *count > 0) {
        UndoSteps(*count);
    } else if (!keyword) {
        RejectInput({InputEvent::Kind::Text, *answer}, L"操作数目、Mark 或 Back");
    } else if (keyword->second == L"Mark") {
        CurrentDatabase().setUndoMark();
    } else {
        // This way back does not pass through UndoSteps, so it has to empty the selection itself.
        acedSSSetFirst({});
        acutPrintf(CurrentDatabase().undoToMark() ? L"\n已后退到标记" : L"\n没有标记");
    }
}

// Empty for the whole drawing, and nothing when the user gives up.
std::optional<AcDbExtents> AskForView()
{
    using Kind = InputEvent::Kind;

    // The prompt stays in force for the whole loop, so input that is refused, or the word Window,
    // leads back to the same question.
    const PromptScope prompt({.text = L"\n指定窗口的角点，输入比例因子(nX)，或 [全部(A)/范围(E)/窗口(W)] <范围>:"});
    for (;;) {
        const InputEvent event = ReadInput();
        const CString text = event.text.Upper();
        // The comparison with X yields 1 or 0, which is the number of characters cut off: "2X"
        // gives 2, and so does "2". The text is in upper case by now, so "2x" works too.
        const auto factor = ParseNumber(text.Left(text.GetLength() - text.EndsWith(L"X")));
        if (event.cancels())
            return {};
        if (event.kind == Kind::Enter || MatchKeyword(text, L"All Extents"))
            return AcDbExtents();
        if (event.kind == Kind::Window || event.kind == Kind::Crossing)
            return AcDbExtents(event.point, event.corner);
        if (event.kind == Kind::Click) {
            // A click is the first corner of a window, and the second is asked for at once.
            // Anything but a point here gives up the whole zoom, not just this corner.
            const auto corner = AskPointOrKeyword(
                {.text = L"\n指定对角点:", .rubber = PromptState::Rubber::SelectionBox, .base = event.point});
            return corner.point ? std::optional(AcDbExtents(event.point, *corner.point)) : std::nullopt;
        }
        if (factor && *factor > 0) {
            const AcDbExtents& shown = CurrentDocument().view;
            // With X the factor applies to the view now showing, without it to ShownExtents(),
            // which also steps in when the document's view is empty. Dividing by the factor makes
            // larger numbers show less: "2X" on a view 100 wide leaves 50 around the same centre.
            // An empty box is not scaled and is returned as it is, meaning the whole drawing.
            AcDbExtents view = text.EndsWith(L"X") && !shown.isEmpty() ? shown : ShownExtents();
            if (!view.isEmpty())
                view.transformBy(AcGeMatrix3d::scaling(1 / *factor, view.center()));
            return view;
        }
        // Window needs no step of its own, because the loop already waits for a corner. Factors of
        // zero or less also arrive here and are refused.
        if (!MatchKeyword(text, L"Window"))
            RejectInput(event, L"一个角点、比例因子或选项 All Extents Window");
    }
}

void Zoom()
{
    if (const auto view = AskForView()) {
        // A window without any size, such as two clicks on one point, becomes the empty view and
        // shows the whole drawing. One that is flat in a single direction is kept.
        CurrentDocument().view = view->width() + view->height() > 0 ? *view : AcDbExtents();
        CurrentFrontEnd().viewChanged();
    }
}

// Applies one option to each layer whose name matches. The option must be spelled as in the
// keyword list of Layer, capitals included, because it is compared exactly; anything not caught by
// the earlier branches is handled as Freeze or Thaw.
void ChangeLayers(const CString& option, const Wildcard& names)
{
    const AcDbDatabase& database = CurrentDatabase();
    bool found = false;
    for (const AcDbObjectId id : database.layerTable().ids()) {
        const auto layer = OpenForRead<AcDbLayerTableRecord>(id);
        if (!layer || !names.matches(layer->name()))
            continue;
        // Set before any change, so a layer that is already in the wanted state still counts as
        // found.
        found = true;
        // Upgrades the layer to writing only when its state differs, so layers that are already
        // right stay untouched. When the upgrade yields null, the layer is left as it is.
        const auto change = [&](bool present, bool wanted, void (AcDbLayerTableRecord::*set)(bool)) {
            if (auto* const record = present != wanted ? layer.upgrade() : nullptr)
                (record->*set)(wanted);
        };
        // Only freezing is refused for the current layer, and only for that one: with the pattern
        // "*" the others are still frozen.
        if (option == L"ON" || option == L"OFf")
            change(layer->isOff(), option != L"ON", &AcDbLayerTableRecord::setIsOff);
        else if (option == L"LOck" || option == L"Unlock")
            change(layer->isLocked(), option == L"LOck", &AcDbLayerTableRecord::setIsLocked);
        else if (option == L"Freeze" && id == database.clayer())
            acutPrintf(L"\n不能冻结当前图层“%s”", layer->name());
        else
            change(layer->isFrozen(), option == L"Freeze", &AcDbLayerTableRecord::setIsFrozen);
    }
    if (!found)
        acutPrintf(L"\n没有这样的图层");
}

void Layer()
{
    // Takes pairs of option and names until the words run out, so one line can switch some layers
    // off and others on. An empty option or a cancelled question ends it as well.
    while (!TokensRanOut()) {
        const auto option = acedGetKword(L"\n输入选项 [开(ON)/关(OFF)/冻结(F)/解冻(T)/锁定(LO)/解锁(U)]:",
                                         L"ON OFf Freeze Thaw LOck Unlock");
        const auto names = option && !option->IsEmpty() ? acedGetString(L"\n输入图层名列表:") : std::nullopt;
        if (!names)
            return;
        ChangeLayers(*option, Wildcard(*names));
    }
}

// A visitor for std::visit, which compiles only while there is an overload for each type that
// SysVarValue can hold. %g keeps six significant digits, so 1234567.0 is shown as 1.23457e+06.
struct ValueText {
    CString operator()(int value) const { return Format(L"%d", value); }
    CString operator()(double value) const { return Format(L"%g", value); }
    CString operator()(const CString& value) const { return value; }
    CString operator()(const AcGePoint3d& value) const { return Format(L"%g,%g,%g", value.x, value.y, value.z); }
};

// A value of the model's type.
std::optional<SysVarValue> ParseLike(const SysVarValue& model, const CString& text)
{
    if (std::holds_alternative<CString>(model))
        return text;
    if (std::holds_alternative<double>(model))
        return ParseNumber(text);
    if (std::holds_alternative<AcGePoint3d>(model))
        return ParsePoint(text);
    // What remains is int. The number is parsed wider and then checked, so 3000000000 is refused
    // instead of wrapping round to a negative value.
    const auto number = ParseInteger(text);
    return number && std::in_range<int>(*number) ? std::optional(static_cast<int>(*number)) : std::nullopt;
}

void SetVar()
{
    const auto name = acedGetString(L"\n输入变量名:");
    if (!name || name->IsEmpty())
        return;
    // The present value serves twice: it is shown in the prompt, and its type decides how the new
    // text is read.
    const auto present = acedGetVar(*name);
    if (!present)
        throw Error(Format(L"未知的变量“%s”", *name));
    const auto text =
        acedGetString(Format(L"\n输入 %s 的新值 <%s>:", name->Upper(), std::visit(ValueText(), *present)));
    // An empty answer keeps the old value, also for a variable that holds text.
    if (!text || text->IsEmpty())
        return;
    // Text that does not fit the type and a value that acedSetVar refuses end in the same error.
    if (const auto value = ParseLike(*present, *text); !value || acedSetVar(*name, *value) != RTNORM)
        throw Error(Format(L"%s 不能设为“%s”", name->Upper(), *text));
}

// What a double click does when nobody has a better use for it.
void Properties()
{
    for (const AcDbObjectId id : acedSSGetSingle(L"\n选择对象:")) {
        const AcDbEntity& entity = *Peek<AcDbEntity>(id);
        acutPrintf(L"\n%s  图层：%s  线型：%s  颜色：%d  对象号：%d", CString(entity.dxfName()), entity.layer(),
                   entity.linetype(), entity.colorIndex(), id.asOldId());
    }
}

} // namespace

void AddBuiltInCommands(AcEdCommandStack& stack)
{
    // The handler's signature picks the overload of addCommand: Open and SaveAs accept the text of
    // the line, while a handler without parameters gets the wrapper that refuses arguments. The
    // status is dropped, so of two entries with one name the first would stay.
    const auto add = [&](const CString& name, int flags, auto handler) {
        stack.addCommand(L"EDITOR", name, name, flags, handler);
    };
    add(L"OPEN", ACRX_CMD_SESSION, Open);
    add(L"SAVE", ACRX_CMD_SESSION, Save);
    add(L"SAVEAS", ACRX_CMD_SESSION, SaveAs);
    // Taking back a step must not become an undo step itself, hence the session flag here and on
    // UNDO.
    add(L"U", ACRX_CMD_SESSION, [] { UndoSteps(1); });
    add(L"UNDO", ACRX_CMD_SESSION | ACRX_CMD_INLINE_ANSWERS, Undo);
    add(L"REGEN", ACRX_CMD_MODAL, [] { CurrentFrontEnd().regenerate(); });
    add(L"ZOOM", ACRX_CMD_INLINE_ANSWERS, Zoom);
    add(L"-LAYER", ACRX_CMD_INLINE_ANSWERS, Layer);
    add(L"SETVAR", ACRX_CMD_INLINE_ANSWERS, SetVar);
    add(L"PROPERTIES", ACRX_CMD_INLINE_ANSWERS, Properties);
    add(L"MOVE", ACRX_CMD_INLINE_ANSWERS, MoveCommand);
    add(L"OFFSET", ACRX_CMD_INLINE_ANSWERS, OffsetCommand);
    add(L"IMAGECLIP", ACRX_CMD_INLINE_ANSWERS, ImageClipCommand);
    add(L"-BOUNDARY", ACRX_CMD_INLINE_ANSWERS, BoundaryCommand);
    // Queued text runs only once its sender has ended, and by then there is nothing left to cancel.
    add(L"CANCELCMD", ACRX_CMD_MODAL, [] {});
}

} // namespace editor
