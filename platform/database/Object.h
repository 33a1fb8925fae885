// The base of everything that a drawing holds.
//
// An object outside a database is an ordinary value. Once added it belongs to the database and is reached through
// Open.h. Opening for write is what counts as a change: it takes the snapshot for undo, tells the reactors, and ends
// the object's being saved from the very tags it came with. Setters therefore need no bookkeeping of their own.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/ResBuf.h"
#include "platform/database/RxClass.h"
#include "platform/database/Status.h"

#include <memory>
#include <span>
#include <unordered_map>

class AcDbDwgFiler;
class DxfOutFiler;
struct ObjectExtras;

// From originals to their clones.
using AcDbIdMapping = std::unordered_map<AcDbObjectId, AcDbObjectId>;

class AcDbObject {
public:
    static const AcRxClass kClass;
    static constexpr const AcRxClass* desc() { return &kClass; }
    virtual const AcRxClass* isA() const { return &kClass; }
    static AcDbObject* cast(AcDbObject* object) { return object; }
    static const AcDbObject* cast(const AcDbObject* object) { return object; }

    AcDbObject();
    // A copy has the data, the XData and the unknown tags, but no place in a drawing: no id, owner, extension
    // dictionary or reactors. Assignment leaves the target's place as it is.
    AcDbObject(const AcDbObject& other);
    AcDbObject& operator=(const AcDbObject& other);
    virtual ~AcDbObject();

    bool isKindOf(const AcRxClass* type) const { return isA()->isDerivedFrom(type); }
    template <class T>
    bool isKindOf() const
    {
        return isKindOf(T::desc());
    }
    template <class T>
    bool isExactly() const
    {
        return isA() == T::desc();
    }
    // What selection filters see: the class's DXF name, or the record type of an object that we do not model.
    virtual std::wstring_view dxfName() const { return isA()->dxfName(); }

    // Null outside a database.
    AcDbObjectId objectId() const { return m_id; }
    AcDbObjectId ownerId() const;
    AcDbDatabase* database() const { return m_database; }
    // For looking up names: the object's own database, or else the working one. Null when there is neither.
    AcDbDatabase* databaseOrWorking() const;

    // Both are true outside a database.
    bool isReadEnabled() const { return !m_database || m_readers > 0 || m_isWriting; }
    bool isWriteEnabled() const { return !m_database || m_isWriting; }
    // Change the mode of the one open that the caller holds. Upgrading fails as opening for write does.
    Acad::ErrorStatus upgradeOpen() const;
    Acad::ErrorStatus downgradeOpen() const;
    // Only for an object released from its guard. Does nothing outside a database.
    void close() const;

    bool isErased() const { return m_isErased; }
    Acad::ErrorStatus erase(bool erasing = true);

    // All XData, or one application's; each application's items start with its 1001. Valid until the next change.
    std::span<const ResBuf> xData() const;
    std::span<const ResBuf> xData(const CString& application) const;
    // Replaces the data of the applications in the list and leaves the others; a name alone removes its data. Refused
    // as a whole when a name is not registered.
    Acad::ErrorStatus setXData(const ResBufList& items);

    AcDbObjectId extensionDictionary() const;
    AcDbObjectIdArray persistentReactors() const;
    void addPersistentReactor(AcDbObjectId reactor);
    void removePersistentReactor(AcDbObjectId reactor);

    // The fields of a carried class (see AcDbEntity::dxfCarrier). Other classes file nothing here.
    virtual Acad::ErrorStatus dwgInFields(AcDbDwgFiler&) { return Acad::eOk; }
    virtual Acad::ErrorStatus dwgOutFields(AcDbDwgFiler&) const { return Acad::eOk; }

    // The DXF contract; DxfFiler.h has an example. Overrides call their base class first. The record type, handle,
    // owner, reactors and XData are done for them.
    //
    // Hide this in a class that shares its record type with others. A record that no class accepts, or whose
    // dxfInFields fails, stays an opaque object.
    static bool acceptsDxf(const DxfInFiler&) { return true; }
    virtual Acad::ErrorStatus dxfInFields(DxfInFiler&) { return Acad::eOk; }
    virtual Acad::ErrorStatus dxfOutFields(DxfOutFiler&) const { return Acad::eOk; }
    // VERTEX and ATTRIB records. Called more than once for each save.
    virtual void dxfOutFollowers(DxfOutFiler&) const {}
    // Called before each save on objects that are new or changed, as if open for write. It may add, change and erase
    // other objects (a dimension's block, an image's reactor), which are then prepared in their turn.
    virtual void prepareForSave() {}

protected:
    // Whether opening for write is refused unless forced.
    virtual bool isWriteProtected() const { return false; }

private:
    friend class ObjectAccess;

    ObjectExtras& extras();

    AcDbObjectId m_id;
    AcDbDatabase* m_database = nullptr;
    AcDbHandle m_owner = 0;
    // The record as it stood in the file, while the object is unchanged. The database owns the characters.
    std::string_view m_source;
    std::unique_ptr<ObjectExtras> m_extras;
    std::uint32_t m_snapshotStep = 0;
    mutable std::uint16_t m_readers = 0;
    mutable bool m_isWriting = false;
    bool m_isErased = false;
};

// A copy of the same class, outside any database.
template <class T>
std::unique_ptr<T> Clone(const T& object)
{
    return std::unique_ptr<T>(static_cast<T*>(object.isA()->copy(object).release()));
}

// Takes the object over when it is a T; otherwise gives null and leaves it where it is.
template <class T, class From>
std::unique_ptr<T> TakeAs(std::unique_ptr<From>& object)
{
    return std::unique_ptr<T>(T::cast(object.get()) ? T::cast(object.release()) : nullptr);
}
