/*
 * Paints small drawings into an image and looks at single pixels or at the box around all that was
 * painted. The fixture keeps one database, view and painter; a test adds entities, calls Paint and
 * reads colors at world coordinates with At. The later tests work on Pictures directly: prepare
 * names the files with the sizes they are shown at, find hands out what was decoded, and a budget
 * limits the memory held.
 */
#include "platform/ui/ScenePainter.h"

#include "platform/database/Arc.h"
#include "platform/database/Line.h"
#include "platform/database/RasterImage.h"
#include "platform/database/RasterImageDef.h"
#include "platform/database/Solid.h"
#include "platform/database/SymbolRecords.h"
#include "platform/database/Text.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"
#include "platform/ui/Toolkit.h"
#include "tests/support/EditorFixture.h"

#include <QPainter>
#include <tuple>

namespace {

constexpr QRgb kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff, kYellow = 0xffffff00, kWhite = 0xffffffff;
constexpr QRgb kNothing = Scene::kBackground;

// Red and green above, blue and yellow below.
QString WriteQuarters(const std::filesystem::path& path, int size)
{
    const int half = size / 2;
    QImage picture(size, size, QImage::Format_RGB32);
    // The whole is red first, and the other three quarters are painted over it. The format follows
    // from the file's suffix.
    picture.fill(kRed);
    QPainter painter(&picture);
    painter.fillRect(half, 0, half, half, QColor(kGreen));
    painter.fillRect(0, half, half, half, QColor(kBlue));
    painter.fillRect(half, half, half, half, QColor(kYellow));
    EXPECT_TRUE(picture.save(ToQt(ToText(path))));
    return ToQt(ToText(path));
}

class ScenePainterTest : public EditorFixture {
protected:
    ScenePainterTest() { StartToolkit(); }

    void Paint()
    {
        // Wipes the image and builds the scene anew, so that changes in the database since the
        // last call show and old ink does not.
        m_image.fill(kNothing);
        m_painter.paint(m_image, Scene(Database().modelSpace().drawOrderIds()), m_view);
    }

    QRgb At(double x, double y) const
    {
        const QPointF pixel = m_view.toScreen(AcGePoint2d(x, y));
        // Rounded down, to the pixel that holds the point.
        return m_image.pixel(qFloor(pixel.x()), qFloor(pixel.y()));
    }

    // Around all that has been painted, in pixels.
    QRect Inked() const
    {
        // An empty QRect adds nothing to a union, so the box stays empty if nothing was painted.
        QRect box;
        for (int y = 0; y < m_image.height(); ++y) {
            for (int x = 0; x < m_image.width(); ++x)
                box |= m_image.pixel(x, y) == kNothing ? QRect() : QRect(x, y, 1, 1);
        }
        return box;
    }

    static AcDbObjectId AddColored(std::unique_ptr<AcDbEntity> entity, int color)
    {
        entity->setColorIndex(color);
        return Add(std::move(entity));
    }

    const TempFolder m_folder;
    // The world from 0,0 to 400,400, a unit to a pixel.
    Viewport m_view{{400, 400}, {200, 200}, 1};
    QImage m_image{400, 400, QImage::Format_RGB32};
    ScenePainter m_painter;
};

} // namespace

TEST_F(ScenePainterTest, FollowsLayersDrawOrderAndHighlighting)
{
    const AcDbObjectId line = AddLine({0, 50}, {400, 50}, L"绿");
    // Added after the line, so it covers it at (50, 50). Its long side runs from (200, 0) to (0,
    // 200), which leaves (150, 150) bare, while the line shows its layer's green at (300, 50).
    AddColored(std::make_unique<AcDbSolid>(AcGePoint3d(), AcGePoint3d(200, 0, 0), AcGePoint3d(0, 200, 0)), 1);
    const AcDbObjectId layer = Database().layerTable().getAt(L"绿");
    OpenForWrite<AcDbLayerTableRecord>(layer)->setColor(AcCmColor(3));
    Paint();
    EXPECT_EQ(std::tuple(At(50, 50), At(300, 50), At(150, 150)), std::tuple(kRed, kGreen, kNothing));

    Database().modelSpace().moveToTop(line);
    Peek<AcDbEntity>(line)->highlight();
    Paint();
    EXPECT_EQ(At(50, 50), Scene::kHighlight);

    OpenForWrite<AcDbLayerTableRecord>(layer)->setIsOff(true);
    Paint();
    // The line disappears with its layer, highlighted or not, and the triangle beneath shows
    // again.
    EXPECT_EQ(std::tuple(At(50, 50), At(300, 50)), std::tuple(kRed, kNothing));
}

