// "Clipboard" with GP data on any backend: each form gives way to its first record's set, a
// note tells how many records there were, and a record that gives no set is refused in words.
#include <gtest/gtest.h>

#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/dialog/behaviour/gp_forms.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct FormCase {
  std::string_view what;
  std::string data;
  std::u16string note;  // under the box
};

class DialogGpClipboard : public DialogBehaviourTest, public testing::WithParamInterface<FormCase> {
 protected:
  void ClickClipboardWith(std::string_view data) {
    Driver().SetClipboardText(platform::CString::FromUtf8(data));
    Driver().Click(IDC_CLIPBOARD);
  }
};

TEST_P(DialogGpClipboard, FirstRecordBecomesTheCheckedSet) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    ClickClipboardWith(GetParam().data);
    EXPECT_EQ(dialog.TleText().View(), kConvertedSet);
    EXPECT_EQ(Text(IDC_TLE_EDIT), kConvertedSet);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"8");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"3");
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
    EXPECT_EQ(dialog.NoradId(), 43017);
    EXPECT_EQ(Text(IDC_RECORD_COUNT), GetParam().note);
    EXPECT_TRUE(Driver().Messages().empty());
  });
}

const std::string kJsonOther = test_support::Ao91Json("43018");

INSTANTIATE_TEST_SUITE_P(
    Forms, DialogGpClipboard,
    testing::Values(
        FormCase{"KVN", std::string(test_support::kAo91Kvn), u""},
        FormCase{"XML", test_support::Ao91Xml(), u""},
        FormCase{"JSON object", test_support::Ao91Json(), u""},
        FormCase{"JSON array of one", "[" + test_support::Ao91Json() + "]", u""},
        FormCase{"CSV header and row",
                 std::string(test_support::kCsvHeader) + std::string(test_support::kAo91CsvRow),
                 u""},
        FormCase{"KVN after blank lines", "\r\n\r\n" + std::string(test_support::kAo91Kvn), u""},
        FormCase{"two KVN messages",
                 std::string(test_support::kAo91Kvn) + std::string(test_support::kAo91Kvn),
                 u"first of 2 records"},
        FormCase{"XML of three", test_support::Ao91Xml(3), u"first of 3 records"},
        FormCase{"JSON array of twelve",
                 "[" + test_support::Ao91Json() +
                     [] {
                       std::string more;
                       for (int i = 0; i < 11; ++i) more += "," + kJsonOther;
                       return more;
                     }() +
                     "]",
                 u"first of 12 records"},
        FormCase{"CSV of three rows",
                 std::string(test_support::kCsvHeader) + std::string(test_support::kAo91CsvRow) +
                     std::string(test_support::kAo91CsvRow) +
                     std::string(test_support::kAo91CsvRow),
                 u"first of 3 records"}),
    test_support::CaseName());

struct RefusedCase {
  std::string_view what;
  std::string data;
  std::u16string reason;  // after the dialog's own first line
};

class DialogGpClipboardRefused : public DialogBehaviourTest,
                                 public testing::WithParamInterface<RefusedCase> {};

// The box keeps the set it held, and the verdict, the epoch and the number stay.
TEST_P(DialogGpClipboardRefused, BoxKeepsItsSetAndTheReasonIsTold) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(kAo91Set);
    Driver().SetClipboardText(platform::CString::FromUtf8(GetParam().data));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(dialog.TleText().View(), kAo91Set);
    EXPECT_EQ(Text(IDC_TLE_EDIT), kAo91Set);
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"9");
    EXPECT_EQ(dialog.NoradId(), 43017);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::u16string>{
                  u"No two-line element set can be made of this GP data:\n" + GetParam().reason});
  });
}

INSTANTIATE_TEST_SUITE_P(
    Records, DialogGpClipboardRefused,
    testing::Values(
        RefusedCase{"catalog number above 339999", test_support::Ao91Json("340000"),
                    u"record 1, line 1: NORAD_CAT_ID 340000 above 339999: no two-line set can hold "
                    u"it, nothing of "
                    u"the record converted"},
        RefusedCase{"mean motion missing",
                    std::string(test_support::kCsvHeader) +
                        "AO-91,2017-073E,2018-01-04T12:13:27.414912,,.0262055,97.6961,302.6011,"
                        "84.4275,278.6759,0,U,43017,999,693,.48727E-4,.557E-5,0\r\n",
                    u"record 1, line 2: MEAN_MOTION missing: a two-line set needs it"},
        RefusedCase{"eccentricity not a number",
                    [] {
                      std::string kvn(test_support::kAo91Kvn);
                      kvn.replace(kvn.find(".0262055"), 8, "0.02x");
                      return kvn;
                    }(),
                    u"line 12, column 1: ECCENTRICITY \"0.02x\" is not a number"},
        RefusedCase{"XML cut short", test_support::Ao91Xml().substr(0, 300),
                    u"line 2, column 253: XML: the file ends before the document's elements close"},
        RefusedCase{"empty JSON array", "[]", u"no GP record in the text"}),
    test_support::CaseName());

class DialogGpNote : public DialogBehaviourTest {};

TEST_F(DialogGpNote, GoesWhenTheUserEditsOrTakesAnElementSet) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    const std::string twoRecords =
        std::string(test_support::kAo91Kvn) + std::string(test_support::kAo91Kvn);
    Driver().SetClipboardText(platform::CString::FromUtf8(twoRecords));
    Driver().Click(IDC_CLIPBOARD);
    ASSERT_EQ(Text(IDC_RECORD_COUNT), u"first of 2 records");
    Driver().Press(IDC_TLE_EDIT, dialog_driver::Key::kEnd);
    Driver().Type(IDC_TLE_EDIT, u" ");
    EXPECT_EQ(Text(IDC_RECORD_COUNT), u"");

    Driver().Click(IDC_CLIPBOARD);
    ASSERT_EQ(Text(IDC_RECORD_COUNT), u"first of 2 records");
    Driver().SetClipboardText(platform::CString(kAo91Set));
    Driver().Click(IDC_CLIPBOARD);
    EXPECT_EQ(Text(IDC_RECORD_COUNT), u"");
  });
}

// The stamp and the checksum repair find the converted set's lines under its name line.
TEST_F(DialogGpNote, ConvertedSetTakesTheFictiveNumber) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().SetClipboardText(platform::CString::FromUtf8(test_support::Ao91Json()));
    Driver().Click(IDC_CLIPBOARD);
    Driver().Click(IDC_CHANGE_NORAD);
    EXPECT_EQ(dialog.TleText().View(), u"AO-91\r\n" + kConvertedLine1.substr(0, 2) + u"98001" +
                                           kConvertedLine1.substr(7, 61) + u"1\r\n" +
                                           kLine2.substr(0, 2) + u"98001" + kLine2.substr(7, 61) +
                                           u"6");
    EXPECT_TRUE(dialog.IsValid());
    EXPECT_EQ(dialog.NoradId(), 98001);
  });
}

}  // namespace
