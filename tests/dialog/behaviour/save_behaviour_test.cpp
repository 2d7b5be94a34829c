// "save TLE to file" on any backend, clicked as a user clicks it, in a working folder of each
// test's own, with the settings read back through the program's own store.
#include <gtest/gtest.h>

#include <filesystem>   // std::filesystem
#include <fstream>      // std::ifstream, std::ofstream
#include <iterator>     // std::istreambuf_iterator
#include <random>       // std::random_device
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "platform/settings_store.h"
#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

namespace fs = std::filesystem;

// A new empty folder as the working folder, for as long as the object lives.
class ScopedWorkingFolder {
 public:
  ScopedWorkingFolder() : m_previous(fs::current_path()) {
    const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    // A random part keeps apart the runs of the same test in other build trees.
    m_folder = fs::temp_directory_path() / ("quorvel-save-" + test_support::TestName(name) + "-" +
                                            std::to_string(std::random_device()()));
    if (!fs::create_directory(m_folder)) ADD_FAILURE() << "no new working folder";
    fs::current_path(m_folder);
  }
  ~ScopedWorkingFolder() {
    fs::current_path(m_previous);
    std::error_code ignored;
    fs::remove_all(m_folder, ignored);
  }
  ScopedWorkingFolder(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder& operator=(const ScopedWorkingFolder&) = delete;
  ScopedWorkingFolder(ScopedWorkingFolder&&) = delete;
  ScopedWorkingFolder& operator=(ScopedWorkingFolder&&) = delete;

  [[nodiscard]] const fs::path& Path() const { return m_folder; }
  // The names of the files in the folder.
  [[nodiscard]] std::vector<std::u16string> Files() const {
    std::vector<std::u16string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_folder))
      names.push_back(entry.path().filename().u16string());
    return names;
  }

 private:
  fs::path m_previous;
  fs::path m_folder;
};

// The bytes of the file at `path`, or "(missing)".
std::string FileBytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "(missing)";
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// `text`, all of it below U+0100, as bytes.
std::string Latin1(std::u16string_view text) {
  std::string bytes;
  for (const char16_t c : text) bytes.push_back(static_cast<char>(c));
  return bytes;
}

// The value of `key` in the settings section "setup", or "(unset)".
std::u16string Setting(const char16_t* key) {
  return std::u16string(platform::GetProfileString(u"setup", key, u"(unset)").View());
}

// `line` with `number` in columns 3 to 7; the checksum is not looked at by the save.
std::u16string WithNumber(const std::u16string& line, std::u16string_view number) {
  return line.substr(0, 2) + std::u16string(number) + line.substr(7);
}

class DialogSave : public DialogBehaviourTest {};

struct NameCase {
  std::string_view what;
  std::u16string text;
  std::u16string fileName;
  std::u16string firstLine;
};

class DialogSaveName : public DialogBehaviourTest, public testing::WithParamInterface<NameCase> {};

TEST_P(DialogSaveName, NamesTheFile) {
  const NameCase& name = GetParam();
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(name.text);
    Driver().Click(IDC_SAVE_TLE);
    EXPECT_EQ(folder.Files(), std::vector<std::u16string>{name.fileName});
    const std::string expected = Latin1(name.firstLine + u"\r\n" + kLine1.substr(0, 2));
    EXPECT_TRUE(FileBytes(folder.Path() / name.fileName).starts_with(expected));
    EXPECT_EQ(Text(IDC_SAVED_TO), u"saved to: " + name.fileName);
    EXPECT_EQ(Setting(u"LastSat"), name.fileName);
    EXPECT_TRUE(Driver().Messages().empty());
  });
}

const std::u16string kLines = kLine1 + u"\r\n" + kLine2;

INSTANTIATE_TEST_SUITE_P(
    Sets, DialogSaveName,
    testing::Values(NameCase{"name form", kAo91Set, u"preAO-91.txt", u"preAO-91"},
                    NameCase{"number form of a two-line set", kLines, u"pre43017.txt", u"pre43017"},
                    NameCase{"name of two characters gives the number form", u"AO\r\n" + kLines,
                             u"pre43017.txt", u"pre43017"},
                    NameCase{"name of three characters gives the name form", u"AO9\r\n" + kLines,
                             u"preAO9.txt", u"preAO9"},
                    NameCase{"blank-padded name keeps its blanks", u"AO-91  \r\n" + kLines,
                             u"preAO-91  .txt", u"preAO-91  "},
                    NameCase{"number below 10000 has a blank after pre",
                             WithNumber(kLine1, u"09999") + u"\r\n" + WithNumber(kLine2, u"09999"),
                             u"pre 9999.txt", u"pre 9999"},
                    NameCase{"Alpha-5 number of a two-line set",
                             WithNumber(kLine1, u"T0446") + u"\r\n" + WithNumber(kLine2, u"T0446"),
                             u"pre270446.txt", u"pre270446"},
                    NameCase{"the last Alpha-5 number",
                             WithNumber(kLine1, u"Z9999") + u"\r\n" + WithNumber(kLine2, u"Z9999"),
                             u"pre339999.txt", u"pre339999"},
                    NameCase{"I is no Alpha-5 letter",
                             WithNumber(kLine1, u"I0446") + u"\r\n" + WithNumber(kLine2, u"I0446"),
                             u"pre    0.txt", u"pre    0"},
                    NameCase{"saved file pasted back is named pre twice", u"preAO-91\r\n" + kLines,
                             u"prepreAO-91.txt", u"prepreAO-91"},
                    NameCase{"separators and colons become underscores",
                             u"ISS/ZARYA:1\\b\r\n" + kLines, u"preISS_ZARYA_1_b.txt",
                             u"preISS_ZARYA_1_b"}),
    test_support::CaseName());

