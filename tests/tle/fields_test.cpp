// The format's field table: it covers both lines column by column, and its separator fields
// are the blank columns that the layout check requires.
#include "tle/fields.h"

#include <gtest/gtest.h>

#include <map>          // std::map
#include <set>          // std::set
#include <string_view>  // std::string_view
#include <utility>      // std::pair

#include "tests/support/case_name.h"
#include "tests/tle/tle_test_support.h"
#include "tle/column_tables.h"
#include "tle/element_line.h"

namespace {

using LineColumn = std::pair<int, int>;  // line number, column counted from 1
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

TEST(Fields, CoverEveryColumnOfBothLinesExactlyOnce) {
  // Counts how many fields hold each column, so that both a gap (0) and an overlap (2) can be
  // reported.
  std::map<LineColumn, int> holders;
  for (const tle::TleField& field : tle::kTleFields) {
    ASSERT_TRUE(field.line == 1 || field.line == 2) << field.description;
    // A reversed range would make the loop below run zero times and show up only as a gap.
    ASSERT_LE(field.firstColumn, field.lastColumn) << field.description;
    for (int column = field.firstColumn; column <= field.lastColumn; ++column) {
      ++holders[{field.line, column}];
    }
  }
  for (const int line : {1, 2}) {
    for (int column = 1; column <= tle::kTleLineLength; ++column) {
      // operator[] adds a missing column with count 0, which then fails here.
      EXPECT_EQ((holders[{line, column}]), 1) << "line " << line << ", column " << column;
    }
  }
  // After the loop all 138 regular columns are in the map, so a larger size means that some field
  // reaches outside columns 1 to 69.
  EXPECT_EQ(holders.size(), 2U * tle::kTleLineLength);
}

TEST(Fields, BlankFieldsAreExactlyTheSeparatorColumns) {
  std::set<LineColumn> blankFields;
  for (const tle::TleField& field : tle::kTleFields) {
    // Separator fields are recognised by how their description begins, so rewording one in the
    // table changes this test's result.
    if (!field.description.starts_with("blank")) continue;
    EXPECT_EQ(field.firstColumn, field.lastColumn) << field.description;
    blankFields.insert({field.line, field.firstColumn});
  }
  std::set<LineColumn> separators;
  // The tables count from 0 and the fields from 1.
  for (const int index : tle::kLine1SpaceColumns) separators.insert({1, index + 1});
  for (const int index : tle::kLine2SpaceColumns) separators.insert({2, index + 1});
  // Comparing whole sets catches a column that is missing on either side.
  EXPECT_EQ(blankFields, separators);
}

TEST(Fields, ChecksumFieldIsTheChecksumColumn) {
  for (const int line : {1, 2}) {
    // Index 68 is column 69.
    const tle::TleField* field = tle::FindTleField(line, tle::kChecksumIndex + 1);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->firstColumn, field->lastColumn);
    EXPECT_EQ(field->description, "checksum (modulo 10)");
  }
}

struct FindCase {
  const char* what;
  int line;
  int column;
  std::string_view description;  // empty: no field
};

// Inside this fixture the bare name means the class, so the function has to be called as
// tle::FindTleField.
class FindTleField : public testing::TestWithParam<FindCase> {};

TEST_P(FindTleField, NamesTheFieldOfAColumn) {
  const tle::TleField* field = tle::FindTleField(GetParam().line, GetParam().column);
  if (GetParam().description.empty()) {
    EXPECT_EQ(field, nullptr);
    // There is no field to look into, so the checks below must not run.
    return;
  }
  // ASSERT, because the lines after it dereference the pointer.
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->line, GetParam().line);
  EXPECT_EQ(field->description, GetParam().description);
}

INSTANTIATE_TEST_SUITE_P(
    Columns, FindTleField,
    testing::Values(FindCase{"epoch point", 1, 24, "epoch (year, day of year and fraction)"},
                    FindCase{"first catalog digit", 1, 3, "satellite catalog number"},
                    FindCase{"last catalog digit of line 2", 2, 7, "satellite catalog number"},
                    FindCase{"revolution number", 2, 64, "revolution number at epoch"},
                    FindCase{"column 0", 1, 0, ""}, FindCase{"column 70", 2, 70, ""},
                    FindCase{"line 3", 3, 1, ""}, FindCase{"line 0", 0, 1, ""}),
    test_support::CaseName());

}  // namespace
