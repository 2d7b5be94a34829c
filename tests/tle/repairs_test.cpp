// The repairs' text work: finding the element lines in the text, stamping a fictive catalog
// number into them and writing checksum digits, all without changing the text's length.
#include "tle/repairs.h"

#include <gtest/gtest.h>

#include <string>       // std::string, std::u16string
#include <string_view>  // std::u16string_view

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/catalog_number.h"
#include "tle/checksum.h"
#include "tle/intake.h"
#include "tle/verdict.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Widen;
using tle_test::With;

constexpr std::size_t kNone = std::string::npos;

struct LocateCase {
  const char* what;
  std::u16string text;
  std::size_t line1;  // kNone: not found
  std::size_t line2;
};

class LocateTleLines : public testing::TestWithParam<LocateCase> {};

// A position is read only when its flag is set, so the rows demand nothing of the value left
// beside a false flag.
TEST_P(LocateTleLines, FindsTheLineNumbers) {
  const tle::TleLinePositions found = tle::LocateTleLines(GetParam().text);
  EXPECT_EQ(found.line1Found ? found.line1 : kNone, GetParam().line1);
  EXPECT_EQ(found.line2Found ? found.line2 : kNone, GetParam().line2);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LocateTleLines,
    testing::Values(LocateCase{"three lines", u"AO\r\n1 a\r\n2 b", 4, 9},
                    LocateCase{"two lines from the first character", u"1 a\r\n2 b", 0, 5},
                    LocateCase{"empty line before", u"\r\n1 a\r\n2 b", 2, 7},
                    LocateCase{"lone LF", u"n\n1 a\n2 b", 2, 6},
                    LocateCase{"lone CR", u"n\r1 a\r2 b", 2, 6},
                    LocateCase{"line 2 before line 1", u"2 b\r\n1 a", kNone, 0},
                    LocateCase{"later line 1 replaces an earlier one", u"1 a\n1 b\n2 c", 4, 8},
                    LocateCase{"scan stops at the first line 2", u"1 a\n2 b\n1 c\n2 d", 0, 4},
                    LocateCase{"no blank after the digit", u"11 a\n2 b", kNone, 5},
                    LocateCase{"no-break space is no blank here", u"1\u00A0a\n2 b", kNone, 4},
                    LocateCase{"numbers inside a line", u"x 1 a 2 b", kNone, kNone},
                    LocateCase{"line 2 cut after its digit", u"1 a\n2", 0, kNone},
                    LocateCase{"characters compared by their low byte", u"\u0131 a\u010A\u0232 b",
                               0, 4},
                    LocateCase{"one character", u"1", kNone, kNone},
                    LocateCase{"empty text", u"", kNone, kNone}),
    test_support::CaseName());

struct DigitsCase {
  const char* what;
  std::u16string noradIdText;
  std::u16string digits;
};

class TakeNoradDigits : public testing::TestWithParam<DigitsCase> {};

TEST_P(TakeNoradDigits, GivesFiveDigits) {
  const tle::NoradDigits digits = tle::TakeNoradDigits(GetParam().noradIdText);
  EXPECT_EQ(std::u16string(digits.begin(), digits.end()), GetParam().digits);
}

// Digits are gathered from the first six characters only, at most five of them, and set
// right-aligned over zeros. "1,2,3,4,5" is cut to "1,2,3," and gives 00123, and "100,000" is cut
// to "100,00" and gives 10000. This is not the reading of ParseNoradId, which goes by position:
// "123456" stamps 12345 here but has the value 12456 there.
INSTANTIATE_TEST_SUITE_P(
    Texts, TakeNoradDigits,
    testing::Values(DigitsCase{"default", u"98,001", u"98001"},
                    DigitsCase{"six digits stamp the first five", u"123456", u"12345"},
                    DigitsCase{"only the first six characters", u"1,2,3,4,5", u"00123"},
                    DigitsCase{"four digits right-aligned", u"9,999", u"09999"},
                    DigitsCase{"one digit right-aligned", u"1", u"00001"},
                    DigitsCase{"seven characters", u"100,000", u"10000"},
                    DigitsCase{"letters skipped", u"98,0a1", u"09801"},
                    DigitsCase{"no digit at all", u"abc", u"00000"},
                    DigitsCase{"empty text", u"", u"00000"}),
    test_support::CaseName());

struct StampCase {
  const char* what;
  std::u16string text;
  std::size_t lineStart;
  std::u16string stamped;
};

