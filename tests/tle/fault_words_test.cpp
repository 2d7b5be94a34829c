// The words of the verdict's faults, which the checker and the tooltips both place: how a
// character is named, and what each kind of fault says.
#include "tle/fault_words.h"

#include <gtest/gtest.h>

#include <string>  // std::string
#include <vector>  // std::vector

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/character_words.h"

namespace {

using tle_test::kAo91Line1;
using tle_test::Line;
using tle_test::With;

struct CharacterCase {
  const char* what;
  char16_t character;
  const char* words;
};

class CharacterWords : public testing::TestWithParam<CharacterCase> {};

TEST_P(CharacterWords, QuotePrintableAsciiAndNameTheRestByCode) {
  std::string words;
  tle::AppendCharacterWords(GetParam().character, words);
  EXPECT_EQ(words, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Characters, CharacterWords,
                         testing::Values(CharacterCase{"letter", u'x', "'x'"},
                                         CharacterCase{"blank", u' ', "' '"},
                                         CharacterCase{"tilde, the last printable", u'~', "'~'"},
                                         CharacterCase{"tab", u'\t', "U+0009"},
                                         CharacterCase{"delete", char16_t{0x7F}, "U+007F"},
                                         CharacterCase{"no-break space", char16_t{0xA0}, "U+00A0"},
                                         CharacterCase{"middle dot", char16_t{0xB7}, "U+00B7"},
                                         CharacterCase{"minus sign", char16_t{0x2212}, "U+2212"}),
                         test_support::CaseName());

struct FaultCase {
  const char* what;
  std::string line1;
  const char* words;  // of the line's first fault
};

class LineFaultWords : public testing::TestWithParam<FaultCase> {};

TEST_P(LineFaultWords, SayWhatBelongsAndWhatStands) {
  const tle::LineBuffer line = Line(GetParam().line1);
  const std::vector<tle::TleFault> faults = tle::ListLineFaults(1, line);
  ASSERT_FALSE(faults.empty());
  std::string words;
  tle::AppendFaultWords(1, faults.front(), line[faults.front().column - 1], words);
  EXPECT_EQ(words, GetParam().words);
}

const std::string kL1(kAo91Line1);

INSTANTIATE_TEST_SUITE_P(
    Faults, LineFaultWords,
    testing::Values(
        FaultCase{"line number", With(kL1, 0, '2'), "expected '1', found '2' in the line number"},
        FaultCase{"blank", With(kL1, 8, '\t'),
                  "expected ' ', found U+0009 in the blank between the classification and the "
                  "international designator"},
        FaultCase{"point", With(kL1, 23, ','),
                  "expected '.', found ',' in the epoch (year, day of year and fraction)"},
        FaultCase{"exponent sign", With(kL1, 59, '*'),
                  "expected '-' or '+', found '*' in the BSTAR drag term (decimal point assumed, "
                  "with exponent)"},
        FaultCase{"checksum digit", With(kL1, 68, '7'), "expected checksum digit 9, found '7'"},
        FaultCase{"no digit in the checksum column", With(kL1, 68, 'x'),
                  "expected checksum digit 9, found 'x'"}),
    test_support::CaseName());

TEST(LengthWords, CountTheCharacters) {
  std::string words;
  tle::AppendLengthWords(70, false, words);
  EXPECT_EQ(words, "70 characters, expected 69");
  words.clear();
  tle::AppendLengthWords(80, true, words);
  EXPECT_EQ(words, "more than 80 characters, expected 69");
}

}  // namespace
