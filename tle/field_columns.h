#pragma once
// Where each field of an element line stands, as 0-based indices: the one place that names a
// field's columns. The readers of the fields, the strict check, the repairs and the field table
// for people (fields.h) all take the columns from these names.

#include "tle/element_line.h"

namespace tle {

// The first and last index of a field, both in the field.
struct FieldColumns {
  int first;
  int last;

  [[nodiscard]] constexpr int Width() const { return last - first + 1; }
  [[nodiscard]] constexpr bool Holds(int index) const { return index >= first && index <= last; }
};

// The single column after `field`, where a separator blank stands.
constexpr FieldColumns BlankAfter(FieldColumns field) { return {field.last + 1, field.last + 1}; }

// Both lines.
inline constexpr FieldColumns kLineNumberColumns{0, 0};
// Five digits, or the Alpha-5 form: a capital letter for the ten-thousands and four digits.
inline constexpr FieldColumns kCatalogNumberColumns{2, 6};
inline constexpr FieldColumns kChecksumColumns{kChecksumIndex, kChecksumIndex};

// Line 1.
inline constexpr FieldColumns kClassificationColumns{7, 7};
// The launch year (two digits), the launch number of the year (three) and the piece (letters).
inline constexpr FieldColumns kDesignatorColumns{9, 16};
inline constexpr FieldColumns kLaunchYearColumns{9, 10};
inline constexpr FieldColumns kPieceColumns{14, 16};
// The two-digit year, the day of the year, the point and the day's fraction.
inline constexpr FieldColumns kEpochColumns{18, 31};
inline constexpr FieldColumns kEpochYearColumns{18, 19};
inline constexpr FieldColumns kEpochDayColumns{20, 22};
inline constexpr int kEpochPointIndex = 23;
inline constexpr FieldColumns kEpochFractionColumns{24, 31};
inline constexpr FieldColumns kFirstDerivativeColumns{33, 42};
// Both with an implied decimal point and an exponent whose sign stands in their next-to-last
// column.
inline constexpr FieldColumns kSecondDerivativeColumns{44, 51};
inline constexpr FieldColumns kDragTermColumns{53, 60};
inline constexpr FieldColumns kEphemerisTypeColumns{62, 62};
inline constexpr FieldColumns kElementSetNumberColumns{64, 67};

// Line 2.
inline constexpr FieldColumns kInclinationColumns{8, 15};
inline constexpr FieldColumns kNodeColumns{17, 24};
inline constexpr FieldColumns kEccentricityColumns{26, 32};
inline constexpr FieldColumns kPerigeeColumns{34, 41};
inline constexpr FieldColumns kMeanAnomalyColumns{43, 50};
inline constexpr FieldColumns kMeanMotionColumns{52, 62};
inline constexpr FieldColumns kRevolutionNumberColumns{63, 67};

static_assert(kEpochYearColumns.first == kEpochColumns.first &&
              kEpochDayColumns.first == kEpochYearColumns.last + 1 &&
              kEpochPointIndex == kEpochDayColumns.last + 1 &&
              kEpochFractionColumns.first == kEpochPointIndex + 1 &&
              kEpochFractionColumns.last == kEpochColumns.last);
static_assert(kLaunchYearColumns.first == kDesignatorColumns.first &&
              kPieceColumns.last == kDesignatorColumns.last);
// The mean motion runs straight into the revolution number.
static_assert(kRevolutionNumberColumns.first == kMeanMotionColumns.last + 1);

}  // namespace tle
