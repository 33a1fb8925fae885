/*
 * Checks raster images placed in a drawing: their size, rotation and clipping, the reactor objects
 * saved with them, and how picture files are found again from a saved drawing. The fixture builds
 * a job folder with a picture and a drawing, and an image whose definition is stored in the image
 * dictionary. Tests add clones of that image when they need it in the drawing. A separate test
 * reads picture headers straight from files.
 */
#include "platform/database/RasterImage.h"
#include "platform/database/Dictionary.h"
#include "platform/database/PictureHeader.h"
#include "platform/database/RasterImageDef.h"
#include "platform/dxf/Dxf.h"
#include "platform/system/Files.h"
#include "platform/system/TempFolder.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Shapes.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

namespace {

// The header of a photograph of 400 x 300 pixels at 5 to the centimetre. Its camera data holds a 16 x 16 thumbnail.
const std::string kPhotograph = "\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\2\0\5\0\5\0\0"
                                "\xFF\xE1\0\x0D\xFF\xD8\xFF\xC0\0\x11\x08\0\x10\0\x10"
                                "\xFF\xFF\xC2\0\x11\x08\x01\x2C\x01\x90\3"s;

} // namespace

class RasterImageTest : public EditorFixture {
protected:
    RasterImageTest()
    {
        fs::create_directories(m_folder / "job/大板");
        WriteFile(m_folder / "job/大板/白麻.jpg", kPhotograph);
        // The drawing is saved before the definition is made, so that the relative picture name
        // has a folder to start from.
        WriteDxf(Database(), m_folder / "job/east.dxf");

        auto definition = std::make_unique<AcDbRasterImageDef>();
        // A name that leads to no file is refused at once, and the same definition can then be
        // given a good one.
        EXPECT_EQ(definition->setSourceFileName(L"大板\\黄金麻.jpg"), Acad::eFileNotFound);
        EXPECT_EQ(definition->setSourceFileName(L"大板\\白麻.jpg"), Acad::eOk);
        EXPECT_EQ(definition->load(), Acad::eOk);
        const auto names = OpenForWrite<AcDbDictionary>(AcDbRasterImageDef::createImageDictionary(Database()));
        // The dictionary takes over the definition and returns the id that the image refers to.
        EXPECT_EQ(m_image.setImageDefId(names->setAt(L"白麻", std::move(definition))), Acad::eOk);
    }

    // Expects the image to be the first entity of the drawing. Its outline is drawn whether or not
    // the picture is found, so one line is expected in both cases and the count of images tells
    // them apart.
    static std::size_t PicturesShown(const fs::path& drawing)
    {
        const auto read = ReadDxf(drawing);
        const DrawRecorder sketch(*Peek<AcDbRasterImage>(read->modelSpace().entityIds()[0]));
        EXPECT_EQ(sketch.lines.size(), 1u);
        return sketch.images.size();
    }

    TempFolder m_folder;
    AcDbRasterImage m_image;
};

TEST_F(RasterImageTest, LiesAtThePicturesOwnSizeWithRowsFromTheTop)
{
    // At 2 units to the pixel, 400 by 300 pixels make 800 by 600.
    EXPECT_THAT(m_image.getGeomExtents(), IsBox(0, 0, 800, 600));
    // Pixel coordinates refer to pixel centres and count down from the top row, so pixel 0, 0 is
    // half a pixel, or 1 unit, in from the upper left corner.
    EXPECT_THAT(m_image.getPixelToModelTransform() * AcGePoint3d(), IsAt(1, 599));

    m_image.transformBy(AcGeMatrix3d::translation({100, 0, 0}) * AcGeMatrix3d::scaling(2));
    m_image.setRotation(0.3);
    // The rotation is absolute, so this replaces the 0.3 and does not add to it. The image of 1600
    // by 1200 turns about its corner at (100, 0): its width now runs up to 1600 and its height
    // left to -1100.
    m_image.setRotation(kHalfPi);
    EXPECT_THAT(m_image.scale(), IsAt(2, 2));
    EXPECT_THAT(m_image.getGeomExtents(), IsBox(-1100, 0, 100, 1600));
}

TEST_F(RasterImageTest, AClippedImageIsAsLargeAsItsClip)
{
    ASSERT_EQ(m_image.setClipBoundary(AcDbRasterImage::kPoly, {{0, 0}, {100, 0}, {100, 50}}), Acad::eOk);
    // No points, a line there and back, and three points in a row enclose nothing. Each is refused
    // and leaves the earlier clip in force.
    for (const AcGePoint2dArray& flat : {AcGePoint2dArray{}, {{0, 0}, {9, 9}, {0, 0}}, {{0, 0}, {1, 1}, {2, 2}}})
        EXPECT_NE(m_image.setClipBoundary(AcDbRasterImage::kPoly, flat), Acad::eOk);
    // Pixel 0, 0 is at (1, 599). A hundred columns add 200 to x, and fifty rows take 100 from y.
    EXPECT_THAT(m_image.getGeomExtents(), IsBox(1, 499, 201, 599));
    EXPECT_EQ(DrawRecorder(m_image).images.at(0).clip.length(), 4);

    m_image.setClipBoundaryToWholeImage();
    EXPECT_THAT(m_image.getGeomExtents(), IsBox(0, 0, 800, 600));
}

