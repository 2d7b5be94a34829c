// The checksum, the layout check, the column tables they share, and the verdict.
#include <gtest/gtest.h>

#include <string>       // std::string
#include <string_view>  // std::string_view
#include <tuple>        // std::tuple
#include <utility>      // std::pair
#include <vector>       // std::vector

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/checksum.h"
#include "tle/column_tables.h"
#include "tle/layout.h"
#include "tle/template_set.h"
#include "tle/verdict.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;
using tle_test::With;

// The line with column 69 set to its own checksum, so that only the layout can fail it.
std::string Fitted(std::string line) {
  int digit = -1;
  // The result is dropped because it only tells whether the old column 69 was right; the digit is
  // written either way.
  tle::ComputeLineChecksum(Line(line), digit);
  // at() throws for a line of fewer than 69 characters, for which `digit` would still be -1 and
  // give no digit character.
  line.at(tle::kChecksumIndex) = static_cast<char>('0' + digit);
  return line;
}

// The built-in template is the AO-91 set with no-break spaces in some of its blank columns.
TEST(Template, IsTheAo91SetWithNoBreakSpaces) {
  // The index lists count from 0, so 32 stands for column 33.
  for (const auto& [line, typed, noBreakSpaces] :
       {std::tuple{tle::kTemplateLine1, kAo91Line1, std::vector<int>{15, 16, 32, 43, 52, 63}},
        std::tuple{tle::kTemplateLine2, kAo91Line2, std::vector<int>{7, 33, 63}}}) {
    std::string blanked = tle_test::Bytes(line);
    std::vector<int> found;
    for (int index = 0; index < tle::kTleLineLength; ++index) {
      // Only 0xA0 is collected and blanked. Any other difference from the typed set stays in
      // `blanked` and fails the comparison below.
      if (line[index] != 0xA0) continue;
      found.push_back(index);
      blanked[index] = ' ';
    }
    EXPECT_EQ(blanked, typed);
    EXPECT_EQ(found, noBreakSpaces);
  }
}

// Blank and no-break space both add nothing to the sum, so the template and the typed lines must
// give the same digits.
TEST(Checksum, Ao91GivesNineAndThreeWithEitherBlank) {
  for (const auto& [line1, line2] : {std::pair{tle::kTemplateLine1, tle::kTemplateLine2},
                                     std::pair{Line(kAo91Line1), Line(kAo91Line2)}}) {
    // -1 cannot come out of a sum modulo 10, so a digit that was not written shows up.
    int digit1 = -1;
    int digit2 = -1;
    EXPECT_TRUE(tle::ComputeLineChecksum(line1, digit1));
    EXPECT_TRUE(tle::ComputeLineChecksum(line2, digit2));
    EXPECT_EQ(digit1, 9);
    EXPECT_EQ(digit2, 3);
  }
}

// A line with the two separate results of the checksum: the digit computed from columns 1 to 68,
// and whether column 69 holds it. A wrong column 69 still gives a digit; a line that is too short
// gives none.
struct ChecksumCase {
  const char* what;
  std::string line;
  bool right;
  int digit;  // -1: left untouched
};

class ChecksumOf : public testing::TestWithParam<ChecksumCase> {};

TEST_P(ChecksumOf, ComputesTheDigitAndComparesColumn69) {
  // Starts at the value that the cases expect when the function must leave it alone.
  int digit = -1;
  EXPECT_EQ(tle::ComputeLineChecksum(Line(GetParam().line), digit), GetParam().right);
  EXPECT_EQ(digit, GetParam().digit);
}

// Column 69 aside, 67 blanks and one character: the sum is that character's count.
std::string Lone(char c) { return std::string(1, c) + std::string(67, ' ') + "0"; }

