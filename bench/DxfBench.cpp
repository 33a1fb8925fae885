// Opening and saving: a plain drawing of lines, and a numbered one with a region and a label for each panel.
#include "bench/Sizes.h"
#include "model/Quillmark.h"
#include "platform/database/Line.h"
#include "platform/database/Region.h"
#include "platform/dxf/Dxf.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"

#include <benchmark/benchmark.h>

namespace {

AcGePoint3d CornerOf(int panel)
{
    const int row = panel / 300, column = panel % 300;
    return {column * 612.345678, row * 407.654321, 0};
}

void AddLines(AcDbDatabase& drawing, int count)
{
    for (int i = 0; i < count; ++i)
        drawing.modelSpace().appendAcDbEntity(std::make_unique<AcDbLine>(CornerOf(i), CornerOf(i + 301)));
}

void AddProducts(AcDbDatabase& drawing, int count)
{
    CProductDefine definition;
    definition.MaterialNM = L"白麻";
    definition.SurfaceNM = L"光面";
    definition.ItemNM = L"平板";
    for (int i = 0; i < count; ++i) {
        const AcGePoint3d a = CornerOf(i), b = a + AcGeVector3d(600, 0, 0), c = b + AcGeVector3d(0, 400, 0),
                          d = a + AcGeVector3d(0, 400, 0);
        const CurveChain outline{CurvePiece::line(a, b), CurvePiece::line(b, c), CurvePiece::line(c, d),
                                 CurvePiece::line(d, a)};
        drawing.modelSpace().appendAcDbEntity(std::make_unique<AcDbRegion>(PlanarRegion(outline)));
        auto label = std::make_unique<Quillmark>(definition);
        label->setTextString(Format(L"A%d", i));
        drawing.modelSpace().appendAcDbEntity(std::move(label));
    }
}

using Fill = void (*)(AcDbDatabase&, int);

void SaveNew(benchmark::State& state, Fill fill)
{
    const TempFolder folder;
    AcDbDatabase drawing;
    fill(drawing, static_cast<int>(state.range()));
    for (auto _ : state)
        WriteDxf(drawing, folder.path() / "new.dxf");
}

void OpenAndSave(benchmark::State& state, Fill fill)
{
    RegisterClass(Quillmark::desc());
    const TempFolder folder;
    const auto path = folder.path() / "drawing.dxf";
    {
        AcDbDatabase drawing;
        fill(drawing, static_cast<int>(state.range()));
        WriteDxf(drawing, path);
    }
    for (auto _ : state)
        WriteDxf(*ReadDxf(path), folder.path() / "copy.dxf");
    state.counters["MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

// What a command does with its scratch entities.
void CloneAppendAndErase(benchmark::State& state)
{
    AcDbDatabase drawing;
    const AcDbLine line({0, 0, 0}, {1, 1, 0});
    long count = 0;
    for (auto _ : state) {
        if (count++ % 10000 == 0)
            drawing.beginUndoStep();
        OpenForWrite(drawing.modelSpace().appendAcDbEntity(line.clone()))->erase();
    }
}

BENCHMARK_CAPTURE(OpenAndSave, Lines, AddLines)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(SaveNew, Products, AddProducts)->Apply(OneRunOfEachSize);
BENCHMARK_CAPTURE(OpenAndSave, Products, AddProducts)->Apply(OneRunOfEachSize);
BENCHMARK(CloneAppendAndErase);

} // namespace
