// Asking the user for one thing. Points are in the current UCS. Enter and Esc give nothing; an answer of the wrong kind
// is asked for again, or stops a script.
#pragma once

#include "platform/geometry/Point.h"

#include <optional>

// Result codes of the exported operations that report how a prompt ended.
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;

// Snaps under OSMODE. With a base point, a rubber band is drawn from it.
std::optional<AcGePoint3d> acedGetPoint(const CString& prompt, const std::optional<AcGePoint3d>& base = {});
// In radians; typed in degrees, or shown by two points.
std::optional<double> acedGetAngle(const CString& prompt);
// One of the keywords, which are separated by blanks, as the list spells it. Case is ignored, and the capitals of a
// keyword are enough ("eXit" takes "x"). Enter gives an empty text, and only Esc nothing.
std::optional<CString> acedGetKword(const CString& prompt, const CString& keywords);
// A whole line. Enter gives an empty text, and only Esc nothing.
std::optional<CString> acedGetString(const CString& prompt);

struct RawInput {
    enum class Kind { Move, Pick, FirstCorner, Crossing, Key, Cancel };

    Kind kind;
    AcGePoint3d point;
    // The other corner of a crossing.
    AcGePoint3d corner = {};
};

// Whatever the user does next, with the pick box as the cursor. Enter, a right click and typed text are a Key. A window
// line of a script comes as its first corner and then a pick of the other, and so does ALL, around the whole drawing.
RawInput acedGrRead();