// Lone puts "0" in column 69, so a character that counts nothing makes the line right, and "-" or
// "7" makes it wrong with digit 1 or 7. For the modulo case, 68 nines sum to 612, which leaves 2.
INSTANTIATE_TEST_SUITE_P(
    Sums, ChecksumOf,
    testing::Values(ChecksumCase{"other digit in column 69", With(kAo91Line1, 68, '4'), false, 9},
                    ChecksumCase{"letter in column 69", With(kAo91Line1, 68, 'X'), false, 9},
                    ChecksumCase{"minus counts one", Lone('-'), false, 1},
                    ChecksumCase{"plus counts nothing", Lone('+'), true, 0},
                    ChecksumCase{"letter counts nothing", Lone('Z'), true, 0},
                    ChecksumCase{"point counts nothing", Lone('.'), true, 0},
                    ChecksumCase{"high byte counts nothing", Lone('\xB9'), true, 0},
                    ChecksumCase{"digit counts its value", Lone('7'), false, 7},
                    ChecksumCase{"sum is taken modulo 10", std::string(68, '9') + "2", true, 2},
                    ChecksumCase{"column 69 is not summed", std::string(68, ' ') + "0", true, 0},
                    ChecksumCase{"68 columns give no digit", std::string(kAo91Line1.substr(0, 68)),
                                 false, -1},
                    ChecksumCase{"empty line gives no digit", "", false, -1}),
    test_support::CaseName());

TEST(Checksum, MinusSignsReplacedByPlusLowerTheSum) {
  // Indexes 50 and 59 are columns 51 and 60, the exponent signs. Column 69 keeps its 9, hence the
  // mismatch.
  const std::string plus = With(With(kAo91Line1, 50, '+'), 59, '+');
  int digit = -1;
  EXPECT_FALSE(tle::ComputeLineChecksum(Line(plus), digit));
  EXPECT_EQ(digit, 7);  // 9 less the two minus signs
}

// Two full lines and whether the layout accepts them. Their column 69 does not matter, since the
// test fits it again after the edit.
struct LayoutCase {
  const char* what;
  std::string line1;
  std::string line2;
  bool valid;
};

class Layout : public testing::TestWithParam<LayoutCase> {};

// Each case's lines carry fitted checksums, so the verdict shows the layout alone.
TEST_P(Layout, DecidesTheVerdict) {
  const tle::LineBuffer line1 = Line(Fitted(GetParam().line1));
  const tle::LineBuffer line2 = Line(Fitted(GetParam().line2));
  EXPECT_EQ(tle::CheckTleColumns(line1, line2), GetParam().valid);
  EXPECT_EQ(tle::JudgeElementSet(true, line1, line2).valid, GetParam().valid);
}

const std::string kL1(kAo91Line1);
const std::string kL2(kAo91Line2);

INSTANTIATE_TEST_SUITE_P(
    Rules, Layout,
    testing::Values(
        LayoutCase{"AO-91 as typed", kL1, kL2, true},
        LayoutCase{"tab in a blank column", With(kL1, 8, '\t'), kL2, false},
        LayoutCase{"letter in a blank column of line 2", kL1, With(kL2, 51, 'x'), false},
        LayoutCase{"no-break space in a blank column", kL1, With(kL2, 7, '\xA0'), true},
        LayoutCase{"middle dot in a blank column", With(kL1, 32, '\xB7'), kL2, true},
        LayoutCase{"no-break space after line number", With(kL1, 1, '\xA0'), kL2, false},
        LayoutCase{"no-break space after line number 2", kL1, With(kL2, 1, '\xA0'), false},
        LayoutCase{"wrong line number", With(kL1, 0, '2'), kL2, false},
        LayoutCase{"lines swapped", kL2, kL1, false},
        LayoutCase{"comma for the epoch point", With(kL1, 23, ','), kL2, false},
        LayoutCase{"blank for the mean motion point", kL1, With(kL2, 54, ' '), false},
        LayoutCase{"plus exponent in line 1 column 51", With(kL1, 50, '+'), kL2, true},
        LayoutCase{"plus exponent in line 1 column 60", With(kL1, 59, '+'), kL2, true},
        LayoutCase{"blank for an exponent sign", With(kL1, 59, ' '), kL2, false},
        LayoutCase{"digit for an exponent sign", With(kL1, 50, '0'), kL2, false},
        LayoutCase{"en dash's low byte for an exponent sign", With(kL1, 59, '\x13'), kL2, false},
        LayoutCase{"plus in line 2 columns 51 and 60", kL1, With(With(kL2, 50, '+'), 59, '+'),
                   true},
        LayoutCase{"plus sign of the first derivative", With(kL1, 33, '+'), kL2, true},
        LayoutCase{"letters in numeric fields", With(kL1, 20, 'Q'), With(kL2, 28, 'k'), true},
        LayoutCase{"classification not a letter", With(kL1, 7, '7'), kL2, true},
        LayoutCase{"catalog numbers differ", kL1, With(kL2, 6, '8'), true},
        LayoutCase{"no blank between mean motion and revolutions", kL1, With(kL2, 63, '1'), true}),
    test_support::CaseName());

