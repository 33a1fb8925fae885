// Copies one drawing into a block of another. Each object is written as a record and read back on the other side with
// its handles exchanged, which also works for the objects that we do not model.
#include "platform/database/Dictionary.h"
#include "platform/database/DxfValues.h"
#include "platform/database/Opaque.h"
#include "platform/database/RasterImageDef.h"
#include "platform/database/SymbolRecords.h"
#include "platform/dxf/RecordReader.h"
#include "platform/dxf/RecordWriter.h"
#include "platform/dxf/SavePreparation.h"
#include "platform/dxf/Tags.h"

#include <algorithm>

namespace dxf {
namespace {

// The dictionaries whose entries come along with the entities that use them.
bool IsStyleDictionary(const CString& name)
{
    return name == L"ACAD_IMAGE_DICT" || name == L"ACAD_MLINESTYLE" || name == L"ACAD_MLEADERSTYLE" ||
           name == L"ACAD_TABLESTYLE";
}

// Works in a fixed order: blocks are declared, entity handles reserved, table records copied, then
// entities, and last the objects that these refer to. load() translates each handle in a record
// through m_handles. Use one copier for one copyInto(), since what counts as new is fixed at
// construction.
class DrawingCopier {
public:
    DrawingCopier(AcDbDatabase& source, AcDbDatabase& target, DxfVersion version)
        : m_source(source), m_target(target), m_out(source, version), m_in(target, version, m_repairs)
    {
    }

    void copyInto(AcDbObjectId block)
    {
        // The source's model space becomes the block, so what names the one as its owner will name
        // the other.
        m_blocks.emplace_back(m_source.modelSpace().objectId(), block);
        m_handles[m_source.modelSpace().objectId().handle()] = block.handle();
        declareBlocks(block);
        // The entities get handles before any record is translated, because translate() gives 0
        // for an entity that it does not know, and one may refer to another that comes later.
        for (const auto& [from, to] : m_blocks) {
            for (const AcDbObjectId id : Peek<AcDbBlockTableRecord>(from)->entityIds())
                reserve(id.handle());
        }
        findNamedObjects();

        using enum DatabaseState::Table;
        // translate() gives 0 for a table record without a handle too, so text styles must come
        // before the dimension styles that refer to them.
        for (const auto table : {kRegApps, kLinetypes, kTextStyles, kLayers, kDimStyles})
            copyTable(m_source.state().tables[table], m_target.state().tables[table]);
        for (const auto& [from, to] : m_blocks) {
            for (const AcDbObjectId id : Peek<AcDbBlockTableRecord>(from)->drawOrderIds()) {
                load(*Peek(id));
                ObjectAccess::enter(*Peek<AcDbBlockTableRecord>(to), fitted(m_in.entity()), m_handles[id.handle()]);
            }
        }
        // Copying one may add more.
        // NOLINTNEXTLINE(modernize-loop-convert)
        for (std::size_t i = 0; i < m_wanted.size(); ++i)
            copyObject(*m_source.state().findLive(m_wanted[i]));
    }

private:
    // The name of a dictionary right under the source's named objects, and an object's key in it.
    struct NamedPlace {
        CString dictionary;
        CString key;
    };

    AcDbHandle reserve(AcDbHandle handle) { return m_handles[handle] = m_target.state().nextHandle++; }

    void declareBlocks(AcDbObjectId inserted)
    {
        AcDbSymbolTable& table = m_target.blockTable();
        for (const AcDbObjectId id : m_source.blockTable().ids()) {
            const auto& block = *Peek<AcDbBlockTableRecord>(id);
            if (block.isLayout())
                continue;
            // A named block that the target has already is used as it is; the source's definition
            // is not copied.
            AcDbObjectId copy = block.isAnonymous() ? AcDbObjectId() : table.getAt(block.name());
            // A block with the name of the new one would make that contain itself.
            if (copy.isNull() || copy == inserted) {
                CString name = block.name();
                // An anonymous block keeps its first two characters, so *D3 may become *D17. A
                // block with the name of the new one becomes a *U block.
                if (block.isAnonymous() || copy == inserted)
                    name = ObjectAccess::anonymousName(table, block.isAnonymous() ? name.Left(2) : L"*U");
                auto record = std::make_unique<AcDbBlockTableRecord>();
                record->setName(name);
                record->setOrigin(block.origin());
                copy = ObjectAccess::enter(table, std::move(record), 0);
                m_blocks.emplace_back(id, copy);
            }
            m_handles[id.handle()] = copy.handle();
        }
    }

