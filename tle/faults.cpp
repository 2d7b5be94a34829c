#include "tle/faults.h"

#include <array>   // std::array
#include <vector>  // std::vector

#include "tle/checksum.h"
#include "tle/column_tables.h"
#include "tle/layout.h"

namespace tle {
namespace {

// A column that the column tables fix (0-based), and the character it must hold.
struct Requirement {
  int index;
  unsigned char character;
};

// The fixed columns of element line 1 or 2 in column order; the checksum column is left to the
// checksum. Built once, since a catalog may have many broken sets to list, and short, so that
// a line is looked at only where the tables fix it.
using Requirements = std::vector<Requirement>;

Requirements RequirementsOf(int lineNumber) {
  Requirements required{{0, static_cast<unsigned char>('0' + lineNumber)}};
  for (int index = 1; index < kTleLineLength; ++index) {
    switch (ColumnRuleAt(lineNumber, index)) {
      case ColumnRule::kBlank:
        required.push_back({index, ' '});
        break;
      case ColumnRule::kPoint:
        required.push_back({index, '.'});
        break;
      case ColumnRule::kMinus:
        required.push_back({index, '-'});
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
  // Most broken lines keep their columns, and need not be looked at one by one.
  if (!CheckLineColumns(lineNumber, line)) {
    for (const auto& [index, character] : RequiredCharacters(lineNumber)) {
      if (index >= length) break;
      if (!Holds(line[index], character, index)) {
        faults.push_back({TleFaultKind::kCharacter, index + 1, line[index], character});
      }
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
