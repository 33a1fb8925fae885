// What lies under a click or in a box, judged by what the entities draw. All in world coordinates and model space.
#pragma once

#include "platform/editor/SelectionFilter.h"
#include "platform/geometry/Extents.h"

namespace editor {

// The shown entity that a click picks; null when there is none. An aperture of 0 is that of a written point.
AcDbObjectId PickEntity(const AcGePoint3d& point, double aperture, const SelectionFilter::Test& filter);
// The innermost part of the entity there.
AcDbObjectId PickNested(AcDbObjectId entity, const AcGePoint3d& point, double aperture);

// Those of the candidates that are shown, pass the filter, and lie wholly inside the box or, when crossing, meet it.
AcDbObjectIdArray EntitiesInBox(AcDbObjectIdArray candidates, const AcDbExtents& box, bool crossing,
                                const SelectionFilter::Test& filter);

// Around all that is shown.
AcDbExtents ShownExtents();

} // namespace editor
