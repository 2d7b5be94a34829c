// The catalog number of each line, and the number both lines agree on.
#include "tle/catalog_number.h"

#include <gtest/gtest.h>

#include <optional>  // std::optional, std::nullopt
#include <string>    // std::string

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/template_set.h"

namespace {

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

// With counts from 0, so index 6 is the last catalog digit and 7 the classification column. A
// digit there lengthens the run: 43017 followed by 4 reads as 430174. A leading blank ends the run
// before it starts, so "    5" gives 0, not 5.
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
        CatalogCase{"short lines end the run", "1 430", "2 430", 430, 430, 430}),
    test_support::CaseName());

// The cases above are registered as "Lines/CatalogNumber", so this plain TEST can share the name
// without a clash of fixtures.
TEST(CatalogNumber, TemplateIs43017) {
  EXPECT_EQ(tle::AgreedCatalogNumber(tle::kTemplateLine1, tle::kTemplateLine2), 43017);
}

}  // namespace
