// Writes objects as records: from the tags they came with where it can, and else from their fields.
#pragma once

#include "platform/database/DatabaseState.h"
#include "platform/database/DwgFiler.h"
#include "platform/database/ObjectAccess.h"

namespace dxf {

// An object goes with its owner. An owner that the file never had is no reason to drop it.
bool IsOwnerGone(const AcDbObject& object);

// The type of the record that an object is written as, unless it has a carrier.
std::wstring_view RecordTypeOf(const AcDbObject& object);
// Whether the object's own tags can be written in this version.
bool HasUsableSource(const AcDbObject& object, DxfVersion version);

class RecordWriter : public DxfOutFiler {
public:
    RecordWriter(const AcDbDatabase& database, DxfVersion version);

    // With its followers. Throws Error when the object cannot be filed.
    void write(const AcDbObject& object);
    void writeTableHead(const AcDbObject& head, const CString& name);

    using DxfOutFiler::append;
    using DxfOutFiler::clear;
    using DxfOutFiler::written;

    void subclass(std::string_view name) override;
    void beginFollower(std::string_view type) override;
    void follower(const AcDbEntity& entity) override;
    bool isPaperSpace() const override;

private:
    void writeHead(const AcDbObject& object);
    void writeExtensionDictionary(AcDbHandle dictionary);
    void writeFields(const AcDbObject& fields, const AcDbObject& holder);
    void writeUnknown(std::string_view subclass);
    void writeCarriedFields(const AcDbObject& object);
    void writeFollowers(const AcDbObject& leader);
    void writeFollowerHead(std::string_view type, std::size_t index);

    const DatabaseState& m_state;
    AcDbDwgFiler m_filer;
    const AcDbObject* m_object = nullptr;
    std::size_t m_followerCount = 0;
    // The unknown tags of the present record that are still to be written, and the subclass that it is in.
    std::vector<const UnknownTags*> m_pending;
    std::string_view m_subclass;
};

} // namespace dxf
