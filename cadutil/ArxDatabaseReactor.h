#pragma once

#include "platform/database/DatabaseReactor.h"
#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"

// Records what one of the editor's commands makes or moves. Set a mode, attach it, run the command and read the lists.
class CArxDatabaseReactor : public AcDbDatabaseReactor {
public:
    void objectAppended(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectOpenedForModify(const AcDbDatabase* database, const AcDbObject* object) override;
    void objectModified(const AcDbDatabase* database, const AcDbObject* object) override;

    int HasAppended = 0;
    AcDbObjectIdArray AppendedIds;

    // With this set, light polylines are followed.
    int MoveMode = 0;
    AcGePoint3d StartBefore; // of the last one on the nesting layer
    AcGePoint3d StartAfter;  // of the last one on any layer
    AcDbObjectIdArray ModifiedDetailIds;
    AcDbObjectIdArray ModifiedIds;

    int OffsetMode = 0;
    AcDbObjectIdArray OffsetIds;
};

// Keeps a reactor attached to every open drawing for as long as this lives.
class ReactorAttachment {
public:
    explicit ReactorAttachment(CArxDatabaseReactor& reactor);
    ~ReactorAttachment();
    ReactorAttachment(const ReactorAttachment&) = delete;
    ReactorAttachment& operator=(const ReactorAttachment&) = delete;

private:
    CArxDatabaseReactor& m_reactor;
};
