/*
 * Moves and widens boxes. An empty one is left as it is, because its inverted far corners would
 * otherwise be taken for real ones; padding leaves the heights alone.
 */
#include "platform/geometry/Extents.h"

#include "platform/geometry/Matrix.h"

void AcDbExtents::transformBy(const AcGeMatrix3d& matrix)
{
    if (isEmpty())
        return;
    AcDbExtents result;
    for (const double x : {m_min.x, m_max.x})
        for (const double y : {m_min.y, m_max.y})
            for (const double z : {m_min.z, m_max.z})
                result.addPoint(matrix * AcGePoint3d(x, y, z));
    *this = result;
}

AcDbExtents AcDbExtents::padded(double margin) const
{
    const AcGeVector3d pad(margin, margin, 0);
    return isEmpty() ? *this : AcDbExtents(m_min - pad, m_max + pad);
}
