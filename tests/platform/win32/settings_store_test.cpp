// The settings in the registry: where they live, what reads back, and what reads as missing.
#include "platform/win32/settings_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <string>  // std::u16string

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    SetRegistryKey(u"Quorvel");
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(u"setup")));
  }
  void TearDown() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(u"setup")));
  }

  static void StoreRaw(DWORD type, const void* data, DWORD bytes) {
    ASSERT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, Wide(ProfileSectionPath(u"setup")), L"NoradID",
                              type, data, bytes),
              ERROR_SUCCESS);
  }
};

TEST_F(SettingsStoreTest, SectionLiesUnderCompanyAndExecutableName) {
  EXPECT_EQ(ApplicationName(), CString(u"settings_store_test"));
  EXPECT_EQ(ProfileSectionPath(u"setup"),
            CString(u"Software\\Quorvel\\settings_store_test\\setup"));
}

TEST_F(SettingsStoreTest, MissingValueGivesTheDefault) {
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001"));
}

TEST_F(SettingsStoreTest, WrittenTextsReadBackAsTheyWere) {
  const std::u16string longText(20000, u'7');
  for (const CString& text : {CString(u"98,001"), CString(u""), CString(u"pre\u00e9\u4e2d.txt"),
                              CString(std::u16string_view(longText))}) {
    ASSERT_TRUE(WriteProfileString(u"setup", u"LastSat", text));
    EXPECT_EQ(GetProfileString(u"setup", u"LastSat", u"pre98001.txt"), text);
  }
}

// A value of another type, stored by hand or by another program, reads as missing.
TEST_F(SettingsStoreTest, ValueOfAnotherTypeGivesTheDefault) {
  const DWORD number = 98001;
  StoreRaw(REG_DWORD, &number, sizeof(number));
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001"));

  const BYTE bytes[] = {'9', 0, '8', 0};
  StoreRaw(REG_BINARY, bytes, sizeof(bytes));
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001"));

  const wchar_t lines[] = L"12,345\0";
  StoreRaw(REG_MULTI_SZ, lines, sizeof(lines));
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001"));
}

// A text stored without its terminating zero, or with an odd number of bytes, reads whole.
TEST_F(SettingsStoreTest, TextWithoutTerminatorReadsWhole) {
  const wchar_t text[] = {L'1', L'2', L',', L'3', L'4', L'5'};
  StoreRaw(REG_SZ, text, sizeof(text));
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"12,345"));
  StoreRaw(REG_SZ, text, sizeof(text) - 1);
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"12,34"));
}

}  // namespace
}  // namespace platform::win32
