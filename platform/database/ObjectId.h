// The name of an object: its drawing and its handle. An id is a plain value, and stays safe to use after the object is
// erased or its drawing closed; it then just does not open.
#pragma once

#include "platform/system/Array.h"
#include "platform/system/String.h"

#include <compare>
#include <cstdint>
#include <functional>

class AcDbDatabase;

using AcDbHandle = std::uint64_t;

// Hexadecimal, as in drawings. A text that is no handle gives 0.
CString HandleToText(AcDbHandle handle);
AcDbHandle HandleFromText(const CString& text);

// Ids come from the database: see AcDbDatabase::idOfHandle.
class AcDbObjectId {
public:
    constexpr AcDbObjectId() = default;
    static const AcDbObjectId kNull;

    bool isNull() const { return m_handle == 0; }
    void setNull() { *this = {}; }
    // Its drawing is open and knows the object, which may be erased.
    bool isValid() const;
    bool isErased() const;

    AcDbHandle handle() const { return m_handle; }
    // The number that users and the host see: the handle.
    std::int64_t asOldId() const { return static_cast<std::int64_t>(m_handle); }
    // Null once the drawing is closed.
    AcDbDatabase* database() const;

    // Within a drawing, ids are ordered as their objects were made.
    friend auto operator<=>(const AcDbObjectId&, const AcDbObjectId&) = default;

private:
    friend class AcDbDatabase;
    constexpr AcDbObjectId(std::uint32_t drawing, AcDbHandle handle) : m_handle(handle), m_drawing(drawing) {}

    AcDbHandle m_handle = 0;
    std::uint32_t m_drawing = 0;
};

inline constexpr AcDbObjectId AcDbObjectId::kNull;

using AcDbObjectIdArray = AcArray<AcDbObjectId>;

template <>
struct std::hash<AcDbObjectId> {
    std::size_t operator()(const AcDbObjectId& id) const noexcept { return id.handle(); }
};
