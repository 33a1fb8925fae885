// From drawn lines to ordered regions, as automatic numbering does it. The counters are the seconds of each step.
#include "bench/Facade.h"
#include "bench/Sizes.h"
#include "cadutil/BreakLine.h"
#include "cadutil/CADUtil.h"
#include "platform/database/Region.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

void FindOutlines(benchmark::State& state, FacadeStyle style)
{
    const SelectionSet drawn(DrawFacade(static_cast<int>(state.range()), style));
    for (auto _ : state) {
        const auto step = [&](const char* name, const auto& action) {
            const std::clock_t start = std::clock();
            action();
            state.counters[name] = double(std::clock() - start) / CLOCKS_PER_SEC;
        };
        SelectionSet copies;
        CBreakLine breaker;
        RegionList faces;
        AcDbObjectIdArray regions;
        step("1 copy", [&] { CCADUtil::GetExplodeCurvesSS(drawn, copies); });
        step("2 merge", [&] { CCADUtil::CurveRemoveDup(copies, 0); });
        step("3 gaps", [&] { CCADUtil::CurveExtend(copies, 0.5); });
        step("4 break", [&] { breaker.AddCurves(copies.ids()); });
        step("5 faces", [&] { faces = AcDbRegion::createFromCurves(breaker.Pieces()); });
        step("6 filter", [&] { CCADUtil::GetAllRegionsId(std::move(faces), regions, 1); });
        step("7 sort", [&] { CCADUtil::QuickSort(regions, 0, regions.length() - 1, 0); });
        state.counters["regions"] = regions.length();
    }
}

BENCHMARK_CAPTURE(FindOutlines, joints, FacadeStyle::kJoints)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(FindOutlines, fourLinesEach, FacadeStyle::kFourLinesEach)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(FindOutlines, turnedWithGaps, FacadeStyle::kTurnedWithGaps)->Apply(OneRunOfEachSize);

} // namespace
