// The epoch of line 1 as a calendar date and time of day, and its text.
#include "tle/epoch.h"

#include <gtest/gtest.h>

#include <array>   // std::array
#include <chrono>  // std::chrono::year_month_day, sys_days
#include <cstdio>  // std::snprintf
#include <limits>  // std::numeric_limits
#include <string>  // std::string

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/template_set.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::Line;

// AO-91's line 1 with another epoch field (columns 19 to 32) written over its own.
tle::LineBuffer WithEpoch(std::string_view field) {
  std::string line(kAo91Line1);
  // Overwrites in place from index 18, which is column 19. The field should be exactly 14
  // characters: a longer one would run into the columns after the epoch, and a shorter one would
  // leave AO-91's own digits at the end.
  line.replace(18, field.size(), field);
  return Line(line);
}

// Takes decoding and formatting together, so the expected values can be written as text.
std::string EpochText(const tle::LineBuffer& line1) {
  tle::TleEpoch epoch;
  tle::DecodeEpoch(line1, epoch);
  return tle::FormatEpoch(epoch);
}

// The fraction .50934508 of 86400 seconds is 44007.4, which is 12:13:27 once the rest is dropped.
// The template must give the same text despite its no-break spaces.
TEST(Epoch, Ao91IsTheFourthOfJanuary2018) {
  EXPECT_EQ(EpochText(tle::kTemplateLine1), "2018-01-04   12:13:27");
  EXPECT_EQ(EpochText(Line(kAo91Line1)), "2018-01-04   12:13:27");
}

// An epoch field and the text it must become. The field has to fill all 14 columns, with blanks
// where digits are left out.
struct EpochCase {
  const char* what;
  std::string_view field;  // columns 19 to 32
  const char* text;
};

class EpochOf : public testing::TestWithParam<EpochCase> {};

TEST_P(EpochOf, ReadsAsDateAndTime) {
  EXPECT_EQ(EpochText(WithEpoch(GetParam().field)), GetParam().text);
}

// Two-digit years up to 49 belong to 2000 and the rest to 1900. January and February have 59 days
// in 2019, so day 60 is March 1. A day past the end of the year gives month 13 and day 0. Seconds
// are cut, not rounded: .41666666 is 35999.9994 seconds and reads 09:59:59. Fraction digits count
// as hundred-millionths of a day however many there are, so "5000" is 4.32 seconds and a lone "5"
// is less than one.
INSTANTIATE_TEST_SUITE_P(
    Fields, EpochOf,
    testing::Values(
        EpochCase{"year 49 is 2049", "49001.00000000", "2049-01-01   00:00:00"},
        EpochCase{"year 50 is 1950", "50001.00000000", "1950-01-01   00:00:00"},
        EpochCase{"year 00 is 2000", "00001.00000000", "2000-01-01   00:00:00"},
        EpochCase{"year 99 is 1999", "99365.00000000", "1999-12-31   00:00:00"},
        EpochCase{"day 60 of 2019 is March 1", "19060.00000000", "2019-03-01   00:00:00"},
        EpochCase{"day 60 of 2020 is February 29", "20060.00000000", "2020-02-29   00:00:00"},
        EpochCase{"day 366 of 2020 is December 31", "20366.00000000", "2020-12-31   00:00:00"},
        EpochCase{"day 366 of 2019 is month 13", "19366.00000000", "2019-13-00   00:00:00"},
        EpochCase{"day 999 is month 13", "19999.00000000", "2019-13-00   00:00:00"},
        EpochCase{"day 000 is day 0 of January", "20000.00000000", "2020-01-00   00:00:00"},
        EpochCase{"day field with a leading blank", "20 60.50000000", "2020-01-00   12:00:00"},
        EpochCase{"year field with a leading blank", " 0060.50000000", "2000-02-29   12:00:00"},
        EpochCase{"half a day", "18004.50000000", "2018-01-04   12:00:00"},
        EpochCase{"825 thousandths is exactly 19:48", "18004.82500000", "2018-01-04   19:48:00"},
        EpochCase{"last second of the day", "18004.99999999", "2018-01-04   23:59:59"},
        EpochCase{"just before ten", "18004.41666666", "2018-01-04   09:59:59"},
        EpochCase{"just after ten", "18004.41666667", "2018-01-04   10:00:00"},
        EpochCase{"a second short of a minute", "18004.00069444", "2018-01-04   00:00:59"},
        EpochCase{"a minute", "18004.00069445", "2018-01-04   00:01:00"},
        EpochCase{"fraction cut short", "18004.5       ", "2018-01-04   00:00:00"},
        EpochCase{"fraction of four digits", "18004.5000    ", "2018-01-04   00:00:04"},
        EpochCase{"point not examined", "18004x50934508", "2018-01-04   12:13:27"},
        EpochCase{"fraction without a digit", "18004.        ", "2018-01-04   00:00:00"}),
    test_support::CaseName());

