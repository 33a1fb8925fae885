// AILabel and TransLable on a whole facade, and one click of SingleLabel in a large one.
#include "bench/QuietEditor.h"
#include "frame/QuillmarkCommand.h"
#include "model/QuillmarkSet.h"
#include "platform/database/Database.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Text.h"
#include "platform/editor/Document.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kColumns = 100;
constexpr double kWidth = 900, kHeight = 600;

// Running bond: a long line for each bed joint, and a short one for each head joint.
void DrawFacade(int panels)
{
    ResetEditor();
    const auto line = [](double x1, double y1, double x2, double y2) {
        CurrentDatabase().modelSpace().appendAcDbEntity(
            std::make_unique<AcDbLine>(AcGePoint3d(x1, y1, 0), AcGePoint3d(x2, y2, 0)));
    };
    line(0, 0, (kColumns + 1) * kWidth, 0);
    for (int course = 0; course < panels / kColumns; ++course) {
        const double top = (course + 1) * kHeight;
        line(0, top, (kColumns + 1) * kWidth, top);
        for (int joint = 0; joint <= kColumns; ++joint) {
            const double x = (joint + course % 2 * 0.5) * kWidth;
            line(x, top - kHeight, x, top);
        }
    }
}

void WriteCodes(int panels)
{
    for (int panel = 0; panel < panels; ++panel) {
        const int course = panel / kColumns;
        const AcGePoint3d place((panel % kColumns + course % 2 * 0.5 + 0.2) * kWidth, (course + 0.4) * kHeight, 0);
        CurrentDatabase().modelSpace().appendAcDbEntity(
            std::make_unique<AcDbText>(place, Format(L"A%d", panel + 1), AcDbObjectId(), 60));
    }
}

// A drawing frame with notes in its margin. They have numbers in them, so each is tried as a code.
void FrameWithNotes(int panels)
{
    constexpr double kMargin = 5000;
    const double right = (kColumns + 1) * kWidth + kMargin, top = panels / kColumns * kHeight + kMargin;
    auto frame = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d corner : {AcGePoint2d(-kMargin, -kMargin), {right, -kMargin}, {right, top}, {-kMargin, top}})
        frame->addVertex(corner);
    frame->setClosed(true);
    CurrentDatabase().modelSpace().appendAcDbEntity(std::move(frame));
    for (int axis = 1; axis <= kColumns; ++axis)
        CurrentDatabase().modelSpace().appendAcDbEntity(std::make_unique<AcDbText>(
            AcGePoint3d(axis * kWidth, -kMargin / 2, 0), Format(L"轴%d", axis), AcDbObjectId(), 60));
}

void Number(void (CQuillmarkCommand::*command)(), const std::string& answers, CQuillmarkSet& settings)
{
    CQuillmarkCommand::SetQuillmarkSet(&settings);
    RunQuietly([&] { (CQuillmarkCommand().*command)(); }, answers);
}

void AILabel(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        DrawFacade(static_cast<int>(state.range(0)));
        CQuillmarkSet settings;
        state.ResumeTiming();
        Number(&CQuillmarkCommand::AILabel, "ALL\n\n\n", settings);
        state.counters["labels"] = settings.CodeIndex - 1;
    }
}

void TransLable(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        DrawFacade(static_cast<int>(state.range(0)));
        WriteCodes(static_cast<int>(state.range(0)));
        if (state.range(1))
            FrameWithNotes(static_cast<int>(state.range(0)));
        CQuillmarkSet settings;
        state.ResumeTiming();
        Number(&CQuillmarkCommand::TransLable, "ALL\n\n", settings);
        state.counters["failures"] = CurrentDocument().pickfirst.length();
    }
}

// The whole command for each click, its tidying of the layers included.
void SingleLabelClick(benchmark::State& state)
{
    DrawFacade(100'000);
    CQuillmarkSet settings;
    const auto click = [&] {
        Number(&CQuillmarkCommand::SingleLabel, "45100," + std::to_string(settings.CodeIndex * 600 + 300) + "\n\n",
               settings);
    };
    click(); // The first builds the drawing's index.
    for (auto _ : state)
        click();
}

} // namespace

BENCHMARK(AILabel)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(TransLable)
    ->ArgNames({"texts", "framed"})
    ->ArgsProduct({{10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SingleLabelClick)->Iterations(100)->Unit(benchmark::kMillisecond);
