/*
 * Collects the ids of objects that are appended or modified while the reactor is attached, and the
 * start point of a moved polyline before and after. ReactorAttachment attaches it in its
 * constructor and removes it in its destructor. Nothing here resets the lists, so a reactor used
 * twice keeps the first run's ids.
 */
#include "cadutil/ArxDatabaseReactor.h"

#include "base/LayerNames.h"
#include "cadutil/CADUtil.h"
#include "platform/database/Polyline.h"

namespace {

const AcDbPolyline* AsLightPolyline(const AcDbObject* object)
{
    return object->isExactly<AcDbPolyline>() ? AcDbPolyline::cast(object) : nullptr;
}

} // namespace

void CArxDatabaseReactor::objectAppended(const AcDbDatabase*, const AcDbObject* object)
{
    HasAppended = 1;
    AppendedIds.append(object->objectId());
    if (OffsetMode == 1)
        OffsetIds.append(object->objectId());
}

void CArxDatabaseReactor::objectOpenedForModify(const AcDbDatabase*, const AcDbObject* object)
{
    // The start point must be taken now, as the object still has its old geometry.
    const AcDbPolyline* polyline = MoveMode == 1 ? AsLightPolyline(object) : nullptr;
    if (polyline && polyline->layer().EqualsNoCase(kNestingLayer))
        StartBefore = polyline->startPoint();
}

void CArxDatabaseReactor::objectModified(const AcDbDatabase*, const AcDbObject* object)
{
    // An id is appended at each notification, so a polyline modified twice is listed twice.
    if (const AcDbPolyline* polyline = MoveMode == 1 ? AsLightPolyline(object) : nullptr) {
        (polyline->layer().EqualsNoCase(kDetailLayer) ? ModifiedDetailIds : ModifiedIds).append(polyline->objectId());
        StartAfter = polyline->startPoint();
    }
}

ReactorAttachment::ReactorAttachment(CArxDatabaseReactor& reactor) : m_reactor(reactor)
{
    CCADUtil::AttachDbReactorToAll(&m_reactor);
}

ReactorAttachment::~ReactorAttachment()
{
    CCADUtil::RemoveDbReactorFromAll(&m_reactor);
}
