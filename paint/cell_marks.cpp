#include "paint/cell_marks.h"

#include "tle/checksum.h"
#include "tle/layout.h"

namespace paint {
namespace {

constexpr unsigned char kNoBreakSpace = 0xA0;

using platform::kColours;

}  // namespace

int ExpectedDigit(const tle::LineBuffer& line) {
  // With that 0, a checksum column holding '0' passes and another byte there is marked.
  int digit = 0;
  tle::ComputeLineChecksum(line, digit);  // leaves the 0 for a line of another length
  return digit;
}

bool IsWrongByte(tle::ColumnRule rule, unsigned char byte, int expectedDigit) {
  switch (rule) {
    case tle::ColumnRule::kBlank:
      return byte != ' ' && byte != kNoBreakSpace;
    case tle::ColumnRule::kPoint:
      return byte != '.';
    case tle::ColumnRule::kExponentSign:
      return !tle::IsExponentSign(byte);
    case tle::ColumnRule::kChecksum:
      return byte != '0' + expectedDigit;
    case tle::ColumnRule::kNone:
      break;
  }
  return false;
}

std::optional<CellMark> MarkCell(int lineNumber, tle::ColumnRule rule, unsigned char byte,
                                 int expectedDigit) {
  if (!IsWrongByte(rule, byte, expectedDigit)) return std::nullopt;
  switch (rule) {
    case tle::ColumnRule::kBlank:
      return CellMark{kColours.red, kColours.yellow};
    case tle::ColumnRule::kPoint:
      // Line 2's points are marked by their background alone.
      if (lineNumber == 2) return CellMark{std::nullopt, kColours.yellow};
      return CellMark{kColours.green, kColours.yellow};
    case tle::ColumnRule::kExponentSign:
      return CellMark{kColours.blue, kColours.yellow};
    case tle::ColumnRule::kChecksum:
      return CellMark{kColours.white, kColours.black};
    case tle::ColumnRule::kNone:
      break;
  }
  return std::nullopt;
}

}  // namespace paint