TEST_F(ScenePainterTest, DashesKeepTheirPlaceOnALineThatStartsFarOutside)
{
    auto linetype = std::make_unique<AcDbLinetypeTableRecord>();
    linetype->setName(L"虚线");
    // With the scale of 2 below, 30 units of dash and 20 of gap repeat every 50. The start at -1e9
    // is a multiple of 50, so a dash runs from 100 to 130 and a gap from there to 150. Walking
    // there from the start would pass millions of dashes.
    linetype->setDashes({15, -10});
    auto line = std::make_unique<AcDbLine>(AcGePoint3d(-1e9, 50, 0), AcGePoint3d(1e9, 50, 0));
    line->setLinetype(Database().linetypeTable().add(std::move(linetype)));
    line->setLinetypeScale(2);
    Add(std::move(line));
    Paint();
    EXPECT_EQ(std::tuple(At(102, 50), At(128, 50), At(132, 50), At(148, 50)),
              std::tuple(kWhite, kWhite, kNothing, kNothing));

    // A pixel now covers 100 units, or two whole repeats. The line must still reach across the
    // image.
    m_view.scale = 0.01;
    Paint();
    EXPECT_EQ(Inked().width(), 400);
}

TEST_F(ScenePainterTest, TextsAndArcsFillTheirExtentsAtAnyZoom)
{
    const auto text = [](const wchar_t* string, double angle) {
        return std::make_unique<AcDbText>(AcGePoint3d(100, 100, 0), string, AcDbObjectId(), 40, angle);
    };
    std::unique_ptr<AcDbEntity> entities[] = {text(L"HA-12H", 0), text(L"東立面圖", kHalfPi),
                                              std::make_unique<AcDbArc>(AcGePoint3d(200, 100, 0), 150, 0.3, 2.5)};
    for (const auto& entity : entities) {
        for (const double scale : {0.25, 1.0}) {
            m_view.scale = scale;
            m_image.fill(kNothing);
            // The entity is drawn by itself, without being added to the database.
            m_painter.paint(m_image, Scene(*entity), m_view);
            const AcDbExtents box = entity->getGeomExtents().value();
            const QRectF expected(m_view.toScreen(To2d(box.minPoint())), m_view.toScreen(To2d(box.maxPoint())));
            // World y goes up and pixel y down, so the corners come out swapped and have to be
            // normalized.
            const QRect drawn = Inked(), wanted = expected.normalized().toRect();
            // 2.75 pixels at a scale of 0.25 and 6.5 at 1. The limit is doubled because
            // manhattanLength adds both directions.
            const double slack = 1.5 + 5 * scale;
            EXPECT_LE((drawn.topLeft() - wanted.topLeft()).manhattanLength(), 2 * slack);
            EXPECT_LE((drawn.bottomRight() - wanted.bottomRight()).manhattanLength(), 2 * slack);
        }
    }
}

TEST_F(ScenePainterTest, AClippedTurnedPictureShowsThePixelsInsideItsClip)
{
    auto definition = std::make_unique<AcDbRasterImageDef>();
    definition->setSourceFileName(FromQt(WriteQuarters(m_folder / "slab.png", 200)));
    ASSERT_EQ(definition->load(), Acad::eOk);
    auto image = std::make_unique<AcDbRasterImage>();
    // The image refers to its definition by id, so the database must own the definition first.
    image->setImageDefId(Database().addAcDbObject(std::move(definition), Database().namedObjectsDictionaryId()));
    // The picture becomes 200 units wide, one for each of its pixels.
    image->transformBy(AcGeMatrix3d::scaling(200 / image->getGeomExtents()->width()));
    // All but the picture's lower right half; then a quarter turn to the left, into the square from 100 to 300.
    image->setClipBoundary(AcDbRasterImage::kPoly, {{0, 0}, {199, 0}, {0, 199}});
    // The right factor applies first: a turn about the origin, then the move. A point u to the
    // right and v up in the picture lands at (300 - v, 100 + u). So (150, 150) shows u = 50, v =
    // 150, in the red quarter, and the border to blue lies at x = 200, between 197 and 203. (180,
    // 280) would be green, but is clipped.
    image->transformBy(AcGeMatrix3d::translation({300, 100, 0}) * AcGeMatrix3d::rotation(kHalfPi));
    Add(std::move(image));
    Paint();
    EXPECT_EQ(std::tuple(At(150, 150), At(197, 150), At(203, 150), At(120, 220), At(250, 250), At(180, 280)),
              std::tuple(kRed, kRed, kBlue, kGreen, kNothing, kNothing));

    // The painter has already shown this picture, and must still notice that its file is gone.
    std::filesystem::remove(m_folder / "slab.png");
    Paint();
    EXPECT_EQ(At(150, 150), kNothing);
    EXPECT_GT(Inked().width(), 190) << "its frame stays";
}

