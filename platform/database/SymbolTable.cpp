/*
 * Keeps the named records of one table, in order of entry in m_records and by name in m_byName,
 * while the objects themselves belong to the database. New records come through add or ensure,
 * which check them, and enter then attaches and indexes them. Lookups skip erased records unless
 * asked for them, since the name index can still hold their entries.
 */
#include "platform/database/SymbolTable.h"

#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"

#include <algorithm>

DEFINE_DB_CLASS(AcDbSymbolTableRecord, L"")

namespace {

bool IsValidName(const CString& name)
{
    constexpr int kLongestName = 255;
    constexpr std::wstring_view kForbidden = L"<>/\\\":;?*|=`";
    // Names have 1 to 255 characters, without control characters. The asterisk is forbidden, so
    // add handles anonymous blocks before it asks here.
    return !name.IsEmpty() && name.GetLength() <= kLongestName &&
           std::ranges::none_of(name, [&](wchar_t c) { return c < L' ' || kForbidden.find(c) != kForbidden.npos; });
}

std::string_view SubclassOf(const CString& recordType)
{
    constexpr std::pair<const wchar_t*, std::string_view> kSubclasses[] = {
        {L"LAYER", "AcDbLayerTableRecord"},     {L"LTYPE", "AcDbLinetypeTableRecord"},
        {L"STYLE", "AcDbTextStyleTableRecord"}, {L"DIMSTYLE", "AcDbDimStyleTableRecord"},
        {L"APPID", "AcDbRegAppTableRecord"},    {L"VPORT", "AcDbViewportTableRecord"},
        {L"VIEW", "AcDbViewTableRecord"},       {L"UCS", "AcDbUCSTableRecord"}};
    for (const auto& [type, subclass] : kSubclasses) {
        if (recordType == type)
            return subclass;
    }
    // Blocks land here, as does a type that the table above does not list.
    return "AcDbBlockTableRecord";
}

} // namespace

Acad::ErrorStatus AcDbSymbolTableRecord::setName(const CString& name)
{
    // Once in a database, the name is also a key in the table's index, which a change here would
    // leave stale.
    if (database())
        return Acad::eNotApplicable;
    if (name.IsEmpty())
        return Acad::eInvalidInput;
    m_name = name;
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfInFields(DxfInFiler& in)
{
    m_name = in.text(2);
    m_flags = in.integer(70);
    return Acad::eOk;
}

Acad::ErrorStatus AcDbSymbolTableRecord::dxfOutFields(DxfOutFiler& out) const
{
    out.subclass("AcDbSymbolTableRecord");
    // The marker depends on m_type, which enter sets; a record that has not been entered may not
    // have it yet.
    out.subclass(SubclassOf(m_type));
    out.text(2, m_name);
    out.integer(70, m_flags);
    return Acad::eOk;
}

AcDbObjectId AcDbSymbolTable::getAt(const CString& name, bool evenIfErased) const
{
    const ObjectStore& objects = m_database.state().objects;
    // The best match of each kind is kept apart, so an erased record cannot hide a live one, even
    // with evenIfErased.
    AcDbObjectId live, erased;
    for (auto [entry, last] = m_byName.equal_range(name); entry != last; ++entry) {
        const AcDbObject* record = objects.find(entry->second.handle());
        if (!record)
            continue;
        // Tiled viewports share one name, and the first is the current one.
        AcDbObjectId& best = record->isErased() ? erased : live;
        // Among namesakes the lowest id wins, whatever order the index gives them in.
        if (best.isNull() || entry->second < best)
            best = entry->second;
    }
    return live.isNull() && evenIfErased ? erased : live;
}

AcDbObjectIdArray AcDbSymbolTable::ids() const
{
    AcDbObjectIdArray live;
    std::ranges::copy_if(m_records, std::back_inserter(live),
                         [this](AcDbObjectId id) { return m_database.state().findLive(id.handle()); });
    return live;
}

AcDbObjectId AcDbSymbolTable::add(std::unique_ptr<AcDbSymbolTableRecord> record)
{
    // Block records go into the block table and nowhere else, and that table takes no other kind.
    if (!record || record->isKindOf<AcDbBlockTableRecord>() != (this == &m_database.blockTable()))
        return {};
    const CString& name = record->name();
    // A bare prefix asks for a generated name: "*u" becomes "*U7" if the counter stands at 7 and
    // that name is free.
    if (this == &m_database.blockTable() && name.GetLength() == 2 && name[0] == L'*')
        record->m_name = anonymousName(name.Upper());
    else if (!IsValidName(name) || has(name))
        return {};
    return enter(std::move(record), 0);
}

AcDbObjectId AcDbSymbolTable::ensure(const CString& name)
{
    const AcDbObjectId id = getAt(name);
    // An invalid name still gives a null id, because add refuses it.
    return id.isNull() ? add(newRecord(name)) : id;
}

std::unique_ptr<AcDbSymbolTableRecord> AcDbSymbolTable::newRecord(const CString& name) const
{
    // Types without a class of their own get a plain AcDbSymbolTableRecord; where several are
    // registered, the first one serves. The name is set unchecked, which is left to add.
    const auto classes = ClassesOfDxfName(m_type.Utf8());
    auto object = (classes.empty() ? AcDbSymbolTableRecord::desc() : classes.front())->create();
    auto record = TakeAs<AcDbSymbolTableRecord>(object);
    record->m_name = name;
    return record;
}

CString AcDbSymbolTable::anonymousName(const CString& prefix)
{
    CString name;
    // Names of erased records that are still indexed count as taken, so they are not given out
    // again.
    do {
        name = Format(L"%s%d", prefix, m_nextAnonymous++);
    } while (m_byName.contains(name));
    return name;
}

AcDbObjectId AcDbSymbolTable::enter(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle)
{
    DatabaseState& state = m_database.state();
    record->m_type = m_type;
    // Copied, because the record is moved away before the name is indexed.
    const CString name = record->name();
    const AcDbHandle owner = state.tableHandle(*this);
    const AcDbObject& added = ObjectAccess::attach(m_database, std::move(record), handle, owner);
    m_records.append(added.objectId());
    // Duplicates are accepted here; add is what turns them away.
    m_byName.emplace(name, added.objectId());
    // Announced last, when the record can already be found by name and in the list.
    state.noteAppended(added);
    return added.objectId();
}
