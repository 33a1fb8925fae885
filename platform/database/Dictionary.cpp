#include "platform/database/Dictionary.h"

#include "platform/database/Database.h"
#include "platform/database/DxfFiler.h"

DEFINE_DB_CLASS(AcDbDictionary, L"DICTIONARY")

AcDbObjectId AcDbDictionary::getAt(const CString& key) const
{
    const auto found = m_positions.find(key);
    const AcDbObjectId id = found == m_positions.end() ? AcDbObjectId() : m_entries[found->second].second;
    return Peek(id) ? id : AcDbObjectId();
}

std::vector<AcDbDictionary::Entry> AcDbDictionary::entries() const
{
    std::vector<Entry> live;
    std::ranges::copy_if(m_entries, std::back_inserter(live), [](const Entry& entry) { return Peek(entry.second); });
    return live;
}

AcDbObjectId AcDbDictionary::setAt(const CString& key, std::unique_ptr<AcDbObject> object)
{
    if (key.IsEmpty() || !object || !database())
        return {};
    if (const auto replaced = OpenForWrite(getAt(key)))
        replaced->erase();
    object->addPersistentReactor(objectId());
    const AcDbObjectId id = database()->addAcDbObject(std::move(object), objectId());
    enter(key, id);
    return id;
}

void AcDbDictionary::enter(const CString& key, AcDbObjectId id)
{
    const auto [position, isNew] = m_positions.emplace(key, m_entries.size());
    if (isNew)
        m_entries.emplace_back();
    m_entries[position->second] = {key, id};
}

Acad::ErrorStatus AcDbDictionary::dxfInFields(DxfInFiler& in)
{
    in.subclass("AcDbDictionary");
    m_isHardOwner = in.integer(280);
    m_mergeStyle = in.integer(281, m_mergeStyle);
    CString key;
    for (DxfTag& tag : in.tags()) {
        if (tag.code == 3)
            key = tag.text();
        else if ((tag.code == 350 || tag.code == 360) && !tag.isTaken)
            enter(key, in.idOf(tag));
    }
    in.wholeRecord();
    return Acad::eOk;
}

Acad::ErrorStatus AcDbDictionary::dxfOutFields(DxfOutFiler& out) const
{
    out.subclass("AcDbDictionary");
    if (m_isHardOwner)
        out.integer(280, m_isHardOwner);
    out.integer(281, m_mergeStyle);
    for (const auto& [key, id] : entries()) {
        out.text(3, key);
        out.id(m_isHardOwner ? 360 : 350, id);
    }
    return Acad::eOk;
}

const AcDbDictionary* FindDictionary(const AcDbDatabase& database, const CString& name)
{
    const auto* root = Peek<AcDbDictionary>(database.namedObjectsDictionaryId());
    return root ? Peek<AcDbDictionary>(root->getAt(name)) : nullptr;
}

AcDbObjectId EnsureDictionary(AcDbDatabase& database, const CString& name)
{
    const auto* root = Peek<AcDbDictionary>(database.namedObjectsDictionaryId());
    if (root && root->has(name))
        return root->getAt(name);
    const auto opened = OpenForWrite<AcDbDictionary>(database.namedObjectsDictionaryId());
    return opened ? opened->setAt(name, std::make_unique<AcDbDictionary>()) : AcDbObjectId();
}
