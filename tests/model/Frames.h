// Drawing frames for tests: each is one page.
#pragma once

#include "platform/database/BlockReference.h"
#include "platform/database/Database.h"
#include "platform/database/Line.h"

// 2000 by 1000, with its page number, in model space.
inline AcDbObjectId AddFrame(const AcGePoint3d& corner, const CString& page)
{
    // The working database must be set before this is called, as the pointer is dereferenced
    // unchecked.
    AcDbDatabase& drawing = *WorkingDatabase();
    const AcDbObjectId block = drawing.blockTable().ensure(L"TK_H");
    // The first frame finds the block empty and draws its diagonal, which gives the 2000 by 1000
    // extents; later frames share that one line.
    if (const auto* record = Peek<AcDbBlockTableRecord>(block); record->entityIds().isEmpty())
        record->appendAcDbEntity(std::make_unique<AcDbLine>(AcGePoint3d(), AcGePoint3d(2000, 1000, 0)));
    auto frame = std::make_unique<AcDbBlockReference>(corner, block);
    AcDbAttribute& attribute = frame->attributes().emplace_back();
    attribute.setTag(L"当前页");
    attribute.setTextString(page);
    // This is a point in the drawing, not an offset inside the block.
    attribute.setPosition(corner);
    return drawing.modelSpace().appendAcDbEntity(std::move(frame));
}
