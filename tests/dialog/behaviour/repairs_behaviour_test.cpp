// "change Norad ID" and "correct check sum" on any backend, clicked as a user clicks them.
#include <gtest/gtest.h>

#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// The right digits are 9 and 3, so a 0 is wrong in both lines.
const std::u16string kBadSum1 = kLine1.substr(0, 68) + u'0';
const std::u16string kBadSum2 = kLine2.substr(0, 68) + u'0';
// Line 1 with a character whose low byte is zero in the middle of the epoch: the line has 69
// characters, but its buffer ends there and no checksum can be computed for it.
const std::u16string kLine1WithZeroByte =
    kLine1.substr(0, 20) + char16_t{0x100} + kLine1.substr(21);

// The catalog number that the check pipeline left before the click.
constexpr int kUnchanged = -1;

// `line` with `number` in columns 3 to 7 and `digit` in column 69.
std::u16string Relabelled(const std::u16string& line, std::u16string_view number, char16_t digit) {
  // Columns 1 to 2, the number, columns 8 to 68 and the digit: 2 + 5 + 61 + 1 = 69. `number` must
  // have five characters, or the later columns shift. The digit is taken as given, so a case can
  // also describe a line whose checksum was left wrong.
  return line.substr(0, 2) + std::u16string(number) + line.substr(7, 61) + digit;
}

class DialogRepairs : public DialogBehaviourTest {};

struct ChangeCase {
  std::string_view what;
  std::u16string before;
  std::u16string number;
  std::u16string after;
  bool valid = false;
  int noradId = kUnchanged;
};

class DialogChangeNoradId : public DialogRepairs, public testing::WithParamInterface<ChangeCase> {};

TEST_P(DialogChangeNoradId, StampsTheNumber) {
  const ChangeCase& change = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(change.before);
    const int noradId = change.noradId == kUnchanged ? dialog.NoradId() : change.noradId;
    Driver().SetText(IDC_NORAD_ID, platform::CString(change.number));
    Driver().Click(IDC_CHANGE_NORAD);
    EXPECT_EQ(dialog.TleText().View(), change.after);
    EXPECT_EQ(Text(IDC_TLE_EDIT), change.after);
    EXPECT_EQ(dialog.IsValid(), change.valid);
    EXPECT_EQ(dialog.NoradId(), noradId);
    EXPECT_EQ(Text(IDC_NORAD_ID), change.number);
    EXPECT_TRUE(Driver().Messages().empty());
  });
}

// The digits of 43017 add up to 15 and those of 98001 to 18, so both checksums rise by 3: 9
// becomes 12, written as 2, and 3 becomes 6.
const std::u16string kStamped1 = Relabelled(kLine1, u"98001", u'2');
const std::u16string kStamped2 = Relabelled(kLine2, u"98001", u'6');

// The digit given to Relabelled shows whether a correction is expected: 2 and 6 are right for
// 98001, while 9 and 3 are the old digits left in place, which makes the set invalid. For 09999
// the digit sum is 36 instead of 15, so 9 + 21 = 30 gives 0 and 3 + 21 = 24 gives 4. In the
// cut-off lines only as many digits are written as the line has room for: "1 12" becomes "1 98".
INSTANTIATE_TEST_SUITE_P(
    Sets, DialogChangeNoradId,
    testing::Values(
        ChangeCase{"three-line set stays valid and takes 98001", kAo91Set, u"98,001",
                   u"AO-91\r\n" + kStamped1 + u"\r\n" + kStamped2, true, 98001},
        ChangeCase{"two-line set alone: both lines stamped and corrected",
                   kLine1 + u"\r\n" + kLine2, u"98,001", kStamped1 + u"\r\n" + kStamped2, true,
                   98001},
        ChangeCase{"two-line set after an empty line", u"\r\n" + kLine1 + u"\r\n" + kLine2,
                   u"98,001", u"\r\n" + kStamped1 + u"\r\n" + kStamped2, true, 98001},
        ChangeCase{"later of two lines beginning 1 is line 1",
                   u"1 AB\r\n" + kLine1 + u"\r\n" + kLine2, u"98,001",
                   u"1 AB\r\n" + kStamped1 + u"\r\n" + kStamped2, true, 98001},
        ChangeCase{"number below 10000 is stamped with a leading zero", kAo91Set, u"9,999",
                   u"AO-91\r\n" + Relabelled(kLine1, u"09999", u'0') + u"\r\n" +
                       Relabelled(kLine2, u"09999", u'4'),
                   true, 9999},
        // 9+8+0+0+8 and 4+3+0+1+7 agree modulo 10: the correction finds nothing to write and
        // refreshes nothing, so the catalog number of before the stamp stays.
        ChangeCase{"stamp that keeps both digits right refreshes nothing", kAo91Set, u"98,008",
                   u"AO-91\r\n" + Relabelled(kLine1, u"98008", u'9') + u"\r\n" +
                       Relabelled(kLine2, u"98008", u'3'),
                   true, kUnchanged},
        ChangeCase{"line 2 before line 1: only line 2 is stamped, not corrected",
                   kLine2 + u"\r\n" + kLine1, u"98,001",
                   Relabelled(kLine2, u"98001", u'3') + u"\r\n" + kLine1, false, kUnchanged},
        ChangeCase{"short line 1: the stamp stays inside it", u"AO\r\n1 12\r\n" + kLine2, u"98,001",
                   u"AO\r\n1 98\r\n" + Relabelled(kLine2, u"98001", u'3'), false, kUnchanged},
        ChangeCase{"text ends inside line 2's number: kept at its length",
                   u"AO\r\n" + kLine1 + u"\r\n2 43", u"98,001",
                   u"AO\r\n" + Relabelled(kLine1, u"98001", u'9') + u"\r\n2 98", false, kUnchanged},
        ChangeCase{"text of two characters: nothing found", u"1 ", u"98,001", u"1 ", false,
                   kUnchanged}),
    test_support::CaseName());

