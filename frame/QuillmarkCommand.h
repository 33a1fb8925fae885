// The numbering commands. To number a product is to keep its outline as a hidden region, and to put a label on it that
// shows its code and holds its record. One object of this class lives for one command.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/Region.h"
#include "platform/geometry/Point.h"

#include <memory>

class AcDbText;
class CodeOwners;
class CProductProperty;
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

    // ---- Arc plates (ArcPlateNumbering.cpp)

    // A label for each arc-length dimension that the user picks: on the outer arc for side 0, on the inner one for 1.
    void GetArcByDim(int arcSide, double height);

    // ---- Labels from plain code texts (TextConversion.cpp). Points are in world coordinates.

    // Leaves the world coordinate system current, and the texts that it could not convert selected.
    void TransLable();
    // Appends the closed areas around the texts, as new regions, and the texts that cannot be changed or have no place.
    void GetTextRegions(const AcDbObjectIdArray& texts, AcDbObjectIdArray& regionIds, AcDbObjectIdArray& failed);
    // Appends a new region for the closed area around each point, and for each island in it.
    void BoundaryAtPoints(const AcGePoint3dArray& points, AcDbObjectIdArray& regionIds);
    // Of two or more regions, erases those that are too small or too large for a product, or contain another.
    void CleanTextRegions(AcDbObjectIdArray& regionIds);
    // Replaces each text by the label of the region that it lies in. The regions that stay in the array found no text.
    // No text enters `failed` twice.
    void MatchTextsToRegions(const AcDbObjectIdArray& texts, int& converted, AcDbObjectIdArray& regionIds,
                             AcDbObjectIdArray& failed);

    // ---- Changing and deleting labels (LabelEditing.cpp)

    // The hidden outlines stay in the drawing.
    void DelLabel();
    // Appends the user's selection, which may hold plain code texts too.
    void GetModifylLabel(AcDbObjectIdArray& ids);
    // A member of the record that is -9999, or "-9999", is left as each label has it. Each code is spelled anew.
    void ModifylLabel(const AcDbObjectIdArray& ids, const CProductProperty* edit);

    // ---- Pieces that are bonded into one product (BoundLabels.cpp)

    void CreateProductBindLabel();
    // Lets the user place the bound label, and counts the number up. With `adjust`, pieces that lie in a row all get
    // the largest of their sizes across it. After the null id, nothing has changed.
    AcDbObjectId DisplayBindStoneText(const AcDbObjectIdArray& members, long& number, const CString& prefix,
                                      const CString& postfix, int adjust);

private:
    // Tells the user when there are none.
    static bool HasSettings();
    // Made when it is missing.
    AcDbObjectId NumberingLayer();
    // A label with the next code and the settings' product and lettering, not yet measured or in the drawing.
    std::unique_ptr<Quillmark> NewLabel(const AcGePoint3d& center);
    // `rotation` is the angle, in degrees, at which the product lies in the drawing.
    AcDbObjectId NumberRegion(AcDbRegion& region, double rotation = 0);
    // Puts a new label into the drawing, and says so when its code is another product's already.
    AcDbObjectId AddLabel(std::unique_ptr<Quillmark> label);
    // Gives the number of products.
    int NumberFacesOf(const AcDbObjectIdArray& curves);
    // Offers numbering by dimensions when the settings describe an arc plate. False when outlines are to be numbered.
    bool NumberAsArcPlates();

    static CQuillmarkSet* m_LabelSet;
    AcDbObjectId m_numberingLayer;
    std::shared_ptr<CodeOwners> m_codes; // of the drawing's labels, once the command makes one
};
