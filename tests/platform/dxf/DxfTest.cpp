/*
 * Checks that drawings survive reading and writing as DXF, and that bad input is either refused
 * with its line number or set aside with a note. Tests build bytes with Drawing, parse them with
 * Open and inspect the database or the output of FormatDxf. An entity that nobody opened for
 * writing generally goes out with the tags it came with, so TouchAll is called to force it to be
 * written from its fields. Group codes written anew are padded to three characters, which is why
 * some expected strings contain blanks before a code.
 */
#include "platform/dxf/Dxf.h"

#include "platform/database/Dictionary.h"
#include "platform/database/DwgFiler.h"
#include "platform/database/Line.h"
#include "platform/database/Polyline.h"
#include "platform/database/Region.h"
#include "platform/database/Text.h"
#include "platform/system/Error.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// A text that carries more than it shows.
class Tagged : public AcDbText {
    DECLARE_DB_CLASS(Tagged, AcDbText)

    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler& filer) const override
    {
        // Only the fields of this class are written, led by a version number. dwgInFields must
        // read the same types in the same order, and both must change together.
        filer.writeInt32(1);
        filer.writeString(remark);
        filer.writeDouble(size);
        filer.writeSoftPointerId(target);
        return Acad::eOk;
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler& filer) override
    {
        if (filer.readInt32() != 1)
            return Acad::eUnsupportedVersion;
        remark = filer.readString();
        size = filer.readDouble();
        target = filer.readSoftPointerId();
        return Acad::eOk;
    }

    CString remark;
    // This sum is not exactly 0.3, so a value saved with too few digits would fail the exact
    // comparison after reopening.
    double size = 0.1 + 0.2;
    AcDbObjectId target;
};

DEFINE_CUSTOM_CLASS(Tagged, .dxfName = L"TAGGED")

// Tags are written here on one line, with "|" for each line break.
std::string Lines(std::string tags)
{
    // Since every "|" becomes a line break, a value that contains one cannot be passed through
    // here.
    std::ranges::replace(tags, '|', '\n');
    return tags;
}

std::string Drawing(const std::string& header, const std::string& entities, const std::string& objects = "")
{
    return Lines("0|SECTION|2|HEADER|" + header + "0|ENDSEC|0|SECTION|2|ENTITIES|" + entities +
                 "0|ENDSEC|0|SECTION|2|OBJECTS|" + objects + "0|ENDSEC|0|EOF|");
}

const std::string kGbk = "9|$ACADVER|1|AC1015|9|$DWGCODEPAGE|3|ANSI_936|";

class DxfTest : public testing::Test {
protected:
    DxfTest() { RegisterClass(Tagged::desc()); }

    void Open(std::string bytes)
    {
        // Notes are those of the latest parse only. If parsing throws, db keeps the previous
        // drawing, because the assignment is never reached.
        notes.clear();
        db = ParseDxf(std::move(bytes), L"test.dxf", [this](const CString& note) { notes.push_back(note.Utf8()); });
        SetWorkingDatabase(db.get());
    }
    void Reopen() { Open(FormatDxf(*db)); }
    template <class T>
    const T* First() const
    {
        // The model space must hold at least one entity. The result is null if the first one is
        // not a T, which tests use to tell a Tagged from a plain text.
        return Peek<T>(db->modelSpace().entityIds()[0]);
    }
    void TouchAll()
    {
        // Opening for writing is enough to count as a change, even though no field is set.
        for (const AcDbObjectId id : db->modelSpace().entityIds())
            OpenForWrite(id);
    }

    std::unique_ptr<AcDbDatabase> db = std::make_unique<AcDbDatabase>();
    std::vector<std::string> notes;
};