TEST_F(ScenePainterTest, PicturesAreDecodedOnceAndOnlyAsFinelyAsTheyShow)
{
    const QString path = WriteQuarters(m_folder / "slab.jpg", 800), broken = ToQt(ToText(m_folder / "broken.jpg"));
    WriteFile(m_folder / "broken.jpg", "not a picture");
    Pictures pictures;
    // The picture of 800 pixels is wanted at 150, and a quarter of its size, 200, is enough.
    // /dev/zero has no end, so prepare must not try to read it whole.
    pictures.prepare({{path, {150, 150}}, {broken, {150, 150}}, {"/dev/zero", {150, 150}}});
    const QImage first = pictures.find(path);
    EXPECT_EQ(first.width(), 200);
    EXPECT_TRUE(pictures.find(broken).isNull());

    pictures.prepare({{path, {20, 20}}});
    // The same cache key means the same decoded image: a smaller size is served by what is there.
    EXPECT_EQ(pictures.find(path).cacheKey(), first.cacheKey());
    pictures.prepare({{path, {5000, 5000}}});
    // A larger size needs decoding again, but goes no further than the file's own pixels.
    EXPECT_EQ(pictures.find(path).width(), 800);
}

// As an archive from another system leaves them, in a folder whose name is no UTF-8 either.
TEST_F(ScenePainterTest, APictureWhoseNameIsNoUtf8Shows)
{
    const std::filesystem::path folder = m_folder / "\xCA\xAF\xB2\xC4";
    std::filesystem::create_directory(folder);
    Pictures pictures;
    for (const char* name : {"\xFF\xFE.jpg", "\xC4\xCF\xC1\xA2\xC3\xE6\xCD\xBC.jpg"}) {
        // Written under a plain name and renamed afterwards, since the rename passes the bytes on
        // as they are.
        WriteQuarters(m_folder / "slab.jpg", 800);
        std::filesystem::rename(m_folder / "slab.jpg", folder / name);
        const QString path = ToQt(ToText(folder / name));
        pictures.prepare({{path, {150, 150}}});
        EXPECT_EQ(pictures.find(path).width(), 200) << name;
    }
}

TEST_F(ScenePainterTest, PicturesKeepToTheirBudgetAndAllInViewStillShow)
{
    // At four bytes a pixel a whole picture takes 200 * 200 * 4 = 160,000 bytes, so the budget has
    // room for one but not for two.
    constexpr qint64 kBudget = 200'000;
    const QSizeF large(200, 200);
    const QString a = WriteQuarters(m_folder / "a.jpg", 200), b = WriteQuarters(m_folder / "b.jpg", 200),
                  c = WriteQuarters(m_folder / "c.jpg", 200);
    Pictures pictures(kBudget);
    pictures.prepare({{a, large}});
    pictures.prepare({{b, large}});
    // b was prepared last and has driven out a, which was no longer asked for.
    EXPECT_TRUE(pictures.find(a).isNull());
    EXPECT_EQ(pictures.find(b).width(), 200);

    // All three are wanted at once, so none may be dropped. At half size they take 3 * 40,000 =
    // 120,000 bytes, which fits.
    pictures.prepare({{a, large}, {b, large}, {c, large}});
    EXPECT_LE(pictures.bytesHeld(), kBudget);
    for (const QString& path : {a, b, c})
        EXPECT_GE(pictures.find(path).width(), 100);
}
