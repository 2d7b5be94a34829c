// The fictive catalog number in its "98,001" text form: its value and its steps.
#include "tle/norad_id.h"

#include <gtest/gtest.h>

#include <string>  // std::u16string

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct ParseCase {
  const char* what;
  std::u16string text;
  int value;
};

class ParseNoradId : public testing::TestWithParam<ParseCase> {};

// The text is taken by position: the third character is skipped and the other five weigh 10000,
// 1000, 100, 10 and 1. A text that is not exactly six characters long reads as 0.
TEST_P(ParseNoradId, ReadsTheSixCharacterForm) {
  EXPECT_EQ(tle::ParseNoradId(GetParam().text), GetParam().value);
}

// Each character counts as its code minus that of '0', with no check that it is a digit. In
// "98,0a1" the 'a' is 97 - 48 = 49, so the value is 98000 + 490 + 1 = 98491. Five blanks give -16
// * 11111 = -177776, and five units of 0xFFFF give 65487 * 11111 = 727626057, which still fits an
// int.
INSTANTIATE_TEST_SUITE_P(Texts, ParseNoradId,
                         testing::Values(ParseCase{"default", u"98,001", 98001},
                                         ParseCase{"lowest of the form", u"10,000", 10000},
                                         ParseCase{"highest of the form", u"99,999", 99999},
                                         ParseCase{"six digits skip the third", u"123456", 12456},
                                         ParseCase{"letter counts its code", u"98,0a1", 98491},
                                         ParseCase{"any third character", u"98x001", 98001},
                                         ParseCase{"no comma reads as 0", u"98001", 0},
                                         ParseCase{"five characters read as 0", u"9,999", 0},
                                         ParseCase{"seven characters read as 0", u"100,000", 0},
                                         ParseCase{"empty reads as 0", u"", 0},
                                         ParseCase{"blanks count below zero", u"  ,   ", -177776},
                                         ParseCase{"largest codes stay in range",
                                                   u"\uFFFF\uFFFF,\uFFFF\uFFFF\uFFFF",
                                                   727'626'057}),
                         test_support::CaseName());

struct StepCase {
  const char* what;
  std::u16string from;
  int step;
  std::u16string to;
};

class StepNoradId : public testing::TestWithParam<StepCase> {};

// The text is both input and output, so each row starts from its own copy.
TEST_P(StepNoradId, WritesTheSteppedText) {
  std::u16string text = GetParam().from;
  tle::StepNoradId(GetParam().step, text);
  EXPECT_EQ(text, GetParam().to);
}

// A step parses the text, adds and writes back, so a text of another length starts from 0: "9,999"
// up gives 0 + 1, written "0,001". A result below 1 is written as "1". Otherwise one comma stands
// before the last three digits, which are padded with zeros, while the part before it is not
// grouped further: 1234567 becomes "1234,567".
INSTANTIATE_TEST_SUITE_P(
    Steps, StepNoradId,
    testing::Values(
        StepCase{"up from the default", u"98,001", +1, u"98,002"},
        StepCase{"down from the default", u"98,001", -1, u"98,000"},
        StepCase{"up into the next thousand", u"98,999", +1, u"99,000"},
        StepCase{"down out of the form", u"10,000", -1, u"9,999"},
        StepCase{"up out of the form", u"99,999", +1, u"100,000"},
        StepCase{"up from five characters", u"9,999", +1, u"0,001"},
        StepCase{"down from five characters", u"9,999", -1, u"1"},
        StepCase{"up from seven characters", u"100,000", +1, u"0,001"},
        StepCase{"down from seven characters", u"100,000", -1, u"1"},
        StepCase{"up from one", u"1", +1, u"0,001"}, StepCase{"down from one", u"1", -1, u"1"},
        StepCase{"up from 0,001", u"0,001", +1, u"0,001"},
        StepCase{"down from 0,001", u"0,001", -1, u"1"},
        StepCase{"six digits typed", u"123456", +1, u"12,457"},
        StepCase{"to 999", u"1", 999, u"0,999"}, StepCase{"to 1000", u"1", 1000, u"1,000"},
        StepCase{"to 9999", u"1", 9999, u"9,999"}, StepCase{"to 100000", u"1", 100000, u"100,000"},
        StepCase{"to 1234567", u"1", 1234567, u"1234,567"}, StepCase{"to 0", u"1", 0, u"1"},
        StepCase{"far below 1", u"1", -50, u"1"}),
    test_support::CaseName());

// Every value of the six-character form survives a step up and a step down.
TEST(StepNoradId, EveryValueOfTheFormRoundTrips) {
  std::u16string text = u"10,000";
  // The loop ends before 99999 is stepped, because "100,000" has seven characters and would read
  // as 0.
  for (int value = 10000; value < 99999; ++value) {
    ASSERT_EQ(text.size(), 6U) << value;
    ASSERT_EQ(tle::ParseNoradId(text), value);
    tle::StepNoradId(+1, text);
  }
  ASSERT_EQ(text, u"99,999");
  // The way down stops at 10000 for the same reason, as "9,999" is one character short.
  for (int value = 99999; value > 10000; --value) {
    tle::StepNoradId(-1, text);
    ASSERT_EQ(tle::ParseNoradId(text), value - 1);
  }
}

}  // namespace
