#pragma once

#include "host/dravik/Field.h"
#include "platform/system/Array.h"

#include <optional>
#include <utility>
#include <vector>

// The key=value arguments of one command. Take those that the command knows, then call finish() before doing anything,
// so that a misspelt key changes nothing. Keys ignore case; every fault throws Error.
class CommandKeys {
public:
    explicit CommandKeys(const CString& arguments);

    // Nothing when the key is left out.
    template <class Value>
    std::optional<Value> take(const CString& key)
    {
        const auto text = find(key);
        if (!text)
            return std::nullopt;
        Value value{};
        Dravik::ParseValue(key, *text, value);
        return value;
    }

    template <class Value>
    Value require(const CString& key)
    {
        if (const auto value = take<Value>(key))
            return *value;
        throw Error(Format(L"缺少参数 %s", key));
    }

    // Sets the members that are named, and says whether there were any.
    template <class Record>
    bool take(Dravik::Fields<Record> fields, Record& record)
    {
        bool any = false;
        for (const Dravik::Field<Record>& field : fields) {
            if (const auto text = find(field.name)) {
                field.assign(record, *text);
                any = true;
            }
        }
        return any;
    }

    // Refuses a key that nobody asked for, listing those that were.
    void finish() const;

private:
    std::optional<CString> find(const CString& key);

    std::vector<std::pair<CString, CString>> m_given;
    CStringArray m_known;
};

// The value of a command's one key, which must be given.
CString OnlyKey(CommandKeys& keys, const wchar_t* key);
