// The checks and the clean-up on a wall of separately drawn panels, where every inner joint lies twice.
#include "bench/QuietEditor.h"
#include "bench/Sizes.h"
#include "frame/OrmasetCommand.h"
#include "platform/database/Database.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/editor/Document.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 50;
constexpr double kWidth = 900, kHeight = 600;

// Four lines and a dimension to a panel. The courses stand apart in pairs, and every hundredth panel is faulty.
void DrawWall(int lines)
{
    ResetEditor();
    const AcDbBlockTableRecord& space = CurrentDatabase().modelSpace();
    for (int panel = 0; panel < lines / 4; ++panel) {
        const int course = panel / kColumns, pair = course / 2;
        const double x = panel % kColumns * kWidth, y = course * kHeight + pair * 100;
        const AcGePoint3d a(x, y, 0), b(x + kWidth, y, 0), c(b.x, y + kHeight, 0), d(x, c.y, 0);
        const AcGePoint3d end = panel % 100 == 7 ? b + AcGeVector3d(-3, 3, 0) : b;
        for (const auto& [from, to] : {std::pair{a, end}, {b, c}, {c, d}, {d, a}})
            space.appendAcDbEntity(std::make_unique<AcDbLine>(from, to));
        space.appendAcDbEntity(std::make_unique<AcDbRotatedDimension>(kPi / 2, end, c, MidPoint(a, c)));
    }
}

void Drafting(benchmark::State& state, void (*command)(), const char* answers)
{
    DrawWall(static_cast<int>(state.range(0)));
    for (auto _ : state)
        RunQuietly(command, answers);
}

} // namespace

BENCHMARK_CAPTURE(Drafting, UnConnectCheck, COrmasetCommand::UnConnectCheck, "ALL\n\n")->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(Drafting, CheckDim, COrmasetCommand::CheckDim, "ALL\n\n")->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(Drafting, CurveRemoveDup, COrmasetCommand::CurveRemoveDup, "@dialog OK\nALL\n\n")
    ->Apply(OneRunOfEachSize);
