// Dimensions in a form that a test can spell out.
#pragma once

#include "platform/database/LinearDimension.h"
#include "platform/database/Open.h"

#include <vector>

// Each as its text, with a level or upright one's line: "400 x=-10, 600 y=-10, R50". Other entities are skipped.
inline CString DescribeDimensions(const AcDbObjectIdArray& ids)
{
    CString all;
    for (const AcDbObjectId id : ids) {
        const auto* dimension = Peek<AcDbDimension>(id);
        if (!dimension)
            continue;
        all += (all.IsEmpty() ? L"" : L", ") + dimension->formattedText();
        if (const auto* rotated = AcDbRotatedDimension::cast(dimension)) {
            const AcGePoint3d& line = rotated->dimLinePoint();
            all += rotated->rotation() == 0 ? Format(L" y=%g", line.y) : Format(L" x=%g", line.x);
        }
    }
    return all;
}
