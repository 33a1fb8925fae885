#pragma once

namespace Tolvex {

// Drafting aids.
class OrmasetCmd {
public:
    static void DwgCheck();
    static void AutoDim();
    static void QuickDim();
    static void LayerControl();
    static void Chang2WorkProcLayer();
    // Style 0 is landscape, any other portrait. Mode 0 places and sizes a frame, 1 only places it, 2 replaces frames,
    // 3 places and sizes the customer's frame, and 4 only loads the block. The flag is not used.
    static void InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre);
    static void CurveRemoveDup();
    static void QuickFilter();
    static void CreateWkProcCurve();

    // These do nothing.
    static void ConfigWorkproc();
    static void DrawByParam();
};

} // namespace Tolvex
