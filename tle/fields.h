#pragma once
// The fields of the element-set format, column by column, in words for people: the dialog's
// tooltips and the batch checker's reports name them from this one table. Their columns are
// those of field_columns.h.

#include <array>        // std::array
#include <string_view>  // std::string_view

#include "tle/field_columns.h"

namespace tle {

// One run of neighbouring columns on one line; a single column has equal ends.
struct TleField {
  int line;         // 1 or 2
  // Both ends belong to the field, so its width is lastColumn - firstColumn + 1: columns 10 to 17
  // are eight. An index into a line buffer is one less than the column, so column 69 is index 68.
  int firstColumn;  // counted from 1, as the format counts
  int lastColumn;
  std::string_view description;
};

namespace field_table {

constexpr TleField Field(int line, FieldColumns columns, std::string_view description) {
  return {line, columns.first + 1, columns.last + 1, description};
}

constexpr TleField Blank(int line, FieldColumns after, std::string_view description) {
  return Field(line, BlankAfter(after), description);
}

}  // namespace field_table

using field_table::Blank;
using field_table::Field;

inline constexpr std::array<TleField, 36> kTleFields{{
    Field(1, kLineNumberColumns, "line number"),
    Blank(1, kLineNumberColumns, "blank between the line number and the catalog number"),
    Field(1, kCatalogNumberColumns, "satellite catalog number"),
    Field(1, kClassificationColumns, "classification (U unclassified, C classified, S secret)"),
    Blank(1, kClassificationColumns,
          "blank between the classification and the international designator"),
    Field(1, kDesignatorColumns, "international designator (launch year, launch number and piece)"),
    Blank(1, kDesignatorColumns, "blank between the international designator and the epoch"),
    Field(1, kEpochColumns, "epoch (year, day of year and fraction)"),
    Blank(1, kEpochColumns, "blank between the epoch and the first derivative of mean motion"),
    Field(1, kFirstDerivativeColumns,
          "first derivative of mean motion (revolutions per day squared, halved)"),
    Blank(1, kFirstDerivativeColumns,
          "blank between the first and the second derivative of mean motion"),
    Field(1, kSecondDerivativeColumns,
          "second derivative of mean motion (decimal point assumed, with exponent)"),
    Blank(1, kSecondDerivativeColumns,
          "blank between the second derivative of mean motion and the drag term"),
    Field(1, kDragTermColumns, "BSTAR drag term (decimal point assumed, with exponent)"),
    Blank(1, kDragTermColumns, "blank between the drag term and the ephemeris type"),
    Field(1, kEphemerisTypeColumns, "ephemeris type"),
    Blank(1, kEphemerisTypeColumns, "blank between the ephemeris type and the element set number"),
    Field(1, kElementSetNumberColumns, "element set number"),
    Field(1, kChecksumColumns, "checksum (modulo 10)"),
    Field(2, kLineNumberColumns, "line number"),
    Blank(2, kLineNumberColumns, "blank between the line number and the catalog number"),
    Field(2, kCatalogNumberColumns, "satellite catalog number"),
    Blank(2, kCatalogNumberColumns, "blank between the catalog number and the inclination"),
    Field(2, kInclinationColumns, "inclination (degrees)"),
    Blank(2, kInclinationColumns,
          "blank between the inclination and the right ascension of the ascending node"),
    Field(2, kNodeColumns, "right ascension of the ascending node (degrees)"),
    Blank(2, kNodeColumns,
          "blank between the right ascension of the ascending node and the eccentricity"),
    Field(2, kEccentricityColumns, "eccentricity (decimal point assumed)"),
    Blank(2, kEccentricityColumns, "blank between the eccentricity and the argument of perigee"),
    Field(2, kPerigeeColumns, "argument of perigee (degrees)"),
    Blank(2, kPerigeeColumns, "blank between the argument of perigee and the mean anomaly"),
    Field(2, kMeanAnomalyColumns, "mean anomaly (degrees)"),
    Blank(2, kMeanAnomalyColumns, "blank between the mean anomaly and the mean motion"),
    Field(2, kMeanMotionColumns, "mean motion (revolutions per day)"),
    Field(2, kRevolutionNumberColumns, "revolution number at epoch"),
    Field(2, kChecksumColumns, "checksum (modulo 10)"),
}};

// The field of the given line (1 or 2) that holds `column` (1 to 69), or nullptr.
const TleField* FindTleField(int line, int column);

}  // namespace tle
