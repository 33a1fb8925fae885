/*
 * Checks that labels, composite entities and extended data survive being written and read back,
 * and that damaged data is turned down. Objects write their fields to a filer as a flat run of
 * values; a test compares that run as text, alters it before reading it in again, or saves and
 * reopens the whole drawing. Reopening replaces the database, so whatever is compared afterwards
 * must be taken as text or values beforehand, and entities must be fetched anew. The last test
 * follows a double click to the command it starts.
 */
#include "model/CADFiler.h"
#include "model/ProductBindLabel.h"
#include "model/ProductEntityBase.h"
#include "model/ProductProperty.h"
#include "model/XDataUtil.h"
#include "platform/editor/CommandStack.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Panels.h"

namespace {

using FilingTest = HostFixture;
using DoubleClick = EditorFixture;

// The values in a filer, separated by blanks.
CString Listed(const AcDbDwgFiler& filer)
{
    CString text;
    // Codes up to the handle code hold text, a point gives x and y without z, and the rest are
    // numbers. Adding 0.0 turns a negative zero into zero, so that equal values also read alike.
    for (const ResBuf& item : filer.items())
        text += (item.code <= AcDb::kDxfXdHandle   ? item.text()
                 : item.code == AcDb::kDxfXdXCoord ? Format(L"%.6f,%.6f", item.point().x, item.point().y)
                                                   : Format(L"%g", item.real() + 0.0)) +
                L' ';
    return text;
}

CString FieldsOf(const AcDbObject& object)
{
    AcDbDwgFiler filer;
    EXPECT_EQ(object.dwgOutFields(filer), Acad::eOk);
    return Listed(filer);
}

// Every field holds its own place in the layout.
void FillLabel(Quillmark& l)
{
    // Values start at 2 because the version takes the first place. Places 19 and 50 are not set
    // here and are filed as 0. A swapped pair of fields therefore shows up at once in the listed
    // text.
    l.UsePosition = L"东立面", l.PartNO = L"3", l.CodeAddPrefix = L"4", l.CodePrefix = L"5", l.CodeIndex = 6;
    l.CodePostfix = L"7";
    l.ProductDefine = {8, L"9", L"10", L"11", L"12", L"13", L"14", L"15", 16, 17, 18};
    l.SizeX = 20.125, l.SizeY = 21, l.AddSizeX = 22, l.AddSizeY = 23, l.Thickness = 24, l.LabelCount = 25;
    l.SplitFlag = 26, l.Qty = 27, l.ValidArea = 28, l.Perimeter = 29, l.RadiusSide = -30;
    l.OuterRadius = 31, l.InnerRadius = 32, l.ArcHeight = 33, l.ArcLength = 34, l.InnerArcLength = 35;
    l.ShapeParam4 = 36, l.ShapeParam5 = 37, l.ChordLength = 38, l.InnerChordLength = 39, l.ShapeParam10 = 40;
    l.SetBoxNoInfo(L"41", L"42", L"43", 44);
    l.Rotation = 45, l.DisplayDirection = 46, l.DisplaySize = 47, l.DisplayBox = 48, l.DisplayMatAndCount = 49;
}

ResBufList FiledLabel()
{
    Quillmark label;
    FillLabel(label);
    AcDbDwgFiler filer;
    label.dwgOutFields(filer);
    return filer.items();
}

Acad::ErrorStatus ReadInto(AcDbObject& object, const ResBufList& items)
{
    // The working database is handed over so that filed handles can be resolved to ids.
    AcDbDwgFiler filer(items, WorkingDatabase());
    return object.dwgInFields(filer);
}

std::unique_ptr<CProductEntityBase> Composite()
{
    auto entity = std::make_unique<CProductEntityBase>();
    entity->Name = L"压顶";
    entity->addLine({0, 0, 0}, {100, 0, 0});
    entity->addCircle({50, 50, 0}, 10);
    entity->addArc({0, 0, 40}, 200, 0, kHalfPi);
    entity->addText(new AcDbText({5, 5, 0}, L"A1", {}, 10));
    entity->addPLine(new AcDbPolyline(CurveChain{CurvePiece::bulged({0, 0, 0}, {300, 0, 0}, 0.5)}, false));
    return entity;
}

} // namespace

