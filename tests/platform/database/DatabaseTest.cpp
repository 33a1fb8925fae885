/*
 * Exercises a drawing database in small scenarios: opening objects for read or write, names in
 * tables, extended data, undo, spatial queries, reactors and drawing through blocks. The database
 * tests share a fixture that owns a fresh drawing, makes it the working one and checks at the end
 * that nothing was left open. An object stays open as long as the pointer from OpenForRead or
 * OpenForWrite lives, so a temporary closes at the end of its statement while a named pointer can
 * hold up later calls. The last test concerns the class registry and needs no drawing.
 */
#include "platform/database/Database.h"

#include "platform/database/BlockReference.h"
#include "platform/database/Circle.h"
#include "platform/database/DatabaseReactor.h"
#include "platform/database/Dictionary.h"
#include "platform/database/Line.h"
#include "platform/database/SymbolRecords.h"
#include "platform/system/Error.h"
#include "tests/support/DrawRecorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DatabaseTest : public testing::Test {
public:
    // Members are destroyed after this body, so db can still be asked here, once the locals of the
    // test have gone.
    ~DatabaseTest() override { EXPECT_EQ(db.openObjectCount(), 0); }

protected:
    DatabaseTest() { SetWorkingDatabase(&db); }

    static std::unique_ptr<AcDbLine> LineAt(double x)
    {
        return std::make_unique<AcDbLine>(AcGePoint3d(x, 0, 0), AcGePoint3d(x, 10, 0));
    }
    AcDbObjectId AddLine(double x = 0) { return db.modelSpace().appendAcDbEntity(LineAt(x)); }
    const AcDbBlockTableRecord& AddBlock(const CString& name)
    {
        return *Peek<AcDbBlockTableRecord>(db.blockTable().add(db.blockTable().newRecord(name)));
    }
    // The box spans one unit to each side of x and y from 0 to 1, which the lower end of a line
    // from LineAt reaches. Near(0) covers x from -1 to 1, so a line at 50 stays outside.
    AcDbObjectIdArray Near(double x) { return db.modelSpace().entitiesIn({{x - 1, 0, 0}, {x + 1, 1, 0}}); }
    // The write pointer is a temporary, so the object is closed again and its change complete when
    // this returns.
    static void Move(AcDbObjectId id, double dx)
    {
        OpenForWrite<AcDbEntity>(id)->transformBy(AcGeMatrix3d::translation({dx, 0, 0}));
    }
    static double XOf(AcDbObjectId id) { return Peek<AcDbLine>(id)->startPoint().x; }

    AcDbDatabase db;
};

TEST_F(DatabaseTest, AnObjectHasManyReadersOrOneWriter)
{
    const AcDbObjectId id = AddLine();
    EXPECT_EQ(OpenForRead<AcDbCircle>(id).status(), Acad::eWrongObjectType);
    EXPECT_EQ(OpenForRead({}).status(), Acad::eNullObjectId);

    const auto first = OpenForRead<AcDbCurve>(id);
    auto second = OpenForRead(id);
    EXPECT_EQ(db.openObjectCount(), 2);
    EXPECT_EQ(OpenForWrite(id).status(), Acad::eWasOpenForRead);
    // Upgrading needs a sole reader. The failed attempt leaves first open for read, so it can
    // succeed once second is closed.
    EXPECT_FALSE(first.upgrade());
    second.close();
    EXPECT_TRUE(first.upgrade());
    EXPECT_EQ(OpenForRead(id).status(), Acad::eWasOpenForWrite);
    // Going back to reading lets other readers in again without closing the object.
    EXPECT_EQ(first->downgradeOpen(), Acad::eOk);
    EXPECT_TRUE(OpenForRead(id));
}

TEST_F(DatabaseTest, LockedErasedAndClosedThingsDoNotOpen)
{
    const AcDbObjectId id = AddLine();
    // The line lies on the current layer, so locking that layer stops both a direct open for write
    // and the upgrade of a reader. Reading stays possible.
    OpenForWrite<AcDbLayerTableRecord>(db.clayer())->setIsLocked(true);
    EXPECT_EQ(OpenForWrite(id).status(), Acad::eOnLockedLayer);
    EXPECT_FALSE(OpenForRead(id).upgrade());

    OpenForWrite(id, {.evenIfLocked = true})->erase();
    EXPECT_EQ(OpenForRead(id).status(), Acad::eWasErased);
    EXPECT_TRUE(OpenForRead(id, {.evenIfErased = true}));
    EXPECT_THAT(db.modelSpace().entityIds(), IsEmpty());

    // The temporary drawing is destroyed at the end of this statement, but the id lives on. A new
    // drawing gives its current layer the same handle, so the stale id must report a missing
    // database and not resolve to an object of next.
    const AcDbObjectId ofClosedDrawing = AcDbDatabase().clayer();
    const AcDbDatabase next;
    EXPECT_EQ(ofClosedDrawing.handle(), next.clayer().handle());
    EXPECT_EQ(OpenForRead(ofClosedDrawing).status(), Acad::eNoDatabase);
}

