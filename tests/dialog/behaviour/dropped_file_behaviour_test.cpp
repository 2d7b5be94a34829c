// A file dropped on the dialog, on any backend: an element set or GP data of any form is read
// as "Clipboard" reads the clipboard; a file that is not text, too large or unreadable is
// refused in words and the box keeps its set.
#include <gtest/gtest.h>

#include <filesystem>    // std::filesystem::path
#include <fstream>       // std::ofstream
#include <random>        // std::random_device
#include <string>        // std::string, std::u16string
#include <string_view>   // std::string_view
#include <system_error>  // std::error_code
#include <vector>        // std::vector

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/dialog/behaviour/gp_forms.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// A folder of this test program's own, so that runs side by side do not write each other's
// files; made for each suite and removed after it, since one of its files is over 4 MB.
class DialogDropTest : public DialogBehaviourTest {
 public:
  static void SetUpTestSuite() {
    Folder() = std::filesystem::path(testing::TempDir()) /
               ("quorvel-drop-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(Folder());
  }
  static void TearDownTestSuite() {
    std::error_code ignored;  // a folder left behind is no fault of the dialog's
    std::filesystem::remove_all(Folder(), ignored);
  }

 protected:
  static const std::filesystem::path& DropFolder() { return Folder(); }

  // A file of `bytes` named `name` in that folder.
  static platform::CString FileOf(std::string_view name, const std::string& bytes) {
    const std::filesystem::path path = Folder() / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return platform::CString(path.u16string());
  }

 private:
  static std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
  }
};

struct DropCase {
  std::string_view what;
  std::string_view file;
  std::string bytes;
  std::u16string shown;
  std::u16string note;
};

class DialogDroppedFile : public DialogDropTest, public testing::WithParamInterface<DropCase> {};

TEST_P(DialogDroppedFile, FirstSetIsTakenAndChecked) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().DropFiles({FileOf(GetParam().file, GetParam().bytes)});
    EXPECT_EQ(dialog.TleText().View(), GetParam().shown);
    EXPECT_EQ(Text(IDC_TLE_EDIT), GetParam().shown);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
    EXPECT_EQ(Text(IDC_RECORD_COUNT), GetParam().note);
    EXPECT_TRUE(Driver().Messages().empty());
  });
}

INSTANTIATE_TEST_SUITE_P(
    Files, DialogDroppedFile,
    testing::Values(
        DropCase{"element set", "ao-91.tle",
                 "AO-91\r\n" + std::string(test_support::kAo91Line1) + "\r\n" +
                     std::string(test_support::kAo91Line2),
                 kAo91Set, u""},
        DropCase{"KVN", "ao-91.kvn", std::string(test_support::kAo91Kvn), kConvertedSet, u""},
        DropCase{"XML of two", "ao-91.xml", test_support::Ao91Xml(2), kConvertedSet,
                 u"first of 2 records"},
        DropCase{"JSON", "ao-91.json", "[" + test_support::Ao91Json() + "]\n", kConvertedSet, u""},
        DropCase{"CSV", "ao-91.csv",
                 std::string(test_support::kCsvHeader) + std::string(test_support::kAo91CsvRow),
                 kConvertedSet, u""}),
    test_support::CaseName());

struct RefusedCase {
  std::string_view what;
  std::string_view file;
  std::string bytes;
  std::u16string_view tail;  // after the file's path
  bool written = true;
};

class DialogDroppedFileRefused : public DialogDropTest,
                                 public testing::WithParamInterface<RefusedCase> {};

TEST_P(DialogDroppedFileRefused, BoxKeepsItsSet) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(kAo91Set);
    const platform::CString path =
        GetParam().written ? FileOf(GetParam().file, GetParam().bytes)
                           : platform::CString((DropFolder() / GetParam().file).u16string());
    Driver().DropFiles({path});
    EXPECT_EQ(dialog.TleText().View(), kAo91Set);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(MessageTexts(),
              std::vector<std::u16string>{u"The file \"" + std::u16string(path.View()) +
                                          std::u16string(GetParam().tail)});
  });
}

INSTANTIATE_TEST_SUITE_P(
    Files, DialogDroppedFileRefused,
    testing::Values(
        RefusedCase{"picture", "picture.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
                    u"\" is not text."},
        RefusedCase{"over 4 MB", "catalog.tle", std::string(4 * 1024 * 1024 + 1, ' '),
                    u"\" is over 4 MB, too large to be a few element sets or GP records."},
        RefusedCase{"gone before the drop", "no-such-file.tle", "", u"\" cannot be read.", false}),
    test_support::CaseName());

}  // namespace
