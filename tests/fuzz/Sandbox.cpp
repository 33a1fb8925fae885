/*
 * Sets up the whole host for one input and turns forbidden outcomes into faults. The constructor
 * prepares an empty folder and becomes the front end; data files are written next, and only then
 * does start build the host. Scripts go through run, which prints refusals and carries on, but
 * ends the program on a library's message or an object left open. Billing, saving and reopening
 * all rest on it.
 */
#include "tests/fuzz/Sandbox.h"

#include "host/dravik/Catalogs.h"
#include "platform/database/Line.h"
#include "platform/database/WorldDraw.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/ScriptSource.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/support/Panels.h"

#include <cstdlib>
#include <iostream>

namespace {

// To see what an input does.
const bool kShowsDialogue = std::getenv("ORMASET_FUZZ_DIALOGUE");

// Discards what it is given, so that drawing exercises only the entities' own code.
class NoDrawing : public AcGiWorldDraw {
    void polyline(std::span<const AcGePoint3d>) override {}
    void polygon(std::span<const AcGePoint3dArray>) override {}
    void text(const AcGiTextRun&) override {}
    void image(const AcGiImage&) override {}
    double worldDeviation() const override { return 0.5; }
};

// The command loop reports whatever a command throws. Our own messages are in Chinese; "std::bad_alloc" is not.
bool IsOurOwn(std::string_view message)
{
    // Skips the word before the first space. Without a space, npos + 1 wraps to 0 and the whole
    // message is looked at.
    const std::string_view reason = message.substr(message.find(' ') + 1);
    // In UTF-8, Chinese characters have the high bit set in each byte. A filesystem error may
    // quote a Chinese path, so it is excluded by its beginning.
    return std::ranges::any_of(reason, [](char byte) { return byte & 0x80; }) &&
           !reason.starts_with("filesystem error");
}

// Those of a believable size and place, since the reader refuses absurd ones.
std::ptrdiff_t CountLabels()
{
    constexpr double kFar = 1e7;
    // A size that is infinite or not a number fails the comparison, so such a label is not
    // counted.
    return std::ranges::count_if(CurrentDatabase().modelSpace().entityIds(), [](AcDbObjectId id) {
        const auto* label = Peek<Quillmark>(id);
        return label && std::hypot(label->SizeX, label->SizeY, label->position().asVector().length()) < kFar;
    });
}

} // namespace

Sandbox::Sandbox()
{
    // Always the same path, since the module remembers where its settings are.
    static const TempFolder folder;
    // The folder lives as long as the program, so whatever the previous input left has to go
    // first.
    std::filesystem::remove_all(folder / "sandbox");
    MakeFolder(folder / "sandbox");
    std::filesystem::current_path(folder / "sandbox");
    SetDataFolder("data");
    SetFrontEnd(this);
    ResetEditor();
}

Sandbox::~Sandbox()
{
    // The host goes first, while the editor and the front end are still there for it. Left to the
    // member's own destruction, it would go last.
    m_host.reset();
    ResetEditor();
    SetFrontEnd(nullptr);
    std::filesystem::current_path(m_earlierFolder);
}

void Sandbox::writeData(const std::string& name, std::string_view bytes)
{
    // A name may contain a subfolder, as catalog/WorkProc.csv does.
    MakeFolder((DataFolder() / name).parent_path());
    WriteFile(DataFolder() / name, bytes);
}

bool Sandbox::start()
{
    try {
        // When the constructor throws, the optional stays empty, and that is what the result
        // reports.
        m_host.emplace();
    } catch (const Error& error) {
        print(error.message());
    }
    return m_host.has_value();
}

bool Sandbox::run(const std::string& script)
{
    ScriptSource source(L"script", script);
    bool allWentWell = true;
    // The source keeps its place when a command throws, so the next round goes on behind the
    // failed line. Only a normal return ends the loop. An exception that is not an Error is not
    // caught here and ends the program.
    for (bool ended = false; !ended;) {
        try {
            RunCommandLoop(source);
            ended = true;
        } catch (const Error& error) {
            if (!IsOurOwn(error.what()))
                ReportFault(error.what());
            print(error.message());
            allWentWell = false;
        }
    }
    for (const auto& document : acDocManagerPtr()->documents()) {
        if (document->database()->openObjectCount() != 0)
            ReportFault("objects were left open");
    }
    return allWentWell;
}

void Sandbox::addProducts()
{
    const auto& kinds = Dravik::CurrentCatalogs().kinds;
    // At most 15 panels: four plain ones, then one for each of the first 11 kinds.
    for (std::size_t i = 0; i < std::min<std::size_t>(kinds.size(), 11) + 4; ++i) {
        const AcGePoint2d corner(1000.0 * i, 0);
        // The first two share the width 600 and are alike. Later widths all differ: 612, 613 and
        // so on.
        const auto label = EditLabel(AddPanel(Format(L"A%d", i + 1), corner, i < 2 ? 600 : 610 + i));
        if (i >= 4) {
            label->ProductDefine.ItemNM = kinds[i - 4].ItemNM;
            label->ProductDefine.ShapeType = kinds[i - 4].shapetype;
            label->OuterRadius = 900, label->InnerRadius = 875, label->ArcLength = 620, label->ArcHeight = 300;
        }
        label->UsePosition = i % 3 == 2 ? L"西立面" : L"东立面";
        // Three panels share a box: 0 to 2 go into X0, 3 to 5 into X1.
        label->SetBoxNoInfo(Format(L"X%d", i / 3), L"X", L"", static_cast<int>(i / 3));
        if (i % 4 == 3) {
            auto edge = std::make_unique<AcDbLine>(AcGePoint3d(corner.x, 10, 0), AcGePoint3d(corner.x + 610, 10, 0));
            edge->setLinetype(CurrentDatabase().linetypeTable().ensure(L"DASHED"));
            CurrentDatabase().modelSpace().appendAcDbEntity(std::move(edge));
        }
    }
}

void Sandbox::draw()
{
    NoDrawing nowhere;
    for (const AcDbObjectId id : CurrentDatabase().modelSpace().entityIds())
        nowhere.draw(*Peek<AcDbEntity>(id));
}

void Sandbox::saveAndReopen()
{
    const auto labels = CountLabels();
    // If saving is refused, nothing is reopened and the count below sees the same drawing again.
    if (run("SAVEAS saved.dxf\n") && !run("OPEN saved.dxf\n"))
        ReportFault("the saved drawing cannot be opened");
    if (CountLabels() < labels)
        ReportFault("a label was lost in saving");
}

void Sandbox::write(std::string_view lines)
{
    if (kShowsDialogue)
        std::cerr << lines;
}
