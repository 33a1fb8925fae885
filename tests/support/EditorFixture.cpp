/*
 * Puts a script and a capturing console in the place of the user for the length of a test. The
 * constructor installs the console and resets the editor, and the destructor looks for open
 * objects, takes the console out and resets again. Run feeds answers to one action, while
 * RunScript gives its lines to the command loop. The other helpers append to the current drawing
 * or hand back what was printed.
 */
#include "tests/support/EditorFixture.h"

#include "platform/database/Line.h"
#include "platform/editor/Document.h"
#include "platform/editor/ScriptSource.h"

namespace {

// The input for as long as it lives.
class Script : public ScriptSource {
public:
    explicit Script(const std::vector<std::string>& lines) : ScriptSource(L"script", Joined(lines)) {}
    ~Script() override { SetInputSource(m_earlier); }

private:
    // Ends each line with a newline, so an empty answer still counts as a line: "ALL" and "" give
    // "ALL\n\n".
    static std::string Joined(const std::vector<std::string>& lines)
    {
        std::string text;
        for (const std::string& line : lines)
            text += line + '\n';
        return text;
    }

    // Set as this member is initialised, when the base already has its text. The source it
    // replaces is kept for the destructor, which also runs when a command throws.
    InputSource* m_earlier = SetInputSource(this);
};

} // namespace

void CapturedConsole::messageBox(const CString& text, const CString& caption)
{
    messageBoxes.push_back(text.Utf8());
    ConsoleFrontEnd::messageBox(text, caption);
}

EditorFixture::EditorFixture()
{
    SetFrontEnd(&m_console);
    ResetEditor();
}

EditorFixture::~EditorFixture()
{
    for (const auto& document : acDocManagerPtr()->documents())
        EXPECT_EQ(document->database()->openObjectCount(), 0) << "objects were left open";
    SetFrontEnd(nullptr);
    ResetEditor();
}

void EditorFixture::Run(const std::function<void()>& action, const Lines& answers)
{
    Script script(answers);
    RunAsCommand(L"TEST", action);
    // Reads once more after the action: anything but the end is an answer that no prompt took.
    const InputEvent unread = script.next();
    EXPECT_TRUE(unread.kind == InputEvent::Kind::End) << script.location() << " was not asked for: " << unread.text;
}

void EditorFixture::RunScript(const Lines& lines)
{
    Script script(lines);
    RunCommandLoop(script);
}

std::string EditorFixture::Output()
{
    // The exchange empties the store, so two calls never return the same text.
    return std::exchange(m_console.output, {});
}

AcDbDatabase& EditorFixture::Database()
{
    return CurrentDatabase();
}

AcDbObjectId EditorFixture::Add(std::unique_ptr<AcDbEntity> entity, const CString& layer)
{
    // Without a layer name the entity keeps the layer it came with.
    if (!layer.IsEmpty())
        entity->setLayer(Database().layerTable().ensure(layer));
    return Database().modelSpace().appendAcDbEntity(std::move(entity));
}

AcDbObjectId EditorFixture::AddLine(const AcGePoint2d& from, const AcGePoint2d& to, const CString& layer)
{
    return Add(std::make_unique<AcDbLine>(To3d(from), To3d(to)), layer);
}

AcDbObjectIdArray EditorFixture::AddRectangle(const AcGePoint2d& corner, const AcGePoint2d& opposite,
                                              const CString& layer)
{
    // From (0, 0) to (1000, 70) these are (1000, 0) and (0, 70). The four lines run round the
    // outline, and their ids come in that order.
    const AcGePoint2d right(opposite.x, corner.y), above(corner.x, opposite.y);
    return {AddLine(corner, right, layer), AddLine(right, opposite, layer), AddLine(opposite, above, layer),
            AddLine(above, corner, layer)};
}
