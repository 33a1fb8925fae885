// Drawing frames: references to blocks whose names begin with "TK". Each is one page, and its attribute "当前页" holds
// the page number.
#pragma once

#include "cadutil/TKInfo.h"

class AcDbBlockReference;

class CTKUtil {
public:
    // 0 to 3 are rows: from the bottom and the left, from the bottom and the right, from the top and the left, from the
    // top and the right. 4 to 7 are columns, starting from the same corners in the same order. 8 is 0, and 9 is 4.
    static constexpr int kPageOrder = 10;
    // The names of frame blocks, as a selection filter takes them.
    static constexpr const wchar_t* kFrameBlocks = L"TK*";

    enum InsertMode { kPlaceAndSize, kPlace, kReplace, kPlaceAndSizeCustomer, kLoadOnly };

    // These append, in model space and paper space alike.
    static void GetAllPageFrame(AcDbObjectIdArray& frames);
    static void GetAllTEXT(AcDbObjectIdArray& texts);
    // Then removes whatever lies wholly outside the rectangle, also of what the array held before.
    static void GetPageFrame(AcDbObjectIdArray& frames, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight);

    // The text of the last attribute with this tag, in any case; empty when there is none.
    static void GetAttiData(const AcDbBlockReference* reference, const CString& tag, CString& value);
    static void GetAttiData(AcDbObjectId reference, const CString& tag, CString& value);
    static CString GetBlockStringFromId(AcDbObjectId block, AcDbDatabase* database = nullptr);

    // -1 when the first frame comes first, 1 when the second does, 0 when neither. Edges count as the screen shows
    // them, and as level when they differ by less than a fifth of the smaller height. Equal pages give -1.
    static int CompareBlkByPos(AcDbObjectId first, AcDbObjectId second, int order);
    static void QuickSortTKByPosittion(AcDbObjectIdArray& frames, int first, int last, int order);
    // All frames in page order.
    static CTKInfoPtrList GetTKInfo();

    // Orientation 0 is landscape, any other portrait. The block comes from the folder "TK" of the data folder unless
    // the drawing has it already; without one, nothing happens. A new frame has the block's attributes with their
    // defaults. Replaced frames keep their corner, width and attributes, and gain those that they lack; only a frame
    // is replaced, and a pick of another block is refused.
    static void InsertFrame(int orientation, int mode, bool applyPrevious);

    static void ApplyPrePageCount() {}
    static int SetAttiribute2Frame(AcDbBlockReference*, AcDbObjectId) { return 1; }
};
