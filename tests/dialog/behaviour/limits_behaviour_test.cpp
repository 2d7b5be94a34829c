// The text limits of the two boxes and the exchange that enforces them, on any backend: typing
// and pasting stop at the limit, and OK stays open while the exchange asks for a shorter text.
#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "res/resource.h"
#include "tests/dialog/behaviour/behaviour_support.h"
#include "tests/support/case_name.h"

namespace {

using dialog_driver::Key;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// `text` without its last `count` characters.
std::u16string Chopped(const std::u16string& text, std::size_t count) {
  // `count` must not exceed the length: the unsigned difference would wrap round, and substr would
  // then return the whole text.
  return text.substr(0, text.size() - count);
}

const std::u16string kLine89(89, u'a');
// The break is a single character here, but the box holds it as CR LF. These 89 + 1 + 89 = 179
// characters therefore fill it exactly, with 89 + 2 + 89 = 180.
const std::u16string kFull = kLine89 + u'\n' + kLine89;
const std::u16string kFullText = kLine89 + u"\r\n" + kLine89;

struct ElementSetCase {
  std::string_view what;
  std::u16string before;
  int selected = 0;  // characters selected at the end before the input
  std::u16string input;
  bool pasted = false;
  std::u16string after;
};

class DialogLimitsElementSet : public DialogBehaviourTest,
                               public testing::WithParamInterface<ElementSetCase> {};

TEST_P(DialogLimitsElementSet, BoxStopsAt180) {
  const ElementSetCase& limit = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Paste(IDC_TLE_EDIT, limit.before);
    for (int count = 0; count < limit.selected; ++count)
      Driver().Press(IDC_TLE_EDIT, Key::kSelectLeft);
    if (limit.pasted) {
      Paste(IDC_TLE_EDIT, limit.input);
    } else {
      Driver().Type(IDC_TLE_EDIT, limit.input);
    }
    EXPECT_EQ(Text(IDC_TLE_EDIT), limit.after);
    EXPECT_EQ(dialog.TleText().View(), limit.after);
    EXPECT_TRUE(Driver().Messages().empty());
  });
}

// With 179 characters in the box a break finds room for one of its two and is dropped whole; with
// 178 it fits. Pasting nine digits at 175 keeps five. Pasting x, a break and y at 178 keeps the x
// and stops at the break, so y is lost although one place is free. A selection of three frees
// three places, so xyz goes in and the exclamation mark does not.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DialogLimitsElementSet,
    testing::Values(ElementSetCase{"typing at 180", kFull, 0, u"b", false, kFullText},
                    ElementSetCase{"typing over a selection at 180", kFull, 2, u"bc", false,
                                   Chopped(kFullText, 2) + u"bc"},
                    ElementSetCase{"a line break counts two", Chopped(kFull, 1), 0, u"\n", false,
                                   Chopped(kFullText, 1)},
                    ElementSetCase{"typed line break that fits", Chopped(kFull, 2), 0, u"\n", false,
                                   Chopped(kFullText, 2) + u"\r\n"},
                    ElementSetCase{"paste cut to the room", Chopped(kFull, 5), 0, u"123456789",
                                   true, Chopped(kFullText, 5) + u"12345"},
                    ElementSetCase{"paste stops before a break that does not fit",
                                   Chopped(kFull, 2), 0, u"x\ny", true,
                                   Chopped(kFullText, 2) + u"x"},
                    ElementSetCase{"paste into a selection", kFull, 3, u"xyz!", true,
                                   Chopped(kFullText, 3) + u"xyz"}),
    test_support::CaseName());

struct NumberCase {
  std::string_view what;
  std::u16string before;
  std::u16string typed;
  std::u16string pasted;
  std::u16string after;
};

class DialogLimitsNumber : public DialogBehaviourTest,
                           public testing::WithParamInterface<NumberCase> {};

TEST_P(DialogLimitsNumber, BoxTakesSixDigits) {
  const NumberCase& number = GetParam();
  Driver().RunMainDialog([&](const CQuorvelDlg& /*dialog*/) {
    Driver().SetText(IDC_NORAD_ID, platform::CString(number.before));
    Driver().Press(IDC_NORAD_ID, Key::kEnd);
    Driver().Type(IDC_NORAD_ID, number.typed);
    if (!number.pasted.empty()) Paste(IDC_NORAD_ID, number.pasted);
    EXPECT_EQ(Text(IDC_NORAD_ID), number.after);
  });
}

// The limit counts characters, commas included: 98,001 has five digits and is already full. Typing
// drops letters, commas and spaces, so 1a2,3 4 leaves 1234, while a paste is cut to length but
// keeps 9,0a as it is.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DialogLimitsNumber,
    testing::Values(NumberCase{"digits only", u"", u"1a2,3 4", u"", u"1234"},
                    NumberCase{"six at most", u"", u"12345678", u"", u"123456"},
                    NumberCase{"a full box takes no digit", u"98,001", u"5", u"", u"98,001"},
                    NumberCase{"paste cut to six", u"", u"", u"1234567", u"123456"},
                    NumberCase{"pasted text is not filtered", u"", u"", u"9,0a", u"9,0a"}),
    test_support::CaseName());

class DialogLimits : public DialogBehaviourTest {};

TEST_F(DialogLimits, OkStaysOpenUntilTheExchangeHolds) {
  Driver().RunMainDialog([&](const CQuorvelDlg& dialog) {
    Driver().SetText(IDC_NORAD_ID, u"100,000");
    Driver().Click(IDOK);
    EXPECT_TRUE(Driver().IsOpen());
    EXPECT_EQ(MessageTexts(), std::vector<std::u16string>{u"Enter no more than 6 characters."});
    Driver().SetText(IDC_NORAD_ID, u"99,999");
    Driver().Click(IDOK);
    EXPECT_FALSE(Driver().IsOpen());
    EXPECT_EQ(Driver().Result(), IDOK);
    EXPECT_EQ(dialog.NoradIdText().View(), u"99,999");
  });
}

}  // namespace
