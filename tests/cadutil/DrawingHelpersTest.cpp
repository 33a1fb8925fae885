/*
 * Checks helpers that change a drawing or the disk: making and loading blocks, creating folders,
 * sorting curves and hatches onto layers, searching by point and recording changes through a
 * reactor. A test prepares the fixture's database or its temporary folder, calls the helper, and
 * then reads the result back through object ids. Write access is mostly taken by temporaries that
 * end with their statement, so the helpers can open the same objects afterwards. One test holds
 * such access on purpose to make an open fail.
 */
#include "base/SysVar.h"
#include "cadutil/ArxDatabaseReactor.h"
#include "cadutil/CADUtil.h"
#include "cadutil/FileUtil.h"
#include "cadutil/LayerUtil.h"
#include "platform/database/BlockTableRecord.h"
#include "platform/database/Circle.h"
#include "platform/database/Hatch.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/SymbolRecords.h"
#include "platform/dxf/Dxf.h"
#include "platform/editor/Document.h"
#include "platform/editor/SystemVariables.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"
#include "tests/support/EditorFixture.h"

using testing::ElementsAre;

class DrawingHelpers : public EditorFixture {
protected:
    static const AcDbEntity& Entity(AcDbObjectId id) { return *Peek<AcDbEntity>(id); }

    // Built with the fixture, so each test starts with a folder object of its own.
    TempFolder m_folder;
};

TEST_F(DrawingHelpers, SourcesAreOnlyErasedOnceTheirBlockStands)
{
    const AcDbObjectIdArray sides = AddRectangle({100, 200}, {700, 500});
    // The last argument tells whether the sources are erased. With 0 they stay in the drawing, and
    // the block takes their lower left corner as its origin.
    const AcDbObjectId block = CCADUtil::MakeABlock(L"Panel", sides, 0);
    EXPECT_EQ(Peek<AcDbBlockTableRecord>(block)->origin(), AcGePoint3d(100, 200, 0));
    EXPECT_EQ(CCADUtil::GetBlockIdFromString(L"PANEL"), block);

    // Block names ignore case, so this one is already taken. The call fails, and the four sides
    // must survive although erasing was asked for.
    EXPECT_TRUE(CCADUtil::MakeABlock(L"panel", sides, 1).isNull());
    EXPECT_EQ(Entities().size(), 4U);

    // Without a name the block becomes an anonymous one, whose name starts with *U. It must own
    // its four entities by the time the sources go.
    const AcDbObjectId anonymous = CCADUtil::MakeABlock(nullptr, sides, 1);
    EXPECT_TRUE(CCADUtil::GetBlockStringFromId(anonymous).StartsWith(L"*U"));
    EXPECT_EQ(Peek<AcDbBlockTableRecord>(anonymous)->entityIds().length(), 4);
    EXPECT_TRUE(Entities().empty());
}

TEST_F(DrawingHelpers, ADrawingFileIsOnlyDeletedOnceItIsABlock)
{
    const CString path = ToText(m_folder / "frame.dwg");
    // The path asked for ends in .dwg while the file beside it ends in .dxf; the loader is
    // expected to find that one. Its content cannot be read, so the load fails and the file has to
    // stay.
    WriteFile(m_folder / "frame.dxf", "not a drawing");
    EXPECT_TRUE(CCADUtil::LoadDwg2Blk(path, L"TK", nullptr, 1).isNull());
    // The check also accepts a wildcard in the file name.
    EXPECT_TRUE(CFileUtil::IsFileExists(ToText(m_folder / "fr*.dxf")));
    EXPECT_THAT(Output(), testing::HasSubstr("frame.dxf")) << "a frame that does not come says why";

    AddLine({0, 0}, {1, 1});
    WriteDxf(Database(), m_folder / "frame.dxf");
    // Now the same file holds a real drawing. The block comes into being first, and after that the
    // last argument, 1, has the file removed.
    EXPECT_FALSE(CCADUtil::LoadDwg2Blk(path, L"TK", nullptr, 1).isNull());
    EXPECT_FALSE(CFileUtil::IsFileExists(ToText(m_folder / "frame.dxf")));
}

