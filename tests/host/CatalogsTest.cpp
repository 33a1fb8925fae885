/*
 * Checks how the catalogue files are read and how names are looked up in them. The fixture points
 * the process-wide data folder at a temporary one and fills it with the default data. A test then
 * either replaces one CSV file and loads the folder, or makes the loaded set the current one and
 * asks for codes and formulas.
 */
#include "host/dravik/Catalogs.h"

#include "platform/system/Encoding.h"
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::HasSubstr;
using testing::ThrowsMessage;

class Catalogs : public testing::Test {
protected:
    Catalogs()
    {
        SetDataFolder(m_data.path());
        InstallDefaultData();
    }

    // Puts a user's file in the place of a default one. InstallDefaultData() then runs again on
    // purpose: the tests would see the default rows if it wrote over a file that is there.
    Dravik::Catalogs WithKinds(const CString& text, TextEncoding encoding = TextEncoding::Utf8) const
    {
        WriteFile(m_data / "catalog/v_bas_item_stone.csv", EncodeTextFile(text, encoding));
        InstallDefaultData();
        return Dravik::Catalogs::Load(m_data / "catalog");
    }

    TempFolder m_data;
};

TEST_F(Catalogs, AUsersFileIsReadAsASpreadsheetProgramWritesIt)
{
    for (const auto encoding : {TextEncoding::Utf8, TextEncoding::Utf8WithMark, TextEncoding::Gbk}) {
        // The header's case and its trailing comma do not matter, doubled quotes give one, and the
        // row of bare commas is skipped, which leaves two kinds. An empty ShapeType is read as 0.
        const auto kinds = WithKinds(L"ShapeType,ItemNM,\r\n4,\"弧板,\"\"外\"\"\",\r\n,,\r\n,平板", encoding).kinds;
        ASSERT_EQ(kinds.size(), 2U);
        EXPECT_EQ(kinds[0].ItemNM, L"弧板,\"外\"");
        EXPECT_EQ(kinds[0].shapetype, 4);
        EXPECT_EQ(kinds[0].ItemCD, L"");
        EXPECT_EQ(kinds[1].shapetype, 0);
    }
}

TEST_F(Catalogs, AFaultIsReportedWithFileAndLine)
{
    const std::pair<const wchar_t*, const char*> cases[] = {
        {L"ItemNM,Colour\n", "v_bas_item_stone.csv:1: 未知的列 \"Colour\""},
        {L"ItemNM,ItemNM\n", "v_bas_item_stone.csv:1:"},
        {L"ItemNM,shapetype\n\"两\n行\",1\n\n平板,4x\n", "v_bas_item_stone.csv:5: shapetype"},
        {L"ItemNM,shapetype\n平板,99999999999\n", "v_bas_item_stone.csv:2: shapetype"},
        {L"ItemNM\n平板,P01\n", "v_bas_item_stone.csv:2:"},
        {L"ItemNM\n\"平板\n", "v_bas_item_stone.csv:2:"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { WithKinds(c.first); }, ThrowsMessage<Error>(HasSubstr(c.second)));
}

TEST_F(Catalogs, NamesBringTheirCodesAndSidesTheirFormula)
{
    const auto& catalogs = Dravik::CurrentCatalogs() = Dravik::Catalogs::Load(m_data / "catalog");
    Dravik::ProductDefine definition = catalogs.FirstDefinition();
    definition.ItemNM = L"弧板";
    catalogs.Complete(definition);
    EXPECT_EQ(definition.ShapeType, 4);
    EXPECT_EQ(definition.MaterialCD, L"M01");
    definition.SurfaceNM = L"镜面";
    EXPECT_THAT([&] { catalogs.Complete(definition); }, ThrowsMessage<Error>(HasSubstr("光面, 荔枝面")));

    EXPECT_EQ(Dravik::BaseDataUtil::GetSideformula(2, 1)->Formula, L"2*LS1+LS2");
    EXPECT_EQ(Dravik::BaseDataUtil::GetSideGraphic(0, 0, 0, 0), nullptr);
}
