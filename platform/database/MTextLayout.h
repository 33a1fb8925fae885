// Breaks the paragraphs of an MTEXT into lines and places their pieces around its attachment point.
#pragma once

#include "platform/database/MTextFormat.h"

struct MTextFrame {
    TextFormat format;
    double wrapWidth = 0;     // 0: lines end only with their paragraph
    double spacingFactor = 1; // of the usual line pitch
    double across = 0;        // where the attachment point lies: 0 left, 0.5 centre, 1 right
    double down = 0;          // 0 top, 0.5 middle, 1 bottom
};

// One line's worth of one run. It starts on its baseline at (x, y) from the attachment point.
struct MTextPiece {
    CString text;
    TextFormat format;
    double x = 0;
    double y = 0;
};

struct MTextLayout {
    std::vector<MTextPiece> pieces; // in reading order
    double width = 0;
    double height = 0;
};

// Lines break after blanks and around full-width characters. A word wider than the frame sticks out of it.
MTextLayout LayOutMText(const CString& contents, const MTextFrame& frame);