    void findNamedObjects()
    {
        for (const auto& [name, id] : Peek<AcDbDictionary>(m_source.namedObjectsDictionaryId())->entries()) {
            if (const auto* dictionary = Peek<AcDbDictionary>(id)) {
                for (const auto& [key, entry] : dictionary->entries())
                    m_named[entry.handle()] = {name, key};
            }
        }
    }

    void copyTable(const AcDbSymbolTable& from, AcDbSymbolTable& to)
    {
        for (const AcDbObjectId id : from.ids()) {
            const auto& record = *Peek<AcDbSymbolTableRecord>(id);
            const AcDbObjectId existing = record.name().IsEmpty() ? AcDbObjectId() : to.getAt(record.name());
            // The target's record of that name wins. Records without a name cannot be matched and
            // are copied each time.
            if (!existing.isNull()) {
                m_handles[id.handle()] = existing.handle();
                continue;
            }
            // Before load(), which translates the record's own handle as well.
            const AcDbHandle handle = reserve(id.handle());
            auto copy = to.newRecord({});
            load(record).readInto(*copy);
            ObjectAccess::enter(to, fitted(std::move(copy)), handle);
        }
    }

    void copyObject(const AcDbObject& object)
    {
        const AcDbHandle handle = m_handles[object.objectId().handle()];
        const auto place = m_named.find(object.objectId().handle());
        std::unique_ptr<AcDbObject> copy;
        if (object.isKindOf<AcDbRasterImageDef>()) {
            // A clone remembers the folder that a relative path starts from.
            copy = Clone(object);
            // A clone does not pass through load(), so its reactors are translated here.
            for (const AcDbObjectId reactor : object.persistentReactors())
                copy->addPersistentReactor(m_target.forwardId(translate(reactor.handle())));
        } else {
            load(object);
            copy = fitted(m_in.object());
        }

        if (place == m_named.end()) {
            m_target.state().addObject(std::move(copy), handle, translate(ObjectAccess::owner(object)));
        } else if (const auto owner =
                       OpenForWrite<AcDbDictionary>(EnsureDictionary(m_target, place->second.dictionary))) {
            // With LOGO and LOGO_ taken, the entry becomes LOGO__.
            CString key = place->second.key;
            while (owner->has(key))
                key += L'_';
            copy->addPersistentReactor(owner->objectId());
            owner->enter(key, m_target.state().addObject(std::move(copy), handle, owner->objectId().handle()));
        }
    }

    AcDbHandle namesakeInTarget(const NamedPlace& place) const
    {
        const auto* dictionary = FindDictionary(m_target, place.dictionary);
        return dictionary ? dictionary->getAt(place.key).handle() : 0;
    }

    // The handle in the target; 0 for an object that stays behind.
    AcDbHandle translate(AcDbHandle handle)
    {
        // Entered as 0 first, so that a handle is decided once. One that is not live, or that
        // belongs to an entity or table record without a reserved handle, keeps the 0.
        const auto [known, isNew] = m_handles.emplace(handle, 0);
        const AcDbObject* object = m_source.state().findLive(handle);
        if (!isNew || !object || object->isKindOf<AcDbEntity>() || object->isKindOf<AcDbSymbolTableRecord>())
            return known->second;

        if (const auto place = m_named.find(handle); place != m_named.end()) {
            // Two pictures of one name may well be different files.
            const AcDbHandle namesake = object->isKindOf<AcDbRasterImageDef>() ? 0 : namesakeInTarget(place->second);
            // A namesake serves in place of a copy. Without one, only entries of the style
            // dictionaries are copied; others stay behind.
            if (namesake || !IsStyleDictionary(place->second.dictionary))
                return known->second = namesake;
        } else if (const auto owner = m_handles.find(ObjectAccess::owner(*object));
                   owner == m_handles.end() || owner->second < m_firstHandle) {
            // Copied only with an owner that is new itself. If m_firstHandle is 0x500, an owner at
            // 0x4F0 was in the target before, and one at 0 stayed behind.
            return 0;
        }
        // The handle is given out before the object is copied, so objects may refer to each other
        // in a circle.
        m_wanted.push_back(handle);
        return reserve(handle);
    }