TEST_F(DxfTest, TextsAreDecodedAndSurviveAChange)
{
    const struct {
        std::string header, written;
        // In the first case the second byte of a GBK character is a backslash, which must not
        // start an escape. In the third, malformed escapes stay as they are, and a backslash that
        // comes out of an escape does not start another. Without a header, bytes that form valid
        // UTF-8 are read as such and others as GBK.
        CString text;
    } cases[] = {
        {kGbk, "\x81\x5cU+0041", L"乗U+0041"},
        {kGbk, "\\U+77F3\\M+5B2C4\\U+D840\\U+DC00", L"石材\U00020000"},
        {kGbk, "\\U+12 \\M+9AAAA \\U+005CU+0041", L"\\U+12 \\M+9AAAA \\U+0041"},
        {kGbk, " a^Jb^ J^2 ", L" a\nb^J^2 "},
        {"", "\xca\xaf\xb2\xc4", L"石材"},
        {"", "石材", L"石材"},
        {"9|$DWGCODEPAGE|3|ansi_1251|", "\xc4\\U+77F3", L"Д石"},
        {"9|$ACADVER|1|AC1021|9|$DWGCODEPAGE|3|ANSI_936|", "\xca\xaf\xb2\xc4", L"石材"},
        // As a path holds a byte of a file name that is no UTF-8.
        {"9|$ACADVER|1|AC1024|", "a\\U+DCC4.jpg", L"a\xDCC4.jpg"},
    };
    for (const auto& [header, written, text] : cases) {
        Open(Drawing(header, "0|TEXT|40|1|1|" + written + "|"));
        EXPECT_EQ(First<AcDbText>()->textString(), text);
        // The second comparison goes through the encoder, because touched texts are written from
        // their decoded strings.
        TouchAll();
        Reopen();
        EXPECT_EQ(First<AcDbText>()->textString(), text);
    }
}

TEST_F(DxfTest, BytesOutsideTheCodePageAreWrittenBack)
{
    // The first byte starts no GBK character and the last one lacks its second half. Both must
    // come back unchanged, even from a touched text.
    Open(Drawing(kGbk, "0|TEXT|40|1|1|\xff\xca\xaf\xb2|"));
    TouchAll();
    EXPECT_THAT(FormatDxf(*db), HasSubstr("\n\xff\xca\xaf\xb2\n"));
}

TEST_F(DxfTest, ErrorsNameTheLine)
{
    // A file that stops early is reported at its last line. 4294967300 is 2^32 + 4 and would pass
    // as 4 if it were cut to 32 bits. The unknown type FUTURE shows that numbers are checked even
    // in entities that are not understood.
    const std::pair<std::string, const char*> cases[] = {
        {"", "test.dxf:1:"},
        {"hello\nworld\n", "test.dxf:1:"},
        {Lines("0|SECTION|2|ENTITIES|0|LINE|10|1|"), "test.dxf:8:"},
        {Lines("0|SECTION|2|ENTITIES|0|LINE|10|"), "test.dxf:7:"},
        {Lines("0|LINE|0|EOF|"), "test.dxf:2:"},
        {Drawing("", "0|LINE|10|1e999|"), "test.dxf:14:"},
        {Drawing("", "0|LINE|10|-inf|"), "test.dxf:14:"},
        {Drawing("", "0|FUTURE|70|1,5|"), "test.dxf:14:"},
        {Drawing("", "0|LWPOLYLINE|70|99999999999|"), "test.dxf:14:"},
        {Drawing("", "0|LWPOLYLINE|70|-99999999999|"), "test.dxf:14:"},
        {Drawing("", "0|LWPOLYLINE|70|1.5|"), "test.dxf:14:"},
        {Drawing("", "0|LWPOLYLINE|90|4294967300|"), "test.dxf:14:"},
        {Drawing("", "0|LWPOLYLINE|280|256|"), "test.dxf:14:"},
        // Others read an integer up to its exponent.
        {Drawing("", "0|LWPOLYLINE|70|1e3|"), "test.dxf:14:"},
        {Drawing("", "0|LINE|1001|OTHER|1071|-2E+2|"), "test.dxf:16:"},
        {Drawing("", "0|LINE|1001|OTHER|1070|-32769|"), "test.dxf:16:"},
        {Drawing("9|$ACADVER|1|AC1099|", ""), "AC1099"},
    };
    for (const auto& [bytes, where] : cases)
        EXPECT_THAT([&] { Open(bytes); }, testing::ThrowsMessage<Error>(HasSubstr(where))) << bytes;
}

TEST_F(DxfTest, IntegersAsLargeAsTheirFieldsHoldAreTaken)
{
    for (const char* tags :
         {"70|65535|", "70|-32768|", "62|1.0|", "280|255|", "420|4294967295|", "1001|OTHER|1071|-1|"})
        EXPECT_NO_THROW(Open(Drawing(kGbk, std::string("0|LINE|5|A|") + tags))) << tags;
}