TEST_F(DatabaseTest, SettersRefuseBadValuesEvenOutsideADrawing)
{
    // With Stone current here and layer 0 current only after the append, the last checks show that
    // an entity's layer is settled by the time it joins the drawing and does not follow later
    // changes.
    db.setClayer(db.layerTable().ensure(L"Stone"));
    AcDbLine line;
    EXPECT_NE(line.setLayer(L"missing"), Acad::eOk);
    EXPECT_NE(line.setLinetype(L""), Acad::eOk);
    EXPECT_NE(line.setLinetypeScale(0), Acad::eOk);
    // Colour indexes end at 256, which means ByLayer, so 257 is the first one too high. Likewise
    // 26 is not among the defined line weights.
    EXPECT_NE(line.setColorIndex(257), Acad::eOk);
    EXPECT_NE(line.setLineWeight(static_cast<AcDb::LineWeight>(26)), Acad::eOk);
    EXPECT_EQ(line.linetype(), L"ByLayer");
    EXPECT_EQ(line.linetypeScale(), 1);
    EXPECT_TRUE(line.color().isByLayer());

    const AcDbObjectId id = db.modelSpace().appendAcDbEntity(line.clone());
    db.setClayer(db.layerTable().getAt(L"0"));
    EXPECT_EQ(Peek<AcDbEntity>(id)->layer(), L"Stone");
    // The name is matched without regard to case, and the layer reads back in the table's own
    // spelling.
    EXPECT_EQ(line.setLayer(L"STONE"), Acad::eOk);
    EXPECT_EQ(line.layer(), L"Stone");
}

TEST_F(DatabaseTest, TablesRefuseTakenAndUnusableNames)
{
    AcDbSymbolTable& layers = db.layerTable();
    const AcDbObjectId first = layers.ensure(L"Stone");
    // Each name fails for its own reason: taken in another case, empty, holding a slash, starting
    // with an asterisk, or holding a line break.
    for (const wchar_t* name : {L"STONE", L"", L"a/b", L"*U", L"two\nlines"})
        EXPECT_TRUE(layers.add(layers.newRecord(name)).isNull()) << CString(name);

    // An erased record gives its name free: it is found only when erased ones are asked for, and
    // ensure makes a new record beside it.
    OpenForWrite(first)->erase();
    EXPECT_EQ(layers.getAt(L"stone", true), first);
    EXPECT_NE(layers.ensure(L"stone"), first);
    // For blocks the name *U is a request for an anonymous one, completed with the next number.
    EXPECT_EQ(AddBlock(L"*U").name(), L"*U1");
    EXPECT_EQ(AddBlock(L"*U").name(), L"*U2");
}

TEST_F(DatabaseTest, XDataIsKeptByRegisteredApplicationAndTravelsWithClones)
{
    const auto line = OpenForWrite<AcDbEntity>(AddLine());
    db.regAppTable().ensure(L"A");
    // B is not registered yet, so the whole call is refused and the valid group for A is not
    // stored either.
    EXPECT_EQ(line->setXData({{1001, L"A"}, {1070, 1}, {1001, L"B"}, {1070, 2}}), Acad::eRegappIdNotFound);
    EXPECT_THAT(line->xData(), IsEmpty());

    db.regAppTable().ensure(L"B");
    line->setXData({{1001, L"A"}, {1070, 1}, {1070, 1}, {1001, L"B"}, {1070, 2}});
    // Setting one application's group replaces that group and leaves the others, so B keeps its 2
    // for the clone to take along.
    line->setXData({{1001, L"a"}, {1000, L"new"}});
    const auto copy = line->clone();
    // A group of nothing but the application name removes that application's data. The line is
    // left with the two items of A, while the clone made before keeps both groups.
    line->setXData({{1001, L"B"}});

    EXPECT_EQ(line->xData().size(), 2);
    EXPECT_TRUE(copy->isExactly<AcDbLine>() && copy->objectId().isNull());
    EXPECT_EQ(copy->xData(L"A").back().text(), L"new");
    EXPECT_EQ(copy->xData(L"B").back().integer(), 2);
}