TEST_F(FilingTest, ALabelFilesItsFieldsInTheDocumentedOrder)
{
    EXPECT_EQ(
        Listed(AcDbDwgFiler(FiledLabel(), nullptr)),
        L"6 东立面 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 0 20.125 21 22 23 24 25 26 27 28 29 -30 31 32 33 34 35 36 "
        L"37 38 39 40 41 42 43 44 45 46 47 48 49 0 ");
}

TEST_F(FilingTest, LabelsComeBackWithEveryFieldAndLink)
{
    const AcDbObjectId piece = AddPanel(L"A1", {0, 0});
    auto bound = std::make_unique<ProductBindLabel>();
    FillLabel(*bound);
    bound->setTextString(L"B1");
    // The text is long, ends in a blank and holds two sequences that DXF uses as escapes. They
    // must come back as typed, not as a line feed and an A.
    bound->UsePosition = CString(std::wstring(400, L'长')) + L"^J \\U+0041 ";
    bound->BoundLabelIds.append(piece);
    const AcDbObjectId boundId = Add(std::move(bound));
    FillLabel(*EditLabel(piece));
    EditLabel(piece)->SetParentId(boundId);
    // Taken after the last change and before the drawing is closed, since neither id may be used
    // after reopening.
    const CString pieceFields = FieldsOf(*Peek(piece)), boundFields = FieldsOf(*Peek(boundId));

    SaveAndReopen();
    const auto labels = Entities<Quillmark>();
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(FieldsOf(*labels[0]), pieceFields);
    EXPECT_EQ(FieldsOf(*labels[1]), boundFields);
    // Entities<Quillmark> also returns the bound label, whose class derives from it, so the exact
    // class of the piece is checked separately.
    EXPECT_TRUE(labels[0]->isExactly<Quillmark>());
    EXPECT_EQ(labels[0]->DataVersion, 6);
    EXPECT_EQ(Peek<AcDbRegion>(labels[0]->RegionId)->area(), 180000);
    // The link is kept by the piece's ParentId alone; BoundLabelIds held the piece before saving
    // and is empty afterwards.
    EXPECT_TRUE(Peek<ProductBindLabel>(labels[0]->ParentId)->BoundLabelIds.isEmpty());
}

TEST_F(FilingTest, OlderLabelsLackLaterFields)
{
    // The version with which each run of fields came, from the last to the first.
    const std::tuple<int, int, int> additions[] = {{6, 46, 50}, {5, 45, 45}, {3, 30, 40}, {5, 22, 23}, {4, 16, 16}};
    for (int version = 2; version <= 5; ++version) {
        // Each pass cuts a current label down to what an older version filed. Version 4, for
        // example, loses places 46 to 50, 45, and 22 to 23, which leaves 42 of 50 values. Cutting
        // from the back keeps the earlier places valid, and places count from one with both ends
        // included.
        ResBufList items = FiledLabel();
        items[0] = {items[0].code, version};
        for (const auto& [since, first, last] : additions)
            if (version < since)
                items.erase(items.begin() + first - 1, items.begin() + last);

        Quillmark label;
        ASSERT_EQ(ReadInto(label, items), Acad::eOk);
        // Place 44 lies behind most of the gaps, so it reads correctly only if the reader skips
        // exactly the fields that the version lacks.
        EXPECT_EQ(label.PickBoxNumber, 44);
        EXPECT_EQ(label.ArcHeight, version >= 3 ? 33 : 0);
        EXPECT_EQ(label.ProductDefine.ShapeType, version >= 4 ? 16 : 0);
        EXPECT_EQ(label.Rotation, version >= 5 ? 45 : 0);
    }
}

TEST_F(FilingTest, DamagedAndLaterDataIsRefused)
{
    // All three start as equal copies, because cut and mistyped are initialised before later gets
    // its new version number.
    ResBufList later = FiledLabel(), cut = later, mistyped = later;
    later[0] = {later[0].code, 7};
    cut.pop_back();
    // Index 19 is place 20, SizeX, which is filed as a number; text in its place must fail even if
    // it looks like one.
    mistyped[19] = {AcDb::kDxfXdAsciiString, L"600"};
    for (const ResBufList& items : {later, cut, mistyped, ResBufList()}) {
        Quillmark label;
        EXPECT_NE(ReadInto(label, items), Acad::eOk);
    }

    AcDbDwgFiler filer;
    Composite()->dwgOutFields(filer);
    CProductEntityBase entity;
    EXPECT_NE(ReadInto(entity, {filer.items().begin(), filer.items().end() - 1}), Acad::eOk);
}

