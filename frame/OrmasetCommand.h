// The drafting aids: what a draughtsman does to a drawing before numbering it, and to finish it for issue. The class is
// declared once, here, and defined by topic.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

class COrmasetCommand {
public:
    // ---- Checks (OrmasetChecks.cpp, OrmasetOpenEnds.cpp). They mark or select what they find, and repair nothing.

    // Offers the five checks in a dialog.
    static void DwgCheck();
    // Dimensions, anywhere in the drawing, whose text was typed over with something other than what they measure.
    static void NoticeHasTextDim();
    // Level and upright dimensions that are not in line with any corner, crossing or centre of the selected curves.
    static void CheckDim();
    // Lines and polylines that are neither level nor upright; they are turned red.
    static void UnevenLine();
    // Curves off the plane Z = 0.
    static void UnZeroLine();
    // Ends of outline curves that meet no other curve.
    static void UnConnectCheck();
    // The ends of the curve that lie at none of the joints. A closed curve has no ends.
    static AcGePoint3dArray UnConnectPoint(AcDbObjectId curveId, AcGePoint3dArray joints);

    // ---- Layers (OrmasetLayers.cpp)

    // Offers the next three behind one prompt.
    static void LayerControl();
    // Switches off every layer but that of a picked object.
    static void DisplayOneLayer();
    // Switches every layer on, and thaws it.
    static void LayerOn();
    // Switches off the layer of a picked object.
    static void LayerOff();
    // Moves the selected objects to the process layer.
    static void Chang2WorkProcLayer();

    // ---- Preparing outlines and process lines (OrmasetPreparation.cpp)

    // Replaces the selected curves by flat lines and arcs without overlaps.
    static void CurveRemoveDup();
    // Selects objects of one kind only, for the next command.
    static void QuickFilter();
    // Offsets outline curves into process lines, with the settings of its dialog.
    static void CreateWkProcCurve();
    // These do nothing.
    static void ConfigWorkproc() {}
    static void DrawByParam() {}

    // ---- Dimensions and frames (OrmasetDimensioning.cpp)

    // Dimensions one selected outline after another completely, in the style that its dialog shows.
    static void AutoDim();
    // One row of dimensions through the ends of the selected curves, on the side that the user drags it to.
    static void QuickDim();
    // See CTKUtil::InsertFrame.
    static void InsertFrame(int nFrameStyle, int nInsertMode, bool bApplyPre);
};
