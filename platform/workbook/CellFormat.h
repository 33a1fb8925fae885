#pragma once

#include "platform/system/String.h"

#include <optional>

// A change to the look of cells. Whatever is not named stays as each cell has it.
struct CellFormat {
    enum class Border { None, Thin };
    enum class Align { General, Centre };

    std::optional<CString> numberFormat;
    std::optional<Border> border; // all four sides of every cell
    std::optional<int> fillColor; // colours are 1 to 56, the places of the standard spreadsheet palette
    std::optional<int> fontColor;
    std::optional<Align> align;
    bool alignTop = false;
    bool wrap = false;
    bool bold = false;

    auto operator<=>(const CellFormat&) const = default;
};
