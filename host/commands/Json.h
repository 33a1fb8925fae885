// What a command gives back is printed as one line of JSON.
#pragma once

#include "host/dravik/Field.h"
#include "platform/editor/Output.h"

#include <nlohmann/json.hpp>

using Json = nlohmann::ordered_json;

inline void to_json(Json& json, const CString& text)
{
    json = text.Utf8();
}

// An object keyed by member name.
template <class Record>
Json ToJson(Dravik::Fields<Record> fields, const Record& record)
{
    Json object = Json::object();
    for (const Dravik::Field<Record>& field : fields)
        std::visit([&](auto member) { object[CString(field.name).Utf8()] = record.*member; }, field.member);
    return object;
}

inline void PrintJson(const Json& json)
{
    acutPrintf(CString::FromUtf8('\n' + json.dump() + '\n'));
}
