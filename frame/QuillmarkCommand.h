// The numbering commands. To number a product is to keep its outline as a hidden region, and to put a label on it that
// shows its code and holds its record. One object of this class lives for one command.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/Region.h"
#include "platform/geometry/Point.h"

#include <memory>

class AcDbText;
class CQuillmarkSet;
class Quillmark;

// The outlines that SingleLabel has numbered since the module was loaded, in any drawing.
extern AcDbObjectIdArray g_LabelRegionIds;

class CQuillmarkCommand {
public:
    // ---- Settings, and making a label (QuillmarkCommand.cpp)

    // The record stays the caller's, and must outlive the commands; they count its running number up.
    static void SetQuillmarkSet(CQuillmarkSet* settings) { m_LabelSet = settings; }
    static CQuillmarkSet* GetCQuillmarkSet() { return m_LabelSet; }

    // Numbers a region that is open for write, and gives the label. With a text, that text's code becomes the next
    // code of the settings first; a text without a number gives the null id. The point is not used.
    AcDbObjectId DisplayText(AcDbRegion* region, const AcGePoint3d& point, const AcDbText* codeText);
    int Region2Label(AcDbRegion* region);
    // The label replaces the text. When the text holds no code, the region is erased and the result is 0.
    int TextRegion2Label(AcDbRegion* region, AcDbObjectId textId, const AcGePoint3d& point);
    // Shows that a host's call reaches the module.
    void Test();

    // ---- One product for each click (SingleNumbering.cpp). Points are in the current UCS.

    void SingleLabel();
    // Leaves one new region, the one around the point. 1 when there is one, 0 when not, -1 when the search failed.
    int GetBoundaryRegion(const AcGePoint3d& point, AcDbObjectId& regionId);
    // Appends all the regions that the search makes.
    void BoundaryAtPoint(const AcGePoint3d& point, AcDbObjectIdArray& ids, int detectIslands);
    int IsHasLabelExist(const AcGePoint3d& point);

    // ---- Every product in a selection of curves (AutomaticNumbering.cpp)

    void AILabel();
    // Appends the user's selection.
    void GetCurveArr(AcDbObjectIdArray& curves);
    // Appends the faces between the curves, which are working copies and are erased.
    void CreateRegions(const AcDbObjectIdArray& curves, RegionList& regions);
    // Drop the regions that a plain code text numbers already, and small squares such as fixing holes.
    void DeleteSkipProductRegion(RegionList& regions);
    void DeleteMinSizeRegions(RegionList& regions);
    // In the given order, each measured square to the drawing angle of the settings. The point is not used.
    void CreateProductCodeByReg(const AcDbObjectIdArray& regionIds, const AcGePoint3d& point);

private:
    // Tells the user when there are none.
    static bool HasSettings();
    // Made when it is missing.
    AcDbObjectId NumberingLayer();
    // A label with the next code and the settings' product and lettering, not yet measured or in the drawing.
    std::unique_ptr<Quillmark> NewLabel(const AcGePoint3d& center);
    // `rotation` is the angle, in degrees, at which the product lies in the drawing.
    AcDbObjectId NumberRegion(AcDbRegion& region, double rotation = 0);
    // Gives the number of products.
    int NumberFacesOf(const AcDbObjectIdArray& curves);

    static CQuillmarkSet* m_LabelSet;
    AcDbObjectId m_numberingLayer;
};
