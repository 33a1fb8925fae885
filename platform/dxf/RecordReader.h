// Turns one record, with the records that follow it, into an object of the right class.
#pragma once

#include "platform/database/Entity.h"
#include "platform/dxf/Outline.h"

#include <optional>
#include <span>
#include <vector>

namespace dxf {

// How many records from the first on make one entity: its vertices or attributes, and their SEQEND.
std::size_t EntityLength(std::span<const Record> records);

class RecordReader {
public:
    RecordReader(AcDbDatabase& database, DxfVersion version, Repairs& repairs)
        : m_database(database), m_version(version), m_repairs(repairs)
    {
    }

    // Parses a record and its followers. What the other members give holds until the next call.
    DxfInFiler& load(std::span<const Record> records);
    DxfInFiler& load(const Record& record) { return load({&record, 1}); }
    // The record, its followers and their SEQEND.
    std::span<DxfInFiler> parts() { return m_parts; }

    std::unique_ptr<AcDbEntity> entity();
    // Whether the entity's record counts its parts wrongly, so that it must be written from its fields.
    bool isMiscounted() const { return m_isMiscounted; }
    std::unique_ptr<AcDbObject> object();

private:
    const AcRxClass* ordinaryClass(bool isEntity) const;
    std::unique_ptr<AcDbObject> readAs(const AcRxClass* type);
    std::unique_ptr<AcDbEntity> ordinaryEntity(const AcRxClass* type);
    std::optional<CString> carriedClassName() const;
    std::unique_ptr<AcDbEntity> carriedEntity(const AcRxClass* type, const AcRxClass* carrierType);

    AcDbDatabase& m_database;
    DxfVersion m_version;
    Repairs& m_repairs;
    long m_line = 0;
    bool m_isMiscounted = false;
    std::vector<DxfTag> m_tags;
    std::vector<std::size_t> m_ends;
    std::vector<DxfInFiler> m_parts;
};

} // namespace dxf
