/*
 * Holds one constant table that gives the columns of both element lines their descriptions, and
 * declares the lookup over it. Within each line the ranges run from 1 to 69 without a gap or an
 * overlap, separators included, so the first match that FindTleField meets is also the only one,
 * and nullptr means a line or column outside the format.
 */
#pragma once
// The fields of the element-set format, column by column, in words for people: the dialog's
// tooltips and the batch checker's reports name them from this one table.

#include <array>        // std::array
#include <string_view>  // std::string_view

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

inline constexpr std::array<TleField, 36> kTleFields{{
    {1, 1, 1, "line number"},
    {1, 2, 2, "blank between the line number and the catalog number"},
    {1, 3, 7, "satellite catalog number"},
    {1, 8, 8, "classification (U unclassified, C classified, S secret)"},
    {1, 9, 9, "blank between the classification and the international designator"},
    {1, 10, 17, "international designator (launch year, launch number and piece)"},
    {1, 18, 18, "blank between the international designator and the epoch"},
    {1, 19, 32, "epoch (year, day of year and fraction)"},
    {1, 33, 33, "blank between the epoch and the first derivative of mean motion"},
    {1, 34, 43, "first derivative of mean motion (revolutions per day squared, halved)"},
    {1, 44, 44, "blank between the first and the second derivative of mean motion"},
    {1, 45, 52, "second derivative of mean motion (decimal point assumed, with exponent)"},
    {1, 53, 53, "blank between the second derivative of mean motion and the drag term"},
    {1, 54, 61, "BSTAR drag term (decimal point assumed, with exponent)"},
    {1, 62, 62, "blank between the drag term and the ephemeris type"},
    {1, 63, 63, "ephemeris type"},
    {1, 64, 64, "blank between the ephemeris type and the element set number"},
    {1, 65, 68, "element set number"},
    {1, 69, 69, "checksum (modulo 10)"},
    {2, 1, 1, "line number"},
    {2, 2, 2, "blank between the line number and the catalog number"},
    {2, 3, 7, "satellite catalog number"},
    {2, 8, 8, "blank between the catalog number and the inclination"},
    {2, 9, 16, "inclination (degrees)"},
    {2, 17, 17, "blank between the inclination and the right ascension of the ascending node"},
    {2, 18, 25, "right ascension of the ascending node (degrees)"},
    {2, 26, 26, "blank between the right ascension of the ascending node and the eccentricity"},
    {2, 27, 33, "eccentricity (decimal point assumed)"},
    {2, 34, 34, "blank between the eccentricity and the argument of perigee"},
    {2, 35, 42, "argument of perigee (degrees)"},
    {2, 43, 43, "blank between the argument of perigee and the mean anomaly"},
    {2, 44, 51, "mean anomaly (degrees)"},
    {2, 52, 52, "blank between the mean anomaly and the mean motion"},
    {2, 53, 63, "mean motion (revolutions per day)"},
    {2, 64, 68, "revolution number at epoch"},
    {2, 69, 69, "checksum (modulo 10)"},
}};

// The field of the given line (1 or 2) that holds `column` (1 to 69), or nullptr.
const TleField* FindTleField(int line, int column);

}  // namespace tle
