/*
 * Converts handles to and from text and resolves ids through the list of active databases.
 */
#include "platform/database/ObjectId.h"

#include "platform/database/DatabaseState.h"

CString HandleToText(AcDbHandle handle)
{
    // Sixteen digits hold any 64-bit handle. They are filled from the back: 47 gives F, then 2, so
    // "2F". Testing after the first digit makes 0 come out as "0".
    wchar_t digits[16];
    wchar_t* first = std::end(digits);
    do {
        *--first = L"0123456789ABCDEF"[handle % 16];
        handle /= 16;
    } while (handle != 0);
    return std::wstring_view(first, std::end(digits));
}

AcDbHandle HandleFromText(const CString& text)
{
    return DxfTag{.raw = text.Utf8()}.handle();
}

AcDbDatabase* AcDbObjectId::database() const
{
    for (AcDbDatabase* database : ActiveDatabases()) {
        // Comparing serials means that an id holds no pointer that could dangle.
        if (database->m_serial == m_drawing)
            return database;
    }
    return nullptr;
}

bool AcDbObjectId::isValid() const
{
    const AcDbDatabase* owner = database();
    return owner && owner->state().objects.find(m_handle);
}

bool AcDbObjectId::isErased() const
{
    // One that was undone, or freed after being erased, counts too.
    const AcDbDatabase* owner = database();
    return owner && !owner->state().findLive(m_handle);
}
