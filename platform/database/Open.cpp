/*
 * Opens, upgrades, downgrades and closes objects under the rule of many readers or one writer.
 * OpenObject resolves an id and hands over to ObjectAccess::open, which counts a reader or starts
 * a write. beginWrite and endWrite bracket a change and tell the drawing's state and reactors
 * about it. A successful open adds one to the database's openCount, which close() takes off again;
 * changing the mode leaves it alone.
 */
#include "platform/database/Open.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"

Acad::ErrorStatus OpenObject(AcDbObject*& object, AcDbObjectId id, const AcRxClass* type, AcDb::OpenMode mode,
                             OpenOptions options)
{
    // Cleared first, so that a failure of any kind leaves the caller with null.
    object = nullptr;
    if (id.isNull())
        return Acad::eNullObjectId;
    const AcDbDatabase* database = id.database();
    if (!database)
        return Acad::eNoDatabase;
    AcDbObject* found = database->state().objects.find(id.handle());
    // A handle that the drawing does not know is reported just like an erased object.
    if (!found || (found->isErased() && !options.evenIfErased))
        return Acad::eWasErased;
    if (!found->isKindOf(type))
        return Acad::eWrongObjectType;

    const Acad::ErrorStatus status = ObjectAccess::open(*found, mode, options);
    if (status == Acad::eOk)
        object = found;
    return status;
}

const AcDbObject* PeekObject(AcDbObjectId id)
{
    const AcDbDatabase* database = id.database();
    return database ? database->state().findLive(id.handle()) : nullptr;
}

Acad::ErrorStatus ObjectAccess::open(AcDbObject& object, AcDb::OpenMode mode, OpenOptions options)
{
    if (object.m_isWriting)
        return Acad::eWasOpenForWrite;
    // evenIfLocked lifts only the write protection. An object with readers is refused for writing
    // even then.
    if (mode == AcDb::kForRead)
        ++object.m_readers;
    else if (object.m_readers > 0)
        return Acad::eWasOpenForRead;
    else if (!options.evenIfLocked && object.isWriteProtected())
        return Acad::eOnLockedLayer;
    else
        beginWrite(object);
    ++object.m_database->state().openCount;
    return Acad::eOk;
}

void ObjectAccess::beginWrite(AcDbObject& object)
{
    DatabaseState& state = object.m_database->state();
    // Must come before m_source is cleared, since a snapshot copies it and undo would otherwise
    // lose the original record.
    state.remember(object);
    state.noteChange();
    object.m_source = {};
    object.m_isWriting = true;
    // Told last, when the object already counts as open for write.
    state.notify(&AcDbDatabaseReactor::objectOpenedForModify, &object);
}

void ObjectAccess::endWrite(const AcDbObject& object)
{
    DatabaseState& state = object.m_database->state();
    // Cleared before the reactors run, so that they can open the object themselves.
    object.m_isWriting = false;
    state.noteChange();
    state.noteMoved(object);
    // An erased object is not reported as modified; erase() has sent its own notice.
    if (!object.m_isErased)
        state.notify(&AcDbDatabaseReactor::objectModified, &object);
}

void ObjectAccess::prepareForSave(AcDbObject& object)
{
    // Carried entities come by the hundred thousand, and their carriers are made anew for each save.
    if (!object.isA()->isCarried)
        object.m_database->state().remember(object);
    // Sets the flag directly instead of calling beginWrite, so no reactor hears of it. The old
    // value is put back, as the object may really be open for write.
    const bool wasWriting = std::exchange(object.m_isWriting, true);
    object.prepareForSave();
    object.m_isWriting = wasWriting;
}

Acad::ErrorStatus AcDbObject::upgradeOpen() const
{
    if (isWriteEnabled())
        return Acad::eOk;
    // A count of 1 is the caller's own open. More means other readers, and 0 that the object is
    // not open.
    if (m_readers != 1)
        return m_readers ? Acad::eWasOpenForRead : Acad::eNotApplicable;
    if (isWriteProtected())
        return Acad::eOnLockedLayer;
    m_readers = 0;
    ObjectAccess::beginWrite(const_cast<AcDbObject&>(*this));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbObject::downgradeOpen() const
{
    if (!m_database)
        return Acad::eOk;
    if (!m_isWriting)
        return Acad::eNotOpenForWrite;
    // The caller becomes a reader before endWrite notifies, so a reactor can open the object for
    // read but not for write.
    m_readers = 1;
    ObjectAccess::endWrite(*this);
    return Acad::eOk;
}

void AcDbObject::close() const
{
    // An object that is not open is left alone, which keeps both counts from dropping below zero.
    if (!m_database || !isReadEnabled())
        return;
    --m_database->state().openCount;
    if (m_isWriting)
        ObjectAccess::endWrite(*this);
    else
        --m_readers;
}
