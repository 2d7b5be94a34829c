#pragma once
// The numbers that the strict check judges as a whole, beyond their single columns: the catalog
// numbers of both lines, the day of the year, the mean motion, and the international
// designator, which is blank or whole. Shared by the quick pass and the listing.

#include <cstring>  // std::memcmp

#include "tle/catalog_number.h"
#include "tle/element_line.h"
#include "tle/strict_columns.h"

namespace tle::strict_numbers {

// Indices (0-based) of what is judged as a whole.
inline constexpr int kClassificationIndex = 7;
inline constexpr int kDesignatorFirst = 9;
inline constexpr int kPieceFirst = 14;
inline constexpr int kDesignatorLast = 16;
inline constexpr int kEpochYearFirst = 18;
inline constexpr int kEpochDayFirst = 20;
inline constexpr int kEpochDayLast = 22;
inline constexpr int kMeanMotionFirst = 52;
inline constexpr int kMeanMotionLast = 62;

static_assert(kLine1Classes[kCatalogNumberColumns.first] == ColumnClass::kCatalogFirst);
static_assert(kLine1Classes[kCatalogNumberColumns.last] == ColumnClass::kCatalogDigit);
static_assert(kLine1Classes[kClassificationIndex] == ColumnClass::kClassification);
static_assert(kLine1Classes[kDesignatorFirst] == ColumnClass::kDesignatorDigit);
static_assert(kLine1Classes[kPieceFirst] == ColumnClass::kPieceFirst);
static_assert(kLine1Classes[kDesignatorLast] == ColumnClass::kPiece);
static_assert(kLine1Classes[kEpochDayLast + 1] == ColumnClass::kVerdictOnly);  // the point
static_assert(kLine2Classes[kMeanMotionFirst - 1] == ColumnClass::kSeparator);
static_assert(kLine2Classes[kMeanMotionLast] == ColumnClass::kDigit);

constexpr bool IsRun(const LineBuffer& line, int first, int last, bool (*holds)(unsigned char)) {
  for (int index = first; index <= last; ++index) {
    if (!holds(line[index])) return false;
  }
  return true;
}

constexpr bool IsBlankRun(const LineBuffer& line, int first, int last) {
  return IsRun(line, first, last, [](unsigned char byte) { return byte == ' '; });
}

constexpr bool IsDigitRun(const LineBuffer& line, int first, int last) {
  return IsRun(line, first, last, IsDigit);
}

inline bool CatalogNumbersAgree(const LineBuffer& line1, const LineBuffer& line2) {
  return std::memcmp(&line1[kCatalogNumberColumns.first], &line2[kCatalogNumberColumns.first],
                     kCatalogNumberColumns.Width()) == 0;
}

// The days of the epoch's year: 366 also where its year is unreadable, so as to flag no day
// that some year has. Of the years 1957 to 2056 that two digits stand for, the leap years are
// those divisible by 4, 2000 among them.
constexpr int DaysOfEpochYear(const LineBuffer& line1) {
  if (!IsDigitRun(line1, kEpochYearFirst, kEpochYearFirst + 1)) return 366;
  const int year = (line1[kEpochYearFirst] - '0') * 10 + (line1[kEpochYearFirst + 1] - '0');
  return year % 4 == 0 ? 366 : 365;
}

// The day of the year, for three digits in its columns.
constexpr int EpochDay(const LineBuffer& line1) {
  return (line1[kEpochDayFirst] - '0') * 100 + (line1[kEpochDayFirst + 1] - '0') * 10 +
         (line1[kEpochDayLast] - '0');
}

constexpr bool EpochDayInRange(const LineBuffer& line1) {
  const int day = EpochDay(line1);
  return day >= 1 && day <= DaysOfEpochYear(line1);
}

// Whether a mean motion of well-formed places is zero: no digit in it but zeros.
constexpr bool IsZeroMeanMotion(const LineBuffer& line2) {
  for (int index = kMeanMotionFirst; index <= kMeanMotionLast; ++index) {
    if (line2[index] >= '1' && line2[index] <= '9') return false;
  }
  return true;
}

}  // namespace tle::strict_numbers
