/*
 * Turns ordinary entities that name a registered carried class in their XData into entities of
 * that class. ReadCarriedAgain walks the entities of the block records, and for each match
 * CarriedReader writes the entity as DXF text, loads that text again and puts the result in the
 * old one's place. The reader is made at the first match and shared by later ones, so its buffer
 * is cleared each time and its notes are told together when it is destroyed.
 */
#include "platform/database/BlockTableRecord.h"
#include "platform/database/DatabaseState.h"
#include "platform/database/ObjectAccess.h"
#include "platform/dxf/Carrier.h"
#include "platform/dxf/Dxf.h"
#include "platform/dxf/RecordReader.h"
#include "platform/dxf/RecordWriter.h"
#include "platform/dxf/Repairs.h"
#include "platform/dxf/Tags.h"

namespace dxf {
namespace {

// An ordinary entity that names a carried class which is registered now.
bool AwaitsItsClass(const AcDbObject& object)
{
    static const CString kApplication = kCarrierApplication;
    if (object.isA()->isCarried || object.isErased() || object.isReadEnabled())
        return false;
    // The class name is read at index 1, so with fewer than two items there is no class to look
    // for.
    const std::span<const ResBuf> items = object.xData(kApplication);
    const AcRxClass* type = items.size() >= 2 ? FindClass(items[1].text()) : nullptr;
    return type && type->isCarried && type->isDerivedFrom(AcDbEntity::desc());
}

class CarriedReader {
public:
    CarriedReader(AcDbDatabase& database, const DxfNoteSink& notes)
        : m_database(database), m_state(database.state()), m_repairs(database.fileName(), notes),
          m_out(database, m_state.origin.version), m_in(database, m_state.origin.version, m_repairs)
    {
    }
    ~CarriedReader() { m_repairs.tell(); }
    CarriedReader(const CarriedReader&) = delete;
    CarriedReader& operator=(const CarriedReader&) = delete;

    void readAgain(AcDbObject& carrier)
    {
        m_out.clear();
        m_out.write(carrier);
        // The source of the new entity points into this text, which the drawing keeps.
        const std::string& text = m_state.origin.texts.emplace_back(
            "  0\nSECTION\n  2\nENTITIES\n" + std::string(m_out.written()) + "  0\nENDSEC\n  0\nEOF\n");
        Outline outline = OutlineOf(text, m_repairs);
        std::vector<Record>& records = outline.sections.front().records;
        // A line of this text would mean nothing to the user.
        for (Record& record : records)
            record.line = 0;
        m_in.load(records);
        std::unique_ptr<AcDbEntity> carried = m_in.entity();
        // Still an ordinary entity after the second reading, so the carrier stays in place.
        if (!carried->isA()->isCarried)
            return;
        // The source must be set before the move, which leaves the pointer null.
        ObjectAccess::setSource(*carried, TextFromTo(records.front(), records.back()));
        ObjectAccess::replace(carrier, std::move(carried));
    }

private:
    // Members are initialised in this order: m_out and m_in take the version from m_state, and
    // m_in also takes m_repairs.
    AcDbDatabase& m_database;
    DatabaseState& m_state;
    Repairs m_repairs;
    RecordWriter m_out;
    RecordReader m_in;
};

} // namespace
} // namespace dxf

void ReadCarriedAgain(AcDbDatabase& database, const DxfNoteSink& notes)
{
    const WorkingDatabaseGuard working(&database);
    std::optional<dxf::CarriedReader> reader;
    DatabaseState& state = database.state();
    for (const AcDbObjectId blockId : database.blockTable().ids()) {
        const auto* block = Peek<AcDbBlockTableRecord>(blockId);
        if (!block)
            continue;
        // Walks a copy of the list, so that the loop does not depend on what a replacement does to
        // the block's contents.
        for (const AcDbHandle handle : std::vector(ObjectAccess::contents(*block).entities)) {
            AcDbObject* const object = state.objects.find(handle);
            if (!object || !dxf::AwaitsItsClass(*object))
                continue;
            if (!reader)
                reader.emplace(database, notes);
            // Each entity has its own try, so one that fails does not keep the rest from being
            // read.
            try {
                reader->readAgain(*object);
            } catch (const std::exception&) {
                // What cannot be written or read again stays as it was.
            } catch (const dxf::Fault&) {
            }
        }
    }
}
