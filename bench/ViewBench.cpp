// Frames of a 1200 by 800 view. The targets: about 30 ms for 10,000 numbered panels at any zoom, 100 ms for 100,000,
// and 100 slab photographs of 12 megapixels with 2,000 pieces cut from them within 1 GB.
#include "frame/OutlineSize.h"
#include "platform/database/Database.h"
#include "platform/database/DatabaseState.h"
#include "platform/database/Line.h"
#include "platform/database/RasterImage.h"
#include "platform/database/RasterImageDef.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/ScenePainter.h"
#include "platform/ui/Toolkit.h"
#include "tests/support/Panels.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr double kPanelWidth = 800, kPanelHeight = 600, kLabelHeight = 100;

// As the numbering leaves them: the joints, and for each panel its label and its outline, red and hidden.
void AddNumberedPanels(AcDbDatabase& database, int count)
{
    const WorkingDatabaseGuard working(&database);
    const int columns = static_cast<int>(std::sqrt(count));
    for (int i = 0; i < count; ++i) {
        const int row = i / columns, column = i % columns;
        const AcGePoint2d corner(column * kPanelWidth, row * kPanelHeight);
        for (const CurvePiece& side : RectangleChain(corner, kPanelWidth, kPanelHeight))
            database.modelSpace().appendAcDbEntity(std::make_unique<AcDbLine>(side.startPoint(), side.endPoint()));
        const auto label =
            OpenForWrite<Quillmark>(AddPanel(Format(L"东A%d", i + 1), corner, kPanelWidth, kPanelHeight));
        label->setHeight(kLabelHeight);
        label->centerOn(To3d(corner + AcGeVector2d(kPanelWidth, kPanelHeight) / 2));
        const auto outline = OpenForWrite<AcDbRegion>(label->RegionId);
        MarkAsOutline(*outline);
        outline->setVisibility(AcDb::kInvisible);
    }
}

void AddNestedSlabs(AcDbDatabase& database, const TempFolder& folder)
{
    constexpr int kSlabs = 100, kPiecesOnEach = 20;
    QImage photograph(4000, 3000, QImage::Format_RGB32);
    for (int y = 0; y < photograph.height(); ++y) {
        for (int x = 0; x < photograph.width(); ++x)
            photograph.setPixel(x, y, qRgb(160 + x * y % 61, 150 + (x + y) % 47, 140));
    }
    photograph.save(ToQt(ToText(folder / "photograph.jpg")));

    for (int slab = 0; slab < kSlabs; ++slab) {
        const std::filesystem::path file = folder / (std::to_string(slab) + ".jpg");
        std::filesystem::create_hard_link(folder / "photograph.jpg", file);
        auto definition = std::make_unique<AcDbRasterImageDef>();
        definition->setSourceFileName(ToText(file));
        definition->load();
        AcDbRasterImage image;
        image.setImageDefId(database.addAcDbObject(std::move(definition), database.namedObjectsDictionaryId()));
        image.transformBy(AcGeMatrix3d::scaling(4000 / image.getGeomExtents()->width()));
        const int row = slab / 10, column = slab % 10;
        image.transformBy(AcGeMatrix3d::translation({column * 4100.0, row * 3100.0, 0}));
        database.modelSpace().appendAcDbEntity(image.clone());

        image.transformBy(AcGeMatrix3d::translation({42000, 0, 0}));
        for (int piece = 0; piece < kPiecesOnEach; ++piece) {
            const int pieceRow = piece / 5, pieceColumn = piece % 5;
            const AcGePoint2d corner(pieceColumn * kPanelWidth, pieceRow * kPanelHeight);
            image.setClipBoundary(AcDbRasterImage::kRect, {corner, corner + AcGeVector2d(kPanelWidth, kPanelHeight)});
            database.modelSpace().appendAcDbEntity(image.clone());
        }
    }
}

class View {
public:
    explicit View(const AcDbDatabase& database) : m_scene(database.modelSpace().drawOrderIds())
    {
        StartToolkit();
        viewport.fit(m_scene.extents());
    }

    void paint()
    {
        m_image.fill(Scene::kBackground);
        m_painter.paint(m_image, m_scene, viewport);
    }

    Viewport viewport{{1200, 800}};

private:
    Scene m_scene;
    ScenePainter m_painter;
    QImage m_image{1200, 800, QImage::Format_RGB32};
};

// Panels, and the zoom as a multiple of the whole facade.
void Frame(benchmark::State& state)
{
    AcDbDatabase database;
    AddNumberedPanels(database, static_cast<int>(state.range(0)));
    View view(database);
    view.viewport.scale *= static_cast<double>(state.range(1));
    for (auto _ : state)
        view.paint();
}
BENCHMARK(Frame)->ArgsProduct({{10'000, 100'000}, {1, 3, 8, 50}})->Unit(benchmark::kMillisecond);

// What a change of the drawing costs before its next frame.
void SceneAfterAChange(benchmark::State& state)
{
    AcDbDatabase database;
    AddNumberedPanels(database, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(Scene(database.modelSpace().drawOrderIds()));
}
BENCHMARK(SceneAfterAChange)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// The time is that of a frame of everything, once it has been decoded and a fifth of the slabs have been seen close up.
void Slabs(benchmark::State& state)
{
    const TempFolder folder;
    AcDbDatabase database;
    AddNestedSlabs(database, folder);
    View view(database);
    const Viewport whole = view.viewport;

    const auto start = std::chrono::steady_clock::now();
    view.paint();
    state.counters["first_frame_s"] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (int slab = 0; slab < 20; ++slab) {
        const int row = slab / 10, column = slab % 10;
        view.viewport = {whole.size, {column * 4100.0 + 2000, row * 3100.0 + 1500}, 1};
        view.paint();
    }
    view.viewport = whole;
    view.paint();
    for (auto _ : state)
        view.paint();

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(Slabs)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace
