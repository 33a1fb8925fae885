// The layers of the working drawing, and the tidying that puts annotation on the product layers.
#pragma once

#include "base/LayerNames.h"
#include "platform/database/Color.h"
#include "platform/database/ObjectId.h"
#include "platform/database/Status.h"
#include "platform/system/Array.h"

class AcDbDatabase;
class SelectionSet;

class CLayerUtil {
public:
    // An existing layer is left as it is. The null id for an empty or illegal name.
    static AcDbObjectId CreateLayer(const CString& name, int colorIndex, AcDb::LineWeight weight = AcDb::kLnWtByLayer,
                                    int plottable = 1);
    static AcDbObjectId GetLayerId(const CString& name);

    // For an id that is no layer: an empty name, green, by-layer and the null id.
    static CString GetLayerName(AcDbObjectId layer);
    static AcCmColor GetLayerColor(AcDbObjectId layer);
    static AcDb::LineWeight GetLayerLineWeight(AcDbObjectId layer);
    static AcDbObjectId GetLayerLinetypeId(AcDbObjectId layer);
    static CString GetLayerLinetypeName(AcDbObjectId layer);

    // In table order; a null database means the working one.
    static AcDbObjectIdArray GetAllLayerId(const AcDbDatabase* database = nullptr);
    // Those whose linetype is not continuous.
    static AcDbObjectIdArray GetAllHasLinetypeLayerId(const AcDbDatabase* database = nullptr);
    // Appends the names of those with this linetype.
    static void GetLayers(const CString& linetype, CStringArray& names);

    static int IsLayerOff(const CString& name);
    static int IsLayerOffOrFrozen(const CString& name);
    static void OffLayer(const CString& name, bool off);
    // Switches the layer off or on too; it never freezes.
    static void FrozenLayer(const CString& name, bool off);
    static void ChangeLayer(const SelectionSet& selection, const CString& name);

    // Each moves one kind of object, in the whole drawing, to its product layer: dimensions, hatches, curves of the
    // colours 8 to 255, and curves that are not continuous. Hatches and curves keep their look. What lies on a hidden
    // layer stays there, unless it is that layer that gives it a linetype.
    static void ModifyDimensionLayer();
    static void ModifyHatchLayer();
    static void ModifyLineColorLayer();
    static void ModifyLineTypeLayer();
};

// A filter pattern that matches exactly the layers whose linetype is not continuous; empty when there is none.
CString LinetypeLayersPattern();

// Each is made, in its own colour, when the drawing lacks it.
AcDbObjectId LabelLayer();
AcDbObjectId ProcessLayer();
