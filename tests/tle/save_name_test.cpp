#include "tle/save_name.h"

#include <gtest/gtest.h>

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

#include "tests/support/case_name.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// Copies at most one unit less than the buffer holds, so a zero always ends the name; longer text
// is cut without notice.
tle::SatNameBuffer NameLine(std::u16string_view text) {
  tle::SatNameBuffer name{};
  text.copy(name.data(), name.size() - 1);
  return name;
}

struct NamePartCase {
  const char* what;
  std::u16string_view nameLine;
  int noradId;
  std::u16string_view expected;
};

class SaveNamePartTest : public testing::TestWithParam<NamePartCase> {};

TEST_P(SaveNamePartTest, FormsTheNamePart) {
  const NamePartCase& c = GetParam();
  EXPECT_EQ(tle::SaveNamePart(NameLine(c.nameLine), c.noradId), c.expected);
}

// Blanks count as characters of a name and are kept, but two of them are still too few. The number
// is right-aligned in five places and grows beyond them when it must: 7 takes four blanks, 100000
// none. Slash, backslash and colon each become an underscore, so "../etc/passwd" gives
// ".._etc_passwd".
constexpr NamePartCase kNamePartCases[] = {
    {"NoNameGivesTheNumber", u"", 98001, u"98001"},
    {"TwoCharactersGiveTheNumber", u"AO", 98001, u"98001"},
    {"ThreeCharactersGiveTheName", u"AO9", 98001, u"AO9"},
    {"BlanksAreKept", u"AO-91   ", 43017, u"AO-91   "},
    {"TwoBlanksGiveTheNumber", u"  ", 98001, u"98001"},
    {"NumberBelowTenThousandIsPadded", u"", 9999, u" 9999"},
    {"SmallNumberIsPadded", u"", 7, u"    7"},
    {"SixDigitsTakeSixPlaces", u"", 100000, u"100000"},
    {"NegativeNumberIsRightAligned", u"", -5, u"   -5"},
    {"SlashBecomesUnderscore", u"../etc/passwd", 98001, u".._etc_passwd"},
    {"BackslashBecomesUnderscore", u"a\\b", 98001, u"a_b"},
    {"ColonBecomesUnderscore", u"ISS:ZARYA", 98001, u"ISS_ZARYA"},
    {"SavedNameStaysAsItIs", u"preAO-91", 98001, u"preAO-91"},
    {"CharactersBeyondLatin1AreKept", u"\u0416ar", 98001, u"\u0416ar"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaveNamePartTest, testing::ValuesIn(kNamePartCases),
                         test_support::CaseName());

// The longest name leaves room for just the closing zero, so the search for its end must reach the
// last unit.
TEST(SaveNamePart, FullNameBufferIsTakenWhole) {
  const std::u16string longest(tle::kSatNameUnits - 1, u'X');
  EXPECT_EQ(tle::SaveNamePart(NameLine(longest), 98001), longest);
}

TEST(SaveNames, BaseAndFileNameOfAo91) {
  const std::u16string base = tle::SaveBaseName(tle::SaveNamePart(NameLine(u"AO-91"), 43017));
  EXPECT_EQ(base, u"preAO-91");
  EXPECT_EQ(tle::SaveFileName(base), u"preAO-91.txt");
}

TEST(SaveNames, NumberFormBelowTenThousandHasABlankAfterPre) {
  EXPECT_EQ(tle::SaveFileName(tle::SaveBaseName(tle::SaveNamePart(NameLine(u""), 5))),
            u"pre    5.txt");
}

}  // namespace
