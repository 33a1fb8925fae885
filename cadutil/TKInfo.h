// A drawing frame with the texts inside it.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/editor/SelectionFilter.h"
#include "platform/geometry/Extents.h"
#include "platform/geometry/SpatialIndex.h"

#include <map>

class AcDbBlockTableRecord;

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

// Finds what is shown wholly inside frames, in a frame's own space and whatever the view, in the order of creation. A
// text without extents, such as a blank one, is inside when its insertion point is; the places of texts are indexed
// once for all frames, so one finder serves the frames of a drawing that does not change meanwhile.
class FrameContents {
public:
    AcDbObjectIdArray EntitiesIn(AcDbObjectId frame, const SelectionFilter& filter);

private:
    AcDbObjectIdArray TextsAt(const AcDbBlockTableRecord& space, const AcDbExtents& page);

    struct TextPlaces {
        AcDbObjectIdArray ids;
        SpatialIndex index;
    };
    std::map<AcDbObjectId, TextPlaces> m_spaces;
};
