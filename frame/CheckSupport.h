// What the drawing checks share: curves to work on, and the markers that they leave.
#pragma once

#include "cadutil/UnlockedLayers.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/editor/SelectionSet.h"

inline constexpr const wchar_t* kCheckedCurveTypes = L"LINE,LWPOLYLINE,POLYLINE,ARC,CIRCLE,ELLIPSE";

// Tells the user when nothing was selected.
SelectionSet SelectForCheck(const CString& prompt, const SelectionFilter& filter);

// Red circles, on a layer that is not plotted.
void DrawMarkers(const AcGePoint3dArray& places);

// Copies of curves at Z = 0, polylines in their segments. They are in model space for as long as this lives.
class FlatCopies {
public:
    explicit FlatCopies(const AcDbObjectIdArray& curves);
    ~FlatCopies();

    void RemoveOverlaps();
    const AcDbObjectIdArray& Ids() const { return m_copies.ids(); }

private:
    const UnlockedLayers m_unlocked;
    SelectionSet m_copies;
};
