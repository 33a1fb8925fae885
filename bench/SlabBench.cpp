// The targets: 100 slab photographs of 12 megapixels inserted in about 1 s, and 2,000 nested pieces reported in 0.5 s.
// Inserting is copying 400 MB, so compare it with what the disk can do. ViewBench shows the same job on the screen.
#include "bench/QuietEditor.h"
#include "platform/editor/Document.h"
#include "platform/editor/Selection.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"
#include "slab/ImageCommand.h"
#include "slab/Nesting.h"
#include "slab/SlabImages.h"
#include "tests/support/Panels.h"
#include "tests/support/Photographs.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kSlabs = 100, kPiecesOnEach = 20;
constexpr int kSlabWidth = 4000, kSlabHeight = 3000, kSlabPitch = kSlabWidth + 400;

// Starts a saved drawing, and gives the answers with which InsertDaBan brings in files of this size.
std::string StartJob(const TempFolder& folder, std::size_t fileSize)
{
    ResetEditor();
    CurrentDocument().saveAs(ToText(folder / "job.dxf"));
    std::string photograph = PhotographHeader(kSlabWidth, kSlabHeight, 10), answers = "@files";
    photograph.resize(fileSize, 'x');
    for (int slab = 0; slab < kSlabs; ++slab) {
        const auto file = folder / Format(L"DB_G_A_B_%d_1_%d_3000_4000_25_1.jpg", slab / 10, slab % 10).Utf8();
        WriteFile(file, photograph);
        answers += ' ' + file.string();
    }
    return answers + "\n0,0\n";
}

void InsertSlabs(benchmark::State& state)
{
    const TempFolder folder;
    const std::string answers = StartJob(folder, 4'000'000);
    for (auto _ : state)
        RunQuietly(CImageCommand::InsertDaBan, answers);
    state.counters["slabs"] = SelectDaBanImages(1).length();
}

// Inserts the slabs, and gives panels that will lie on them once they are moved up.
AcDbObjectIdArray PanelsBelowSlabs(const TempFolder& folder)
{
    RunQuietly(CImageCommand::InsertDaBan, StartJob(folder, 100));
    AcDbObjectIdArray labels;
    for (int i = 0; i < kSlabs * kPiecesOnEach; ++i) {
        const int slab = i / kPiecesOnEach;
        labels.append(AddPanel(Format(L"A%d", i + 1),
                               AcGePoint2d(slab * kSlabPitch + i % 5 * 800, i / 5 % 4 * 700 - kSlabHeight)));
    }
    return labels;
}

void Nest(const AcDbObjectIdArray& labels)
{
    RunQuietly([&] {
        TrimProductsOnDaBan(labels, {}, SelectDaBanImages(1), AcGeMatrix3d::translation({0, kSlabHeight, 0}));
    });
}

void NestPieces(benchmark::State& state)
{
    const TempFolder folder;
    const AcDbObjectIdArray labels = PanelsBelowSlabs(folder);
    for (auto _ : state)
        Nest(labels);
}

void YieldReport(benchmark::State& state)
{
    const TempFolder folder;
    SetDataFolder(ShippedFolder() / "data");
    Nest(PanelsBelowSlabs(folder));
    for (auto _ : state)
        RunQuietly(CImageCommand::DaBanOutturnPercentage);
    state.counters["pieces"] = acedSSGetAll({{0, kLabelDxfName}, {8, kNestingLayer}}).length();
}

} // namespace

BENCHMARK(InsertSlabs)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(NestPieces)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(YieldReport)->Iterations(3)->UseRealTime()->Unit(benchmark::kMillisecond);
