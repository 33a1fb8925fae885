// The named things of a drawing: layers, linetypes, styles, blocks and applications. A table is part of its database
// and needs no opening; its records are objects. Names ignore case.
#pragma once

#include "platform/database/Object.h"

#include <memory>
#include <string>
#include <unordered_map>

// Also stands for the records that we do not model, such as views and viewports.
class AcDbSymbolTableRecord : public AcDbObject {
    DECLARE_DB_CLASS(AcDbSymbolTableRecord, AcDbObject)

    const CString& name() const { return m_name; }
    // Only before the record is added.
    Acad::ErrorStatus setName(const CString& name);

    // These do the name (2) and the flags (70), and write the record's own subclass marker.
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    std::wstring_view dxfName() const override { return m_type.View(); }

protected:
    bool hasFlag(int flag) const { return (m_flags & flag) != 0; }
    void setFlag(int flag, bool on) { m_flags = on ? m_flags | flag : m_flags & ~flag; }

private:
    friend class AcDbSymbolTable;
    friend class ObjectAccess;

    CString m_type;
    CString m_name;
    int m_flags = 0;
};

class AcDbSymbolTable {
public:
    AcDbSymbolTable(AcDbDatabase& database, CString recordType) : m_database(database), m_type(std::move(recordType)) {}

    // Null when there is no such record, or it is erased.
    AcDbObjectId getAt(const CString& name, bool evenIfErased = false) const;
    bool has(const CString& name) const { return !getAt(name).isNull(); }
    // In the order of adding, without erased records.
    AcDbObjectIdArray ids() const;

    // Gives the null id, and drops the record, when its name is empty, taken or holds one of <>/\":;?*|=`. A block
    // named "*U" or "*D" is anonymous and gets the next free number.
    AcDbObjectId add(std::unique_ptr<AcDbSymbolTableRecord> record);
    // The record of that name, which is added with its defaults when it is missing.
    AcDbObjectId ensure(const CString& name);

    // A record of this table's class, not yet added.
    std::unique_ptr<AcDbSymbolTableRecord> newRecord(const CString& name) const;

    // "LAYER", "LTYPE", ...
    const CString& recordType() const { return m_type; }

private:
    friend class ObjectAccess;

    CString anonymousName(const CString& prefix);
    AcDbObjectId enter(std::unique_ptr<AcDbSymbolTableRecord> record, AcDbHandle handle);

    AcDbDatabase& m_database;
    CString m_type;
    // Both only grow, so that undo has nothing to do here: a record that is gone is skipped.
    AcDbObjectIdArray m_records;
    std::unordered_multimap<CString, AcDbObjectId, NoCaseHash, NoCaseEqual> m_byName;
    int m_nextAnonymous = 1;
};
