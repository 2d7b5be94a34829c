// How the characters of a line are read: UTF-8 where the line is UTF-8, else one per byte.

#include "cli/line_text.h"

#include <gtest/gtest.h>

#include <string>  // std::string, std::u16string

#include "batch_support.h"

namespace batch {
namespace {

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
    testing::CaseName<DecodeCase>);

TEST(Decoding, KeepsEightyUnitsAndCountsAll) {
  LineCharacters line;
  DecodeLine(std::string(120, 'x'), line);
  EXPECT_EQ(line.stored, tle::kLineBufferUnits);
  EXPECT_EQ(line.length, 120);
}

TEST(FindCharacter, FindsTheBytesOfAUnit) {
  CharacterBytes bytes;
  ASSERT_TRUE(
      FindCharacter("a\xC2\xA0"
                    "b",
                    2, bytes));
  EXPECT_EQ(bytes.offset, 3u);
  EXPECT_EQ(bytes.size, 1u);
  ASSERT_TRUE(
      FindCharacter("a\xC2\xA0"
                    "b",
                    1, bytes));
  EXPECT_EQ(bytes.offset, 1u);
  EXPECT_EQ(bytes.size, 2u);
  ASSERT_TRUE(
      FindCharacter("a\xA0"
                    "b",
                    2, bytes))
      << "one byte per character";
  EXPECT_EQ(bytes.offset, 2u);
  EXPECT_FALSE(FindCharacter("ab", 2, bytes));
  EXPECT_FALSE(FindCharacter("\xF0\x9F\x9B\xB0", 1, bytes)) << "half of a character";
}

}  // namespace
}  // namespace batch
