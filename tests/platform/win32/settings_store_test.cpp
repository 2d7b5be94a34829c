// The settings in the registry: where they live, what reads back, and what reads as missing.
#include "platform/win32/settings_store.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cwchar>  // wcsnlen
#include <string>  // std::u16string, std::wstring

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

  // The text that the registry itself holds at `path`, value `name`, as another program reads
  // it; "(none)" where it holds no text there.
  static CString StoredText(const wchar_t* path, const wchar_t* name) {
    DWORD bytes = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, path, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) !=
        ERROR_SUCCESS) {
      return u"(none)";
    }
    std::wstring text(bytes / sizeof(wchar_t), L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, path, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
        ERROR_SUCCESS) {
      return u"(none)";
    }
    return FromWide(text.c_str(), wcsnlen(text.c_str(), text.size()));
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
  const std::u16string longestText(kLongestSetting, u'8');
  for (const CString& text :
       {CString(u"98,001"), CString(u""), CString(u"pre\u00e9\u4e2d\U0001F6F0.txt"),
        CString(std::u16string_view(longText)), CString(std::u16string_view(longestText))}) {
    WriteProfileString(u"setup", u"LastSat", text);
    ASSERT_EQ(StoredText(L"Software\\Quorvel\\settings_store_test\\setup", L"LastSat"), text);
    EXPECT_EQ(GetProfileString(u"setup", u"LastSat", u"pre98001.txt"), text);
  }
}

// The company names the key under Software, the executable the key under it, the section the
// key that holds the values: another program finds them there.
TEST_F(SettingsStoreTest, ValueLiesAtTheKeyPathOfCompanyProgramAndSection) {
  SetRegistryKey(u"Quorvel Test Company");
  WriteProfileString(u"setup", u"NoradID", u"12,345");
  EXPECT_EQ(StoredText(L"Software\\Quorvel Test Company\\settings_store_test\\setup", L"NoradID"),
            CString(u"12,345"));
  EXPECT_EQ(StoredText(L"Software\\Quorvel\\settings_store_test\\setup", L"NoradID"),
            CString(u"(none)"));
  RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Quorvel Test Company");
}

// A value longer than any setting, stored by another hand, reads as missing; the longest
// setting still reads whole.
TEST_F(SettingsStoreTest, ValueLongerThanAnySettingGivesTheDefault) {
  for (const std::size_t length : {kLongestSetting + 1, std::size_t{1} << 20}) {
    const std::wstring tooLong(length, L'7');
    StoreRaw(REG_SZ, tooLong.c_str(), static_cast<DWORD>((length + 1) * sizeof(wchar_t)));
    EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001")) << length;
    // Without its terminating zero as well.
    StoreRaw(REG_SZ, tooLong.c_str(), static_cast<DWORD>(length * sizeof(wchar_t)));
    EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"), CString(u"98,001")) << length;
  }
  const std::wstring longest(kLongestSetting, L'7');
  StoreRaw(REG_SZ, longest.c_str(), static_cast<DWORD>(longest.size() * sizeof(wchar_t)));
  EXPECT_EQ(GetProfileString(u"setup", u"NoradID", u"98,001"),
            FromWide(longest.c_str(), longest.size()));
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
