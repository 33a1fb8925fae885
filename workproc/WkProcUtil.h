// Process lines. A draughtsman asks for a groove or a polished edge by drawing it in the linetype of that procedure.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Extents.h"

class AcDbCurve;
class AcDbEntity;
class AcDbRegion;
class CWkProcCurveSet;

// The entity types that can be measured as process lines, as a filter pattern.
inline constexpr const wchar_t* kProcessLineTypes = L"LINE,LWPOLYLINE,ARC,ELLIPSE,CIRCLE";

class CWkProcUtil {
public:
    // Draws parallels of the curves that the user selects, again and again until a selection is cancelled.
    static void CreateWkProcCurve(const CWkProcCurveSet& settings);

    // The curves whose own linetype has exactly this name: on the layer, if one is given, or reaching into the window.
    static AcDbObjectIdArray GetLineTypeEntitys(const CString& lineType, const wchar_t* layer);
    static AcDbObjectIdArray GetLineTypeEntitys(const CString& lineType, const AcGePoint3d& min,
                                                const AcGePoint3d& max);
    // Moves every curve that is not continuous to the process layer, where it keeps its look.
    static void ModifyLineTypeLayer();
    // Gives 0 when nothing was selected. The name is only set when exactly one line was.
    static int PickLineStyleStr(CString& lineType);

    // Lays a curve in memory onto the edge of the outline that it marks, as EdgeSnap does; mode 1 is for a paste.
    static int GetDestWkProcCurve(const AcDbRegion* outline, AcDbCurve* curve, int mode);
};

// The linetype that an entity is drawn with: its own, or its layer's. Gives 0 when that cannot be found.
int GetEntityLineType(const AcDbEntity* entity, CString& lineType);
// Whether some of the entity lies in the window. One that cannot be measured is taken to.
bool ReachesInto(const AcDbEntity& entity, const AcDbExtents& window);
int IsAllCurve(const AcArray<AcDbEntity*>& entities);
