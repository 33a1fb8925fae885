// A stream of typed values in memory, through which a carried class files its fields. The values are XData items, so
// the stream goes into a drawing as it is (docs/drawing-format.md).
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/database/ResBuf.h"
#include "platform/database/Status.h"
#include "platform/geometry/Point.h"

#include <cstdint>

// The first error stays in the filer. Reading past the end, or another type than was written, is an error; from then
// on nothing is written, and every read gives zero, an empty text or a null id.
class AcDbDwgFiler {
public:
    AcDbDwgFiler() = default;
    // For reading items that came from a drawing; their handles belong to `database`.
    AcDbDwgFiler(ResBufList items, const AcDbDatabase* database);

    Acad::ErrorStatus filerStatus() const { return m_status; }
    void setFilerStatus(Acad::ErrorStatus status);
    // Reads from the start again, with a clean status.
    void rewind();
    bool atEnd() const { return m_next == m_items.size(); }
    const ResBufList& items() const { return m_items; }
    // Empties the filer and keeps its storage.
    void clear();

    void writeBool(bool value) { writeInt16(value); }
    void writeInt16(std::int16_t value);
    void writeInt32(std::int32_t value);
    void writeUInt32(std::uint32_t value) { writeInt32(static_cast<std::int32_t>(value)); }
    void writeDouble(double value);
    void writeString(const CString& value);
    void writePoint2d(const AcGePoint2d& value) { writePoint3d({value.x, value.y, 0}); }
    void writePoint3d(const AcGePoint3d& value);
    void writeVector2d(const AcGeVector2d& value) { writePoint3d({value.x, value.y, 0}); }
    void writeVector3d(const AcGeVector3d& value) { writePoint3d({value.x, value.y, value.z}); }
    void writeSoftPointerId(AcDbObjectId value);

    bool readBool() { return readInt16() != 0; }
    std::int16_t readInt16();
    std::int32_t readInt32();
    std::uint32_t readUInt32() { return static_cast<std::uint32_t>(readInt32()); }
    double readDouble();
    CString readString();
    AcGePoint2d readPoint2d();
    AcGePoint3d readPoint3d();
    AcGeVector2d readVector2d();
    AcGeVector3d readVector3d();
    AcDbObjectId readSoftPointerId();

private:
    void put(ResBuf item);
    const ResBuf* take(int code);

    ResBufList m_items;
    std::size_t m_next = 0;
    const AcDbDatabase* m_database = nullptr;
    Acad::ErrorStatus m_status = Acad::eOk;
};
