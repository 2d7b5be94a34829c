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
  return CheckLineColumns(1, line1) && CheckLineColumns(2, line2);
}

bool CheckLineColumns(int lineNumber, const LineBuffer& line) {
  if (lineNumber == 1) {
    return BeginsWithLineNumber(line, '1') && AllAcceptedSeparators(line, kLine1SpaceColumns) &&
           AllHold(line, kLine1DotColumns, '.') && AllHold(line, kLine1MinusColumns, '-');
  }
  return BeginsWithLineNumber(line, '2') && AllAcceptedSeparators(line, kLine2SpaceColumns) &&
         AllHold(line, kLine2DotColumns, '.');
}

}  // namespace tle
