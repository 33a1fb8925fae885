/*
 * Checks lookups in the material, kind and surface lists, and how the procedure catalogue is
 * loaded and written as text. The lists are filled with Add, the catalogue from a text file in a
 * temporary folder. A lookup returns whether it hit and fills a record passed by reference.
 */
#include "model/Catalogues.h"
#include "model/WorkingProcedureRec.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <gtest/gtest.h>
#include <tuple>

TEST(Catalogues, MaterialsAreFoundByNamePrefixCodeAndPinyin)
{
    CMatCategoryRecordList materials, found;
    materials.Add({.Index = 0, .Name = L"山东白麻", .Code = L"SD", .PinyinCode = L"SDBM", .IsMultiMaterial = 1});
    materials.Add({.Index = 1, .Name = L"白麻A级", .Code = L"BM", .PinyinCode = L"BMAJ"});

    CMatCategoryRecord material{.Index = -1};
    // A miss must leave the caller's record as it was: no entry is called just 白麻, so the exact
    // lookup fails and Index stays -1.
    EXPECT_FALSE(materials.FindBYChnName(L"白麻", material));
    EXPECT_EQ(material.Index, -1);
    EXPECT_TRUE(materials.FindBYDisplayName(L"白麻", material) && material.Index == 1);
    EXPECT_TRUE(materials.FindByCD(L"sd", material) && material.Index == 0);
    EXPECT_TRUE(materials.FindByStr(L"30厚白麻A级光面", material) && material.Index == 1);

    for (const auto& [text, single, count] : {std::tuple(L"BM", 0, 2), {L"bm", 0, 0}, {L"", 1, 1}, {L"山东", 0, 1}}) {
        // found is reused, so each search must replace the earlier hits: 2 for BM, then 0 for bm,
        // as case counts here. With single set, the empty text gives just the entry without
        // IsMultiMaterial.
        materials.FindByPY(text, found, single);
        EXPECT_EQ(found.GetSize(), count) << CString(text);
    }
    materials.DelMultMat();
    EXPECT_TRUE(materials.IsHase(L"白麻a级") && !materials.IsHase(L"山东白麻"));
}

TEST(Catalogues, AKindNeedsBothNameAndCodeButASurfaceOnlyABeginning)
{
    CProcessStateRecordList kinds;
    kinds.Add({.Name = L"弧板", .Code = L"HB", .ShapeType = 4});
    CProcessStateRecord kind;
    EXPECT_FALSE(kinds.FindByNameAndCD(L"弧板", L"PB", kind));
    EXPECT_TRUE(kinds.FindByNameAndCD(L"弧板", L"hb", kind) && kind.ShapeType == 4);

    CSurfaceRecordList surfaces;
    surfaces.Add({.Name = L"光面"});
    EXPECT_TRUE(surfaces.IsHase(L"光") && !surfaces.IsHase(L"面"));
}

TEST(ProcedureCatalogue, LoadsOneEntryForEachLineOfAGbkFile)
{
    const TempFolder folder;
    SetDataFolder(folder / "");
    CWorkingProcedureRecList catalogue;
    catalogue.Load();
    EXPECT_TRUE(catalogue.Entries.IsEmpty());

    // Blanks round a name are dropped and the empty line gives no entry, so groove on the third
    // line gets Index 1.
    WriteFile(folder / "WorkingProcedure.txt", "  \xb5\xb9\xbd\xc7 \r\n\r\ngroove");
    catalogue.Load();
    ASSERT_EQ(catalogue.Entries.GetSize(), 2);
    EXPECT_EQ(catalogue.Entries[0].Name, L"倒角");
    EXPECT_EQ(catalogue.Entries[1].Index, 1);
}

TEST(ProcedureCatalogue, OnlyABareCountKeyGetsTheCount)
{
    CWorkingProcedureRec entry{.Name = L"开孔", .Code = L"K", .Keys = L"guo", .Parameters = L"长[LS1];宽[];厚[;"};
    EXPECT_EQ(entry.ToText(2), L"开孔,K,(长[LS1];宽[];厚[;),(guo=||2;)");
    // The semicolon makes this more than a bare key, so no count is added.
    entry.Keys = L"Count;";
    EXPECT_TRUE(entry.ToText(2).EndsWith(L",(Count;)"));
    EXPECT_EQ((CServiceProcessstateRecord{.Name = L"n", .Keys = L"GUO"}.ToText(2)), L"n@@()@(GUO)@()");
    EXPECT_EQ((CServiceProcessstateRecord{.Keys = L"count"}.ToText(2)), L"@@()@(count=||2;)@()");

    entry.CountPlaceholderParams();
    EXPECT_EQ(entry.PlaceholderCount, 0);
    // Parameters stays the same; filling SecondParameters is what takes the count from 0 to 2.
    entry.SecondParameters = L"x";
    entry.CountPlaceholderParams();
    EXPECT_EQ(entry.PlaceholderCount, 2);
    EXPECT_EQ(entry.FirstPlaceholderParam, L"长[LS1]");
}