TEST_F(DatabaseTest, UndoTakesBackEveryKindOfChange)
{
    const AcDbObjectId moved = AddLine(1), erased = AddLine(2);
    db.beginUndoStep();
    Move(moved, 10);
    Move(moved, 10);
    OpenForWrite(erased)->erase();
    const AcDbObjectId added = AddLine(3);
    db.setClayer(db.layerTable().ensure(L"Stone"));
    db.setCustomSummaryInfo(L"key", L"value");
    OpenForWrite<AcDbDictionary>(db.namedObjectsDictionaryId())->setAt(L"ours", std::make_unique<AcDbDictionary>());
    // Steps in which nothing happened do not count: the first undo passes over them and takes back
    // the filled step, bringing the line from 21 to 1.
    db.beginUndoStep();
    db.beginUndoStep();

    EXPECT_TRUE(db.undo());
    EXPECT_THAT(db.modelSpace().entityIds(), ElementsAre(moved, erased));
    EXPECT_EQ(XOf(moved), 1);
    EXPECT_FALSE(db.layerTable().has(L"Stone"));
    EXPECT_EQ(db.clayer(), db.layerTable().getAt(L"0"));
    EXPECT_FALSE(db.customSummaryInfo(L"key"));
    EXPECT_FALSE(Peek<AcDbDictionary>(db.namedObjectsDictionaryId())->has(L"ours"));
    // The two lines made before the first step are out of reach of undo.
    EXPECT_FALSE(db.undo());
    // The id of an object whose creation was undone is not handed out again.
    EXPECT_NE(AddLine(), added);
}

TEST_F(DatabaseTest, UndoStopsAtMarksAndKnowsWhenNothingIsModified)
{
    db.beginUndoStep();
    const AcDbObjectId id = AddLine();
    for (int pass = 0; pass < 2; ++pass) {
        // A mark also ends the step before it. The line stands at 0 at the first mark, at 1 at the
        // second, then at 2, and at 102 after the next step. Undoing to the mark gives 1, a plain
        // undo gives 0, and no mark is left.
        db.setUndoMark();
        Move(id, 1);
    }
    db.beginUndoStep();
    Move(id, 100);

    EXPECT_TRUE(db.undoToMark());
    EXPECT_EQ(XOf(id), 1);
    EXPECT_TRUE(db.undo());
    EXPECT_EQ(XOf(id), 0);
    EXPECT_FALSE(db.undoToMark());
    {
        // An open object, even one open for read, makes undo refuse, so the pointer has its own
        // scope to be closed before the next attempt.
        const auto stillOpen = OpenForRead(id);
        EXPECT_FALSE(db.undo());
    }
    EXPECT_TRUE(db.isModified());
    EXPECT_TRUE(db.undo());
    EXPECT_FALSE(db.isModified());
}

TEST_F(DatabaseTest, ScratchObjectsAreFreedWhenTheirStepEnds)
{
    db.beginUndoStep();
    const AcDbObjectId scratch = AddLine(), restored = AddLine();
    OpenForWrite(scratch)->erase();
    OpenForWrite(restored)->erase();
    OpenForWrite(restored, {.evenIfErased = true})->erase(false);
    // An object both created and erased within a step can never be brought back by undo, so it is
    // freed here and its id turns invalid. The one that was unerased stays.
    db.beginUndoStep();
    EXPECT_FALSE(scratch.isValid());
    EXPECT_THAT(db.modelSpace().entityIds(), ElementsAre(restored));
}

TEST_F(DatabaseTest, TheSpatialQueryFollowsChangesAndGivesTheDrawingOrder)
{
    const AcDbObjectId a = AddLine(0), b = AddLine(0), far = AddLine(50);
    EXPECT_THAT(Near(0), ElementsAre(a, b));

    db.beginUndoStep();
    Move(far, -50);
    OpenForWrite(b)->erase();
    const AcDbObjectId c = AddLine(0), d = AddLine(0);
    // The order goes from a, far, c, d to far, a, c, d, then far, c, a, d, and ends as far, c, d,
    // a. Moving below a means directly below it, so d lands above c.
    db.modelSpace().moveToBottom(far);
    db.modelSpace().moveBelow(c, a);
    db.modelSpace().moveBelow(d, a);
    EXPECT_THAT(Near(0), ElementsAre(far, c, d, a));

    db.undo();
    EXPECT_THAT(Near(0), ElementsAre(a, b));
    EXPECT_THAT(Near(50), ElementsAre(far));
}

