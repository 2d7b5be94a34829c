// The faults of a set, as the core lists them and as the reports word them.

#include "tle/faults.h"

#include <gtest/gtest.h>

#include <string>  // std::string
#include <vector>  // std::vector

#include "checker_support.h"
#include "cli/fault_words.h"
#include "cli/line_reader.h"
#include "tests/support/case_name.h"
#include "tle/column_tables.h"
#include "tle/intake.h"
#include "tle/template_set.h"
#include "tle/verdict.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// The fault list agrees with the verdict whatever byte stands in whatever column: a set that
// passed intake is VALID exactly when neither line has a fault.
TEST(LineFaults, EmptyExactlyWhenTheSetIsValid) {
  const unsigned char kBytes[] = {' ', '.', '-', '+', '0', '7', 'x', '\t', 0xA0, 0xB7};
  for (int lineNumber = 1; lineNumber <= 2; ++lineNumber) {
    for (int index = 0; index < tle::kTleLineLength; ++index) {
      for (const unsigned char byte : kBytes) {
        tle::LineBuffer lines[2] = {tle::kTemplateLine1, tle::kTemplateLine2};
        lines[lineNumber - 1][static_cast<std::size_t>(index)] = byte;
        const bool valid = tle::JudgeElementSet(true, lines[0], lines[1]).valid;
        const bool noFault =
            tle::ListLineFaults(1, lines[0]).empty() && tle::ListLineFaults(2, lines[1]).empty();
        EXPECT_EQ(noFault, valid) << "line " << lineNumber << ", index " << index << ", byte "
                                  << int{byte};
      }
    }
  }
}

// Each column that the format fixes, broken alone, is listed at that column, whether or not the
// checksum still holds.
TEST(LineFaults, EveryFixedColumnIsListedWhereItBreaks) {
  for (int lineNumber = 1; lineNumber <= 2; ++lineNumber) {
    for (int index = 0; index < tle::kChecksumIndex; ++index) {
      if (index > 1 && tle::ColumnRuleAt(lineNumber, index) == tle::ColumnRule::kNone) continue;
      tle::LineBuffer line = lineNumber == 1 ? tle::kTemplateLine1 : tle::kTemplateLine2;
      line[static_cast<std::size_t>(index)] = 'x';
      const std::vector<tle::TleFault> faults = tle::ListLineFaults(lineNumber, line);
      ASSERT_FALSE(faults.empty()) << "line " << lineNumber << ", index " << index;
      EXPECT_EQ(faults[0].kind, tle::TleFaultKind::kCharacter);
      EXPECT_EQ(faults[0].column, index + 1);
      EXPECT_EQ(faults[0].found, 'x');
    }
  }
}

TEST(LineFaults, ShortLineEndsEarlyWithoutChecksum) {
  tle::LineBuffer line = tle::kTemplateLine1;
  line[30] = 0;
  const std::vector<tle::TleFault> faults = tle::ListLineFaults(1, line);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].kind, tle::TleFaultKind::kEndsEarly);
  EXPECT_EQ(faults[0].column, 31);
}

// A list made in a kept vector holds the line's faults and nothing left from an earlier line.
TEST(LineFaults, KeptVectorHoldsOnlyTheLatestLine) {
  tle::LineBuffer broken = tle::kTemplateLine1;
  broken[23] = ' ';
  broken[68] = '0';
  std::vector<tle::TleFault> kept;
  tle::ListLineFaults(2, tle::kTemplateLine1, kept);  // line 1 read as line 2: many faults
  ASSERT_FALSE(kept.empty());
  tle::ListLineFaults(1, broken, kept);
  const std::vector<tle::TleFault> fresh = tle::ListLineFaults(1, broken);
  ASSERT_EQ(kept.size(), 2u);
  ASSERT_EQ(fresh.size(), kept.size());
  for (std::size_t index = 0; index < kept.size(); ++index) {
    EXPECT_EQ(kept[index].kind, fresh[index].kind);
    EXPECT_EQ(kept[index].column, fresh[index].column);
    EXPECT_EQ(kept[index].found, fresh[index].found);
    EXPECT_EQ(kept[index].expected, fresh[index].expected);
  }
}

// The words for a set made of two lines, through the whole checker.
std::string Words(const std::string& line1, const std::string& line2) {
  return support::TextOf(line1 + "\n" + line2 + "\n");
}

struct WordsCase {
  const char* what;
  std::string line1;
  std::string line2;
  const char* words;  // the fault lines of the report's block
};

class FaultWords : public ::testing::TestWithParam<WordsCase> {};

