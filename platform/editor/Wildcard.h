// Name patterns, as selection filters and -LAYER take them. Case is ignored.
//
//     *  any text      ?  any character      #  a digit      @  a letter      .  neither a letter nor a digit
//     [ab] [a-z] [~ab]  one of, none of      ~  first: anything but      ,  or      `  the next character as it is
#pragma once

#include "platform/system/Array.h"

class Wildcard {
public:
    explicit Wildcard(const CString& pattern);
    bool matches(const CString& text) const;

private:
    // In capitals.
    CStringArray m_alternatives;
};

// The pattern that matches exactly this name; or any of these.
CString EscapeWildcards(const CString& name);
CString EscapeWildcards(const CStringArray& names);