TEST_F(DatabaseTest, TheSpatialQueryNoticesThatABlockHasChanged)
{
    const auto& block = AddBlock(L"Part");
    const AcDbObjectId inner = block.appendAcDbEntity(LineAt(0));
    const AcDbObjectId reference =
        db.modelSpace().appendAcDbEntity(std::make_unique<AcDbBlockReference>(AcGePoint3d(), block.objectId()));
    EXPECT_THAT(Near(0), ElementsAre(reference));
    // Only the line inside the block is touched, yet the extents of the reference move with it, so
    // the query must not rely on the old ones.
    Move(inner, 50);
    EXPECT_THAT(Near(50), ElementsAre(reference));
}

TEST_F(DatabaseTest, ReactorsSeeAnObjectBeforeAndAfterItsChange)
{
    struct Recorder : AcDbDatabaseReactor {
        void objectAppended(const AcDbDatabase*, const AcDbObject* line) override { note("appended", line); }
        void objectOpenedForModify(const AcDbDatabase*, const AcDbObject* line) override { note("opened", line); }
        void objectModified(const AcDbDatabase*, const AcDbObject* line) override { note("modified", line); }
        void objectErased(const AcDbDatabase*, const AcDbObject* line, bool) override { note("erased", line); }
        void note(const std::string& event, const AcDbObject* line)
        {
            // The rounded x position tells the state before a change from the one after it: a move
            // from 1 to 2 is noted as opened1 and then modified2.
            events.push_back(event + std::to_string(std::lround(AcDbLine::cast(line)->startPoint().x)));
        }
        std::vector<std::string> events;
    } recorder;

    db.addReactor(&recorder);
    // Adding the same reactor twice must not double the events, and a single removal must silence
    // it.
    db.addReactor(&recorder);
    const AcDbObjectId id = AddLine(1);
    Move(id, 1);
    OpenForWrite(id)->erase();
    db.removeReactor(&recorder);
    AddLine();
    EXPECT_THAT(recorder.events, ElementsAre("appended1", "opened1", "modified2", "opened2", "erased2"));
}

TEST_F(DatabaseTest, WithinABlockLayerZeroAndByBlockFollowTheReference)
{
    struct Colors : DrawRecorder {
        void polyline(std::span<const AcGePoint3d>) override { seen.push_back(traits().color.rgb()); }
        std::vector<std::uint32_t> seen;
    } colors;
    OpenForWrite<AcDbLayerTableRecord>(db.layerTable().ensure(L"Green"))->setColor(AcCmColor(3));
    OpenForWrite<AcDbLayerTableRecord>(db.layerTable().ensure(L"Off"))->setIsOff(true);
    const auto& block = AddBlock(L"Part");
    // The lines are made on layer 0. ByLayer there takes green from the reference's layer, ByBlock
    // takes the reference's own colour 5, and 30 stays as it is. The fourth line, on a layer that
    // is off, is not drawn.
    for (const int color : {AcCmColor::kByLayer, AcCmColor::kByBlock, 30})
        OpenForWrite<AcDbEntity>(block.appendAcDbEntity(LineAt(0)))->setColorIndex(color);
    OpenForWrite<AcDbEntity>(block.appendAcDbEntity(LineAt(0)))->setLayer(L"Off");

    AcDbBlockReference reference({}, block.objectId());
    reference.setLayer(L"Green");
    reference.setColorIndex(5);
    colors.draw(reference);
    EXPECT_THAT(colors.seen, ElementsAre(0x00FF00, 0x0000FF, 0xFF7F00));
}

TEST(RxClass, AnotherClassOfTheSameNameIsRefused)
{
    // The copy has the same name at another address. Registering the genuine descriptor again is
    // harmless, and unregistering the copy must not remove the genuine one.
    const AcRxClass impostor = AcDbLine::kClass;
    RegisterClass(AcDbLine::desc());
    EXPECT_THROW(RegisterClass(&impostor), Error);
    UnregisterClass(&impostor);
    EXPECT_EQ(FindClass(L"AcDbLine"), AcDbLine::desc());
}

} // namespace
