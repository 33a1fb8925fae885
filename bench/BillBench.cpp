// The production bill from the shipped layout and template, up to the finished file. No two rows are alike.
#include "bench/Sizes.h"
#include "excel/WorkbookOutput.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

CProductPropertyPtrList Panels(int count)
{
    CProductPropertyPtrList panels;
    for (int index = 0; index < count; ++index) {
        CProductProperty& panel = *panels.at(panels.append(std::make_unique<CProductProperty>()));
        panel.ProductDefine = {
            .MaterialNM = L"白麻", .SurfaceNM = L"光面", .ItemNM = L"平板", .ItemCD = L"P01", .Thickness = 25};
        panel.CodeParts.Add(CProductCodeSplit(Format(L"A%d", index + 1)));
        panel.UsePosition = Format(L"东立面%d层", index / 500 + 1);
        panel.PackageNO = Format(L"%d", index / 40 + 1);
        panel.SizeX = 600 + index % 397;
        panel.SizeY = 400 + index % 211;
        panel.Number = 1;
    }
    return panels;
}

void ProductionBill(benchmark::State& state)
{
    const TempFolder out;
    SetDataFolder(ShippedFolder() / "data");
    SetWorkbookFolder(out.path());
    CProductPropertyPtrList panels = Panels(static_cast<int>(state.range()));
    for ([[maybe_unused]] const auto run : state)
        panels.ExportExcelSheetReport();
}

BENCHMARK(ProductionBill)->Apply(OneRunOfEachSize);

} // namespace