TEST_F(FilingTest, ARecordOfALabelHasItsProductAndItsText)
{
    const AcDbObjectId id = AddPanel(L"A1", {0, 0});
    {
        const auto label = EditLabel(id);
        FillLabel(*label);
        label->setRotation(kHalfPi);
        label->SetProductDefine({.MaterialNM = L"黄金麻", .ItemNM = L"弧板", .ShapeType = 3, .Thickness = 30});
    }
    const CProductProperty product(id);
    // Thickness comes from the new definition, but ShapeType stays at the 16 from FillLabel
    // although the definition carries 3.
    EXPECT_EQ(std::tuple(product.Thickness, product.ShapeType, product.RadiusSide), std::tuple(30, 16, -30));
    EXPECT_EQ(std::tuple(product.ArcHeight, product.ChordLength, product.LS3), std::tuple(33, 38, L""));
    EXPECT_EQ(product.MaterialName + product.KindName, L"黄金麻弧板");
    // The record holds degrees, so the half pi set on the text reads as 90. The label's own
    // Rotation field, 45 here, is a different value.
    EXPECT_EQ(std::tuple(product.TextRotation, product.TextHeight, product.TextStyle), std::tuple(90, 50, L"Standard"));
    // An entity that is no label still gives a record, with a text height of 0.
    EXPECT_EQ(CProductProperty(AddLine({0, 0}, {1, 0})).TextHeight, 0);
}

TEST_F(FilingTest, ACompositeEntityMovesAndComesBackWhole)
{
    auto entity = Composite();
    // Uneven scaling would turn circles into ellipses, so it is refused, and the refusal must
    // leave every primitive as it was: the line keeps its length of 100.
    EXPECT_NE(entity->transformBy(AcGeMatrix3d::scaling(2, 1, 1)), Acad::eOk);
    EXPECT_EQ(entity->Lines[0]->length(), 100);
    ASSERT_EQ(entity->transformBy(AcGeMatrix3d::mirroring({1000, 0, 0}, {1000, 1, 0})), Acad::eOk);
    const AcGePoint3d arcMiddle = entity->Arcs[0]->midPoint(), bulge = entity->Polylines[0]->midPoint();
    // A bulge of 0.5 over a chord of 300 has a height of 0.5 × 150 = 75, so the middle starts at
    // 150,-75. Mirroring about x = 1000 takes 150 to 1850 and must also reverse the bulge to keep
    // the arc on the same side.
    EXPECT_TRUE(bulge.isEqualTo({1850, -75, 0}, 1e-6));
    const CString fields = FieldsOf(*entity);
    Add(std::move(entity));

    SaveAndReopen();
    ASSERT_EQ(Entities<CProductEntityBase>().size(), 1u);
    // A copy, so that FreePLines below changes this object and not the one in the drawing.
    CProductEntityBase read = *Entities<CProductEntityBase>()[0];
    EXPECT_EQ(FieldsOf(read), fields);
    EXPECT_TRUE(read.Arcs[0]->midPoint().isEqualTo(arcMiddle, 1e-6));
    EXPECT_TRUE(read.Polylines[0]->midPoint().isEqualTo(bulge, 1e-6));
    EXPECT_EQ(read.Circles[0]->center().x, 1950);
    EXPECT_EQ(read.DataVersion, 117);
    read.FreePLines();
    // The version filed depends on the content: 117 with polylines, 116 once they are gone.
    EXPECT_TRUE(FieldsOf(read).StartsWith(L"116 "));
}

TEST_F(FilingTest, ACompositeEntityDrawsAllItsPrimitives)
{
    const auto entity = Composite();
    const DrawRecorder drawn(*entity);
    // The terms are the line, the circle with 2π × 10, the quarter arc with 200 × π/2, and the
    // polyline.
    EXPECT_NEAR(drawn.lineLength(), 100 + 20 * kPi + 100 * kPi + entity->Polylines[0]->length(), 0.1);
    EXPECT_EQ(drawn.texts, std::vector<CString>{L"A1"});
}