TEST_F(DxfTest, AVertexCountThatDisagreesIsToldAndTheVerticesCount)
{
    for (const char* count : {"2000000000", "4294967295", "3"}) {
        Open(Drawing(kGbk,
                     std::string("0|LWPOLYLINE|5|A|90|") + count + "|70|1|10|0|20|0|10|1|20|0|10|1|20|1|10|0|20|1|"));
        EXPECT_THAT(notes, testing::Contains(HasSubstr("test.dxf:19: LWPOLYLINE"))) << count;
        EXPECT_EQ(First<AcDbPolyline>()->numVerts(), 4);
        // Nothing was touched here, yet the count is corrected to the 4 vertices that were read.
        EXPECT_THAT(FormatDxf(*db), HasSubstr(Lines(" 90|4|"))) << count;
    }
}

TEST_F(DxfTest, AbsurdEntitiesAreSetAsideWithANote)
{
    // The end of E at 39500000000 is still within range, and its 1e300 is application data rather
    // than a coordinate, so only A and B are set aside.
    Open(Drawing(kGbk, "0|LINE|5|A|11|1e15|0|POLYLINE|5|B|0|VERTEX|5|C|10|-1e300|0|SEQEND|5|D|"
                       "0|LINE|5|E|11|39500000000|1001|OTHER|1040|1e300|"));
    EXPECT_THAT(notes, testing::Contains(HasSubstr("超出范围")).Times(2));
    for (const AcDbHandle handle : {0xA, 0xB, 0xE})
        EXPECT_EQ(Peek<AcDbEntity>(db->idOfHandle(handle))->getGeomExtents().has_value(), handle == 0xE);
    TouchAll();
    // Set-aside entities keep their original tags even after being opened for writing; the
    // spelling 1e15 proves it.
    EXPECT_THAT(FormatDxf(*db), testing::AllOf(HasSubstr("\n1e15\n"), HasSubstr("\n-1e300\n")));
}

TEST_F(DxfTest, UnknownPartsOfAFileStay)
{
    const std::string section = "0|SECTION|2|FUTURE|0|THING|1|kept|", table = "0|TABLE|2|VX|0|VX|2|kept|";
    Open(Lines(section + "0|ENDSEC|0|SECTION|2|TABLES|" + table + "0|ENDTAB|0|ENDSEC|") +
         Drawing(kGbk + "9|$FUTURE|10|1.5|20|2.5|", "0|LINE|5|A|100|AcDbEntity|8|0|347|B|100|AcDbLine|10|1|99|7|"));
    TouchAll();
    const std::string saved = FormatDxf(*db);
    // The unknown section and table return unpadded, exactly as read. The header variable is
    // written anew. Tag 347 must stay among the common fields, before the AcDbLine marker, and the
    // unread tag 99 comes at the end of its entity.
    for (const std::string& kept : {section, table, std::string("$FUTURE| 10|1.5| 20|2.5|  9|"),
                                    std::string("347|B|100|AcDbLine|"), std::string(" 99|7|  0|")})
        EXPECT_THAT(saved, HasSubstr(Lines(kept)));
}

TEST_F(DxfTest, WhatAnErasedEntityOwnedGoesWithIt)
{
    Open(Drawing(kGbk, "0|LINE|5|A|102|{ACAD_XDICTIONARY|360|B|102|}|0|LINE|5|D|102|{ACAD_XDICTIONARY|360|E|102|}|",
                 "0|DICTIONARY|5|1|0|DICTIONARY|5|B|330|A|3|ONE|360|C|0|XRECORD|5|C|330|B|1|first|"
                 "0|DICTIONARY|5|E|330|D|3|TWO|360|F|0|XRECORD|5|F|330|E|1|second|"));
    // Erasing A must take along its extension dictionary B and the record C in it. For D only the
    // record F is erased, so its name has to leave dictionary E, which remains. The lookup by
    // "two" ignores case.
    OpenForWrite(db->idOfHandle(0xA))->erase();
    OpenForWrite(Peek<AcDbDictionary>(Peek(db->idOfHandle(0xD))->extensionDictionary())->getAt(L"two"))->erase();
    const std::string saved = FormatDxf(*db);
    for (const char* gone : {"ONE", "first", "TWO", "second"})
        EXPECT_THAT(saved, Not(HasSubstr(gone)));
}

