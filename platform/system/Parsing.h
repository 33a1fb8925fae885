// Reading numbers and names from what a user wrote, the same in every locale.
#pragma once

#include "platform/system/String.h"

#include <optional>

constexpr bool IsDigit(wchar_t character)
{
    return character >= L'0' && character <= L'9';
}

// The whole text but for blanks around it, or nothing. A real is finite.
std::optional<long long> ParseInteger(const CString& text);
std::optional<double> ParseReal(const CString& text);