TEST_P(FaultWords, NameColumnFoundAndExpected) {
  const std::string report = Words(GetParam().line1, GetParam().line2);
  const std::size_t start = report.find('\n') + 1;
  const std::size_t end = report.rfind('\n', report.size() - 2) + 1;
  EXPECT_EQ(report.substr(start, end - start), GetParam().words) << report;
}

const std::string kLine1 = Ao91Line(1);
const std::string kLine2 = Ao91Line(2);

INSTANTIATE_TEST_SUITE_P(
    Sets, FaultWords,
    ::testing::Values(
        WordsCase{"epoch point", WithCharacter(kLine1, 24, ' '), kLine2,
                  "  line 1, column 24: expected '.', found ' ' in the epoch (year, day of year "
                  "and fraction)\n"},
        WordsCase{"checksum", kLine1, WithCharacter(kLine2, 69, '7'),
                  "  line 2, column 69: expected checksum digit 3, found '7'\n"},
        WordsCase{"no digit in the checksum column", kLine1, WithCharacter(kLine2, 69, 'x'),
                  "  line 2, column 69: expected checksum digit 3, found 'x'\n"},
        WordsCase{"trailing blank", kLine1 + " ", kLine2, "  line 1: 70 characters, expected 69\n"},
        WordsCase{"a dropped character shifts the columns after it",
                  kLine1.substr(0, 60) + kLine1.substr(61), kLine2,
                  "  line 1: 68 characters, expected 69\n"
                  "  line 1, column 62: expected ' ', found '0' in the blank between the drag "
                  "term and the ephemeris type\n"},
        WordsCase{"blank exponent sign and tab",
                  WithCharacter(WithCharacter(kLine1, 51, ' '), 69, '8'),
                  WithCharacter(kLine2, 8, '\t'),
                  "  line 1, column 51: expected '-' or '+', found ' ' in the second derivative of "
                  "mean motion (decimal point assumed, with exponent)\n"
                  "  line 2, column 8: expected ' ', found U+0009 in the blank between the catalog "
                  "number and the inclination\n"},
        WordsCase{"a character with a zero low byte",
                  kLine1.substr(0, 9) + "\xC4\x80" + kLine1.substr(10), kLine2,
                  "  line 1, column 10: U+0100 reads as a zero byte, which ends the line\n"}),
    test_support::CaseName());

TEST(FaultWords, MalformedRecordsSayWhy) {
  EXPECT_EQ(support::TextOf("ISS\n" + kLine1 + "\n"),
            "in.tle:1: ISS: MALFORMED: line 1 without a line 2 after it\n"
            "0 sets: 0 valid, 0 invalid, 1 malformed record\n");
  EXPECT_EQ(support::TextOf(kLine2 + "\nnotes\n"),
            "in.tle:1: MALFORMED: line 2 without a line 1 before it\n"
            "in.tle:2: MALFORMED: text that is neither an element line nor a set's name\n"
            "0 sets: 0 valid, 0 invalid, 2 malformed records\n");
}

// A set without a name is named after its catalog number, in either form.
TEST(FaultWords, NamelessSetsByTheirCatalogNumber) {
  const std::string alpha5 = "1 T0446" + kLine1.substr(7) + "\n2 T0446" + kLine2.substr(7) + "\n";
  EXPECT_EQ(support::TextOf(alpha5),
            "in.tle:1: catalog number 270446: INVALID\n"
            "  line 1, column 69: expected checksum digit 8, found '9'\n"
            "  line 2, column 69: expected checksum digit 2, found '3'\n"
            "1 set: 0 valid, 1 invalid, 0 malformed records\n");
}

TEST(FaultWords, ValidSetsOnlyWhenVerbose) {
  const std::string set =
      "AO-91\n" + kLine1 + "\n" + kLine2 + "\n" + kLine1 + "\n" + kLine2 + "x\n";
  EXPECT_EQ(support::TextOf(set),
            "in.tle:4: catalog number 43017: INVALID\n"
            "  line 2: 70 characters, expected 69\n"
            "2 sets: 1 valid, 1 invalid, 0 malformed records\n");
  EXPECT_EQ(support::TextOf(set, true),
            "in.tle:1: AO-91: VALID, epoch 2018-01-04   12:13:27\n"
            "in.tle:4: catalog number 43017: INVALID, epoch 2018-01-04   12:13:27\n"
            "  line 2: 70 characters, expected 69\n"
            "2 sets: 1 valid, 1 invalid, 0 malformed records\n");
}

}  // namespace
}  // namespace checker
