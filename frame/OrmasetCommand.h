// The drafting aids: what a draughtsman does to a drawing before numbering it, and to finish it for issue. The class is
// declared once, here, and defined by topic.
#pragma once

class COrmasetCommand {
public:
    // ---- Dimensions and frames (OrmasetDimensioning.cpp)

    // Dimensions one selected outline after another completely, in the style that its dialog shows.
    static void AutoDim();
    // One row of dimensions through the ends of the selected curves, on the side that the user drags it to.
    static void QuickDim();
    // See CTKUtil::InsertFrame.
    static void InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre);
};
