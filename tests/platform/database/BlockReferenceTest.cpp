/*
 * Checks that block references are measured, drawn and exploded correctly through nesting,
 * transformation and attributes. The fixture's Put and Reference fill and insert blocks by name,
 * so a test can describe a nest of blocks in a few calls. Later tests build blocks that contain
 * themselves or multiply enormously, and require each operation to come to an end.
 */
#include "platform/database/BlockReference.h"
#include "platform/database/Circle.h"
#include "platform/database/EntityParts.h"
#include "platform/database/Line.h"
#include "platform/database/LinearDimension.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/DrawRecorder.h"
#include "tests/support/EditorFixture.h"
#include "tests/support/Shapes.h"

class BlockReferenceTest : public EditorFixture {
protected:
    // Goes through ensure, so a test can refer to a block before putting anything into it.
    static AcDbObjectId Block(const CString& name) { return Database().blockTable().ensure(name); }

    template <class Entity>
    static void Put(const CString& block, const Entity& entity)
    {
        // The block gets a clone, so the caller can pass a temporary.
        Peek<AcDbBlockTableRecord>(Block(block))->appendAcDbEntity(entity.clone());
    }

    // Inserts at the origin and then applies the matrix, reporting a matrix that the reference
    // refuses.
    static AcDbBlockReference Reference(const CString& block, const AcGeMatrix3d& matrix = {})
    {
        AcDbBlockReference reference({}, Block(block));
        EXPECT_EQ(reference.transformBy(matrix), Acad::eOk);
        return reference;
    }
};

TEST_F(BlockReferenceTest, ExtentsAreTightThroughNestingTurnsAndMirrors)
{
    Put(L"hole", AcDbCircle({100, 0, 0}, AcGeVector3d::kZAxis, 10));
    Put(L"panel", Reference(L"hole", AcGeMatrix3d::rotation(kPi / 6)));
    // The rightmost matrix acts first. The hole's centre, at distance 100 and 30 degrees, goes to
    // distance 200 and 90 degrees, and the mirror puts it at (0, -200) with radius 20. Turning
    // boxes instead of the circle would give a larger result.
    const AcDbBlockReference panel = Reference(
        L"panel", AcGeMatrix3d::mirroring({}, {1, 0, 0}) * AcGeMatrix3d::rotation(kPi / 3) * AcGeMatrix3d::scaling(2));

    EXPECT_THAT(panel.getGeomExtents(), IsBox(-20, -220, 20, -180));
    const EntityList pieces = panel.explode();
    ASSERT_EQ(pieces.size(), 1u);
    // Exploding opens one level only: the nested reference stays a reference.
    EXPECT_TRUE(pieces[0]->isExactly<AcDbBlockReference>());
    EXPECT_THAT(ExtentsOfAll(pieces[0]->explode()), IsBox(-20, -220, 20, -180));
}

TEST_F(BlockReferenceTest, AStretchedCircleExplodesAsAnEllipse)
{
    Put(L"hole", AcDbCircle({5, 5, 0}, AcGeVector3d::kZAxis, 10));
    // The origin is the circle's centre, so the centre lands on the insertion point (100, 0).
    OpenForWrite<AcDbBlockTableRecord>(Block(L"hole"))->setOrigin({5, 5, 0});
    AcDbBlockReference hole({100, 0, 0}, Block(L"hole"));
    // A factor of zero is refused.
    EXPECT_NE(hole.setScaleFactors({0, 1, 1}), Acad::eOk);
    hole.setScaleFactors({3, 1, 1});

    EXPECT_THAT(ExtentsOfAll(hole.explode()), IsBox(70, -10, 130, 10));
    hole.transformBy(AcGeMatrix3d::rotation(1));
    // Once turned, stretching along the drawing's x axis would skew the block, which scale factors
    // and a rotation cannot express.
    EXPECT_EQ(hole.transformBy(AcGeMatrix3d::scaling(2, 1, 1)), Acad::eCannotScaleNonUniformly);
}

TEST_F(BlockReferenceTest, AttributesGoAlongAndDefinitionsStayHidden)
{
    AcDbAttributeDefinition field;
    field.setTextString(L"默认");
    Put(L"sheet", field);
    Put(L"sheet", AcDbLine({0, 0, 0}, {10, 0, 0}));
    AcDbBlockReference sheet = Reference(L"sheet");
    sheet.attributes().emplace_back().setTextString(L"三");
    sheet.transformBy(AcGeMatrix3d::translation({100, 0, 0}) * AcGeMatrix3d::scaling(2));

    // The line is flat, so the height of 5 comes from the attribute's text, 2.5 doubled.
    EXPECT_THAT(sheet.getGeomExtents(), IsBox(100, 0, 120, 5));
    EXPECT_THAT(DrawRecorder(sheet).texts, testing::ElementsAre(L"三"));
    EXPECT_EQ(sheet.explode().size(), 2u);
}

TEST_F(BlockReferenceTest, ABlockThatContainsItselfComesToAnEnd)
{
    Put(L"a", AcDbLine({0, 0, 0}, {10, 10, 0}));
    Put(L"a", Reference(L"b"));
    Put(L"b", Reference(L"a", AcGeMatrix3d::rotation(1)));

    EXPECT_THAT(Reference(L"a").getGeomExtents(), IsBox(0, 0, 10, 10));
    // The line of block a is drawn once; meeting a again inside b adds nothing.
    EXPECT_EQ(DrawRecorder(Reference(L"a")).lines.size(), 1u);
    EXPECT_TRUE(Reference(L"a").explode().empty());
}

TEST_F(BlockReferenceTest, ADimensionInsideItsOwnBlockComesToAnEnd)
{
    const AcDbObjectId id = Add(AcDbAlignedDimension({}, {100, 0, 0}, {0, 50, 0}).clone());
    // Called for its effect on the drawing: afterwards the dimension has the block that is asked
    // for below.
    FormatDxf(Database());
    const AcDbDimension& dimension = *Peek<AcDbDimension>(id);
    Put(dimension.blockReference()->blockName(), dimension);

    EXPECT_TRUE(dimension.getGeomExtents());
    EXPECT_THAT(DrawRecorder(dimension).texts, testing::ElementsAre(L"100"));
    EXPECT_TRUE(dimension.explode().empty());
}

TEST_F(BlockReferenceTest, BlocksThatMultiplyAreMeasuredButNotExploded)
{
    Put(L"b0", AcDbLine({0, 0, 0}, {1, 1, 0}));
    for (int level = 1; level <= 30; ++level)
        for (int copy = 0; copy < 10; ++copy)
            Put(Format(L"b%d", level),
                Reference(Format(L"b%d", level - 1), AcGeMatrix3d::translation({1.0 * copy, 0, 0})));

    // The 30 levels stand for 10 to the power of 30 lines, far too many to visit one by one. Each
    // level widens the box by 9, so 30 times 9 plus the line's own 1 is 271.
    EXPECT_THAT(Reference(L"b30").getGeomExtents(), IsBox(0, 0, 271, 1));
    EXPECT_TRUE(Reference(L"b30", AcGeMatrix3d::rotation(0.1)).getGeomExtents());
    EXPECT_TRUE(Reference(L"b30").explode().empty());
}