// No digits at all read as year 00 and day 000, which gives 2000 and day 0 of January.
TEST(Epoch, EmptyBufferIsDayZeroOf2000) {
  EXPECT_EQ(EpochText(tle::LineBuffer{}), "2000-01-00   00:00:00");
}

TEST(Epoch, DecodeWritesEveryField) {
  // Each starting value differs from the expected one, so a field that was left unwritten would
  // show.
  tle::TleEpoch epoch{1, 2, 3, 4, 5, 6};
  tle::DecodeEpoch(WithEpoch("20366.99999999"), epoch);
  EXPECT_EQ(epoch.year, 2020);
  EXPECT_EQ(epoch.month, 12);
  EXPECT_EQ(epoch.day, 31);
  EXPECT_EQ(epoch.hour, 23);
  EXPECT_EQ(epoch.minute, 59);
  EXPECT_EQ(epoch.second, 59);
}

// Every day of every year that a two-digit year can name, against the standard calendar.
TEST(Epoch, DateAgreesWithTheStandardCalendarFrom1950To2049) {
  using namespace std::chrono;
  // These hundred years use every two-digit value once, with the change of century between 49 and
  // 50. They include 25 leap years, so the loop checks 36525 dates.
  for (int fullYear = 1950; fullYear <= 2049; ++fullYear) {
    const sys_days newYear{year{fullYear} / January / 1};
    const int daysInYear = year{fullYear}.is_leap() ? 366 : 365;
    for (int dayOfYear = 1; dayOfYear <= daysInYear; ++dayOfYear) {
      // Day 1 is January 1 itself, hence the offset of one less.
      const year_month_day expected{newYear + days{dayOfYear - 1}};
      // Holds the 14 characters of the field and the terminating zero.
      std::array<char, 16> field{};
      // Two digits of year, three of day, the point and eight zeros make 14, exactly the width
      // that WithEpoch replaces. ASSERT stops at the first bad date instead of reporting
      // thousands.
      ASSERT_EQ(
          std::snprintf(field.data(), field.size(), "%02d%03d.00000000", fullYear % 100, dayOfYear),
          14);
      tle::TleEpoch epoch;
      tle::DecodeEpoch(WithEpoch(field.data()), epoch);
      ASSERT_EQ(epoch.year, static_cast<int>(expected.year())) << field.data();
      // A chrono month converts explicitly to unsigned and not straight to int, hence the double
      // cast; the day below is the same.
      ASSERT_EQ(epoch.month, static_cast<int>(static_cast<unsigned>(expected.month())))
          << field.data();
      ASSERT_EQ(epoch.day, static_cast<int>(static_cast<unsigned>(expected.day()))) << field.data();
    }
  }
}

// A day of the year with a full year, passed straight to the split. This reaches years such as
// 1900 and 2100 that a two-digit epoch field cannot name.
struct MonthCase {
  const char* what;
  int dayOfYear;
  int year;
  int month;
  int day;
};

class MonthFromDay : public testing::TestWithParam<MonthCase> {};

TEST_P(MonthFromDay, SplitsTheDayOfYear) {
  // Not 0, because 0 is an expected day and would hide an output that was left unwritten.
  int month = -1;
  int day = -1;
  tle::MonthFromDayOfYear(GetParam().dayOfYear, GetParam().year, month, day);
  EXPECT_EQ(month, GetParam().month);
  EXPECT_EQ(day, GetParam().day);
}

