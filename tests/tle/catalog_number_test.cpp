// The catalog number of each line, and the number both lines agree on.
#include "tle/catalog_number.h"

#include <gtest/gtest.h>

#include <optional>  // std::optional, std::nullopt
#include <string>    // std::string

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/template_set.h"

namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it
using tle_test::kAo91Line1;
using tle_test::kAo91Line2;
using tle_test::Line;
using tle_test::With;

// One pair of lines with the number expected from each and from the two together. GoogleTest
// refuses duplicate case names, so each `what` must stay distinct after TestName has turned its
// blanks and signs into "_".
struct CatalogCase {
  const char* what;
  std::string line1;
  std::string line2;
  int number1;
  int number2;
  // Empty when number1 and number2 differ.
  std::optional<int> agreed;
};

class CatalogNumber : public testing::TestWithParam<CatalogCase> {};

TEST_P(CatalogNumber, ReadsBothLinesAndAgreesOnlyWhenEqual) {
  const CatalogCase& c = GetParam();
  EXPECT_EQ(tle::LineCatalogNumber(Line(c.line1)), c.number1);
  EXPECT_EQ(tle::LineCatalogNumber(Line(c.line2)), c.number2);
  EXPECT_EQ(tle::AgreedCatalogNumber(Line(c.line1), Line(c.line2)), c.agreed);
}

const std::string kL1(kAo91Line1);
const std::string kL2(kAo91Line2);

// `line` with columns 3 to 7 replaced.
std::string WithNumber(const std::string& line, const char* number) {
  // `number` must be five characters long, or the columns after it shift.
  return line.substr(0, 2) + number + line.substr(7);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, CatalogNumber,
    testing::Values(
        CatalogCase{"AO-91", kL1, kL2, 43017, 43017, 43017},
        CatalogCase{"leading zeros", WithNumber(kL1, "00005"), WithNumber(kL2, "00005"), 5, 5, 5},
        CatalogCase{"leading blanks read as 0", WithNumber(kL1, "    5"), WithNumber(kL2, "    5"),
                    0, 0, 0},
        CatalogCase{"one line edited", kL1, With(kL2, 6, '8'), 43017, 43018, std::nullopt},
        CatalogCase{"digit for the classification", With(kL1, 7, '4'), kL2, 430174, 43017,
                    std::nullopt},
        CatalogCase{"digit in line 2 column 8 too", With(kL1, 7, '4'), With(kL2, 7, '4'), 430174,
                    430174, 430174},
        CatalogCase{"run stops at a letter", WithNumber(kL1, "43A17"), WithNumber(kL2, "43B17"), 43,
                    43, 43},
        CatalogCase{"empty lines agree on 0", "", "", 0, 0, 0},
        CatalogCase{"Alpha-5 T0446", WithNumber(kL1, "T0446"), WithNumber(kL2, "T0446"), 270446,
                    270446, 270446},
        CatalogCase{"Alpha-5 A0000, the first", WithNumber(kL1, "A0000"), WithNumber(kL2, "A0000"),
                    100000, 100000, 100000},
        CatalogCase{"Alpha-5 Z9999, the last", WithNumber(kL1, "Z9999"), WithNumber(kL2, "Z9999"),
                    339999, 339999, 339999},
        CatalogCase{"I is no Alpha-5 letter", WithNumber(kL1, "I0446"), WithNumber(kL2, "I0446"), 0,
                    0, 0},
        CatalogCase{"O is no Alpha-5 letter", WithNumber(kL1, "O0446"), WithNumber(kL2, "T0446"), 0,
                    270446, std::nullopt},
        CatalogCase{"a small letter is none", WithNumber(kL1, "t0446"), WithNumber(kL2, "t0446"), 0,
                    0, 0},
        CatalogCase{"a letter before three digits", WithNumber(kL1, "T044 "),
                    WithNumber(kL2, "T0446"), 0, 270446, std::nullopt},
        CatalogCase{"a digit in column 8 after an Alpha-5 number",
                    With(WithNumber(kL1, "T0446"), 7, '1'), WithNumber(kL2, "T0446"), 0, 270446,
                    std::nullopt},
        CatalogCase{"short lines end the run", "1 430", "2 430", 430, 430, 430}),
    test_support::CaseName());

struct Alpha5Case {
  const char* what;
  const char* number;  // columns 3 to 7
  int value;
};

class Alpha5 : public testing::TestWithParam<Alpha5Case> {};

TEST_P(Alpha5, ReadsAndWritesBack) {
  const Alpha5Case& c = GetParam();
  EXPECT_EQ(tle::LineCatalogNumber(Line(WithNumber(kL1, c.number))), c.value);
  EXPECT_EQ(tle::CatalogColumnsNumber(Line(WithNumber(kL1, c.number))), c.value);
  tle::CatalogText text{};
  EXPECT_EQ(tle::EncodeCatalogNumber(c.value, text), c.number);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, Alpha5,
    testing::Values(Alpha5Case{"five digits", "43017", 43017},
                    Alpha5Case{"leading zeros", "00005", 5}, Alpha5Case{"A is 10", "A0000", 100000},
                    Alpha5Case{"H is 17", "H9999", 179999},
                    Alpha5Case{"J follows H, as I is left out", "J0001", 180001},
                    Alpha5Case{"P follows N, as O is left out", "P1234", 231234},
                    Alpha5Case{"T is 27", "T0446", 270446}, Alpha5Case{"Z is 33", "Z9999", 339999}),
    test_support::CaseName());

// Five columns that are neither five digits nor an Alpha-5 number have no number of their own.
TEST(Alpha5, OtherColumnsHoldNoNumber) {
  for (const char* number : {"I0446", "O0001", "t0446", "T044 ", "1234 ", " 1234", "TT446"}) {
    EXPECT_EQ(tle::CatalogColumnsNumber(Line(WithNumber(kL1, number))), std::nullopt) << number;
  }
}

// The cases above are registered as "Lines/CatalogNumber", so this plain TEST can share the name
// without a clash of fixtures.
TEST(CatalogNumber, TemplateIs43017) {
  EXPECT_EQ(tle::AgreedCatalogNumber(tle::kTemplateLine1, tle::kTemplateLine2), 43017);
}

}  // namespace
