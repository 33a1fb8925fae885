/*
 * Keeps typed values as a list of XData items: writes append to it and reads walk along it with an
 * index. Writes go through put and reads through take, and both stop working once the status holds
 * an error. An item carries only its type, so a class must read its fields in the order and with
 * the types in which it wrote them.
 */
#include "platform/database/DwgFiler.h"

#include "platform/database/Database.h"
#include "platform/database/DxfValues.h"

#include <utility>

namespace {

constexpr const wchar_t* kOpen = L"{";
constexpr const wchar_t* kClose = L"}";
constexpr int kLongestXDataText = 255;

} // namespace

AcDbDwgFiler::AcDbDwgFiler(ResBufList items, const AcDbDatabase* database)
    : m_items(std::move(items)), m_database(database)
{
}

void AcDbDwgFiler::setFilerStatus(Acad::ErrorStatus status)
{
    // Passing eOk does not remove an error; only rewind and clear do that.
    if (m_status == Acad::eOk)
        m_status = status;
}

void AcDbDwgFiler::rewind()
{
    m_next = 0;
    m_status = Acad::eOk;
}

void AcDbDwgFiler::clear()
{
    // The database stays, as only the items, the position and the status are reset.
    m_items.clear();
    rewind();
}

void AcDbDwgFiler::put(ResBuf item)
{
    if (m_status == Acad::eOk)
        m_items.push_back(std::move(item));
}

const ResBuf* AcDbDwgFiler::take(int code)
{
    // The end is checked first because the next test indexes the list. On a mismatch the position
    // stays on the item. The pointer that is returned goes into m_items, so it must not be kept
    // across a write or clear.
    if (atEnd())
        setFilerStatus(Acad::eEndOfFile);
    else if (m_items[m_next].code != code)
        setFilerStatus(Acad::eFilerError);
    return m_status == Acad::eOk ? &m_items[m_next++] : nullptr;
}

void AcDbDwgFiler::writeInt16(std::int16_t value)
{
    put({AcDb::kDxfXdInteger16, value});
}

void AcDbDwgFiler::writeInt32(std::int32_t value)
{
    put({AcDb::kDxfXdInteger32, value});
}

void AcDbDwgFiler::writeDouble(double value)
{
    put({AcDb::kDxfXdReal, value});
}

void AcDbDwgFiler::writeString(const CString& value)
{
    // A longer text is cut into pieces between braces, which tell readString where it ends;
    // without them it would run into a string written next. If 255 characters fit in a piece, 600
    // become a brace, pieces of 255, 255 and 90, and a brace.
    if (dxf::FittingLength(value, 0, kLongestXDataText) == value.GetLength()) {
        put({AcDb::kDxfXdAsciiString, value});
        return;
    }
    put({AcDb::kDxfXdControlString, kOpen});
    for (int start = 0; start < value.GetLength();) {
        const int length = dxf::FittingLength(value, start, kLongestXDataText);
        put({AcDb::kDxfXdAsciiString, value.Mid(start, length)});
        start += length;
    }
    put({AcDb::kDxfXdControlString, kClose});
}

void AcDbDwgFiler::writePoint3d(const AcGePoint3d& value)
{
    put({AcDb::kDxfXdXCoord, value});
}

void AcDbDwgFiler::writeSoftPointerId(AcDbObjectId value)
{
    // The item is read back as a handle, which needs a database to become an id again. Remembering
    // it here lets a filer made without one be rewound and read.
    if (const AcDbDatabase* owner = value.database())
        m_database = owner;
    put({AcDb::kDxfXdHandle, value});
}

std::int16_t AcDbDwgFiler::readInt16()
{
    const ResBuf* item = take(AcDb::kDxfXdInteger16);
    // Items from a drawing may hold more than 16 bits: 40000 is an error and reads as 0, though
    // the item is used up. Below, the status is tested before the item, which is null only after
    // an error.
    if (item && !std::in_range<std::int16_t>(item->integer()))
        setFilerStatus(Acad::eFilerError);
    return m_status == Acad::eOk ? static_cast<std::int16_t>(item->integer()) : 0;
}

std::int32_t AcDbDwgFiler::readInt32()
{
    const ResBuf* item = take(AcDb::kDxfXdInteger32);
    // Unsigned values pass through here with their bits kept: 4294967295 is filed as -1, and
    // readUInt32 turns it back.
    if (item && !std::in_range<std::int32_t>(item->integer()))
        setFilerStatus(Acad::eFilerError);
    return m_status == Acad::eOk ? static_cast<std::int32_t>(item->integer()) : 0;
}

double AcDbDwgFiler::readDouble()
{
    const ResBuf* item = take(AcDb::kDxfXdReal);
    return item ? item->real() : 0;
}

CString AcDbDwgFiler::readString()
{
    // Looks ahead without raising an error, so the end of the list or another type can simply end
    // the loop over the pieces.
    const auto nextIs = [this](int code) { return m_status == Acad::eOk && !atEnd() && m_items[m_next].code == code; };
    if (!nextIs(AcDb::kDxfXdControlString)) {
        const ResBuf* item = take(AcDb::kDxfXdAsciiString);
        return item ? item->text() : CString();
    }
    const ResBuf* open = take(AcDb::kDxfXdControlString);
    CString whole;
    while (nextIs(AcDb::kDxfXdAsciiString))
        whole += take(AcDb::kDxfXdAsciiString)->text();
    // The loop stops at whatever is not a string. If that is no control string, take sets the
    // error and the pieces gathered so far are dropped.
    const ResBuf* close = take(AcDb::kDxfXdControlString);
    if (close && (open->text() != kOpen || close->text() != kClose))
        setFilerStatus(Acad::eFilerError);
    return m_status == Acad::eOk ? whole : CString();
}

AcGePoint3d AcDbDwgFiler::readPoint3d()
{
    const ResBuf* item = take(AcDb::kDxfXdXCoord);
    return item ? item->point() : AcGePoint3d();
}

AcGePoint2d AcDbDwgFiler::readPoint2d()
{
    return To2d(readPoint3d());
}

AcGeVector2d AcDbDwgFiler::readVector2d()
{
    return readPoint2d().asVector();
}

AcGeVector3d AcDbDwgFiler::readVector3d()
{
    return readPoint3d().asVector();
}

AcDbObjectId AcDbDwgFiler::readSoftPointerId()
{
    const ResBuf* item = take(AcDb::kDxfXdHandle);
    // Without a database the result is a null id, but the status stays as it was.
    return item && m_database ? m_database->forwardId(item->handle()) : AcDbObjectId();
}
