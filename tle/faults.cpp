#include "tle/faults.h"

#include <array>  // std::array

#include "tle/checksum.h"
#include "tle/column_tables.h"
#include "tle/layout.h"

namespace tle {
namespace {

// The character each column of element line 1 and 2 must hold by the column tables, 0 for a
// free column and for the checksum column, which is left to the checksum. Built once, since a
// catalog may have many broken sets to list.
using Requirements = std::array<unsigned char, kTleLineLength>;

Requirements RequirementsOf(int lineNumber) {
  Requirements required{};
  required[0] = static_cast<unsigned char>('0' + lineNumber);
  for (int index = 1; index < kTleLineLength; ++index) {
    switch (ColumnRuleAt(lineNumber, index)) {
      case ColumnRule::kBlank:
        required[index] = ' ';
        break;
      case ColumnRule::kPoint:
        required[index] = '.';
        break;
      case ColumnRule::kMinus:
        required[index] = '-';
        break;
      case ColumnRule::kNone:
      case ColumnRule::kChecksum:
        break;
    }
  }
  return required;
}

const Requirements& RequiredCharacters(int lineNumber) {
  static const std::array<Requirements, 2> kRequired{RequirementsOf(1), RequirementsOf(2)};
  return kRequired[lineNumber == 1 ? 0 : 1];
}

// The blank after the line number must be a plain 0x20; the other blanks take more.
bool Holds(unsigned char byte, unsigned char required, int index) {
  if (required == ' ' && index != 1) return IsAcceptedSeparator(byte);
  return byte == required;
}

}  // namespace

std::vector<TleFault> ListLineFaults(int lineNumber, const LineBuffer& line) {
  std::vector<TleFault> faults;
  ListLineFaults(lineNumber, line, faults);
  return faults;
}

void ListLineFaults(int lineNumber, const LineBuffer& line, std::vector<TleFault>& faults) {
  faults.clear();
  const int length = LineLength(line);
  const Requirements& required = RequiredCharacters(lineNumber);
  for (int index = 0; index < length; ++index) {
    if (required[index] != 0 && !Holds(line[index], required[index], index)) {
      faults.push_back({TleFaultKind::kCharacter, index + 1, line[index], required[index]});
    }
  }
  int digit = 0;
  if (length < kTleLineLength) {
    faults.push_back({TleFaultKind::kEndsEarly, length + 1, 0, 0});
  } else if (!ComputeLineChecksum(line, digit)) {
    faults.push_back({TleFaultKind::kChecksum, kTleLineLength, line[kChecksumIndex],
                      static_cast<unsigned char>('0' + digit)});
  }
}

}  // namespace tle