TEST_F(DrawingHelpers, FolderAndDrawingFailuresAreReported)
{
    const CString folder = ToText(m_folder.path());
    // Without a closing separator the last part counts as a file name, so a and a\b are made but c
    // is not.
    EXPECT_EQ(CFileUtil::MakeDir(folder + L"\\a\\b\\c"), 1);
    EXPECT_TRUE(CFileUtil::IsFileExists(folder + L"/a/b"));
    EXPECT_FALSE(CFileUtil::IsFileExists(folder + L"/a/b/c"));
    WriteFile(m_folder / "file.dxf", "junk");
    // The closing slash makes file.dxf a folder to be created, which cannot succeed while a file
    // has that name.
    EXPECT_EQ(CFileUtil::MakeDir(folder + L"/file.dxf/"), 0);
    EXPECT_FALSE(CFileUtil::OpenPrdDwg(folder + L"/file.dxf"));
    EXPECT_EQ(CFileUtil::OpenOrActiveDocment(folder + L"/missing.dxf"), Acad::eFileNotFound);

    WriteFile(m_folder / "file.dxf", FormatDxf(Database()));
    EXPECT_TRUE(CFileUtil::OpenPrdDwg(folder + L"/file.dxf"));
    const auto open = acDocManagerPtr()->documents().size();
    // Once a/.. is resolved and .dwg is matched to .dxf, this is the drawing opened above. It is
    // brought forward rather than opened again, so the number of documents stays the same.
    EXPECT_EQ(CFileUtil::OpenOrActiveDocment(folder + L"/a/../file.dwg"), Acad::eOk);
    EXPECT_EQ(acDocManagerPtr()->documents().size(), open);
}

TEST_F(DrawingHelpers, ProcessCurvesMoveToTheirLayerAndKeepTheirLook)
{
    const AcDbObjectId dashed = Database().linetypeTable().ensure(L"DASHED");
    // As a pattern, this name would match "W1" and miss itself.
    OpenForWrite<AcDbLayerTableRecord>(CLayerUtil::CreateLayer(L"W#", 4))->setLinetypeObjectId(dashed);
    const AcDbObjectId byLayer = AddLine({0, 0}, {1, 0}, L"W#");
    const AcDbObjectId plain = AddLine({0, 0}, {1, 0}, L"W1");
    const AcDbObjectId own = AddLine({0, 0}, {1, 0});
    const AcDbObjectId hidden = AddLine({0, 0}, {1, 0}, L"Off");
    const AcDbObjectId grey = AddLine({0, 0}, {1, 0});
    // These two carry the dashed linetype themselves, while the first line gets it from its layer.
    // Both ways have to count as dashed.
    for (const AcDbObjectId id : {own, hidden})
        OpenForWrite<AcDbEntity>(id)->setLinetype(dashed);
    OpenForWrite<AcDbEntity>(grey)->setColorIndex(8);
    CLayerUtil::OffLayer(L"Off", true);

    CLayerUtil::ModifyLineTypeLayer();
    CLayerUtil::ModifyLineColorLayer();

    // Leaving W# would cost the line the linetype and colour it had from that layer, so both must
    // now be set on the line itself.
    EXPECT_EQ(Entity(byLayer).layer(), kProcessLayer);
    EXPECT_EQ(Entity(byLayer).linetype(), L"DASHED");
    EXPECT_EQ(Entity(byLayer).colorIndex(), 4);
    EXPECT_EQ(Entity(own).layer(), kProcessLayer);
    EXPECT_EQ(Entity(plain).layer(), L"W1");
    // Dashed as well, but its layer is off, so it stays where it is.
    EXPECT_EQ(Entity(hidden).layer(), L"Off");
    EXPECT_EQ(Entity(grey).layer(), kOddColorLayer);
}

TEST_F(DrawingHelpers, HatchesKeepTheirColourWhetherTheyMoveOrNot)
{
    CLayerUtil::CreateLayer(L"Stone", 4);
    CLayerUtil::CreateLayer(L"Off", 5);
    CLayerUtil::OffLayer(L"Off", true);
    const AcDbObjectId shown = Add(std::make_unique<AcDbHatch>(), L"Stone");
    const AcDbObjectId hidden = Add(std::make_unique<AcDbHatch>(), L"Off");

    CLayerUtil::ModifyHatchLayer();

    EXPECT_EQ(std::pair(Entity(shown).layer(), Entity(shown).colorIndex()), std::pair(CString(kHatchLayer), 4));
    // The hatch on the layer that is off does not move, yet its layer's colour 5 is still written
    // onto it.
    EXPECT_EQ(std::pair(Entity(hidden).layer(), Entity(hidden).colorIndex()), std::pair(CString(L"Off"), 5));
    EXPECT_EQ(CLayerUtil::GetLayerColor(Entity(shown).layerId()).colorIndex(), 4);
}

TEST_F(DrawingHelpers, NothingMovesWhenTheFirstHatchDoesNotOpen)
{
    CLayerUtil::CreateLayer(L"Stone", 4);
    const AcDbObjectId first = Add(std::make_unique<AcDbHatch>(), L"Stone");
    const AcDbObjectId second = Add(std::make_unique<AcDbHatch>(), L"Stone");
    {
        // While this pointer lives, the first hatch cannot be opened again. The inner scope closes
        // it before the layers are read below.
        const auto busy = OpenForWrite<AcDbHatch>(first);
        CLayerUtil::ModifyHatchLayer();
    }
    // Joining both names checks the two hatches at once: the second must not move either, although
    // nothing blocked it, and the target layer must not have been created.
    EXPECT_EQ(Entity(first).layer() + Entity(second).layer(), L"StoneStone");
    EXPECT_TRUE(CLayerUtil::GetLayerId(kHatchLayer).isNull());
}