TEST_F(DialogRepairs, RelabelledSetShowsItsNewDigits) {
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    PasteIntoTle(kAo91Set);
    Driver().Click(IDC_CHANGE_NORAD);
    EXPECT_EQ(Text(IDC_SUM_LINE1), u"2");
    EXPECT_EQ(Text(IDC_SUM_LINE2), u"6");
    EXPECT_EQ(Text(IDC_EPOCH), kAo91Epoch);
  });
}

TEST_F(DialogRepairs, StampWithoutCorrectionKeepsVerdictAndDigits) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(kLine2 + u"\r\n" + kLine1);
    const std::u16string sum1 = Text(IDC_SUM_LINE1);
    const std::u16string sum2 = Text(IDC_SUM_LINE2);
    Driver().Click(IDC_CHANGE_NORAD);
    EXPECT_EQ(Text(IDC_SUM_LINE1), sum1);
    EXPECT_EQ(Text(IDC_SUM_LINE2), sum2);
    // The buffers follow the stamped text all the same.
    EXPECT_EQ(std::string(dialog.Line1().begin(), dialog.Line1().begin() + 7), "2 98001");
  });
}

struct CorrectCase {
  std::string_view what;
  std::u16string before;
  std::u16string after;
  bool valid = false;
  std::u16string_view sum1;
  std::u16string_view sum2;
};

class DialogCorrectCheckSum : public DialogRepairs,
                              public testing::WithParamInterface<CorrectCase> {};

TEST_P(DialogCorrectCheckSum, WritesTheRightDigits) {
  const CorrectCase& correct = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    PasteIntoTle(correct.before);
    Driver().Click(IDC_CORRECT_SUM);
    EXPECT_EQ(dialog.TleText().View(), correct.after);
    EXPECT_EQ(Text(IDC_TLE_EDIT), correct.after);
    EXPECT_EQ(dialog.IsValid(), correct.valid);
    EXPECT_EQ(Text(IDC_SUM_LINE1), correct.sum1);
    EXPECT_EQ(Text(IDC_SUM_LINE2), correct.sum2);
  });
}

INSTANTIATE_TEST_SUITE_P(
    Sets, DialogCorrectCheckSum,
    testing::Values(
        CorrectCase{"wrong digits of a three-line set are written",
                    u"AO-91\r\n" + kBadSum1 + u"\r\n" + kBadSum2, kAo91Set, true, u"9", u"3"},
        CorrectCase{"two-line set alone is corrected", kBadSum1 + u"\r\n" + kBadSum2,
                    kLine1 + u"\r\n" + kLine2, true, u"9", u"3"},
        CorrectCase{"line 2 before line 1: nothing changes", kBadSum2 + u"\r\n" + kBadSum1,
                    kBadSum2 + u"\r\n" + kBadSum1, false, u"3", u"9"},
        CorrectCase{"line without a computed digit is left, the other corrected",
                    u"X\r\n" + kLine1WithZeroByte + u"\r\n" + kBadSum2,
                    u"X\r\n" + kLine1WithZeroByte + u"\r\n" + kLine2, false, u"-1", u"3"}),
    test_support::CaseName());

}  // namespace
