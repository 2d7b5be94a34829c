// Intake: splitting the text into lines, storing element lines as bytes, and the intake flag.
#include "tle/intake.h"

#include <gtest/gtest.h>

#include <string>       // std::string, std::u16string
#include <string_view>  // std::u16string_view
#include <vector>       // std::vector

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/template_set.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::Bytes;
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;
using tle_test::Widen;
using tle_test::With;

// All lines of a text, as the source hands them out.
std::vector<std::u16string> SourceLines(std::u16string_view text) {
  const tle::TextLineSource source(text);
  std::vector<std::u16string> lines;
  // One buffer serves all lines, so it may still hold the end of a longer line before.
  tle::LineUnits units{};
  for (int index = 0; index < source.GetLineCount(); ++index) {
    const int count = source.GetLine(index, units);
    // The returned count sets the length. A line that fills the buffer leaves no room for a
    // terminating zero to search for.
    lines.emplace_back(units.data(), static_cast<std::size_t>(count));
  }
  return lines;
}

// A text and the lines it must split into, empty ones included.
struct SplitCase {
  const char* what;
  std::u16string_view text;
  std::vector<std::u16string> lines;
};

class TextLineSourceSplit : public testing::TestWithParam<SplitCase> {};

TEST_P(TextLineSourceSplit, GivesTheLinesOfTheEditBox) {
  EXPECT_EQ(SourceLines(GetParam().text), GetParam().lines);
}

// The number of lines is one more than the number of breaks, so even an empty text has one line.
// CR followed by LF counts once, but only in that order: LF CR is two breaks, and CR CR LF is a
// lone CR and then a pair.
INSTANTIATE_TEST_SUITE_P(
    Breaks, TextLineSourceSplit,
    testing::Values(SplitCase{"empty text is one empty line", u"", {u""}},
                    SplitCase{"text without a break is one line", u"abc", {u"abc"}},
                    SplitCase{"CR LF is one break", u"ab\r\ncd", {u"ab", u"cd"}},
                    SplitCase{"lone LF is a break", u"ab\ncd", {u"ab", u"cd"}},
                    SplitCase{"lone CR is a break", u"ab\rcd", {u"ab", u"cd"}},
                    SplitCase{"LF CR is two breaks", u"ab\n\rcd", {u"ab", u"", u"cd"}},
                    SplitCase{"CR CR LF is two breaks", u"ab\r\r\ncd", {u"ab", u"", u"cd"}},
                    SplitCase{"a final break leaves an empty last line", u"ab\r\n", {u"ab", u""}},
                    SplitCase{"a lone break is two empty lines", u"\n", {u"", u""}},
                    SplitCase{"mixed breaks", u"n\r\n1\n2\r", {u"n", u"1", u"2", u""}}),
    test_support::CaseName());

TEST(TextLineSource, ReadsAtMostEightyUnitsOfALine) {
  const std::u16string text = std::u16string(120, u'x') + u"\r\nshort";
  const tle::TextLineSource source(text);
  tle::LineUnits units{};
  EXPECT_EQ(source.GetLine(0, units), tle::kLineBufferUnits);
  EXPECT_EQ(source.GetLine(1, units), 5);
  EXPECT_EQ(std::u16string(units.data(), 5), u"short");
}

TEST(TextLineSource, LineBeyondTheTextIsEmpty) {
  const tle::TextLineSource source(u"one\ntwo");
  tle::LineUnits units{};
  // Lines count from 0, so index 2 is the first one past this text.
  EXPECT_EQ(source.GetLine(2, units), 0);
}

TEST(StoreElementLine, KeepsTheLowByteOfEachUnit) {
  // U+2212 keeps its low byte 0x12 and U+00A0 becomes 0xA0. A typographic minus therefore does not
  // arrive as "-".
  const std::u16string units = u"1 \u2212\u00A0x";
  tle::LineBuffer line{};
  tle::StoreElementLine(line, units.data(), static_cast<int>(units.size()));
  EXPECT_EQ(Bytes(line), std::string("1 \x12\xA0x"));
}

TEST(StoreElementLine, UnitWithZeroLowByteEndsTheLineEarly) {
  const std::u16string units = u"1 4\u01003017";
  tle::LineBuffer line{};
  tle::StoreElementLine(line, units.data(), static_cast<int>(units.size()));
  EXPECT_EQ(tle::LineLength(line), 3);
}

