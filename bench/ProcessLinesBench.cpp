// Measuring edge work: as many process lines as products, in five procedures. 10,000 should take about 0.5 s, and ten
// times as many at most 13 times as long.
#include "bench/Sizes.h"
#include "frame/PrdCommand.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/database/Line.h"
#include "platform/editor/Document.h"
#include "platform/editor/Editor.h"
#include "tests/support/Panels.h"
#include "workproc/WorkProcDraw.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kPanelsInCourse = 100;

// Each line runs along `span` panels of a course, and its neighbours in the same procedure overlap it.
void MeasureProcessLines(benchmark::State& state, int span)
{
    ResetEditor();
    AcDbDatabase& drawing = CurrentDatabase();
    CWorkProcDrawList definitions;
    for (const wchar_t* lineType : {L"DASHED", L"CENTER", L"HIDDEN", L"PHANTOM", L"DASHDOT"})
        definitions.emplace_back().m_LineTypeNM = lineType;

    AcDbObjectIdArray labels;
    for (int i = 0; i < state.range(0); ++i) {
        const int course = i / kPanelsInCourse, column = i % kPanelsInCourse;
        const AcGePoint3d corner(column * 600.0, course * 300.0, 0);
        labels.append(AddPanel(Format(L"A%d", i + 1), To2d(corner)));
        auto line =
            std::make_unique<AcDbLine>(corner + AcGeVector3d(0, 20, 0), corner + AcGeVector3d(600 * span, 20, 0));
        line->setLinetype(drawing.linetypeTable().ensure(definitions[i % 5].m_LineTypeNM));
        drawing.modelSpace().appendAcDbEntity(std::move(line));
    }

    for (auto _ : state) {
        state.PauseTiming();
        CProductPropertyPtrList products(labels);
        state.ResumeTiming();
        CPrdCommand::GetServiceDistAndPaste(products, definitions);
        state.PauseTiming();
        products.GetProcDrawTotalLength(definitions);
        state.counters["metres"] = definitions[0].m_TotalLength / 1000;
        products.removeAll();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK_CAPTURE(MeasureProcessLines, onePanelEach, 1)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(MeasureProcessLines, everyProcedureOnEveryPanel, 6)->Apply(OneRunOfEachSize);
