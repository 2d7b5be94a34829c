#pragma once
// The numbers that the strict check judges as a whole, beyond their single columns: the catalog
// numbers of both lines, the day of the year, the mean motion, and the international
// designator, which is blank or whole. Shared by the quick pass and the listing.

#include <cstring>  // std::memcmp

#include "tle/catalog_number.h"
#include "tle/element_line.h"
#include "tle/epoch.h"
#include "tle/field_columns.h"
#include "tle/strict_columns.h"

namespace tle::strict_numbers {

static_assert(kLine1Classes[kCatalogNumberColumns.first] == ColumnClass::kCatalogFirst);
static_assert(kLine1Classes[kCatalogNumberColumns.last] == ColumnClass::kCatalogDigit);
static_assert(kLine1Classes[kClassificationColumns.first] == ColumnClass::kClassification);
static_assert(kLine1Classes[kDesignatorColumns.first] == ColumnClass::kDesignatorDigit);
static_assert(kLine1Classes[kPieceColumns.first] == ColumnClass::kPieceFirst);
static_assert(kLine1Classes[kDesignatorColumns.last] == ColumnClass::kPiece);
static_assert(kLine1Classes[kEpochPointIndex] == ColumnClass::kVerdictOnly);
static_assert(kLine2Classes[kMeanMotionColumns.first - 1] == ColumnClass::kSeparator);
static_assert(kLine2Classes[kMeanMotionColumns.last] == ColumnClass::kDigit);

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

// The days of the epoch's year, as the epoch is decoded: 366 also where its year is unreadable,
// so as to flag no day that some year has.
constexpr int DaysOfEpochYear(const LineBuffer& line1) {
  if (!IsDigitRun(line1, kEpochYearColumns.first, kEpochYearColumns.last)) return 366;
  const int twoDigitYear =
      (line1[kEpochYearColumns.first] - '0') * 10 + (line1[kEpochYearColumns.last] - '0');
  return IsLeapYear(FullYear(twoDigitYear)) ? 366 : 365;
}

// The day of the year, for three digits in its columns.
constexpr int EpochDay(const LineBuffer& line1) {
  return (line1[kEpochDayColumns.first] - '0') * 100 +
         (line1[kEpochDayColumns.first + 1] - '0') * 10 + (line1[kEpochDayColumns.last] - '0');
}

// A day up to 365 is one of every year's; only day 366 needs the year, which is seldom.
constexpr bool EpochDayInRange(const LineBuffer& line1) {
  constexpr int kCommonYearDays = 365;
  const int day = EpochDay(line1);
  return day >= 1 && (day <= kCommonYearDays || day <= DaysOfEpochYear(line1));
}

// Whether a mean motion of well-formed places is zero: no digit in it but zeros.
constexpr bool IsZeroMeanMotion(const LineBuffer& line2) {
  for (int index = kMeanMotionColumns.first; index <= kMeanMotionColumns.last; ++index) {
    if (line2[index] >= '1' && line2[index] <= '9') return false;
  }
  return true;
}

}  // namespace tle::strict_numbers