class StampNoradDigits : public testing::TestWithParam<StampCase> {};

// The same five digits serve every row, so what differs in the result comes from the line alone.
TEST_P(StampNoradDigits, WritesOnlyInsideTheLine) {
  std::u16string text = GetParam().text;
  tle::StampNoradDigits(text, GetParam().lineStart, tle::TakeNoradDigits(u"98,001"));
  EXPECT_EQ(text, GetParam().stamped);
}

// The field is the five characters from lineStart + 2 on. Writing stops at the first CR or LF or
// at the text's end, so "1 12\r\n" takes only 9 and 8 and the next line stays whole. Breaks are
// compared as full units here, unlike in LocateTleLines: U+010A and U+010D are overwritten like
// any other character.
INSTANTIATE_TEST_SUITE_P(
    Lines, StampNoradDigits,
    testing::Values(StampCase{"columns 3 to 7", u"1 43017U 17", 0, u"1 98001U 17"},
                    StampCase{"second line", u"1 4\r\n2 43017 97", 5, u"1 4\r\n2 98001 97"},
                    StampCase{"stops before CR LF", u"1 12\r\n2 43017", 0, u"1 98\r\n2 43017"},
                    StampCase{"stops before a lone CR", u"1 12\r2 43017", 0, u"1 98\r2 43017"},
                    StampCase{"stops before a lone LF", u"1 12\n2 43017", 0, u"1 98\n2 43017"},
                    StampCase{"empty number field", u"1 \r\n2 x", 0, u"1 \r\n2 x"},
                    StampCase{"text ends inside the field", u"AB\n2 12", 3, u"AB\n2 98"},
                    StampCase{"text ends after the line number", u"1 4\n2 ", 4, u"1 4\n2 "},
                    StampCase{"only real breaks end the line", u"1 1\u010A\u010D45 x", 0,
                              u"1 98001 x"}),
    test_support::CaseName());

struct ChecksumWriteCase {
  const char* what;
  std::u16string text;
  std::size_t lineStart;
  bool written;
};

class WriteChecksumDigit : public testing::TestWithParam<ChecksumWriteCase> {};

TEST_P(WriteChecksumDigit, WritesColumn69WhenTheLineReachesIt) {
  std::u16string text = GetParam().text;
  tle::WriteChecksumDigit(text, GetParam().lineStart, 5);
  std::u16string expected = GetParam().text;
  // The expected text is the input with one character changed, so a write in any other place or a
  // change of length fails as well.
  if (GetParam().written) expected[GetParam().lineStart + tle::kChecksumIndex] = u'5';
  EXPECT_EQ(text, expected);
}

const std::u16string kWide1 = Widen(kAo91Line1);
const std::u16string kWide2 = Widen(kAo91Line2);
// Built from kWide1, so it has to stay below it: the constants of one file are initialised from
// top to bottom.
const std::u16string k68 = kWide1.substr(0, 68);

INSTANTIATE_TEST_SUITE_P(
    Lines, WriteChecksumDigit,
    testing::Values(ChecksumWriteCase{"line of 69 columns", kWide1 + u"\r\n" + kWide2, 0, true},
                    ChecksumWriteCase{"second line", kWide1 + u"\r\n" + kWide2, 71, true},
                    ChecksumWriteCase{"line of 70 columns", kWide1 + u"x\r\n", 0, true},
                    ChecksumWriteCase{"68 columns before CR LF", k68 + u"\r\n" + kWide2, 0, false},
                    ChecksumWriteCase{"68 columns before a lone LF", k68 + u"\n" + kWide2, 0,
                                      false},
                    ChecksumWriteCase{"68 columns at the text's end", k68, 0, false},
                    ChecksumWriteCase{"empty text", u"", 0, false}),
    test_support::CaseName());

