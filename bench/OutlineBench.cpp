// From drawn lines to ordered regions, as automatic numbering does it. The counters are the seconds of each step.
#include "cadutil/BreakLine.h"
#include "cadutil/CADUtil.h"
#include "platform/database/Database.h"
#include "platform/database/Line.h"
#include "platform/database/Region.h"

#include <benchmark/benchmark.h>

#include <ctime>

namespace {

enum Style { kFourLinesEach, kThroughLines, kTurnedWithGaps };

AcDbObjectIdArray DrawFacade(int panels, Style style)
{
    constexpr double kWidth = 600, kHeight = 300;
    const int side = int(std::lround(std::sqrt(panels)));
    const AcGeMatrix3d placement = AcGeMatrix3d::rotation(style == kTurnedWithGaps ? 0.6 : 0);
    const double gap = style == kTurnedWithGaps ? 2 : 0;
    AcDbObjectIdArray ids;
    const auto draw = [&](double x1, double y1, double x2, double y2) {
        ids.append(CCADUtil::AddToModelSpace(
            std::make_unique<AcDbLine>(placement * AcGePoint3d(x1, y1, 0), placement * AcGePoint3d(x2, y2, 0))));
    };
    for (int course = 0; course <= side; ++course) {
        const double bottom = course * kHeight, top = bottom + kHeight;
        if (style != kFourLinesEach)
            draw(-kWidth, bottom, (side + 1) * kWidth, bottom);
        for (int column = 0; course < side && column <= side; ++column) {
            const double left = (column + course % 2 * 0.5) * kWidth, right = left + kWidth;
            draw(left, bottom + gap, left, top - gap);
            if (style == kFourLinesEach && column < side) {
                draw(left, top, right, top);
                draw(right, top, right, bottom);
                draw(right, bottom, left, bottom);
            }
        }
    }
    return ids;
}

void FindOutlines(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        AcDbDatabase database;
        SetWorkingDatabase(&database);
        const SelectionSet drawn(DrawFacade(int(state.range(0)), Style(state.range(1))));
        state.ResumeTiming();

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
        SetWorkingDatabase(nullptr);
    }
}

BENCHMARK(FindOutlines)
    ->ArgsProduct({{10'000, 100'000}, {kFourLinesEach, kThroughLines, kTurnedWithGaps}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
