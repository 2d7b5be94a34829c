// --fix-checksums: the checksum digits corrected, every other byte as it was.

#include <gtest/gtest.h>

#include <string>  // std::string

#include "checker_support.h"
#include "cli/checksum_fixer.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::FixedText;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// Runs small catalogs through FixedText and compares the whole output with the expected text, so a
// byte changed anywhere but in the checksum column fails the case. Two right AO-91 lines, and
// copies of them with a wrong last digit, serve as building blocks throughout. The later tests
// look past the text, at the tally and at what FixChecksum does to a line already read by
// ReadElementLine.
const std::string kLine1 = Ao91Line(1);
const std::string kLine2 = Ao91Line(2);
const std::string kWrong1 = WithCharacter(kLine1, 69, '0');
const std::string kWrong2 = WithCharacter(kLine2, 69, '0');

struct FixCase {
  // Passed to support::CaseName, which names the cases.
  const char* what;
  // A std::string, since one case holds a zero byte, at which a plain C string would end.
  std::string input;
  std::string output;
};

class FixChecksums : public ::testing::TestWithParam<FixCase> {};

TEST_P(FixChecksums, ChangesOnlyTheDigits) {
  EXPECT_EQ(FixedText(GetParam().input), GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(
    Catalogs, FixChecksums,
    ::testing::Values(
        FixCase{"LF", "AO-91\n" + kWrong1 + "\n" + kWrong2 + "\n",
                "AO-91\n" + kLine1 + "\n" + kLine2 + "\n"},
        FixCase{"CR LF and no final line break", "AO-91\r\n" + kWrong1 + "\r\n" + kWrong2,
                "AO-91\r\n" + kLine1 + "\r\n" + kLine2},
        FixCase{"comments, blank lines and stray text untouched",
                "# 1 x\n\n  \nstray 0\n" + kWrong1 + "\n# c\n" + kWrong2 + "\n",
                "# 1 x\n\n  \nstray 0\n" + kLine1 + "\n# c\n" + kLine2 + "\n"},
        FixCase{"a lone element line is an element line too", kWrong2 + "\n", kLine2 + "\n"},
        FixCase{"lines not 69 characters long are left",
                kWrong1 + " \n" + kWrong2.substr(0, 68) + "\n",
                kWrong1 + " \n" + kWrong2.substr(0, 68) + "\n"},
        FixCase{"a non-digit in column 69 is replaced",
                WithCharacter(kLine1, 69, ' ') + "\n" + kLine2, kLine1 + "\n" + kLine2},
        FixCase{
            "UTF-8 blanks count as one character",
            "1 43017U 17073E\xC2\xA0\xC2\xA0 18004.50934508  .00000557  00000-0  48727-4 0  9990\n",
            "1 43017U 17073E\xC2\xA0\xC2\xA0 18004.50934508  .00000557  00000-0  48727-4 0  "
            "9999\n"},
        FixCase{"a two-byte character in column 69 becomes one digit",
                kLine1.substr(0, 68) + "\xC2\xB7\n", kLine1 + "\n"},
        FixCase{"no-break spaces as single bytes",
                WithCharacter(WithCharacter(kWrong1, 16, '\xA0'), 17, '\xA0'),
                WithCharacter(WithCharacter(kLine1, 16, '\xA0'), 17, '\xA0')},
        FixCase{"a line cut short by a zero byte keeps its digit",
                kWrong1.substr(0, 20) + std::string(1, '\0') + kWrong1.substr(21),
                kWrong1.substr(0, 20) + std::string(1, '\0') + kWrong1.substr(21)},
        FixCase{"an empty input", "", ""}),
    test_support::CaseName());

TEST(FixChecksums, CountsTheSetsAsCorrected) {
  Tally tally;
  FixedText(kWrong1 + "\n" + kWrong2 + "\n" + WithCharacter(kWrong1, 24, ' ') + "\n" + kLine2 +
                "\n" + kLine1 + "\n",
            &tally);
  EXPECT_EQ(tally.sets, 2);
  EXPECT_EQ(tally.valid, 1);
  EXPECT_EQ(tally.invalid, 1) << "a misplaced point is no checksum fault";
  EXPECT_EQ(tally.malformed, 1);
}

TEST(FixChecksums, GivesBackTheLineItselfWhenNothingChanges) {
  LineCharacters line;
  ReadElementLine(kLine1, line);
  std::string scratch;
  // Compares addresses, not text: an unchanged line must come back as a view of the caller's own
  // bytes, not as a copy in scratch.
  EXPECT_EQ(FixChecksum(kLine1, line, scratch).data(), kLine1.data());
}

// The line as read is corrected too, so that its set is judged as it is written.
TEST(FixChecksums, CorrectsTheLineAsRead) {
  LineCharacters line;
  ReadElementLine(kWrong1, line);
  std::string scratch;
  EXPECT_EQ(FixChecksum(kWrong1, line, scratch), kLine1);
  // The line read held 0 here; both the character and the stored byte must now be 9.
  EXPECT_EQ(UnitAt(line, tle::kChecksumIndex), u'9');
  EXPECT_EQ(line.bytes[tle::kChecksumIndex], '9');
}

}  // namespace
}  // namespace checker