TEST(StoreElementLine, CutsAfterColumn69AndZeroFillsTheRest) {
  const std::u16string longUnits(tle::kLineBufferUnits, u'7');
  tle::LineBuffer line;
  // Filled with a non-zero byte, so that the zeros found below must have been written by the call.
  line.fill(0xFF);
  tle::StoreElementLine(line, longUnits.data(), static_cast<int>(longUnits.size()));
  EXPECT_EQ(tle::LineLength(line), tle::kTleLineLength);
  for (std::size_t index = tle::kTleLineLength; index < line.size(); ++index) {
    EXPECT_EQ(line[index], 0) << "index " << index;
  }
  const std::u16string shortUnits = u"1 2";
  // Stores a short line over the long one; none of the old sevens may remain after it.
  tle::StoreElementLine(line, shortUnits.data(), static_cast<int>(shortUnits.size()));
  EXPECT_EQ(Bytes(line), "1 2");
  for (std::size_t index = 3; index < line.size(); ++index) EXPECT_EQ(line[index], 0);
}

// A line as plain bytes, for the overload that takes them directly.
struct ByteLineCase {
  const char* what;
  std::string bytes;
};

class StoreByteLine : public testing::TestWithParam<ByteLineCase> {};

// A line of one byte per unit stores exactly what its units store, whatever the buffer held.
TEST_P(StoreByteLine, StoresWhatItsUnitsStore) {
  const std::string& bytes = GetParam().bytes;
  tle::LineBuffer fromBytes;
  fromBytes.fill(0xEE);
  tle::StoreElementLine(fromBytes, bytes);
  // Compares whole buffers, so the bytes after the end of the line must agree too.
  EXPECT_EQ(fromBytes, Line(bytes));
}

// The lengths surround the limit of 69 with 68 and 70. The zero byte inside must end the line just
// as a unit with a zero low byte does.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoreByteLine,
    testing::Values(ByteLineCase{"whole line", std::string(kAo91Line1)},
                    ByteLineCase{"one short", std::string(kAo91Line1.substr(0, 68))},
                    ByteLineCase{"one over", std::string(kAo91Line1) + "7"},
                    ByteLineCase{"longer than the buffer", std::string(100, '5')},
                    ByteLineCase{"empty", ""},
                    ByteLineCase{"zero byte inside", With("1 443017", 3, '\0')},
                    ByteLineCase{"high bytes", "1\xA0\xFF\x80 2"}),
    test_support::CaseName());

// A pasted text and everything that intake must leave behind. The flag and the buffers are
// separate results: lines can be stored although linesOk is false.
struct IntakeCase {
  const char* what;
  std::string text;  // bytes, widened to UTF-16 units
  bool linesOk;
  std::string line1;
  std::string line2;
  std::u16string satName;
};

class ReadTleLinesCase : public testing::TestWithParam<IntakeCase> {};

TEST_P(ReadTleLinesCase, FillsTheBuffersAndTheFlag) {
  const IntakeCase& c = GetParam();
  const std::u16string text = Widen(c.text);
  // Old contents, so that a case expecting an empty line or name proves that it was cleared.
  tle::LineBuffer line1 = Line("stale line 1");
  tle::LineBuffer line2 = Line("stale line 2");
  tle::SatNameBuffer satName{u'O', u'L', u'D'};
  EXPECT_EQ(tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName), c.linesOk);
  EXPECT_EQ(Bytes(line1), c.line1);
  EXPECT_EQ(Bytes(line2), c.line2);
  EXPECT_EQ(std::u16string(satName.data()), c.satName);
  // The last byte must stay zero, so that a stored line is terminated whatever was pasted.
  EXPECT_EQ(line1[tle::kLineBufferBytes - 1], 0);
  EXPECT_EQ(line2[tle::kLineBufferBytes - 1], 0);
}

const std::string kL1(kAo91Line1);
const std::string kL2(kAo91Line2);
const std::string kName60(60, 'N');

