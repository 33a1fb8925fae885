// Selection and -BOUNDARY on a facade of 100,000 panels in running bond.
#include "bench/Facade.h"
#include "platform/database/Database.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Selection.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPanels = 100'000;

void DrawIndexedFacade()
{
    if (!CurrentDatabase().modelSpace().entityIds().isEmpty())
        return;
    DrawFacade(kPanels, FacadeStyle::kFourLinesEach);
    acedSSGetAt({});
}

void FilterAll(benchmark::State& state)
{
    DrawIndexedFacade();
    for (auto _ : state)
        acedSSGetAll({{0, L"LINE,LWPOLYLINE,ARC"}, {-4, L"<NOT"}, {6, L"ByLayer,Continuous"}, {-4, L"NOT>"}});
}

void RunBoundary(benchmark::State& state, const AcGePoint3dArray& points)
{
    DrawIndexedFacade();
    for (auto _ : state) {
        RunAsCommand(L"BENCH", [&] {
            acedCommandS({L"-BOUNDARY"});
            for (const AcGePoint3d& point : points)
                acedCommandS({point});
            acedCommandS({L""});
        });
        state.PauseTiming();
        CurrentDatabase().undo();
        state.ResumeTiming();
    }
}

void BoundaryInPanels(benchmark::State& state)
{
    AcGePoint3dArray points;
    for (int i = 0; i < state.range(0); ++i)
        points.append(PanelCenter(kPanels / 2 + i));
    RunBoundary(state, points);
}

void BoundaryBesideTheFacade(benchmark::State& state)
{
    RunBoundary(state, {{-5000, 20100, 0}});
}

} // namespace

BENCHMARK(FilterAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundaryInPanels)->Arg(1)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BoundaryBesideTheFacade)->Unit(benchmark::kMillisecond);
