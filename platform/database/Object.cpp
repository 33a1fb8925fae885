/*
 * Implements what database objects share whatever their class: copying, erasing, XData, persistent
 * reactors, and the steps that put an object into a drawing or exchange it for another there.
 * Rarely needed data sits in a separately allocated ObjectExtras, so readers here cope with a null
 * m_extras, while writers go through extras(), which makes it on demand. Plain copying leaves out
 * identity, links and followers. ObjectAccess::snapshot adds them to a copy, and
 * ObjectAccess::replace hands them from the old object to its successor.
 */
#include "platform/database/Object.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"

#include <algorithm>

constinit const AcRxClass AcDbObject::kClass = DescribeClass<AcDbObject>(L"AcDbObject", nullptr, false, {});

namespace {

bool IsApplicationName(const ResBuf& item)
{
    return item.code == AcDb::kDxfRegAppName;
}

// From the name at `first` up to the next name.
template <class Iterator>
Iterator EndOfApplication(Iterator first, Iterator last)
{
    // The search begins one past `first`, which is itself a name and would match at once.
    return first == last ? last : std::find_if(first + 1, last, IsApplicationName);
}

template <class Items>
auto FindApplication(Items& items, const CString& name)
{
    // Names match regardless of case. An unknown name gives two end iterators, an empty range that
    // setXData can erase without effect and then insert at.
    const auto first = std::ranges::find_if(
        items, [&](const ResBuf& item) { return IsApplicationName(item) && item.text().EqualsNoCase(name); });
    return std::pair(first, EndOfApplication(first, items.end()));
}

} // namespace

AcDbObject::AcDbObject() = default;
AcDbObject::~AcDbObject() = default;

AcDbObject::AcDbObject(const AcDbObject& other)
{
    *this = other;
}

AcDbObject& AcDbObject::operator=(const AcDbObject& other)
{
    if (this == &other)
        return *this;
    // Stands in for a source without extras, so that assigning from it empties the target's XData
    // and unknown tags instead of leaving the old ones.
    static const ObjectExtras kNone;
    const ObjectExtras& from = other.m_extras ? *other.m_extras : kNone;
    // A target without extras gets them only when there is something to copy. Links and followers
    // are not touched.
    if (m_extras || !from.xdata.empty() || !from.unknown.empty()) {
        extras().xdata = from.xdata;
        extras().unknown = from.unknown;
    }
    return *this;
}

ObjectExtras& AcDbObject::extras()
{
    if (!m_extras)
        m_extras = std::make_unique<ObjectExtras>();
    return *m_extras;
}

AcDbObjectId AcDbObject::ownerId() const
{
    // The owner is held as a bare handle and becomes an id on request.
    return m_database ? m_database->forwardId(m_owner) : AcDbObjectId();
}

AcDbDatabase* AcDbObject::databaseOrWorking() const
{
    return m_database ? m_database : WorkingDatabase();
}

Acad::ErrorStatus AcDbObject::erase(bool erasing)
{
    if (!m_database)
        return Acad::eNoDatabase;
    if (!m_isWriting)
        return Acad::eNotOpenForWrite;
    // Asking for the state that the object is already in is an error one way only: erasing twice
    // gives eWasErased, while unerasing a live object succeeds and notifies nobody.
    if (erasing == m_isErased)
        return erasing ? Acad::eWasErased : Acad::eOk;
    DatabaseState& state = m_database->state();
    const AcDbHandle handle = m_id.handle();
    if (handle == state.modelSpace || handle == state.paperSpace || handle == state.namedObjects)
        return Acad::eNotApplicable;

    // Erasing just sets a flag. The object stays in the store under its handle, which is what lets
    // a later erase(false) bring it back.
    m_isErased = erasing;
    // New handles count up, so one at or above the step's first handle belongs to an object made
    // since that step began. With firstHandle 80, erasing object 95 is noted here and erasing
    // object 60 is not.
    if (erasing && !state.undoSteps.empty() && handle >= state.undoSteps.back().firstHandle)
        state.undoSteps.back().madeAndErased.push_back(handle);
    state.notify(&AcDbDatabaseReactor::objectErased, this, erasing);
    return Acad::eOk;
}

std::span<const ResBuf> AcDbObject::xData() const
{
    return m_extras ? m_extras->xdata : std::span<const ResBuf>();
}

std::span<const ResBuf> AcDbObject::xData(const CString& application) const
{
    const std::span<const ResBuf> all = xData();
    const auto [first, last] = FindApplication(all, application);
    return {first, last};
}

