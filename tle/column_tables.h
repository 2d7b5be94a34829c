#pragma once
// The fixed columns of the element-set format, as 0-based indices. The five named tables take
// them from the fields' columns; from the tables the compiler derives one rule per column of
// each line (kLine1Rules, kLine2Rules). The layout check, the fault list, the debug grid and its
// tooltips all read those rules.

#include <algorithm>  // std::is_sorted, std::ranges::count
#include <array>      // std::array
#include <cstddef>    // std::size_t
#include <span>       // std::span

#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// Separator blanks of line 1: after the line number, the classification, the international
// designator, the epoch, both derivatives of mean motion, the drag term and the ephemeris type.
inline constexpr std::array<int, 8> kLine1SpaceColumns{
    BlankAfter(kLineNumberColumns).first,      BlankAfter(kClassificationColumns).first,
    BlankAfter(kDesignatorColumns).first,      BlankAfter(kEpochColumns).first,
    BlankAfter(kFirstDerivativeColumns).first, BlankAfter(kSecondDerivativeColumns).first,
    BlankAfter(kDragTermColumns).first,        BlankAfter(kEphemerisTypeColumns).first};
// Separator blanks of line 2: after the line number, the catalog number, the inclination, the
// node, the eccentricity, the argument of perigee and the mean anomaly. The mean motion runs
// straight into the revolution number, so there is no blank to check between them.
inline constexpr std::array<int, 7> kLine2SpaceColumns{
    BlankAfter(kLineNumberColumns).first,   BlankAfter(kCatalogNumberColumns).first,
    BlankAfter(kInclinationColumns).first,  BlankAfter(kNodeColumns).first,
    BlankAfter(kEccentricityColumns).first, BlankAfter(kPerigeeColumns).first,
    BlankAfter(kMeanAnomalyColumns).first};
// Decimal points of line 1: the epoch's, and the first derivative's after its sign.
inline constexpr std::array<int, 2> kLine1DotColumns{kEpochPointIndex,
                                                     kFirstDerivativeColumns.first + 1};
// Decimal points of line 2: after the three places of the angles' degrees (inclination, node,
// argument of perigee, mean anomaly) and the two of the mean motion's revolutions.
inline constexpr std::array<int, 5> kLine2DotColumns{
    kInclinationColumns.first + 3, kNodeColumns.first + 3, kPerigeeColumns.first + 3,
    kMeanAnomalyColumns.first + 3, kMeanMotionColumns.first + 2};
// Exponent signs of line 1, "-" or "+", in the next-to-last column of the second derivative and
// of the drag term. Line 2 has none.
inline constexpr std::array<int, 2> kLine1MinusColumns{kSecondDerivativeColumns.last - 1,
                                                       kDragTermColumns.last - 1};

static_assert(std::is_sorted(kLine1SpaceColumns.begin(), kLine1SpaceColumns.end()));
static_assert(std::is_sorted(kLine2SpaceColumns.begin(), kLine2SpaceColumns.end()));
static_assert(std::is_sorted(kLine1DotColumns.begin(), kLine1DotColumns.end()));
static_assert(std::is_sorted(kLine2DotColumns.begin(), kLine2DotColumns.end()));
static_assert(std::is_sorted(kLine1MinusColumns.begin(), kLine1MinusColumns.end()));

// What a column of an element line must hold. Index 0, the line number, has no rule here: the
// layout check compares it with the line's own number.
enum class ColumnRule : unsigned char { kNone, kBlank, kPoint, kExponentSign, kChecksum };

// One rule for each index (0 to 68) of an element line.
using LineRules = std::array<ColumnRule, kTleLineLength>;

// A column that a table fixes, with its rule; the checksum column is not one of them.
struct FixedColumn {
  int index;
  ColumnRule rule;
};

namespace column_rules {

constexpr LineRules MakeLineRules(std::span<const int> blanks, std::span<const int> points,
                                  std::span<const int> minusSigns) {
  LineRules rules{};
  for (const int index : blanks) rules[index] = ColumnRule::kBlank;
  for (const int index : points) rules[index] = ColumnRule::kPoint;
  for (const int index : minusSigns) rules[index] = ColumnRule::kExponentSign;
  rules[kChecksumIndex] = ColumnRule::kChecksum;
  return rules;
}

constexpr std::size_t CountFixed(const LineRules& rules) {
  return rules.size() - static_cast<std::size_t>(std::ranges::count(rules, ColumnRule::kNone)) - 1;
}

template <std::size_t N>
constexpr std::array<FixedColumn, N> ListFixed(const LineRules& rules) {
  std::array<FixedColumn, N> fixed{};
  std::size_t next = 0;
  for (int index = 0; index < kChecksumIndex; ++index) {
    if (rules[index] != ColumnRule::kNone) fixed[next++] = {index, rules[index]};
  }
  return fixed;
}

}  // namespace column_rules

inline constexpr LineRules kLine1Rules =
    column_rules::MakeLineRules(kLine1SpaceColumns, kLine1DotColumns, kLine1MinusColumns);
inline constexpr LineRules kLine2Rules =
    column_rules::MakeLineRules(kLine2SpaceColumns, kLine2DotColumns, {});

// Each table entry gave its own column a rule: no column stands in two tables of one line, and
// none is the line number or the checksum.
static_assert(column_rules::CountFixed(kLine1Rules) ==
              kLine1SpaceColumns.size() + kLine1DotColumns.size() + kLine1MinusColumns.size());
static_assert(column_rules::CountFixed(kLine2Rules) ==
              kLine2SpaceColumns.size() + kLine2DotColumns.size());
static_assert(kLine1Rules[0] == ColumnRule::kNone && kLine2Rules[0] == ColumnRule::kNone);

// The fixed columns of each line in column order, for checks that look at those columns alone.
inline constexpr auto kLine1FixedColumns =
    column_rules::ListFixed<column_rules::CountFixed(kLine1Rules)>(kLine1Rules);
inline constexpr auto kLine2FixedColumns =
    column_rules::ListFixed<column_rules::CountFixed(kLine2Rules)>(kLine2Rules);

// The rules of element line `lineNumber` (1 or 2).
constexpr const LineRules& LineRulesOf(int lineNumber) {
  return lineNumber == 1 ? kLine1Rules : kLine2Rules;
}

// The rule for index `index` (0 to 68) of element line `lineNumber` (1 or 2).
constexpr ColumnRule ColumnRuleAt(int lineNumber, int index) {
  return LineRulesOf(lineNumber)[static_cast<std::size_t>(index)];
}

// The fixed columns of element line `lineNumber` (1 or 2), in column order.
constexpr std::span<const FixedColumn> FixedColumnsOf(int lineNumber) {
  return lineNumber == 1 ? std::span<const FixedColumn>(kLine1FixedColumns)
                         : std::span<const FixedColumn>(kLine2FixedColumns);
}

}  // namespace tle