TEST_F(DxfTest, ASavedFileNamesOnlyObjectsThatItHolds)
{
    // B is erased, and C and D were never in the file.
    const std::string lines = "0|LINE|5|A|1001|OTHER|1005|B|1005|A|1005|C|0|LINE|5|B|";
    const std::string links = "0|LINE|5|F|102|{ACAD_REACTORS|330|D|330|E|102|}|102|{ACAD_XDICTIONARY|360|C|102|}|";
    const std::string group = "0|DICTIONARY|5|1|3|G|350|E|0|GROUP|5|E|330|1|340|B|340|A|340|C|";
    for (const std::string version : {"AC1009", "AC1015"}) {
        const bool isR12 = version == "AC1009";
        Open(Drawing("9|$ACADVER|1|" + version + "|", isR12 ? lines : lines + links, isR12 ? "" : group));
        OpenForWrite(db->idOfHandle(0xB))->erase();
        const std::string saved = FormatDxf(*db);
        EXPECT_THAT(saved, HasSubstr(version));
        // References in application data become 0 instead of being dropped, so the remaining tags
        // keep their places.
        EXPECT_THAT(saved, HasSubstr(Lines("1001|OTHER|1005|0|1005|A|1005|0|")));
        if (isR12)
            continue;
        // In the reactor list the dead handle D is removed and E stays. The extension dictionary
        // group held nothing but the missing C, so it disappears as a whole.
        EXPECT_THAT(saved, HasSubstr(Lines("|F|102|{ACAD_REACTORS|330|E|102|}|  0|")));
        // The members of a group are zeroed in place, like the references in application data.
        EXPECT_THAT(saved, HasSubstr(Lines("340|0|340|A|340|0|")));
    }
}

TEST_F(DxfTest, SettingsAreSavedInAVersionThatHoldsThem)
{
    Open(Drawing("", ""));
    const AcGeMatrix3d ucs = AcGeMatrix3d::coordSystem({1, 2, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1});
    db->setUcsMatrix(ucs);
    db->setViewTwist(kHalfPi);
    // A coordinate system and a view twist fit the version used for a drawing without one. The
    // custom property set next does not, which raises the saved version to AC1018.
    EXPECT_THAT(FormatDxf(*db), HasSubstr("AC1009"));
    db->setCustomSummaryInfo(L"ExportSet", L"1|0.50");
    Reopen();
    EXPECT_EQ(db->headerVariable(L"$ACADVER")->text(), L"AC1018");
    EXPECT_EQ(db->customSummaryInfo(L"exportset"), L"1|0.50");
    EXPECT_EQ(db->ucsMatrix(), ucs);
    EXPECT_DOUBLE_EQ(db->viewTwist(), kHalfPi);
}

TEST_F(DxfTest, SavingIsNoChangeAndUndoBringsTheOldTagsBack)
{
    const std::string line = "0|LINE|5|A|10|1.50|";
    Open(Drawing(kGbk, line));
    db->beginUndoStep();
    TouchAll();
    // This closes the step that holds the touches. The save below runs in the new step and must
    // record nothing there, so that a single undo reaches the touches.
    db->beginUndoStep();
    // A touched line is written from its numbers, so the spelling 1.50 is gone until undo restores
    // the old tags.
    EXPECT_THAT(FormatDxf(*db), Not(HasSubstr(Lines(line))));
    EXPECT_TRUE(db->undo());
    EXPECT_THAT(FormatDxf(*db), HasSubstr(Lines(line)));
    EXPECT_FALSE(db->isModified());
}

TEST_F(DxfTest, ANumberThatIsNotFiniteIsNotSaved)
{
    db->modelSpace().appendAcDbEntity(std::make_unique<AcDbLine>(AcGePoint3d(NAN, 0, 0), AcGePoint3d()));
    EXPECT_THROW(FormatDxf(*db), Error);
}

TEST_F(DxfTest, ACarriedEntityComesBackAsItself)
{
    // The text holds a real line break beside literal characters that look like escapes, and these
    // must not be confused. At 411 characters it also exceeds the 255 bytes that one string of
    // extended data may have.
    CString remark = L" ^J\n\\U+0041";
    for (int i = 0; i < 200; ++i)
        remark += L"石é";
    for (const std::string& header : {std::string(), kGbk}) {
        Open(Drawing(header, ""));
        db->regAppTable().ensure(L"OTHER");
        Tagged tagged;
        tagged.remark = remark;
        // The current layer is in the saved file, so the reference to it is not cleared on saving.
        tagged.target = db->clayer();
        tagged.setXData({{1001, L"OTHER"}, {1070, 7}});
        db->modelSpace().appendAcDbEntity(tagged.clone());

        Reopen();
        // The first reopening reads what was saved from the new object. Touching and reopening
        // again checks that the object read back can be saved just as well.
        TouchAll();
        Reopen();
        EXPECT_THAT(notes, IsEmpty());
        ASSERT_TRUE(First<Tagged>());
        EXPECT_EQ(First<Tagged>()->remark, remark);
        EXPECT_EQ(First<Tagged>()->size, tagged.size);
        EXPECT_EQ(First<Tagged>()->target, db->clayer());
        // Only the two entries set above are visible; the tags that carry the class's own fields
        // are not among them.
        EXPECT_EQ(First<Tagged>()->xData().size(), 2);
    }
}

