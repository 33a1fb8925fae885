/*
 * Keeps the entities of a block, their draw order and a spatial index for finding them by box. The
 * lists live in the database's state and not in the record, which is why const functions can
 * change them and why a record without a database has none. noteMoved collects changed entities or
 * drops an index, and refreshIndex mends or rebuilds it before entitiesIn asks it. Draw order is a
 * number on each entity, compared when a list is read.
 */
#include "platform/database/BlockTableRecord.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"
#include "platform/database/SymbolRecords.h"

#include <algorithm>

DEFINE_DB_CLASS(AcDbBlockTableRecord, L"BLOCK_RECORD")

namespace {

// Everything in a block's list is an entity.
const AcDbEntity* LiveEntity(const DatabaseState& state, AcDbHandle handle)
{
    // The cast is unchecked, so the handle must come from a block's list. The result is null for
    // an entity that is no longer live.
    return static_cast<const AcDbEntity*>(state.findLive(handle));
}

AcDbExtents BoxOf(const AcDbEntity* entity)
{
    // An entity without extents gets an empty box, so it still has an entry in the index.
    return entity ? entity->getGeomExtents().value_or(AcDbExtents()) : AcDbExtents();
}

// Whether entities of an index can have changed their size along with an object outside it: the block that they
// show, or their text style. What is newer than the index is used only by entities that are stale already.
bool Outdates(const AcDbObject& object, const BlockContents& indexed, const DatabaseState& state)
{
    // A changed entity counts through the block that owns it, since references elsewhere show that
    // block. A line moved in an ordinary block can thus outdate the index of model space, but one
    // moved in a layout outdates no other index.
    const AcDbObject* shared =
        object.isKindOf<AcDbEntity>() ? state.objects.find(ObjectAccess::owner(object)) : &object;
    if (!shared || shared->objectId().handle() >= indexed.firstUnindexed)
        return false;
    const auto* block = AcDbBlockTableRecord::cast(shared);
    return block ? !block->isLayout()
                 : shared->isKindOf<AcDbTextStyleTableRecord>() || shared->dxfName() == L"DIMSTYLE";
}

} // namespace

void DatabaseState::noteMoved(const AcDbObject& object)
{
    if (indexedBlocks.empty())
        return;
    const auto owner = object.isKindOf<AcDbEntity>() ? blocks.find(ObjectAccess::owner(object)) : blocks.end();
    // The predicate also does the work: it notes the change and, where it returns true, drops the
    // index. The list therefore keeps just the blocks that have one, and refreshIndex adds a block
    // again when it builds a new index.
    std::erase_if(indexedBlocks, [&](BlockContents* contents) {
        const bool isMember = owner != blocks.end() && contents == &owner->second;
        if (isMember)
            contents->stale.push_back(object.objectId().handle());
        // Beyond this many changes, loading a new index is quicker than updating the old one.
        constexpr std::size_t kAlwaysUpdated = 256;
        // With 1000 entities the limit is 256 + 250, so the 506th noted change drops the index. An
        // entity that moves twice counts twice.
        if (isMember ? contents->stale.size() < kAlwaysUpdated + contents->entities.size() / 4
                     : !Outdates(object, *contents, *this))
            return false;
        contents->index.reset();
        contents->stale.clear();
        return true;
    });
}

bool AcDbBlockTableRecord::isLayout() const
{
    // Further paper spaces have a number after the name.
    static const CString kModel = kModelSpace, kPaper = kPaperSpace;
    return name()[0] == L'*' && (name().EqualsNoCase(kModel) || name().Left(kPaper.GetLength()).EqualsNoCase(kPaper));
}

BlockContents& AcDbBlockTableRecord::contents() const
{
    // The first call for a block creates its empty entry.
    return database()->state().blocks[objectId().handle()];
}

AcDbObjectId AcDbBlockTableRecord::appendAcDbEntity(std::unique_ptr<AcDbEntity> entity) const
{
    if (!entity || !database())
        return {};
    // An entity that already names a layer keeps it; one without gets the current layer.
    if (entity->m_layer.IsEmpty())
        entity->setLayer(database()->clayer());
    return enter(std::move(entity), 0);
}

AcDbObjectId AcDbBlockTableRecord::enter(std::unique_ptr<AcDbEntity> entity, AcDbHandle handle) const
{
    BlockContents& held = contents();
    // Counting up first puts the new entity above those before it, so the list starts out in draw
    // order.
    entity->m_drawOrder = ++held.topOrder;
    const AcDbObject& added = ObjectAccess::attach(*database(), std::move(entity), handle, objectId().handle());
    held.entities.push_back(added.objectId().handle());
    database()->state().noteAppended(added);
    return added.objectId();
}

AcDbObjectIdArray AcDbBlockTableRecord::entityIds() const
{
    AcDbObjectIdArray ids;
    if (!database())
        return ids;
    const ObjectStore& objects = database()->state().objects;
    std::vector<AcDbHandle>& handles = contents().entities;
    // Handles whose object is gone leave the list for good. Erased objects are merely skipped
    // below and keep their place, so one that is restored appears where it was.
    std::erase_if(handles, [&](AcDbHandle handle) { return !objects.find(handle); });
    ids.reserve(handles.size());
    for (const AcDbHandle handle : handles) {
        if (!objects.find(handle)->isErased())
            ids.push_back(database()->forwardId(handle));
    }
    return ids;
}