TEST(Layout, LinesMustBeExactly69Bytes) {
  const tle::LineBuffer full = Line(kAo91Line2);
  EXPECT_FALSE(tle::JudgeElementSet(true, Line(kAo91Line1.substr(0, 68)), full).valid);
  EXPECT_FALSE(tle::JudgeElementSet(true, Line(kAo91Line1), Line(kAo91Line2.substr(0, 60))).valid);
}

TEST(Layout, BufferWithoutZeroTailIsNotReadPastItsEnd) {
  tle::LineBuffer filled;
  filled.fill('1');
  EXPECT_EQ(tle::LineLength(filled), static_cast<int>(filled.size()));
  EXPECT_FALSE(tle::JudgeElementSet(true, filled, Line(kAo91Line2)).valid);
}

// Input for the whole judgement: the intake flag, the two lines, and the expected digits with the
// verdict. A digit of -1 means that none was computed.
struct VerdictCase {
  const char* what;
  bool linesOk;
  std::string line1;
  std::string line2;
  tle::TleVerdict expected;
};

class Verdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, GivesDigitsToShowAndTheVerdict) {
  const VerdictCase& c = GetParam();
  const tle::TleVerdict verdict = tle::JudgeElementSet(c.linesOk, Line(c.line1), Line(c.line2));
  // The fields are compared one by one, so that a failure names the one that is wrong.
  EXPECT_EQ(verdict.digit1, c.expected.digit1);
  EXPECT_EQ(verdict.digit2, c.expected.digit2);
  EXPECT_EQ(verdict.valid, c.expected.valid);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, Verdict,
    testing::Values(VerdictCase{"AO-91 is valid", true, kL1, kL2, {9, 3, true}},
                    VerdictCase{"failed intake computes nothing", false, kL1, kL2, {-1, -1, false}},
                    VerdictCase{"column 69 changed", true, kL1, With(kL2, 68, '0'), {9, 3, false}},
                    VerdictCase{
                        "short line shows minus one", true, kL1.substr(0, 40), kL2, {-1, 3, false}},
                    VerdictCase{"empty buffers", true, "", "", {-1, -1, false}},
                    VerdictCase{"right digits but a layout fault",
                                true,
                                Fitted(With(kL1, 8, 'x')),
                                kL2,
                                {9, 3, false}}),
    test_support::CaseName());

TEST(Verdict, TemplateWithNoBreakSpacesIsValid) {
  const tle::TleVerdict verdict =
      tle::JudgeElementSet(true, tle::kTemplateLine1, tle::kTemplateLine2);
  EXPECT_TRUE(verdict.valid);
}

TEST(ColumnTables, TemplateHoldsWhatEveryRuleColumnRequires) {
  for (const auto& [lineNumber, line] :
       {std::pair{1, tle::kTemplateLine1}, std::pair{2, tle::kTemplateLine2}}) {
    for (int index = 0; index < tle::kTleLineLength; ++index) {
      const unsigned char byte = line[index];
      switch (tle::ColumnRuleAt(lineNumber, index)) {
        case tle::ColumnRule::kBlank:
          EXPECT_TRUE(byte == ' ' || byte == 0xA0);
          break;
        case tle::ColumnRule::kPoint:
          EXPECT_EQ(byte, '.');
          break;
        case tle::ColumnRule::kExponentSign:
          EXPECT_EQ(byte, '-');
          break;
        case tle::ColumnRule::kChecksum:
          EXPECT_EQ(index, tle::kChecksumIndex);
          break;
        case tle::ColumnRule::kNone:
          break;  // signs and padding may be blank too
      }
    }
  }
}

}  // namespace