TEST_F(DxfTest, UnusableCarriedDataLeavesThePlainEntityAndIsToldOnce)
{
    // The tags match what dwgOutFields writes: an integer, a string, a double and a pointer. The
    // cases break this in turn by a wrong version, a missing field, a wrong type, a leftover tag,
    // an unknown class, no data at all and a class that belongs on another kind of entity.
    const std::string good = "1071|1|1000|a|1040|1.0|1005|0|";
    const std::pair<std::string, std::string> cases[] = {
        {"TEXT", "1000|Tagged|1071|2|1000|a|1040|1.0|1005|0|"},
        {"TEXT", "1000|Tagged|1071|1|1000|a|1040|1.0|"},
        {"TEXT", "1000|Tagged|1071|1|1000|a|1070|1|1005|0|"},
        {"TEXT", "1000|Tagged|" + good + "1070|1|"},
        {"TEXT", "1000|Unheard|" + good},
        {"TEXT", ""},
        {"MTEXT", "1000|Tagged|" + good},
    };
    for (const auto& [type, data] : cases) {
        Open(Drawing(kGbk, "0|" + type + "|5|A|40|1|1|A1|1001|ORMASET|" + data));
        EXPECT_EQ(std::ranges::count_if(notes, [](auto& note) { return note.find("句柄 A") != note.npos; }), 1) << data;
        EXPECT_FALSE(First<Tagged>());
        TouchAll();
        // The unusable data must come back tag for tag even though the entity was touched, so that
        // a program which knows the class can still read it.
        EXPECT_THAT(FormatDxf(*db), HasSubstr(Lines("1001|ORMASET|" + data + "  0|")));
    }
}

TEST_F(DxfTest, ARegionWithAHoleComesBackFromInsideABlock)
{
    const auto circle = [](double radius) { return CurveChain{CurvePiece::arc({}, radius, 0, kTwoPi)}; };
    Peek<AcDbBlockTableRecord>(db->blockTable().ensure(L"Part"))
        ->appendAcDbEntity(std::make_unique<AcDbRegion>(PlanarRegion::fromLoops({circle(2), circle(1)})));
    Reopen();
    const auto* region = Peek<AcDbRegion>(Peek<AcDbBlockTableRecord>(db->blockTable().getAt(L"Part"))->entityIds()[0]);
    ASSERT_TRUE(region);
    // The inner circle is a hole: 4 * pi - pi = 3 * pi.
    EXPECT_NEAR(region->area(), 3 * kPi, 1e-9);
}

} // namespace

TEST_F(DxfTest, AnEntityIsHiddenWhereverItsVisibilityStands)
{
    const std::string line = "10|0|20|0|11|900|21|600|";
    const std::pair<std::string, std::string> cases[] = {
        {"among the common fields", "0|LINE|5|A|100|AcDbEntity|8|0|60|1|100|AcDbLine|" + line},
        {"before them", "0|LINE|5|A|60|1|100|AcDbEntity|8|0|100|AcDbLine|" + line},
        {"among its own", "0|LINE|5|A|100|AcDbEntity|8|0|100|AcDbLine|60|1|" + line},
        {"at the end", "0|LINE|5|A|100|AcDbEntity|8|0|100|AcDbLine|" + line + "60|1|"},
        {"without markers", "0|LINE|5|A|8|0|" + line + "60|1|"},
        {"on a polyline", "0|LWPOLYLINE|5|A|100|AcDbEntity|8|0|100|AcDbPolyline|90|2|10|0|20|0|10|900|20|600|60|1|"},
    };
    for (const auto& [where, entity] : cases) {
        Open(Drawing(kGbk, entity));
        EXPECT_EQ(First<AcDbEntity>()->visibility(), AcDb::kInvisible) << where;
        TouchAll();
        const std::string saved = FormatDxf(*db);
        // Equal first and last positions mean that there is no second tag 60. The reopening below
        // shows that the one tag is really there. The coordinate 600 cannot be mistaken for it,
        // because the search includes the line breaks.
        EXPECT_EQ(saved.find("\n 60\n"), saved.rfind("\n 60\n")) << where << " is written once";
        Reopen();
        EXPECT_EQ(First<AcDbEntity>()->visibility(), AcDb::kInvisible) << where;
    }
}