TEST(CADFiler, ArraysAndVectorsComeBackInTheirWireForms)
{
    AcDbDwgFiler stream;
    CCADFiler filer(&stream);
    // Each array is preceded by its count. AcArray<int> files its elements in 16 bits, so 70000
    // becomes 70000 - 65536 = 4464, while std::vector<int> keeps the full value.
    filer.writeItems(AcArray<int>{70000}, std::vector<int>{70000}, CStringArray{L"a", L""},
                     std::vector<AcDbObjectIdArray>(2), std::vector<std::pair<double, double>>{{1, 2}});
    // The limit must be greater than the length: with 3 the text is filed as empty, not shortened,
    // and with 4 it is filed whole.
    filer.writeItem(L"abc", 3);
    filer.writeItem(L"abc", 4);
    filer.writeSizeType(-1);
    EXPECT_EQ(Listed(stream), L"1 4464 1 70000 2 a  2 0 0 1 1 2  abc -1 ");

    stream.rewind();
    // Starts with three elements to show that reading replaces the content and does not append to
    // it.
    AcArray<int> shorts{1, 2, 3};
    std::vector<int> ints;
    CStringArray texts;
    std::vector<AcDbObjectIdArray> ids;
    std::vector<std::pair<double, double>> pairs;
    CString dropped, kept;
    std::uint64_t size = 0;
    // Nothing in the stream names the values, so they must be read in the order and with the types
    // in which they were written.
    filer.readItems(shorts, ints, texts, ids, pairs, dropped, kept);
    filer.readSizeType(size);
    EXPECT_TRUE(stream.atEnd() && stream.filerStatus() == Acad::eOk);
    EXPECT_EQ(std::tuple(shorts.length(), shorts[0], ints[0], pairs[0].second, size),
              std::tuple(1, 4464, 70000, 2, ~0ull));
}

TEST(CADFiler, CountsAreNeitherWrappedNorTrusted)
{
    AcDbDwgFiler stream;
    CCADFiler filer(&stream);
    // The count is one more than a signed 16-bit number can hold, so writing must set an error,
    // not file a negative count.
    filer.writeItem(AcGeDoubleArray(32768));
    EXPECT_NE(stream.filerStatus(), Acad::eOk);

    // Clears the error as well as the data. The filer keeps pointing to the same stream object, so
    // it can go on being used.
    stream = {};
    // Imitates a vector that claims two thousand million elements but holds one. Reading must stop
    // where the data ends, keep the 1.5 and report an error.
    filer.writeItems(2000000000, 1.5);
    stream.rewind();
    EXPECT_EQ(filer.read<std::vector<double>>(), std::vector{1.5});
    EXPECT_NE(stream.filerStatus(), Acad::eOk);
}

TEST_F(FilingTest, SlabDataLinksAndTurnsSurviveSaving)
{
    const AcDbObjectId image = AddLine({0, 0}, {1, 0}), caption = AddLine({0, 1}, {1, 1});
    const AcGeMatrix3d turn = AcGeMatrix3d::rotation(0.5, AcGeVector3d::kZAxis, {10, 20, 0});
    CXDataUtil::SetDaBanInfo(image, {.m_Material = L"白麻", .m_BanHao = L"1_2_3", .m_Thickness = 18, .m_Width = 2400});
    CXDataUtil::SeDaBanImgText(image, caption);
    {
        const auto entity = OpenForWrite<AcDbEntity>(image);
        CXDataUtil::SetTrimImgId(entity.get(), image);
        CXDataUtil::SetTrimImgId(entity.get(), caption);
        // A null id is ignored, so the link to caption set just before stays. The four items
        // checked below are the name, two braces and a single handle, which shows that a later
        // link replaces the earlier one.
        CXDataUtil::SetTrimImgId(entity.get(), {});
        CXDataUtil::SeRotationtMatrix(entity.get(), turn);
        // The value sits at index 2, after the application name and the opening brace.
        EXPECT_EQ(entity->xData(L"IMG_ROTATION_MATRIX03")[2].real(), turn.origin().x);
        EXPECT_EQ(entity->xData(L"IMG_HANDEL").size(), 4u);
    }

    SaveAndReopen();
    const auto lines = Entities();
    EXPECT_EQ(CXDataUtil::GeDaBanText(lines[0]), lines[1]->objectId());
    EXPECT_EQ(CXDataUtil::GeDaBanImg(lines[1]), lines[0]->objectId());
    EXPECT_EQ(CXDataUtil::GetTrimImgId(lines[0]), lines[1]->objectId());
    EXPECT_EQ(CXDataUtil::GeRotationtMatrix(lines[0]), turn);
    // An entity without a filed matrix gives the identity, so callers can apply the result without
    // asking first.
    EXPECT_EQ(CXDataUtil::GeRotationtMatrix(lines[1]), AcGeMatrix3d());

    CCDaBanInfoList slabs;
    CXDataUtil::GetDaBanInfo({image, lines[0]->objectId()}, slabs);
    ASSERT_EQ(slabs.GetSize(), 1) << "the first id is of the closed drawing";
    EXPECT_EQ(std::tuple(slabs[0].m_Material, slabs[0].m_BanHao, slabs[0].m_Width),
              std::tuple(L"白麻", L"1_2_3", 2400));
}

