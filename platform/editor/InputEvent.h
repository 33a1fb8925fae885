// What a user can do next. The window makes these from the mouse and the keyboard, a script from its lines, and the
// editor cannot tell which.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

#include <optional>
#include <utility>
#include <vector>

struct InputEvent {
    enum class Kind {
        Click,       // point, shift
        DoubleClick, // point
        Move,        // point
        Window,      // point, corner, shift
        Crossing,    // point, corner, shift
        All,
        Text,  // text
        Enter, // also a right click
        Cancel,
        Dialog,     // controls, button
        Files,      // files
        Screenshot, // files[0]
        Object,     // object; only as a token of acedCommandS
        Wake,       // nothing from the user: the editor is to look at its queued text again
        End,        // the script is over or the window closed; cancels every prompt from now on
    };

    Kind kind = Kind::Wake;
    // The line as it was written, whatever its kind; empty for what the mouse did.
    CString text;
    // In world coordinates.
    AcGePoint3d point, corner;
    bool shift = false;
    // How far a pick or a snap reaches from the point, in drawing units: the window's pick box. A written point has 0;
    // it never snaps, and picks within a fixed distance.
    double aperture = 0;

    std::vector<std::pair<int, CString>> controls;
    std::optional<int> button;
    CStringArray files;
    AcDbObjectId object;

    bool cancels() const { return kind == Kind::Cancel || kind == Kind::End; }
};

// One line of a script or of the window's command line. A comment gives nothing; a malformed "@" line throws Error.
std::optional<InputEvent> ParseInputLine(const CString& line);
