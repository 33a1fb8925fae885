// The reference data, which users keep as CSV files in their spreadsheet program. The first row of a file names the
// members in any order, and a column left out is empty or 0.
#pragma once

#include "bridge/Dravik.h"

#include <filesystem>
#include <vector>

namespace Dravik {

struct Catalogs {
    // Throws Error, with file and line, for a missing file, an unknown column or a bad number.
    static Catalogs Load(const std::filesystem::path& folder);

    // Fills in the codes and the shape type that belong to the definition's three names. Throws Error for a name that
    // is not there, listing those that are. An empty name is left alone, with its code.
    void Complete(ProductDefine& definition) const;
    // The first kind, material and surface.
    ProductDefine FirstDefinition() const;

    std::vector<v_bas_material> materials;
    std::vector<v_bas_surface> surfaces;
    std::vector<v_bas_item_stone> kinds;
    std::vector<WorkProc> procedures;
    std::vector<bas_sideformula> sideFormulas;
    std::vector<bas_sidegraphic> sideGraphics;
};

// The catalogues in use; empty until the host has loaded them.
Catalogs& CurrentCatalogs();

} // namespace Dravik
