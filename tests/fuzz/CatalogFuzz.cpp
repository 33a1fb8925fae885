// The catalogues, and a bill that is worked out with them. Those that the input leaves out are the shipped ones.
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 1;

constexpr const char* kCatalogues[] = {"catalog/v_bas_material.csv",   "catalog/v_bas_surface.csv",
                                       "catalog/v_bas_item_stone.csv", "catalog/WorkProc.csv",
                                       "catalog/bas_sideformula.csv",  "catalog/bas_sidegraphic.csv",
                                       "WorkingProcedure.txt"};

void Fuzz(std::string_view input)
{
    Sandbox sandbox;
    for (const auto& [name, bytes] : SplitFiles(input)) {
        if (std::ranges::count(kCatalogues, name))
            sandbox.writeData(name, bytes);
    }
    if (!sandbox.start())
        return;
    sandbox.run("LabelSet ItemNM=弧板 MaterialNM=白麻 SurfaceNM=光面\n");
    sandbox.addProducts();
    sandbox.bill();
}
