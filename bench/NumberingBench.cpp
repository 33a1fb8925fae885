// AILabel and TransLable on a whole facade, and on one long outline; one click of SingleLabel in a large one.
#include "bench/Facade.h"
#include "bench/QuietEditor.h"
#include "bench/Sizes.h"
#include "frame/QuillmarkCommand.h"
#include "model/QuillmarkSet.h"
#include "platform/database/Database.h"
#include "platform/database/Polyline.h"
#include "platform/database/Text.h"
#include "platform/editor/Document.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

namespace {

void WriteCodes(int panels)
{
    for (int panel = 0; panel < panels; ++panel) {
        const AcGePoint3d place = PanelCorner(panel) + AcGeVector3d(0.2 * kPanelLength, 0.4 * kPanelHeight, 0);
        CurrentDatabase().modelSpace().appendAcDbEntity(
            std::make_unique<AcDbText>(place, Format(L"A%d", panel + 1), AcDbObjectId(), 60));
    }
}

// A drawing frame with notes in its margin. They have numbers in them, so each is tried as a code.
void FrameWithNotes(int panels)
{
    constexpr double kMargin = 5000;
    const int courses = panels / kPanelsInCourse;
    const double right = (kPanelsInCourse + 1) * kPanelLength + kMargin, top = courses * kPanelHeight + kMargin;
    auto frame = std::make_unique<AcDbPolyline>();
    for (const AcGePoint2d corner : {AcGePoint2d(-kMargin, -kMargin), {right, -kMargin}, {right, top}, {-kMargin, top}})
        frame->addVertex(corner);
    frame->setClosed(true);
    CurrentDatabase().modelSpace().appendAcDbEntity(std::move(frame));
    for (int axis = 1; axis <= kPanelsInCourse; ++axis)
        CurrentDatabase().modelSpace().appendAcDbEntity(std::make_unique<AcDbText>(
            AcGePoint3d(axis * kPanelLength, -kMargin / 2, 0), Format(L"轴%d", axis), AcDbObjectId(), 60));
}

void Number(void (CQuillmarkCommand::*command)(), const std::string& answers, CQuillmarkSet& settings)
{
    CQuillmarkCommand::SetQuillmarkSet(&settings);
    RunQuietly([&] { (CQuillmarkCommand().*command)(); }, answers);
}

// Numbers the whole drawing, as often as the benchmark asks, and counts the labels of one pass.
void NumberAll(benchmark::State& state)
{
    CQuillmarkSet settings;
    for (auto _ : state)
        Number(&CQuillmarkCommand::AILabel, "ALL\n\n\n", settings);
    state.counters["labels"] = settings.CodeIndex - 1;
}

void AILabel(benchmark::State& state, FacadeStyle style)
{
    DrawFacade(static_cast<int>(state.range()), style);
    NumberAll(state);
}

// The same facade in millimetres and in metres, where every joint is shorter than a gap that is closed.
void AILabelAtScale(benchmark::State& state, double unit)
{
    DrawFacade(static_cast<int>(state.range()), FacadeStyle::kJoints, unit);
    NumberAll(state);
}

enum class Edge {
    kRound, // a circle, traced
    kWavy   // a stone's edge, traced with its waves and chips
};

// One stone of about 3 by 2 metres, its outline traced from a survey in many tiny segments: the more vertices, the
// shorter each.
void DrawTracedStone(int vertices, Edge edge)
{
    ResetEditor();
    auto outline = std::make_unique<AcDbPolyline>();
    for (int i = 0; i < vertices; ++i) {
        const double turn = 2 * std::numbers::pi * i / vertices;
        const double radius =
            edge == Edge::kRound ? 1000 : 1000 + 3 * std::sin(turn * 997) + 1.5 * std::sin(turn * 6113 + 0.3);
        outline->addVertex(AcGePoint2d(2000 + 1.5 * radius * std::cos(turn), 1500 + radius * std::sin(turn)));
    }
    outline->setClosed(true);
    CurrentDatabase().modelSpace().appendAcDbEntity(std::move(outline));
}

void AILabelOutline(benchmark::State& state, Edge edge)
{
    DrawTracedStone(static_cast<int>(state.range()), edge);
    NumberAll(state);
}

void TransLable(benchmark::State& state, bool isFramed)
{
    const int panels = static_cast<int>(state.range());
    DrawFacade(panels);
    WriteCodes(panels);
    if (isFramed)
        FrameWithNotes(panels);
    CQuillmarkSet settings;
    for (auto _ : state)
        Number(&CQuillmarkCommand::TransLable, "ALL\n\n", settings);
    state.counters["failures"] = CurrentDocument().pickfirst.length();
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

BENCHMARK_CAPTURE(AILabel, joints, FacadeStyle::kJoints)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(AILabel, fourLinesEach, FacadeStyle::kFourLinesEach)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(AILabel, turnedWithGaps, FacadeStyle::kTurnedWithGaps)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(AILabel, turnedTwoLineJoints, FacadeStyle::kTurnedTwoLineJoint)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(AILabelAtScale, millimetres, 1)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AILabelAtScale, metres, 0.001)
    ->Arg(10'000)
    ->Arg(40'000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AILabelOutline, round, Edge::kRound)->Apply(OneRunOfEachLength);
BENCHMARK_CAPTURE(AILabelOutline, wavy, Edge::kWavy)->Apply(OneRunOfEachLength);
BENCHMARK_CAPTURE(TransLable, plain, false)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(TransLable, framed, true)->Apply(OneRunOfEachSize);
BENCHMARK(SingleLabelClick)->Iterations(100)->Unit(benchmark::kMillisecond);
