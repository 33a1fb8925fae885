// The commands that get product data out of the drawing for production.
#pragma once

#include "platform/database/ObjectId.h"

class CProductPropertyPtrList;
class CQuillmarkGemoInfoPtrList;
class CWorkProcDrawList;

class CPrdCommand {
public:
    // Writes the production bill of the labels that the user selects. The list is left with the bill's products, sorted
    // and merged. Throws Error when the bill cannot be written.
    static void GetProductData(CProductPropertyPtrList& products);

    // Adds to each product the lengths, sides and pasted pieces that the process lines on it call for, one definition
    // after the other. With other labels, lines within the margin outside a product count too, unless they lie on one
    // of its neighbours. For the two modes see MeasureRules.
    static void GetEdgeWkProcStoneBlkPaste(CProductPropertyPtrList& products, const CWorkProcDrawList& definitions,
                                           int sideMode, int withOtherLabels, double margin, int pasteMode);
    // The same, as a bill needs it. Gives 1.
    static int GetServiceDistAndPaste(CProductPropertyPtrList& products, const CWorkProcDrawList& definitions);

    // Each appends the outlines of what the user selects.
    static void GetProductGeom(CQuillmarkGemoInfoPtrList& outlines);
    static void GetDabanGeomInfo(CQuillmarkGemoInfoPtrList& outlines);

    // Lays the catalogue's picture of its material on each product that the user selects.
    static void RenderProduct();
    // Gives the clipped picture, to which the label is linked; null on any failure. The region is for a plain code
    // text.
    static AcDbObjectId CreateProductImg(AcDbObjectId labelId, AcDbObjectId regionId, const CString& file);

    // Part of the interface, without effect.
    static void Report() {}
    static void EXCEL() {}
};