TEST_F(FilingTest, AValueOfAnotherShapeReadsAsMissing)
{
    AcDbLine line;
    for (const wchar_t* name : {L"STONE_NO", L"STONE_SIZE_X", L"REGION_HANDEL"})
        CXDataUtil::arxRegApp(name);
    // Three kinds of mismatch: a 16-bit integer where STONE_NO is filed under 1071, a brace with
    // neither value nor end, and a handle that belongs to no entity. The loop below expects the
    // same results from them as from a null entity.
    line.setXData({{1001, L"STONE_NO"},
                   {1002, L"{"},
                   {1070, 5},
                   {1002, L"}"},
                   {1001, L"STONE_SIZE_X"},
                   {1002, L"{"},
                   {1001, L"REGION_HANDEL"},
                   {1002, L"{"},
                   {1005, L"FFFFF"},
                   {1002, L"}"}});
    for (const AcDbEntity* entity : {static_cast<AcDbEntity*>(&line), static_cast<AcDbEntity*>(nullptr)}) {
        CString text = L"kept", position = L"old";
        double thickness = 20, size = 600;
        CXDataUtil::GetStoneXData(entity, text, text, text, text, text, text, text, text, thickness, size, size,
                                  position, text);
        // The outputs differ when data is missing: the texts and sizes keep what the caller put
        // in, while position is emptied and thickness is set to 0.
        EXPECT_EQ(std::tuple(text, position, thickness, size), std::tuple(L"kept", L"", 0, 600));
        EXPECT_EQ(CXDataUtil::GetStoneIndex(entity), -1);
        EXPECT_TRUE(CXDataUtil::GetStoneBlkRegionId(entity).isNull());
        EXPECT_EQ(GetProductBoxCount(entity), 0);
    }
    SetProductBoxCount(&line, 3);
    EXPECT_EQ(GetProductBoxCount(&line), 3);
    // A null id counts as one box, whereas a null entity pointer gave 0 above.
    EXPECT_EQ(GetProductBoxCount(AcDbObjectId()), 1);
}

TEST_F(DoubleClick, TypesTheHostsEditCommandWithTheEntitysId)
{
    const AcDbObjectId label = AddPanel(L"A1", {0, 0}), composite = Add(std::make_unique<CProductEntityBase>());
    CString typed;
    // Commands under the host's names note the id they receive. The name is captured by value
    // because the loop variable is gone by the time they run.
    for (const CString name : {L"MODIFYLABEL", L"MODIFYPY"})
        acedRegCmds().addCommand(L"TEST", name, name, ACRX_CMD_MODAL,
                                 [&typed, name](const CString& id) { typed += Format(L"%s %s;", name, id); });
    acedRegCmds().addCommand(L"TEST", L"CLICK", L"CLICK", ACRX_CMD_MODAL, [&] {
        // The return values differ, 0 for a label and 1 for a composite entity, yet both clicks
        // start their command, in the order of the clicks.
        EXPECT_EQ(EditLabel(label)->dblClick(), 0);
        EXPECT_EQ(Peek<CProductEntityBase>(composite)->dblClick(), 1);
    });
    RunScript({"CLICK"});
    EXPECT_EQ(typed, Format(L"MODIFYLABEL %d;MODIFYPY %d;", label.asOldId(), composite.asOldId()));
}
