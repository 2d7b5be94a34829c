/*
 * Reads each line's number and compares the values, not the bytes, so "00005" agrees with "5"
 * before a blank.
 */
#include "tle/catalog_number.h"

namespace tle {

int LineCatalogNumber(const LineBuffer& line) { return ReadDigitRun(line, 2, 7); }

std::optional<int> AgreedCatalogNumber(const LineBuffer& line1, const LineBuffer& line2) {
  const int number = LineCatalogNumber(line1);
  if (number != LineCatalogNumber(line2)) return std::nullopt;
  return number;
}

}  // namespace tle