    // The object's record as the target would have it. Followers get their handles when the target is saved.
    DxfInFiler& load(const AcDbObject& object)
    {
        m_out.clear();
        m_out.write(object);
        m_text = "  0\nSECTION\n  2\nENTITIES\n";
        std::string_view type;
        for (TagScanner scanner(m_out.written()); scanner.next();) {
            const int code = scanner.code();
            DxfTag tag{.raw = scanner.value()};
            type = code == 0 ? tag.raw : type;
            // These refer to their block by name, not by handle, and the name may differ in the
            // target.
            if (code == 2 && (type == "INSERT" || type.ends_with("DIMENSION") || type == "ACAD_TABLE"))
                AppendTag(m_text, code, blockNameInTarget(tag));
            else if (TypeOfCode(code) != ValueType::Handle)
                AppendTag(m_text, code, tag.raw);
            else
                AppendTag(m_text, code, HandleToText(translate(tag.handle())).Utf8());
        }
        m_text += "  0\nENDSEC\n";
        // The next load() overwrites the text, so build the copy from the result first.
        return m_in.load(OutlineOf(m_text, m_repairs).sections.front().records);
    }

    std::string blockNameInTarget(DxfTag& name)
    {
        const AcDbHandle handle = translate(m_source.blockTable().getAt(name.text()).handle());
        const auto* block = Peek<AcDbBlockTableRecord>(m_target.forwardId(handle));
        // Anonymous blocks were named anew by declareBlocks(); any other has the same name on both
        // sides. A name that no block has stays as it is.
        return block && block->isAnonymous() ? block->name().Utf8() : std::string(name.raw);
    }

    // Tags that we do not know may be ones that the target's version does not know either.
    template <class T>
    std::unique_ptr<T> fitted(std::unique_ptr<T> copy) const
    {
        const AcDbObject& object = *copy;
        const bool isOpaque = object.isExactly<OpaqueEntity>() || object.isExactly<OpaqueObject>();
        // Written as R2010, a record going into an R2004 drawing loses its unknown tags, and going
        // into an R2010 drawing keeps them. Opaque objects and linetypes keep theirs in either
        // case.
        if (!isOpaque && !object.isKindOf<AcDbLinetypeTableRecord>() &&
            m_out.version() > std::max(m_target.state().origin.version, DxfVersion::R2000))
            ObjectAccess::extras(*copy).unknown.clear();
        ObjectAccess::dropEmptyExtras(*copy);
        return copy;
    }

    AcDbDatabase& m_source;
    AcDbDatabase& m_target;
    // Handles from here on belong to copies; lower ones were in the target before.
    const AcDbHandle m_firstHandle = m_target.state().nextHandle;
    // Whatever there was to say was said when the source was read.
    Repairs m_repairs{{}, {}};
    RecordWriter m_out;
    RecordReader m_in;
    std::string m_text;

    // From source to target; 0 for what stays behind.
    std::unordered_map<AcDbHandle, AcDbHandle> m_handles;
    std::unordered_map<AcDbHandle, NamedPlace> m_named;
    std::vector<std::pair<AcDbObjectId, AcDbObjectId>> m_blocks;
    // Objects of the source that copies refer to.
    std::vector<AcDbHandle> m_wanted;
};

} // namespace
} // namespace dxf

AcDbObjectId AcDbDatabase::insert(const CString& blockName, AcDbDatabase& source)
{
    auto record = std::make_unique<AcDbBlockTableRecord>();
    record->setName(blockName);
    if (const ResBuf* base = source.headerVariable(L"$INSBASE"))
        record->setOrigin(base->point());
    // A drawing cannot go into itself. Then, or if the table gives no id for the record, the
    // result is null and nothing is copied.
    const AcDbObjectId block = &source == this ? AcDbObjectId() : blockTable().add(std::move(record));
    if (block.isNull())
        return {};

    const WorkingDatabaseGuard working(&source);
    const DxfVersion version = dxf::PrepareForSave(source, {});
    // The source is the working database while it is prepared, the target while the copies are
    // made.
    SetWorkingDatabase(this);
    dxf::DrawingCopier(source, *this, version).copyInto(block);
    return block;
}