Acad::ErrorStatus AcDbObject::setXData(const ResBufList& items)
{
    const auto isXData = [](const ResBuf& item) {
        return item.code >= AcDb::kDxfXdAsciiString && item.code <= AcDb::kDxfXdInteger32;
    };
    // The list must open with a name, so that each later item belongs to an application. The loop
    // below relies on this when it reads first->text().
    if (items.empty() || !IsApplicationName(items.front()) || !std::ranges::all_of(items, isXData))
        return Acad::eInvalidInput;
    // The names are checked before anything is changed, so a refusal leaves the held data whole.
    // With neither an own nor a working database, no name can pass.
    const AcDbDatabase* drawing = databaseOrWorking();
    for (const ResBuf& item : items) {
        if (IsApplicationName(item) && !(drawing && drawing->regAppTable().has(item.text())))
            return Acad::eRegappIdNotFound;
    }

    ResBufList& held = extras().xdata;
    // Each pass handles one application's run. Its old run is erased and the new one goes in at
    // the same place, or at the end if there was none. Held A 1 B 2 with the list A 8 9 becomes A
    // 8 9 B 2. A run of length 1 is a bare name and inserts nothing. If an application comes twice
    // in the list, its later run wins.
    for (auto first = items.begin(); first != items.end();) {
        const auto last = EndOfApplication(first, items.end());
        const auto [oldFirst, oldLast] = FindApplication(held, first->text());
        const auto place = held.erase(oldFirst, oldLast);
        if (last - first > 1)
            held.insert(place, first, last);
        first = last;
    }
    return Acad::eOk;
}

AcDbObjectId AcDbObject::extensionDictionary() const
{
    return m_database && m_extras ? m_database->idOfHandle(m_extras->links.extensionDictionary) : AcDbObjectId();
}

AcDbObjectIdArray AcDbObject::persistentReactors() const
{
    AcDbObjectIdArray ids;
    const AcDbDatabase* drawing = databaseOrWorking();
    if (drawing && m_extras) {
        for (const AcDbHandle reactor : m_extras->links.reactors)
            ids.append(drawing->forwardId(reactor));
    }
    return ids;
}

void AcDbObject::addPersistentReactor(AcDbObjectId reactor)
{
    std::vector<AcDbHandle>& reactors = extras().links.reactors;
    // A null id and a reactor already listed are ignored, so one removal is enough to undo
    // repeated adding.
    if (!reactor.isNull() && std::ranges::find(reactors, reactor.handle()) == reactors.end())
        reactors.push_back(reactor.handle());
}

void AcDbObject::removePersistentReactor(AcDbObjectId reactor)
{
    if (m_extras)
        std::erase(m_extras->links.reactors, reactor.handle());
}

void ObjectAccess::dropEmptyExtras(AcDbObject& object)
{
    // Extras whose parts are all empty mean the same as none, so they can be freed. A handle of 0
    // stands for no extension dictionary.
    const ObjectExtras* held = object.m_extras.get();
    if (held && held->xdata.empty() && held->unknown.empty() && held->followers.empty() &&
        held->links.reactors.empty() && !held->links.extensionDictionary)
        object.m_extras.reset();
}

AcDbObject& ObjectAccess::attach(AcDbDatabase& database, std::unique_ptr<AcDbObject> object, AcDbHandle handle,
                                 AcDbHandle owner)
{
    DatabaseState& state = database.state();
    // Taken before the pointer is moved into the store. The object itself keeps its address, so
    // the reference is still good to return.
    AcDbObject& attached = *object;
    // The counter advances only when no handle was given.
    attached.m_id = database.forwardId(handle ? handle : state.nextHandle++);
    attached.m_database = &database;
    attached.m_owner = owner;
    state.objects.put(attached.m_id.handle(), std::move(object));
    return attached;
}

void ObjectAccess::replace(AcDbObject& old, std::unique_ptr<AcDbObject> replacement)
{
    AcDbObject& next = *replacement;
    next.m_id = old.m_id;
    next.m_database = old.m_database;
    next.m_owner = old.m_owner;
    next.m_isErased = old.m_isErased;
    // Links and followers go with the place in the drawing, so they come from the old object.
    // XData and unknown tags stay those of the replacement.
    if (old.m_extras) {
        next.extras().links = old.m_extras->links;
        next.extras().followers = old.m_extras->followers;
    }
    auto* const oldEntity = AcDbEntity::cast(&old);
    if (auto* const entity = AcDbEntity::cast(&next); entity && oldEntity)
        entity->m_drawOrder = oldEntity->m_drawOrder;
    // put() below destroys `old`, so whatever is needed from it, the state included, has to be
    // read first. For the same reason its noteMoved call comes before put(), and that of the
    // successor after it.
    DatabaseState& state = old.m_database->state();
    state.noteMoved(old);
    state.objects.put(next.m_id.handle(), std::move(replacement));
    state.noteMoved(next);
    ++state.revision;
}

std::unique_ptr<AcDbObject> ObjectAccess::snapshot(const AcDbObject& object)
{
    // Clone gives a copy without a place, which is then filled in by hand. m_source has to be
    // included, because replace() does not carry it over. The reader count and the write flag are
    // left out, so the copy starts as not open.
    auto copy = Clone(object);
    copy->m_id = object.m_id;
    copy->m_database = object.m_database;
    copy->m_owner = object.m_owner;
    copy->m_source = object.m_source;
    copy->m_isErased = object.m_isErased;
    if (object.m_extras) {
        copy->extras().links = object.m_extras->links;
        copy->extras().followers = object.m_extras->followers;
    }
    return copy;
}
