#include "tle/layout.h"

#include <algorithm>  // std::ranges::all_of

#include "tle/column_tables.h"

namespace tle {
namespace {

template <std::size_t N>
bool AllAcceptedSeparators(const LineBuffer& line, const std::array<int, N>& columns) {
  return std::ranges::all_of(columns,
                             [&line](int index) { return IsAcceptedSeparator(line[index]); });
}

template <std::size_t N>
bool AllHold(const LineBuffer& line, const std::array<int, N>& columns, unsigned char expected) {
  return std::ranges::all_of(columns, [&](int index) { return line[index] == expected; });
}

bool BeginsWithLineNumber(const LineBuffer& line, unsigned char number) {
  return line[0] == number && line[1] == ' ';
}

}  // namespace

bool CheckTleLayout(const LineBuffer& line1, const LineBuffer& line2) {
  return LineLength(line1) == kTleLineLength && LineLength(line2) == kTleLineLength &&
         CheckTleColumns(line1, line2);
}

bool CheckTleColumns(const LineBuffer& line1, const LineBuffer& line2) {
  return BeginsWithLineNumber(line1, '1') && BeginsWithLineNumber(line2, '2') &&
         AllAcceptedSeparators(line1, kLine1SpaceColumns) &&
         AllAcceptedSeparators(line2, kLine2SpaceColumns) &&
         AllHold(line1, kLine1DotColumns, '.') && AllHold(line2, kLine2DotColumns, '.') &&
         AllHold(line1, kLine1MinusColumns, '-');
}

}  // namespace tle
