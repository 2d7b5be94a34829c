// How the characters of a line are read: UTF-8 where the line is UTF-8, else one per byte.

#include "cli/line_text.h"

#include <gtest/gtest.h>

#include <string>  // std::string, std::u16string

#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct DecodeCase {
  const char* what;
  std::string bytes;
  std::u16string units;
};

class Decoding : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(Decoding, GivesTheUnitsTheDialogWouldSee) {
  LineCharacters line;
  DecodeLine(GetParam().bytes, line);
  EXPECT_EQ(std::u16string(line.units.data(), static_cast<std::size_t>(line.stored)),
            GetParam().units);
  EXPECT_EQ(line.length, static_cast<long long>(GetParam().units.size()));
}

// Read as an element line, the same text gives the bytes that intake stores for those units,
// and the units back where the faults are worded, whether the line went through UTF-8 or not.
TEST_P(Decoding, ElementLineHoldsWhatIntakeStores) {
  const std::u16string& units = GetParam().units;
  LineCharacters line;
  line.bytes.fill(0xEE);
  ReadElementLine(GetParam().bytes, line);
  tle::LineBuffer stored;
  tle::StoreElementLine(stored, units.data(), static_cast<int>(units.size()));
  EXPECT_EQ(line.bytes, stored);
  EXPECT_EQ(line.length, static_cast<long long>(units.size()));
  for (std::size_t index = 0; index < units.size(); ++index) {
    EXPECT_EQ(UnitAt(line, static_cast<int>(index)), units[index]) << "unit " << index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Decoding,
    ::testing::Values(DecodeCase{"ascii", "1 a.", u"1 a."},
                      DecodeCase{"no-break space in UTF-8 is one character",
                                 "a\xC2\xA0"
                                 "b",
                                 u"a\u00A0b"},
                      DecodeCase{"no-break space as one byte, as the dialog saves it",
                                 "a\xA0"
                                 "b",
                                 u"a\u00A0b"},
                      DecodeCase{"minus sign U+2212 in UTF-8", "\xE2\x88\x92", u"\u2212"},
                      DecodeCase{"a character past U+FFFF is two units", "\xF0\x9F\x9B\xB0",
                                 u"\U0001F6F0"},
                      DecodeCase{"a broken sequence makes the whole line bytes", "\xC2\xA0\xC2",
                                 u"\u00C2\u00A0\u00C2"},
                      DecodeCase{"an overlong form is no UTF-8", "\xC0\xA0", u"\u00C0\u00A0"},
                      DecodeCase{"a surrogate is no UTF-8", "\xED\xA0\x80", u"\u00ED\u00A0\u0080"}),
    test_support::CaseName());

TEST(Decoding, KeepsEightyUnitsAndCountsAll) {
  LineCharacters line;
  DecodeLine(std::string(120, 'x'), line);
  EXPECT_EQ(line.stored, tle::kLineBufferUnits);
  EXPECT_EQ(line.length, 120);
}

// Where the checksum correction finds the bytes of a character: {text, unit, offset, size}.
TEST(FindCharacter, FindsTheBytesOfAUnit) {
  const std::string utf8 = std::string("a\xC2\xA0") + "b";
  const std::string bytes = std::string("a\xA0") + "b";
  const std::string wide = "\xF0\x9F\x9B\xB0";
  struct Case {
    const std::string& text;
    int unit;
    bool found;
    std::size_t offset;
    std::size_t size;
  };
  const Case cases[] = {
      {utf8, 1, true, 1, 2},    // the two bytes of the no-break space
      {utf8, 2, true, 3, 1},    // the character after it
      {bytes, 2, true, 2, 1},   // one byte per character
      {bytes, 3, false, 0, 0},  // past the end
      {wide, 1, false, 0, 0},   // the second unit of a four-byte character
  };
  for (const Case& c : cases) {
    CharacterBytes found;
    EXPECT_EQ(FindCharacter(c.text, c.unit, found), c.found) << c.text << " unit " << c.unit;
    if (!c.found) continue;
    EXPECT_EQ(found.offset, c.offset) << c.text << " unit " << c.unit;
    EXPECT_EQ(found.size, c.size) << c.text << " unit " << c.unit;
  }
}

}  // namespace
}  // namespace checker
