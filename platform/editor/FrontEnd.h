// Everything that the editor shows goes through here: to the console under a script, or to the drawing window.
#pragma once

#include "platform/geometry/Point.h"
#include "platform/system/Array.h"

#include <filesystem>
#include <optional>

class AcDbEntity;

// What the editor is waiting for.
struct PromptState {
    enum class Cursor { Crosshair, PickBox, Invisible };
    // From `base` to the pointer. A selection box is a crossing one when it is drawn to the left.
    enum class Rubber { None, Line, SelectionBox };

    // As it was printed; empty while a command works.
    CString text;
    bool atCommandPrompt = false;
    Cursor cursor = Cursor::Crosshair;
    Rubber rubber = Rubber::None;
    // All points are in world coordinates.
    AcGePoint3d base;
    // The corners of a boundary that have been picked so far.
    AcGePoint3dArray trail;
    // Where a click would snap to.
    std::optional<AcGePoint3d> snap;
    // What a jig drags, to be drawn over the drawing.
    const AcDbEntity* preview = nullptr;
};

const PromptState& CurrentPrompt();

struct FileRequest {
    CString title;
    // "大板图片(*.jpg)" and "*.jpg".
    CString description, pattern;
    bool multiple = false;
};

class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Command-line text, prompts included. Texts begin with "\n" and do not end with one.
    virtual void print(const CString& text) = 0;
    virtual void messageBox(const CString& text, const CString& caption) = 0;
    // A question with Yes and No, before work would be lost. A script always means what it says.
    virtual bool confirm(const CString& /*question*/) { return true; }
    // Full paths; none when cancelled.
    virtual CStringArray chooseFiles(const FileRequest& request) = 0;
    // The workbook has been written, and its path printed.
    virtual void showWorkbook(const std::filesystem::path&) {}
    // Only when the label or the percentage has changed.
    virtual void showProgress(const CString& /*label*/, int /*percent*/) {}
    virtual void hideProgress() {}
    virtual void setTitle(const CString&) {}
    // Throws Error when it cannot be written.
    virtual void screenshot(const std::filesystem::path& path) = 0;

    // CurrentPrompt() has changed: its text, or only its preview, rubber band or snap. The drawing itself, or what is
    // highlighted in it, may have changed since the last time.
    virtual void promptChanged() {}
    // The current document's `view` has been set.
    virtual void viewChanged() {}
    // Another document is current, or the current one has a new name. The earlier one may be gone.
    virtual void documentChanged() {}
    // Draw everything anew.
    virtual void regenerate() {}
};

// Not owned; null gives the console back. Gives the front end that was set before.
FrontEnd* SetFrontEnd(FrontEnd* frontEnd);
FrontEnd& CurrentFrontEnd();