TEST_F(RasterImageTest, EveryCopyIsSavedWithAReactorOfItsOwn)
{
    const AcDbObjectId first = Add(m_image.clone());
    FormatDxf(Database());
    // The clone is taken after a save, when the first image already has its reactor. The next save
    // must give the clone a new one and not let the two share.
    const AcDbObjectId second = Add(Peek<AcDbEntity>(first)->clone());
    FormatDxf(Database());

    AcDbObjectIdArray owners;
    // The definition may have reactors of other classes, so only those of the wanted class are
    // counted, by the image that owns them.
    for (const AcDbObjectId reactor : Peek(m_image.imageDefId())->persistentReactors())
        if (Peek<AcDbRasterImageDefReactor>(reactor))
            owners.append(Peek(reactor)->ownerId());
    EXPECT_EQ(owners, (AcDbObjectIdArray{first, second}));

    // The reactor of an erased image must not reach the file. Handles survive saving, which is how
    // the definition is found in the copy.
    OpenForWrite(first)->erase();
    const auto copy = ParseDxf(FormatDxf(Database()), L"copy");
    const AcDbObjectIdArray reactors = Peek(copy->idOfHandle(m_image.imageDefId().handle()))->persistentReactors();
    EXPECT_EQ(std::ranges::count_if(reactors, Peek<AcDbRasterImageDefReactor>), 1);
}

TEST_F(RasterImageTest, PicturesAreFoundAfterSavingElsewhereOrMovingTheFolder)
{
    Add(m_image.clone());
    WriteDxf(Database(), m_folder / "job/east.dxf");
    fs::create_directories(m_folder / "issued/2");
    // The folder does not exist, so saving throws. The save after it must still write a working
    // picture path.
    EXPECT_ANY_THROW(WriteDxf(Database(), m_folder / "nowhere/east.dxf"));
    WriteDxf(Database(), m_folder / "issued/2/east.dxf");
    EXPECT_EQ(PicturesShown(m_folder / "issued/2/east.dxf"), 1u);

    // Drawing and picture move together, so the path relative to the drawing still holds.
    fs::rename(m_folder / "job", m_folder / "moved");
    EXPECT_EQ(PicturesShown(m_folder / "moved/east.dxf"), 1u);

    // Saved while the picture is away, the drawing finds it again when it is back.
    EXPECT_EQ(PicturesShown(m_folder / "issued/2/east.dxf"), 0u);
    // Reading and saving without the picture must keep its path, adjusted to another folder, or
    // the last check would find nothing.
    WriteDxf(*ReadDxf(m_folder / "issued/2/east.dxf"), m_folder / "third.dxf");
    fs::rename(m_folder / "moved", m_folder / "job");
    EXPECT_EQ(PicturesShown(m_folder / "third.dxf"), 1u);
}

TEST(PictureHeader, IsKnownByItsContents)
{
    const TempFolder folder;
    const auto read = [&](const std::string& bytes) {
        // Every sample is written under the same .jpg name, whatever its format, so the format has
        // to come from the contents.
        WriteFile(folder / "picture.jpg", bytes);
        const auto header = ReadPictureHeader(folder / "picture.jpg");
        return header ? Format(L"%dx%d %g", header->width, header->height, header->pixelWidth) : L"none";
    };
    // The size of the embedded thumbnail, 16 by 16, must not be taken for that of the photograph.
    EXPECT_EQ(read(kPhotograph), L"400x300 2");
    EXPECT_EQ(read("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR\0\0\1\0\0\0\0\x20\x08\2\0\0\0crc."
                   "\0\0\0\x09pHYs\0\0\x07\xD0\0\0\x07\xD0\1crc."s),
              L"256x32 0.5");
    EXPECT_EQ(read("BM" + std::string(12, '\0') + "\x28\0\0\0\x40\0\0\0\xF0\xFF\xFF\xFF"s), L"64x16 0");
    // Empty, foreign and cut-off files give no header, and so does a folder given as the path.
    for (const std::string& damaged : {""s, "a text"s, kPhotograph.substr(0, 36), "\xFF\xD8\xFF\xE1\0\0"s})
        EXPECT_EQ(read(damaged), L"none");
    EXPECT_FALSE(ReadPictureHeader(folder.path()));
}