TEST_F(DialogSave, WritesTheExactBytesOfAo91) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(kAo91Set);
    Driver().Click(IDC_SAVE_TLE);
    const std::string bytes = FileBytes(folder.Path() / "preAO-91.txt");
    EXPECT_EQ(bytes.size(), 152U);
    EXPECT_EQ(bytes, Latin1(u"preAO-91\r\n" + kLine1 + u"\r\n" + kLine2 + u"\r\n"));
  });
}

TEST_F(DialogSave, InvalidSetIsSavedUnchanged) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    const std::u16string line1 = kLine1.substr(0, 30) + u"  " + kLine1.substr(32, 36) + u'0';
    PasteIntoTle(u"AO-91\r\n" + line1 + u"\r\n" + kLine2);
    ASSERT_FALSE(dialog.IsValid());
    Driver().Click(IDC_SAVE_TLE);
    EXPECT_EQ(FileBytes(folder.Path() / "preAO-91.txt"),
              Latin1(u"preAO-91\r\n" + line1 + u"\r\n" + kLine2 + u"\r\n"));
  });
}

TEST_F(DialogSave, LastSetReadIsSavedWhenTheBoxHoldsMoreLines) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(kAo91Set);
    PasteIntoTle(kAo91Set + u"\r\nfourth line");
    Driver().Click(IDC_SAVE_TLE);
    EXPECT_EQ(FileBytes(folder.Path() / "preAO-91.txt").size(), 152U);
  });
}

TEST_F(DialogSave, FirstSaveEverUnderTheDefaultNameStepsNothing) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    Driver().Click(IDC_SAVE_TLE);
    // Nothing read yet: no name, the number of the settings, three lines all the same.
    EXPECT_EQ(FileBytes(folder.Path() / "pre98001.txt"), "pre98001\r\n\r\n\r\n");
    EXPECT_EQ(Setting(u"NoradID"), u"98,001");
    EXPECT_EQ(Setting(u"LastSat"), u"(unset)");
  });
}

TEST_F(DialogSave, TwoSavesInARowStepOnce) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(kAo91Set);
    Driver().Click(IDC_SAVE_TLE);
    EXPECT_EQ(Setting(u"NoradID"), u"98,002");
    EXPECT_EQ(Setting(u"LastSat"), u"preAO-91.txt");
    Driver().Click(IDC_SAVE_TLE);
    // The number shown is stored again, and the same name steps nothing.
    EXPECT_EQ(Setting(u"NoradID"), u"98,001");
    EXPECT_EQ(Setting(u"LastSat"), u"preAO-91.txt");
    // The dialog goes on offering the number it showed.
    EXPECT_EQ(Text(IDC_NORAD_ID), u"98,001");
  });
}

TEST_F(DialogSave, NamesThatDifferInCaseStep) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    platform::WriteProfileString(u"setup", u"LastSat", u"preao-91.txt");
    PasteIntoTle(kAo91Set);
    Driver().Click(IDC_SAVE_TLE);
    EXPECT_EQ(Setting(u"NoradID"), u"98,002");
    EXPECT_EQ(Setting(u"LastSat"), u"preAO-91.txt");
  });
}

TEST_F(DialogSave, NameBeyondLatin1IsRefusedBeforeWriting) {
  const ScopedWorkingFolder folder;
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    const std::u16string fileName = u"pre\u0416AR-1.txt";
    std::ofstream(folder.Path() / fileName, std::ios::binary) << "earlier";
    PasteIntoTle(u"\u0416AR-1\r\n" + kLine1 + u"\r\n" + kLine2);
    Driver().Click(IDC_SAVE_TLE);
    const std::vector<dialog_driver::Message> refused{
        {platform::CString(u"The file " + fileName +
                           u" was not written: the character \"\u0416\" cannot be stored in "
                           u"ISO 8859-1."),
         platform::MessageIcon::kStop}};
    // A line that cannot be written stops the save: the stop sign.
    EXPECT_EQ(Driver().Messages(), refused);
    EXPECT_EQ(FileBytes(folder.Path() / fileName), "earlier");
    EXPECT_EQ(folder.Files().size(), 1U);
    EXPECT_EQ(Setting(u"LastSat"), u"(unset)");
  });
}

}  // namespace
