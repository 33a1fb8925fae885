// A drawing frame with the texts inside it.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/geometry/Extents.h"

class CTKInfo {
public:
    explicit CTKInfo(AcDbObjectId frame = {}) : m_FrameId(frame) {}

    // Appends the texts that lie wholly inside the frame, empty ones too, but not the products' codes and sizes.
    void GetText();

    AcDbObjectId m_FrameId;
    AcDbExtents m_Extents{{}, {}};
    CStringArray m_Texts;
};

// Holds its records by value.
class CTKInfoPtrList : public AcArray<CTKInfo> {
public:
    CTKInfoPtrList() = default;
    // One record for each frame, with its texts.
    explicit CTKInfoPtrList(const AcDbObjectIdArray& frames);

    void Add(const AcDbObjectIdArray&) {}
};

// Every TEXT and MTEXT that is not on one of the layers of product codes, box numbers and sizes.
SelectionFilter SheetTextFilter();

// What is shown wholly inside a frame, in the frame's own space and whatever the view, in the order of creation. A text
// without extents, such as a blank one, is inside when its insertion point is.
AcDbObjectIdArray EntitiesInFrame(AcDbObjectId frame, const SelectionFilter& filter);
