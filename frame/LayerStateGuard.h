#pragma once

#include "platform/system/Array.h"

// Gets annotation out of the way of numbering: dimensions, process lines, hatches and odd-coloured curves move to their
// product layers, for good, and the dimension and process layers are off for as long as this lives.
class CLayerStateGuard {
public:
    explicit CLayerStateGuard(bool hideHatches = false);
    ~CLayerStateGuard();
    CLayerStateGuard(const CLayerStateGuard&) = delete;
    CLayerStateGuard& operator=(const CLayerStateGuard&) = delete;

    // With the layers as the user had them, so that an undo to the mark does not leave them off.
    void SetUndoMark();

private:
    void Hide();
    void Restore();

    bool m_hideHatches;
    CStringArray m_switchedOff;
};