INSTANTIATE_TEST_SUITE_P(
    Shapes, ReadTleLinesCase,
    testing::Values(
        IntakeCase{"two lines, name emptied", kL1 + "\r\n" + kL2, true, kL1, kL2, u""},
        IntakeCase{"three lines", "AO-91 (RADFXSAT)        \r\n" + kL1 + "\r\n" + kL2, true, kL1,
                   kL2, u"AO-91 (RADFXSAT)        "},
        IntakeCase{"lone LF breaks", "AO-91\n" + kL1 + "\n" + kL2, true, kL1, kL2, u"AO-91"},
        IntakeCase{"lone CR breaks", "AO-91\r" + kL1 + "\r" + kL2, true, kL1, kL2, u"AO-91"},
        IntakeCase{"long name cut to 47 units", kName60 + "\r\n" + kL1 + "\r\n" + kL2, true, kL1,
                   kL2, std::u16string(47, u'N')},
        IntakeCase{"empty name line", "\r\n" + kL1 + "\r\n" + kL2, true, kL1, kL2, u""},
        IntakeCase{"trailing break shifts the lines", kL1 + "\r\n" + kL2 + "\r\n", false, kL2, "",
                   Widen(kL1.substr(0, 47))},
        IntakeCase{"trailing blank fails but is cut", "S\r\n" + kL1 + " \r\n" + kL2, false, kL1,
                   kL2, u"S"},
        IntakeCase{"68 columns fail", kL1.substr(0, 68) + "\r\n" + kL2, false, kL1.substr(0, 68),
                   kL2, u""},
        IntakeCase{"120 columns fail, first 69 kept", kL1 + std::string(51, '0') + "\r\n" + kL2,
                   false, kL1, kL2, u""},
        IntakeCase{"name line is never length-checked",
                   std::string(200, 'n') + "\r\n" + kL1 + "\r\n" + kL2, true, kL1, kL2,
                   std::u16string(47, u'n')}),
    test_support::CaseName());

// Texts whose number of lines is neither two nor three.
struct RefusedCase {
  const char* what;
  std::string text;
};

class ReadTleLinesRefused : public testing::TestWithParam<RefusedCase> {};

TEST_P(ReadTleLinesRefused, LeavesEveryBufferAsItWas) {
  const std::u16string text = Widen(GetParam().text);
  // The template differs from kL1 and kL2 in its no-break spaces, so a buffer filled from the
  // refused text would not compare equal.
  tle::LineBuffer line1 = tle::kTemplateLine1;
  tle::LineBuffer line2 = tle::kTemplateLine2;
  tle::SatNameBuffer satName{u'A', u'O', u'-', u'9', u'1'};
  EXPECT_FALSE(tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName));
  EXPECT_EQ(line1, tle::kTemplateLine1);
  EXPECT_EQ(line2, tle::kTemplateLine2);
  EXPECT_EQ(std::u16string(satName.data()), u"AO-91");
}

// A final break adds an empty line, so a name and two element lines with a break at the end make
// four and are refused.
INSTANTIATE_TEST_SUITE_P(
    LineCounts, ReadTleLinesRefused,
    testing::Values(RefusedCase{"empty text", ""}, RefusedCase{"one line", kL1},
                    RefusedCase{"four lines", "N\r\n" + kL1 + "\r\n" + kL2 + "\r\n"},
                    RefusedCase{"five lines", "\n\n" + kL1 + "\n" + kL2 + "\n"}),
    test_support::CaseName());

TEST(ReadTleLines, TwoLinesAfterThreeEmptyTheName) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer satName{};
  const std::u16string three = Widen("AO-91\r\n" + kL1 + "\r\n" + kL2);
  ASSERT_TRUE(tle::ReadTleLines(tle::TextLineSource(three), line1, line2, satName));
  // Makes sure that there is a name to clear before the second read.
  ASSERT_EQ(std::u16string(satName.data()), u"AO-91");
  const std::u16string two = Widen(kL1 + "\r\n" + kL2);
  EXPECT_TRUE(tle::ReadTleLines(tle::TextLineSource(two), line1, line2, satName));
  // A first unit of 0 makes the name empty, so the name of the earlier set cannot stay beside the
  // new lines.
  EXPECT_EQ(satName[0], 0);
}

TEST(ReadTleLines, NameKeepsUnitsBeyondLatin1) {
  tle::LineBuffer line1{};
  tle::LineBuffer line2{};
  tle::SatNameBuffer satName{};
  // These units are above 0xFF. Cut to the low byte as in the element lines, U+0418 would become
  // 0x18; the name has to keep them whole.
  const std::u16string text = u"\u0418\u0421\u0417 \u2116 1\r\n" + Widen(kL1 + "\r\n" + kL2);
  EXPECT_TRUE(tle::ReadTleLines(tle::TextLineSource(text), line1, line2, satName));
  EXPECT_EQ(std::u16string(satName.data()), u"\u0418\u0421\u0417 \u2116 1");
}

}  // namespace