// The full Gregorian rule is needed: 2000 is divisible by 400 and has a February 29, while 1900
// and 2100 do not. Each day past the end gives month 13 and day 0, whether it is one too many or
// 5000.
INSTANTIATE_TEST_SUITE_P(Edges, MonthFromDay,
                         testing::Values(MonthCase{"day 0", 0, 2019, 1, 0},
                                         MonthCase{"2000 is a leap year", 60, 2000, 2, 29},
                                         MonthCase{"2100 is not a leap year", 60, 2100, 3, 1},
                                         MonthCase{"1900 has no day 366", 366, 1900, 13, 0},
                                         MonthCase{"day 367 of a leap year", 367, 2020, 13, 0},
                                         MonthCase{"day far beyond the year", 5000, 2020, 13, 0}),
                         test_support::CaseName());

// The int that takes the most characters, eleven with its sign.
constexpr int kIntMin = std::numeric_limits<int>::min();

struct FormatCase {
  const char* what;
  tle::TleEpoch epoch;
  const char* text;
};

class FormatOf : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatOf, PadsWithZerosAndKeepsThreeBlanks) {
  EXPECT_EQ(tle::FormatEpoch(GetParam().epoch), GetParam().text);
  tle::EpochTextBuffer buffer;
  // The expected texts hold no "#", so a character that was counted but not written would show.
  buffer.fill('#');
  EXPECT_EQ(tle::FormatEpoch(GetParam().epoch, buffer), GetParam().text) << "made in a buffer";
}

// Widths are minimums, four for the year and two for the rest, so 100 stays whole. The sign counts
// towards the width and the zeros go before it: -5 as a year is "00-5". The widest text has 73
// characters, six numbers of 11 and 7 separators.
INSTANTIATE_TEST_SUITE_P(
    Texts, FormatOf,
    testing::Values(
        FormatCase{"single digits padded", {2001, 2, 3, 4, 5, 6}, "2001-02-03   04:05:06"},
        FormatCase{"all zero", {0, 0, 0, 0, 0, 0}, "0000-00-00   00:00:00"},
        FormatCase{"month 13 day 0", {2019, 13, 0, 23, 59, 59}, "2019-13-00   23:59:59"},
        FormatCase{"wide values are not cut",
                   {123456, 100, 100, 100, 100, 100},
                   "123456-100-100   100:100:100"},
        FormatCase{"negative value padded as printf pads it",
                   {-5, 1, 1, -1, 0, 0},
                   "00-5-01-01   -1:00:00"},
        FormatCase{"every field at its widest",
                   {kIntMin, kIntMin, kIntMin, kIntMin, kIntMin, kIntMin},
                   "-2147483648--2147483648--2147483648   -2147483648:-2147483648:-2147483648"}),
    test_support::CaseName());

// The text as printf writes it with "%4d-%2d-%2d" and "%2d:%2d:%2d", blanks made zeros.
std::string PrintfEpochText(const tle::TleEpoch& e) {
  // Three numbers of up to 11 characters and two separators need 35, so 80 cannot cut the text.
  std::array<char, 80> date{};
  std::array<char, 80> time{};
  const int dateLength =
      std::snprintf(date.data(), date.size(), "%4d-%2d-%2d", e.year, e.month, e.day);
  const int timeLength =
      std::snprintf(time.data(), time.size(), "%2d:%2d:%2d", e.hour, e.minute, e.second);
  // "|" holds the place of the three blanks. If they were there already, the loop below would turn
  // them into zeros too.
  std::string text =
      std::string(date.data(), dateLength) + "|" + std::string(time.data(), timeLength);
  for (char& c : text) c = c == ' ' ? '0' : c;
  return text.replace(text.find('|'), 1, "   ");
}

TEST(FormatEpoch, PadsAsPrintfDoesForEveryWidth) {
  // The values lie on both sides of the widths two and four, for example 99 and 100, or 9999 and
  // 10000. Negative ones are included because the sign takes up a place.
  for (const int value : {-123456, -1000, -100, -10, -9, -1, 0, 1, 9, 10, 99, 100, 999, 1000, 9999,
                          10000, 123456, kIntMin, std::numeric_limits<int>::max()}) {
    const tle::TleEpoch epoch{value, value, value, value, value, value};
    EXPECT_EQ(tle::FormatEpoch(epoch), PrintfEpochText(epoch)) << value;
  }
}

}  // namespace
