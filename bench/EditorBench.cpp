// Selection and -BOUNDARY on a facade of 100,000 panels in running bond.
#include "platform/database/Database.h"
#include "platform/database/Line.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Selection.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 400, kCourses = 250;
constexpr double kWidth = 600, kHeight = 300;

AcGePoint3d Corner(int column, int course)
{
    return {(column + course % 2 * 0.5) * kWidth, course * kHeight, 0};
}

AcGePoint3d Centre(int panel)
{
    return Corner(panel % kColumns, panel / kColumns) + AcGeVector3d(kWidth, kHeight, 0) / 2;
}

// Four lines for each panel, and the index over them.
void DrawFacade()
{
    const AcDbBlockTableRecord& space = CurrentDatabase().modelSpace();
    if (!space.entityIds().isEmpty())
        return;
    for (int panel = 0; panel < kColumns * kCourses; ++panel) {
        const AcGePoint3d at = Corner(panel % kColumns, panel / kColumns);
        const AcGeVector3d sides[] = {{0, 0, 0}, {kWidth, 0, 0}, {kWidth, kHeight, 0}, {0, kHeight, 0}};
        for (int i = 0; i < 4; ++i)
            space.appendAcDbEntity(std::make_unique<AcDbLine>(at + sides[i], at + sides[(i + 1) % 4]));
    }
    acedSSGetAt({});
}

void FilterAll(benchmark::State& state)
{
    DrawFacade();
    for (auto _ : state)
        acedSSGetAll({{0, L"LINE,LWPOLYLINE,ARC"}, {-4, L"<NOT"}, {6, L"ByLayer,Continuous"}, {-4, L"NOT>"}});
}

void RunBoundary(benchmark::State& state, const AcGePoint3dArray& points)
{
    DrawFacade();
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
        points.append(Centre(kColumns * kCourses / 2 + i));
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
