// An object that owns other objects by name. Names ignore case.
#pragma once

#include "platform/database/Object.h"

#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

// The entry of the named-objects dictionary that holds the plot styles, and the style that every drawing has.
inline constexpr const wchar_t* kPlotStyleDictionary = L"ACAD_PLOTSTYLENAME";
inline constexpr const wchar_t* kNormalPlotStyle = L"Normal";

class AcDbDictionary : public AcDbObject {
    DECLARE_DB_CLASS(AcDbDictionary, AcDbObject)

    using Entry = std::pair<CString, AcDbObjectId>;

    // Null when there is no such entry, or its object is erased.
    AcDbObjectId getAt(const CString& key) const;
    bool has(const CString& key) const { return !getAt(key).isNull(); }
    // In the order of adding, without erased objects.
    std::vector<Entry> entries() const;
    bool hasDeadEntries() const { return entries().size() != m_entries.size(); }

    // Adds the object to this dictionary's database, and erases the one that had the name. Gives the null id when the
    // key is empty or the dictionary is in no database.
    AcDbObjectId setAt(const CString& key, std::unique_ptr<AcDbObject> object);
    // Names an object that is in the database already, with this dictionary as its owner.
    void enter(const CString& key, AcDbObjectId id);

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    std::vector<Entry> m_entries;
    std::unordered_map<CString, std::size_t, NoCaseHash, NoCaseEqual> m_positions;
    int m_isHardOwner = 0;
    int m_mergeStyle = 1;
};

// The dictionary of that name in the named-objects dictionary; null when there is none.
const AcDbDictionary* FindDictionary(const AcDbDatabase& database, const CString& name);
// Its id, and it is added when it is missing.
AcDbObjectId EnsureDictionary(AcDbDatabase& database, const CString& name);