AcDbObjectIdArray AcDbBlockTableRecord::drawOrderIds() const
{
    // Until something is reordered, the order of entry is the draw order and no sort is needed.
    return database() && contents().reorderings > 0 ? inDrawOrder(entityIds()) : entityIds();
}

AcDbObjectIdArray AcDbBlockTableRecord::inDrawOrder(AcDbObjectIdArray ids) const
{
    std::vector<std::pair<double, AcDbObjectId>> ordered;
    ordered.reserve(ids.size());
    // The ids must be those of live entities, as the result is used without a null check; both
    // callers filter them first. Equal orders fall back on the id.
    for (const AcDbObjectId id : ids)
        ordered.emplace_back(LiveEntity(database()->state(), id.handle())->m_drawOrder, id);
    if (!std::ranges::is_sorted(ordered))
        std::ranges::sort(ordered);
    std::ranges::transform(ordered, ids.begin(), &std::pair<double, AcDbObjectId>::second);
    return ids;
}

void AcDbBlockTableRecord::refreshIndex() const
{
    DatabaseState& state = database()->state();
    BlockContents& held = contents();
    if (held.index) {
        // The stale list is emptied as it is taken, so the next refresh starts with none.
        for (const AcDbHandle handle : std::exchange(held.stale, {})) {
            if (const AcDbEntity* entity = LiveEntity(state, handle))
                held.index->update(handle, BoxOf(entity));
            else
                held.index->remove(handle);
        }
    } else {
        std::vector<SpatialIndex::Entry> entries;
        for (const AcDbObjectId id : entityIds())
            entries.push_back({id.handle(), BoxOf(LiveEntity(state, id.handle()))});
        held.index.emplace(entries);
        // This points into the database's block contents, so the entry must stay where it is while
        // it is listed.
        state.indexedBlocks.push_back(&held);
    }
    // Handles from here on did not exist at this refresh, which is what Outdates relies on.
    held.firstUnindexed = state.nextHandle;
}

AcDbObjectIdArray AcDbBlockTableRecord::entitiesIn(const AcDbExtents& box) const
{
    AcDbObjectIdArray ids;
    if (!database())
        return ids;
    // Has to come before the query, because noteMoved may have dropped the index.
    refreshIndex();
    for (const AcDbHandle handle : contents().index->query(box)) {
        // One that is being erased is still in the index.
        if (database()->state().findLive(handle))
            ids.push_back(database()->forwardId(handle));
    }
    // Always sorted, even when nothing was reordered, since the order of a query's results says
    // nothing about drawing.
    return inDrawOrder(std::move(ids));
}

Acad::ErrorStatus AcDbBlockTableRecord::setDrawOrder(AcDbObjectId id, double order) const
{
    const auto entity = OpenForWrite<AcDbEntity>(id, {.evenIfLocked = true});
    if (!entity)
        return entity.status();
    // Order numbers are compared within one block, so an entity of another is refused.
    if (entity->ownerId() != objectId())
        return Acad::eInvalidOwnerObject;
    entity->m_drawOrder = order;
    // Makes drawOrderIds sort from now on, and shortens the next step in moveBeside.
    ++contents().reorderings;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::moveToBottom(AcDbObjectId entity) const
{
    // A refused move still uses up a number, which merely leaves a gap.
    return database() ? setDrawOrder(entity, --contents().bottomOrder) : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbBlockTableRecord::moveToTop(AcDbObjectId entity) const
{
    return database() ? setDrawOrder(entity, ++contents().topOrder) : Acad::eNoDatabase;
}

Acad::ErrorStatus AcDbBlockTableRecord::moveBeside(AcDbObjectId entity, AcDbObjectId target, double side) const
{
    const auto* neighbour = Peek<AcDbEntity>(target);
    if (!database() || !neighbour || neighbour->ownerId() != objectId())
        return Acad::eInvalidInput;
    // Each move is shorter than all before it, so the entity lands next to its target without a search for the
    // target's other neighbour.
    constexpr double kFirstStep = 0.01;
    // Moving two entities above a target at 5, as the first reorderings, gives 5.01 and then
    // 5.005, so the later one lies closer. For the other side, side is -1.
    return setDrawOrder(entity, neighbour->m_drawOrder + side * kFirstStep / (contents().reorderings + 1));
}

Acad::ErrorStatus AcDbBlockTableRecord::moveAbove(AcDbObjectId entity, AcDbObjectId target) const
{
    return moveBeside(entity, target, 1);
}

Acad::ErrorStatus AcDbBlockTableRecord::moveBelow(AcDbObjectId entity, AcDbObjectId target) const
{
    return moveBeside(entity, target, -1);
}

// In this record 70 is no set of flags but the block's units, which stay among the unknown tags.
Acad::ErrorStatus AcDbBlockTableRecord::dxfInFields(DxfInFiler& in)
{
    ObjectAccess::setName(*this, in.text(2));
    return Acad::eOk;
}

Acad::ErrorStatus AcDbBlockTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    out.subclass("AcDbSymbolTableRecord");
    out.subclass("AcDbBlockTableRecord");
    // Just the name is written here, as 70 stays with the unknown tags.
    out.text(2, name());
    return Acad::eOk;
}
