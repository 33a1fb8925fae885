// Records that we keep without understanding them, and those that only frame a table or a block in the file.
#pragma once

#include "platform/database/Entity.h"
#include "platform/database/SymbolTable.h"

#include <vector>

// All its fields are unknown tags.
class OpaqueObject : public AcDbObject {
    DECLARE_DB_CLASS(OpaqueObject, AcDbObject)

    explicit OpaqueObject(CString type) : m_type(std::move(type)) {}
    std::wstring_view dxfName() const override { return m_type.View(); }

private:
    CString m_type;
};

// It has the common properties, but no geometry that we could draw, measure or move.
class OpaqueEntity : public AcDbEntity {
    DECLARE_DB_CLASS(OpaqueEntity, AcDbEntity)

    explicit OpaqueEntity(CString type) : m_type(std::move(type)) {}
    std::wstring_view dxfName() const override { return m_type.View(); }

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
    void dxfOutFollowers(DxfOutFiler& out) const override;

private:
    CString m_type;
    // The markers that a record from R12 needs in later versions.
    std::vector<std::string_view> m_missingSubclasses;
    std::vector<OpaqueEntity> m_followers;
};

// The TABLE record.
class TableHead : public AcDbObject {
    DECLARE_DB_CLASS(TableHead, AcDbObject)

    explicit TableHead(const AcDbSymbolTable& table) : m_table(&table) {}

    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    const AcDbSymbolTable* m_table;
};

// The BLOCK record. Its name and origin are those of its owner.
class BlockBegin : public AcDbEntity {
    DECLARE_DB_CLASS(BlockBegin, AcDbEntity)

    std::wstring_view dxfName() const override { return L"BLOCK"; }
    Acad::ErrorStatus dxfInFields(DxfInFiler& in) override;
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;

private:
    int m_flags = 0;
    CString m_externalPath;
};

// The ENDBLK record.
class BlockEnd : public AcDbEntity {
    DECLARE_DB_CLASS(BlockEnd, AcDbEntity)

    std::wstring_view dxfName() const override { return L"ENDBLK"; }
    Acad::ErrorStatus dxfOutFields(DxfOutFiler& out) const override;
};