// What "change Norad ID" does to the text, platform aside: stamp each line found, then, when
// both were found, write both checksum digits of the re-read lines.
std::u16string ChangeNoradId(std::u16string text, std::u16string_view noradIdText) {
  // The positions are taken once and used again after stamping, which is right only because
  // neither the stamp nor the digit write moves a character.
  const tle::TleLinePositions found = tle::LocateTleLines(text);
  const tle::NoradDigits digits = tle::TakeNoradDigits(noradIdText);
  // A line found alone is still stamped; only the checksum step below needs both.
  if (found.line1Found) tle::StampNoradDigits(text, found.line1, digits);
  if (found.line2Found) tle::StampNoradDigits(text, found.line2, digits);
  if (!found.line1Found || !found.line2Found) return text;
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer satName{};
  // The lines are read from the stamped text, since the new catalog digits are part of each sum.
  if (!tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName)) return text;
  // -1 marks a digit that was not computed, as for a line that is not 69 characters long; such a
  // line keeps its column 69.
  int digit1 = -1;
  int digit2 = -1;
  // The result is ignored: it tells whether column 69 already holds the digit, and after a stamp
  // it often does not.
  tle::ComputeLineChecksum(line1, digit1);
  tle::ComputeLineChecksum(line2, digit2);
  if (digit1 >= 0) tle::WriteChecksumDigit(text, found.line1, digit1);
  if (digit2 >= 0) tle::WriteChecksumDigit(text, found.line2, digit2);
  return text;
}

struct Judged {
  bool valid;
  int line1Number;
  int line2Number;
};

Judged Judge(std::u16string_view text) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer satName{};
  // A failed read is handed on to the verdict instead of ending here, so the catalog numbers are
  // filled in either way.
  const bool linesOk = tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName);
  return {tle::JudgeElementSet(linesOk, line1, line2).valid, tle::LineCatalogNumber(line1),
          tle::LineCatalogNumber(line2)};
}

struct ChangeCase {
  const char* what;
  std::u16string text;
  std::u16string noradIdText;
  int number;
};

class ChangeNoradIdText : public testing::TestWithParam<ChangeCase> {};

// The set must be valid before the change, or a valid result would say nothing about what the
// change keeps. Both lines are asked for the number, as stamping only one would leave two
// different ones.
TEST_P(ChangeNoradIdText, KeepsAValidSetValidUnderTheNewNumber) {
  ASSERT_TRUE(Judge(GetParam().text).valid);
  const std::u16string changed = ChangeNoradId(GetParam().text, GetParam().noradIdText);
  EXPECT_EQ(changed.size(), GetParam().text.size());
  const Judged judged = Judge(changed);
  EXPECT_TRUE(judged.valid);
  EXPECT_EQ(judged.line1Number, GetParam().number);
  EXPECT_EQ(judged.line2Number, GetParam().number);
}

// From 43017 to 98001 the digit sum goes from 15 to 18, so both checksum digits move up by 3,
// modulo 10. 43107 has the same digits in another order, so the checksums stay as they are.
// "9,999" is stamped as 09999 and read back as 9999.
INSTANTIATE_TEST_SUITE_P(
    Sets, ChangeNoradIdText,
    testing::Values(
        ChangeCase{"three lines", u"AO-91\r\n" + kWide1 + u"\r\n" + kWide2, u"98,001", 98001},
        ChangeCase{"two lines pasted alone", kWide1 + u"\r\n" + kWide2, u"98,001", 98001},
        ChangeCase{"two lines with LF", kWide1 + u"\n" + kWide2, u"12,345", 12345},
        ChangeCase{"two lines with lone CR", kWide1 + u"\r" + kWide2, u"12,345", 12345},
        ChangeCase{"short fictive number", kWide1 + u"\r\n" + kWide2, u"9,999", 9999},
        ChangeCase{"same digit sum writes nothing new", kWide1 + u"\r\n" + kWide2, u"43,107",
                   43107}),
    test_support::CaseName());

TEST(ChangeNoradIdText, LineTwoBeforeLineOneIsStampedButNotCorrected) {
  const std::u16string text = kWide2 + u"\r\n" + kWide1;
  const std::u16string changed = ChangeNoradId(text, u"98,001");
  EXPECT_EQ(changed, Widen(std::string(kAo91Line2).replace(2, 5, "98001")) + u"\r\n" + kWide1);
}

// Stamping 43017 over itself changes nothing, so the two spoilt characters in column 69 are all
// that can differ. Their digits come from the 68 columns before them, whatever stood there, even
// an 'x'.
TEST(ChangeNoradIdText, SameNumberOnlyCorrectsTheChecksumDigits) {
  const std::u16string broken =
      u"AO-91\r\n" + Widen(With(kAo91Line1, 68, '0')) + u"\r\n" + Widen(With(kAo91Line2, 68, 'x'));
  ASSERT_FALSE(Judge(broken).valid);
  const std::u16string corrected = ChangeNoradId(broken, u"43,017");
  EXPECT_EQ(corrected, u"AO-91\r\n" + kWide1 + u"\r\n" + kWide2);
}

}  // namespace
