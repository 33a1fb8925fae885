/*
 * Writes an object in one of two ways: write() copies the tags it came with while they are still
 * usable, and otherwise builds the record in the order head, fields, carried fields, followers.
 * While building, m_object stays the object being saved even if a carrier supplies the fields,
 * because the handle, owner and extras are looked up there. An object's dxfOutFields calls back
 * into subclass(), which uses m_pending and m_subclass to put unknown tags back at the end of the
 * subclass they belong to. The follower callbacks share m_followerCount, which picks the stored
 * handle for each follower.
 */
#include "platform/dxf/RecordWriter.h"

#include "platform/database/Dictionary.h"
#include "platform/database/DxfValues.h"
#include "platform/dxf/Carrier.h"
#include "platform/system/Error.h"

#include <algorithm>

namespace dxf {
namespace {

// Whether the object names another that is no longer saved.
bool HasDeadLinks(const AcDbObject& object)
{
    if (const auto* dictionary = AcDbDictionary::cast(&object); dictionary && dictionary->hasDeadEntries())
        return true;
    const ObjectExtras* extras = ObjectAccess::findExtras(object);
    // A handle that finds no object does not count as gone, so a link that led nowhere from the
    // start does not cost the object its own tags. What counts is a target that is present but
    // erased, or whose owner is gone.
    const auto isGone = [&](AcDbHandle handle) {
        const AcDbObject* linked = object.database()->state().objects.find(handle);
        return linked && (linked->isErased() || IsOwnerGone(*linked));
    };
    return extras && (isGone(extras->links.extensionDictionary) || std::ranges::any_of(extras->links.reactors, isGone));
}

void RequireFiled(Acad::ErrorStatus status, const AcDbObject& object)
{
    if (status != Acad::eOk)
        throw Error(Format(L"对象 %s（句柄 %s）无法保存，错误 %d", CString(object.dxfName()),
                           HandleToText(object.objectId().handle()), static_cast<int>(status)));
}

} // namespace

// Climbs from owner to owner until one is erased or missing, or the chain ends at handle 0. The
// limit of 64 steps ends the walk when owners form a ring, and the object then counts as kept.
bool IsOwnerGone(const AcDbObject& object)
{
    const DatabaseState& state = object.database()->state();
    constexpr int kLongestChain = 64;
    AcDbHandle handle = ObjectAccess::owner(object);
    for (int i = 0; i < kLongestChain && handle != 0; ++i) {
        const AcDbObject* owner = state.objects.find(handle);
        // If an owner was found here, it is erased, and the answer is true. If none was found, the
        // object is gone only when the handle was given out after loading and the object has no
        // tags from a file.
        if (!owner || owner->isErased())
            return owner || (handle >= state.origin.firstNewHandle && ObjectAccess::source(object).empty());
        handle = ObjectAccess::owner(*owner);
    }
    return false;
}

std::wstring_view RecordTypeOf(const AcDbObject& object)
{
    // A carried class without a record name gives an empty type here. write() turns that into an
    // Error unless a carrier stands in.
    const std::wstring_view ofClass = OrdinaryBase(object.isA())->dxfName();
    return ofClass.empty() && !object.isA()->isCarried ? object.dxfName() : ofClass;
}

bool HasUsableSource(const AcDbObject& object, DxfVersion version)
{
    // From R13 on the records look alike, but those of R12 have no subclass markers.
    return !ObjectAccess::source(object).empty() &&
           (version == DxfVersion::R12 || object.database()->state().origin.version > DxfVersion::R12) &&
           !HasDeadLinks(object);
}

RecordWriter::RecordWriter(const AcDbDatabase& database, DxfVersion version)
    : DxfOutFiler(database, version), m_state(database.state())
{
}

void RecordWriter::write(const AcDbObject& object)
{
    if (HasUsableSource(object, version()))
        return append(ObjectAccess::source(object));

    // This must be the object itself and not its carrier: follower heads, isPaperSpace() and error
    // texts read the handle, owner and extras from it.
    m_object = &object;
    const auto* carried = object.isA()->isCarried ? AcDbEntity::cast(&object) : nullptr;
    const auto carrier = carried ? carried->dxfCarrier() : nullptr;
    if (carrier)
        carrier->setPropertiesFrom(*carried);
    const AcDbObject& shown = carrier ? *carrier : object;
    const std::wstring_view type = RecordTypeOf(shown);
    // Checked before the first tag goes out, so an object without a record type adds nothing to
    // the output.
    RequireFiled(type.empty() ? Acad::eNotApplicable : Acad::eOk, object);

    text(0, type);
    handle(type == L"DIMSTYLE" ? HandleCodeOf("DIMSTYLE") : 5, object.objectId().handle());
    writeHead(object);
    writeFields(shown, object);
    // These are extended data, so they come after the fields and before the followers, which are
    // records of their own.
    if (carried)
        writeCarriedFields(object);
    writeFollowers(shown);
}

void RecordWriter::writeTableHead(const AcDbObject& head, const CString& name)
{
    m_object = &head;
    raw(0, "TABLE");
    text(2, name);
    // R12 has such handles only where the file had them.
    if (version() > DxfVersion::R12 || head.objectId().handle() < m_state.origin.firstNewHandle)
        handle(5, head.objectId().handle());
    writeHead(head);
    writeFields(head, head);
}

void RecordWriter::writeExtensionDictionary(AcDbHandle dictionary)
{
    // An erased or missing dictionary is left out with its whole group, so that the record does
    // not point to nothing.
    if (!m_state.findLive(dictionary))
        return;
    raw(102, "{ACAD_XDICTIONARY");
    handle(360, dictionary);
    raw(102, "}");
}

void RecordWriter::writeHead(const AcDbObject& object)
{
    if (version() == DxfVersion::R12)
        return;
    if (const ObjectExtras* extras = ObjectAccess::findExtras(object)) {
        for (const UnknownTags& tags : extras->unknown) {
            if (tags.subclass == UnknownTags::kHead)
                append(tags.lines);
        }
        writeExtensionDictionary(extras->links.extensionDictionary);
        // The group is opened at the first live reactor and closed only if it was opened, so no
        // empty group is written. With one dead reactor and two live ones, A and B, the output is
        // the opening line, 330 A, 330 B and the closing line.
        bool isOpen = false;
        for (const AcDbHandle reactor : extras->links.reactors) {
            if (const AcDbObject* live = m_state.findLive(reactor); !live || IsOwnerGone(*live))
                continue;
            if (!std::exchange(isOpen, true))
                raw(102, "{ACAD_REACTORS");
            handle(330, reactor);
        }
        if (isOpen)
            raw(102, "}");
    }
    handle(330, ObjectAccess::owner(object));
}

// The fields are those of the holder, or of its carrier.
void RecordWriter::writeFields(const AcDbObject& fields, const AcDbObject& holder)
{
    // The pending list holds pointers into the holder's extras, so dxfOutFields must not change
    // them.
    if (const ObjectExtras* extras = ObjectAccess::findExtras(holder)) {
        for (const UnknownTags& tags : extras->unknown) {
            if (tags.subclass != UnknownTags::kHead)
                m_pending.push_back(&tags);
        }
    }
    m_subclass = {};
    RequireFiled(fields.dxfOutFields(*this), *m_object);

    // No further subclass() call follows the last subclass, so its unknown tags are written here.
    writeUnknown(m_subclass);
    // What is still pending belongs to subclasses that the fields did not open, or to none. The
    // former need their own marker, which R12 lacks except for embedded objects.
    for (const UnknownTags* tags : m_pending) {
        if (tags->subclass == UnknownTags::kEmbedded)
            raw(101, tags->subclass);
        else if (tags->subclass != UnknownTags::kNoSubclass && version() > DxfVersion::R12)
            raw(100, tags->subclass);
        append(tags->lines);
    }
    m_pending.clear();
    for (const ResBuf& value : holder.xData())
        item(value);
}

void RecordWriter::writeUnknown(std::string_view subclass)
{
    // Tags are taken off the list once written, or the closing loop of writeFields() would write
    // them again. Those without a subclass wait for that loop.
    const auto found = std::ranges::find(m_pending, subclass, &UnknownTags::subclass);
    if (found == m_pending.end() || subclass == UnknownTags::kNoSubclass)
        return;
    append((*found)->lines);
    m_pending.erase(found);
}

// Called by dxfOutFields at the start of each subclass. It first writes the unknown tags of the
// subclass that ends: after AcDbEntity, a call for AcDbLine appends what is left of AcDbEntity and
// then the marker of AcDbLine. The name is kept as a view, so its characters must last until the
// next call. In R12 the subclass is still tracked, though no marker 100 is written.
void RecordWriter::subclass(std::string_view name)
{
    writeUnknown(std::exchange(m_subclass, name));
    if (version() > DxfVersion::R12)
        raw(name == UnknownTags::kEmbedded ? 101 : 100, name);
}

void RecordWriter::writeCarriedFields(const AcDbObject& object)
{
    static const CString kApplication = kCarrierApplication;
    // The filer is reused from object to object, so the values of the last one must go first. Both
    // its status and that of the object are checked before any carried data is written.
    m_filer.clear();
    RequireFiled(object.dwgOutFields(m_filer), object);
    RequireFiled(m_filer.filerStatus(), object);
    text(AcDb::kDxfRegAppName, kApplication);
    // The class name precedes the values, since the record's type is that of the carrier and does
    // not tell the real class.
    text(AcDb::kDxfXdAsciiString, object.isA()->name());
    for (const ResBuf& value : m_filer.items())
        item(value);
}

void RecordWriter::writeFollowers(const AcDbObject& leader)
{
    m_followerCount = 0;
    leader.dxfOutFollowers(*this);
    // The SEQEND takes the next index like any follower: after three vertices with indexes 0 to 2
    // it gets 3. A POLYLINE gets one even without vertices. FollowerCounter::count() has to follow
    // the same rule.
    if (m_followerCount > 0 || RecordTypeOf(leader) == L"POLYLINE")
        beginFollower("SEQEND");
}

void RecordWriter::writeFollowerHead(std::string_view type, std::size_t index)
{
    raw(0, type);
    const ObjectExtras* extras = ObjectAccess::findExtras(*m_object);
    // An index beyond the stored followers gives an empty entry, and the record then has no handle
    // of its own. GiveFollowersHandles() fills the list before a save.
    const auto known = extras && index < extras->followers.size() ? extras->followers[index] : ObjectExtras::Follower();
    if (known.handle)
        handle(5, known.handle);
    if (version() == DxfVersion::R12)
        return;
    writeExtensionDictionary(known.extensionDictionary);
    handle(330, m_object->objectId().handle());
}

void RecordWriter::beginFollower(std::string_view type)
{
    writeFollowerHead(type, m_followerCount++);
    // The qualified call bypasses the leader's override, so the follower gets the common entity
    // fields and not the leader's geometry.
    if (const auto* leader = AcDbEntity::cast(m_object))
        leader->AcDbEntity::dxfOutFields(*this);
}

void RecordWriter::follower(const AcDbEntity& entity)
{
    writeFollowerHead(CString(RecordTypeOf(entity)).Utf8(), m_followerCount++);
    writeFields(entity, entity);
}

bool RecordWriter::isPaperSpace() const
{
    const AcDbHandle owner = ObjectAccess::owner(*m_object);
    // Model space is ruled out first, because the test below asks just whether the block is a
    // layout.
    if (owner == m_state.modelSpace)
        return false;
    const auto* block = AcDbBlockTableRecord::cast(m_state.objects.find(owner));
    return block && block->isLayout();
}

} // namespace dxf
