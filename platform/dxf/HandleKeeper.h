// Sees to it that every record which is read has a handle of its own, and keeps the record's text for saving.
#pragma once

#include "platform/database/ObjectAccess.h"
#include "platform/dxf/Outline.h"

#include <span>
#include <unordered_set>

namespace dxf {

class HandleKeeper {
public:
    HandleKeeper(AcDbDatabase& database, Repairs& repairs);

    // Gives the handle under which to add the object: its own, unless that is missing or in use. The object gets the
    // text of its records as its source, repaired where a handle changed or another owner is named. `parts` are those
    // records parsed; an `owner` of 0 leaves the record's own.
    AcDbHandle settle(AcDbObject& object, std::span<const Record> records, std::span<DxfInFiler> parts,
                      AcDbHandle owner);
    // The handle itself, or else a new one.
    AcDbHandle claim(AcDbHandle wanted);

private:
    DatabaseState& m_state;
    Repairs& m_repairs;
    // Followers are no objects of the database, which therefore does not know their handles.
    std::unordered_set<AcDbHandle> m_followerHandles;
};

} // namespace dxf
