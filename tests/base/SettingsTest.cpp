/*
 * Writes settings through the ini, system settings and registry classes and checks them against
 * the raw file bytes or through a second object. The fixture points the data folder at a temporary
 * folder, so the product ini path resolves to a file that the tests write themselves. The registry
 * test uses one object to write and another to read, back up and restore the same key.
 */
#include "base/IniFile.h"
#include "base/Registry.h"
#include "base/SystemSet.h"
#include "platform/system/Files.h"
#include "platform/system/Folders.h"
#include "platform/system/TempFolder.h"

#include <gtest/gtest.h>

class Settings : public testing::Test {
protected:
    // The member is constructed before this body runs, although it is declared below, so the path
    // is already valid here.
    Settings() { SetDataFolder(m_folder.path()); }

    TempFolder m_folder;
};

TEST_F(Settings, AnIniFileKeepsItsEncodingCommentsAndOrder)
{
    for (const auto encoding : {TextEncoding::Utf8, TextEncoding::Utf8WithMark, TextEncoding::Utf16,
                                TextEncoding::Utf16BigEndian, TextEncoding::Gbk}) {
        WriteFile(m_folder / "product.ini",
                  EncodeTextFile(L"[A]\r\n;n=1\r\n Name = \"白麻 \"\r\nn=12mm\r\nn=3\r\n\r\n[B]\r\n", encoding));
        CIniFile file(GetProductIniPath());
        // Names match without regard to case, and the quotes preserve the trailing blank.
        EXPECT_EQ(file.ReadString(L"a", L"NAME"), L"白麻 ");
        // The commented n is passed over and the first real one wins, with 12mm read as 12.
        EXPECT_EQ(file.GetInt(L"A", L"n"), 12);
        EXPECT_EQ(file.GetInt(L"B", L"n"), -1);

        EXPECT_TRUE(file.WriteInt(L"A", L"n", -4));
        // The line break becomes a blank, so the value cannot start a section [C].
        EXPECT_TRUE(file.WriteString(L"A", L"面", L"光\n[C]"));
        EXPECT_EQ(
            ReadFile(m_folder / "product.ini"),
            EncodeTextFile(L"[A]\r\n;n=1\r\n Name = \"白麻 \"\r\nn=-4\r\nn=3\r\n面=光 [C]\r\n\r\n[B]\r\n", encoding));
    }
    // These bytes are not valid UTF-8 and carry no mark, so they are read as GBK.
    EXPECT_EQ(DecodeTextFile("\xB0\xD7\xC2\xE9"), L"白麻");
}

TEST_F(Settings, SystemSettingsAreNormalisedOnLoadAndAFailedSaveIsReported)
{
    WriteFile(m_folder / "product.ini",
              "[SystemSet]\nAreaDecimalNumber=-2\nZozeVerozContinuous=2\nIsHalfAreaTriangle=2\nProcVersion=2\n");
    CSystemSet settings;
    settings.Load();
    EXPECT_EQ(settings.AreaDecimalNumber, 3);
    EXPECT_EQ(settings.ZozeVerozContinuous, 0);
    EXPECT_EQ(settings.IsHalfAreaTriangle, 1);
    EXPECT_EQ(settings.AreaComputeType, 0);
    EXPECT_EQ(settings.PanelProcBillCD, L"");

    settings.ProcVersion = 1;
    settings.NoticeVirus = 7;
    EXPECT_EQ(settings.Save(), 1);
    const CIniFile saved(GetProductIniPath());
    // Saving normalises 7 to 1, while ProcVersion stays 2 in the file despite the change in
    // memory.
    EXPECT_EQ(saved.GetInt(L"SystemSet", L"NoticeVirus"), 1);
    EXPECT_EQ(saved.GetInt(L"SystemSet", L"ProcVersion"), 2);

    settings.IniPath = ToText(m_folder / "missing" / "product.ini");
    EXPECT_EQ(settings.Save(), 0);
}

TEST_F(Settings, RegistryValuesLastAndAFailedStepKeepsTheKey)
{
    CRegistry writer(HKEY_CURRENT_USER);
    EXPECT_EQ(writer.Open(L"Software"), 0);
    ASSERT_EQ(writer.Create(L"Software\\Tesselyn"), 1);
    writer.WriteInt(L"n", 5);
    writer.WriteString(L"long", std::wstring(100, L'x'));

    CRegistry reader(HKEY_CURRENT_USER);
    // Part of a name opens nothing, and the reader stays at the root, from which the next two
    // steps descend.
    EXPECT_EQ(reader.Open(L"Soft"), 0);
    ASSERT_TRUE(reader.Open(L"SOFTWARE") && reader.Open(L"Tesselyn"));
    CString text = L"kept";
    EXPECT_EQ(reader.ReadString(L"long", text), 0);
    EXPECT_EQ(text, L"kept");

    const CString backup = ToText(m_folder / "backup");
    // The backup must come first: restoring it then has to bring n back and remove the later
    // value.
    ASSERT_TRUE(reader.SaveKey(backup) && reader.DeleteValue(L"n") && reader.WriteInt(L"later", 1));
    int number = 0;
    EXPECT_EQ(reader.ReadInt(L"n", number), 0);
    ASSERT_EQ(reader.RestoreKey(backup), 1);
    EXPECT_EQ(reader.ReadInt(L"later", number), 0);
    EXPECT_EQ(reader.ReadInt(L"n", number), 1);
    EXPECT_EQ(number, 5);
}
