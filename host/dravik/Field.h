// Members of the data model by name: the columns of a catalogue file and the keys of a command.
#pragma once

#include "platform/system/Error.h"
#include "platform/system/String.h"

#include <cstdint>
#include <span>
#include <variant>

namespace Dravik {

// Each takes the whole text, or throws Error naming the member. A number must be finite and fit; empty is 0.
void ParseValue(const CString& name, const CString& text, CString& value);
void ParseValue(const CString& name, const CString& text, int& value);
void ParseValue(const CString& name, const CString& text, std::int64_t& value);
void ParseValue(const CString& name, const CString& text, double& value);
void ParseValue(const CString& name, const CString& text, bool& value);

template <class Record>
struct Field {
    const wchar_t* name;
    std::variant<CString Record::*, int Record::*, std::int64_t Record::*, double Record::*> member;

    void assign(Record& record, const CString& text) const
    {
        std::visit([&](auto pointer) { ParseValue(name, text, record.*pointer); }, member);
    }
};

template <class Record>
using Fields = std::span<const Field<Record>>;

// Names ignore case. Null when there is no such member.
template <class Record>
const Field<Record>* FindField(Fields<Record> fields, const CString& name)
{
    for (const Field<Record>& field : fields)
        if (name.EqualsNoCase(field.name))
            return &field;
    return nullptr;
}

// For an error that lists what would have been right.
template <class Range, class Name>
CString ListNames(const Range& items, Name name)
{
    CString names;
    for (const auto& item : items)
        names += CString(names.IsEmpty() ? L"" : L", ") + item.*name;
    return names;
}

} // namespace Dravik
