// What numbering does for every line and every panel of a facade.
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"

#include <benchmark/benchmark.h>

namespace {

AcDbPolyline Panel()
{
    AcDbPolyline panel;
    for (const AcGePoint2d corner : {AcGePoint2d(0, 0), {600, 0}, {600, 300}, {0, 300}})
        panel.addVertex(corner);
    panel.setClosed(true);
    return panel;
}

void CloneLine(benchmark::State& state)
{
    const AcDbLine line({0, 0, 0}, {600, 0, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(line.clone());
    state.counters["bytes"] = sizeof line;
}
BENCHMARK(CloneLine);

void IntersectLines(benchmark::State& state)
{
    const AcDbLine first({0, 0, 0}, {600, 0, 0}), second({300, -10, 0}, {300, 10, 0});
    for (auto _ : state)
        benchmark::DoNotOptimize(first.intersectWith(second));
}
BENCHMARK(IntersectLines);

void MakeAndMeasureRegion(benchmark::State& state)
{
    const CurveChain edges = Panel().pieces();
    for (auto _ : state) {
        const AcDbRegion region{PlanarRegion(edges)};
        benchmark::DoNotOptimize(region.getAreaProp());
        benchmark::DoNotOptimize(region.perimeter());
    }
    state.counters["bytes"] = sizeof(AcDbRegion);
}
BENCHMARK(MakeAndMeasureRegion);

void CarryRegionThereAndBack(benchmark::State& state)
{
    AcDbRegion region{PlanarRegion(Panel().pieces())};
    for (auto _ : state)
        region.readCarrier(*region.dxfCarrier());
}
BENCHMARK(CarryRegionThereAndBack);

} // namespace