TEST_F(DrawingHelpers, ANoticeIsAFlaggedZigzagCircle)
{
    CLayerUtil::CreateLayer(kNoticeLayer, 1);
    CCADUtil::DrawNotice({5, 5, 0});
    const AcDbCircle& circle = *Entities<AcDbCircle>().at(0);
    EXPECT_EQ(circle.layer(), kNoticeLayer);
    EXPECT_EQ(circle.linetype(), L"ZIGZAG");
    EXPECT_EQ(circle.xData(L"DRAW_NOTICE_FALG").size(), 4U);
}

TEST_F(DrawingHelpers, PointsAreFoundAndConvertedInATurnedCoordinateSystem)
{
    const AcDbObjectId line = AddLine({1000, 0}, {1000, 50});
    // The user system has its origin at 10,0 and is turned by a quarter, so its x axis runs along
    // the world's y axis.
    acedSetCurrentUCS(AcGeMatrix3d::translation({10, 0, 0}) * AcGeMatrix3d::rotation(kHalfPi));
    EXPECT_NEAR(CCADUtil::UCS2WCS(0), kHalfPi, 1e-12);
    AcGePoint3d shift;
    // The last argument, 1, converts a displacement: the turn applies but the origin's offset does
    // not. Taken as a point, 1,0 would become 10,1.
    CCADUtil::UCS2WCS({1, 0, 0}, shift, 1);
    EXPECT_TRUE(shift.isEqualTo({0, 1, 0}));

    AcDbObjectIdArray found;
    // Points are given in world coordinates whatever the user system is. This one lies 1 from the
    // line, within the tolerance of 2.
    EXPECT_EQ(CCADUtil::FindEntAtPoint({1001, 20, 0}, {}, 2, found), 1);
    EXPECT_THAT(found, ElementsAre(line));
    // Now the distance is 3, and the id left over from the search before must be cleared from the
    // result.
    EXPECT_EQ(CCADUtil::FindEntAtPoint({1003, 20, 0}, {}, 2, found), 0);
    EXPECT_TRUE(found.isEmpty());
}

TEST_F(DrawingHelpers, SizeLimitsComeFromTheRegistry)
{
    SetDataFolder(m_folder.path());
    WriteFile(m_folder / "registry.ini", "[Software\\Tesselyn\\SysSet]\nMiniX=12.9\nMiniY=x\n");
    // The file has no entry for this one, so the default of 8 applies. A fraction is cut off, 12.9
    // to 12, and text that is no number gives 0.
    EXPECT_EQ(CCADUtil::GetMiniSize(), 8);
    EXPECT_EQ(CCADUtil::GetMiniSizeX(), 12);
    EXPECT_EQ(CCADUtil::GetMiniSizeY(), 0);
}

TEST_F(DrawingHelpers, AGuardedVariableComesBackAfterAnError)
{
    // The variable holds 16 bits, so 70000 wraps to 70000 - 65536 = 4464. That is the value the
    // guard must put back while the exception unwinds the block.
    SetSysVarShort(L"USERI5", 70000);
    int value = 0;
    EXPECT_ANY_THROW({
        const CSysVarGuard guard(L"USERI5", 1);
        EXPECT_EQ(GetSysVarShort(L"USERI5", value), 1);
        throw std::runtime_error("stop");
    });
    EXPECT_EQ(GetSysVarShort(L"USERI5", value), 4464);
}

TEST_F(DrawingHelpers, TheReactorRecordsWhatIsMadeAndMovedWhileItIsAttached)
{
    const auto outline = [] { return std::make_unique<AcDbPolyline>(AcDbLine({1, 2, 0}, {9, 2, 0}).pieces(), false); };
    const AcDbObjectId nested = Add(outline(), kNestingLayer);
    const AcDbObjectId detail = Add(outline(), L"产品大样");
    CArxDatabaseReactor reactor;
    reactor.MoveMode = 1;
    AcDbObjectId line;
    {
        const ReactorAttachment attachment(reactor);
        line = AddLine({0, 0}, {1, 0});
        // All three are moved, but the line was added during the same attachment and must show up
        // as appended, not as modified as well. The two outlines are told apart by their layers.
        CCADUtil::TransformIdArr({detail, line, nested}, AcGeMatrix3d::translation({10, 0, 0}));
    }
    // Added after the attachment has ended, so it must not appear among the appended ids.
    AddLine({0, 0}, {1, 0});
    EXPECT_THAT(reactor.AppendedIds, ElementsAre(line));
    EXPECT_THAT(reactor.ModifiedIds, ElementsAre(nested));
    EXPECT_THAT(reactor.ModifiedDetailIds, ElementsAre(detail));
    EXPECT_EQ(reactor.StartAfter - reactor.StartBefore, AcGeVector3d(10, 0, 0));
}
