#include "tle/faults.h"

#include <optional>  // std::optional

#include "tle/checksum.h"
#include "tle/column_tables.h"
#include "tle/layout.h"

namespace tle {
namespace {

// The character a fixed column of the line must hold, or nothing for a free column. The
// checksum column is left to the checksum.
std::optional<unsigned char> RequiredCharacter(int lineNumber, int index) {
  if (index == 0) return static_cast<unsigned char>('0' + lineNumber);
  switch (ColumnRuleAt(lineNumber, index)) {
    case ColumnRule::kBlank: return ' ';
    case ColumnRule::kPoint: return '.';
    case ColumnRule::kMinus: return '-';
    case ColumnRule::kNone:
    case ColumnRule::kChecksum: break;
  }
  return std::nullopt;
}

// The blank after the line number must be a plain 0x20; the other blanks take more.
bool Holds(unsigned char byte, unsigned char required, int index) {
  if (required == ' ' && index != 1) return IsAcceptedSeparator(byte);
  return byte == required;
}

}  // namespace

std::vector<TleFault> ListLineFaults(int lineNumber, const LineBuffer& line) {
  std::vector<TleFault> faults;
  const int length = LineLength(line);
  for (int index = 0; index < length; ++index) {
    const std::optional<unsigned char> required = RequiredCharacter(lineNumber, index);
    if (required && !Holds(line[index], *required, index)) {
      faults.push_back({TleFaultKind::kCharacter, index + 1, line[index], *required});
    }
  }
  int digit = 0;
  if (length < kTleLineLength) {
    faults.push_back({TleFaultKind::kEndsEarly, length + 1, 0, 0});
  } else if (!ComputeLineChecksum(line, digit)) {
    faults.push_back({TleFaultKind::kChecksum, kTleLineLength, line[kChecksumIndex],
                      static_cast<unsigned char>('0' + digit)});
  }
  return faults;
}

}  // namespace tle
