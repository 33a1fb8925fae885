// One value with its DXF group code. Lists of them are XData, selection filters and header variables.
#pragma once

#include "platform/database/ObjectId.h"
#include "platform/geometry/Point.h"
#include "platform/system/String.h"

#include <concepts>
#include <cstdint>
#include <variant>
#include <vector>

// Handles (1005) and binary data (1004) are hexadecimal texts. Asking for another type than the one held gives an empty
// text, 0 or the origin; integers and reals convert.
struct ResBuf {
    ResBuf(int code, CString text) : code(code), value(std::move(text)) {}
    ResBuf(int code, const wchar_t* text) : ResBuf(code, CString(text)) {}
    ResBuf(int code, std::integral auto number) : code(code), value(static_cast<std::int64_t>(number)) {}
    ResBuf(int code, double number) : code(code), value(number) {}
    ResBuf(int code, const AcGePoint3d& point) : code(code), value(point) {}
    ResBuf(int code, AcDbObjectId id) : ResBuf(code, HandleToText(id.handle())) {}

    const CString& text() const;
    std::int64_t integer() const;
    double real() const;
    AcGePoint3d point() const;
    AcDbHandle handle() const { return HandleFromText(text()); }

    int code;
    std::variant<CString, std::int64_t, double, AcGePoint3d> value;
};

using ResBufList = std::vector<ResBuf>;

namespace AcDb {

enum XDataCode {
    kDxfXdAsciiString = 1000,
    kDxfRegAppName = 1001,
    kDxfXdControlString = 1002,
    kDxfXdHandle = 1005,
    kDxfXdXCoord = 1010,
    kDxfXdReal = 1040,
    kDxfXdInteger16 = 1070,
    kDxfXdInteger32 = 1071,
};

} // namespace AcDb
