#include "tle/faults.h"

#include <vector>  // std::vector

#include "tle/checksum.h"
#include "tle/column_tables.h"
#include "tle/layout.h"

namespace tle {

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
    const auto lineNumberCharacter = static_cast<unsigned char>('0' + lineNumber);
    if (length > 0 && line[0] != lineNumberCharacter) {
      faults.push_back({TleFaultKind::kCharacter, 1, line[0], lineNumberCharacter});
    }
    for (const FixedColumn column : FixedColumnsOf(lineNumber)) {
      if (column.index >= length) break;
      if (!IsAcceptedInColumn(column, line[column.index])) {
        faults.push_back({TleFaultKind::kCharacter, column.index + 1, line[column.index],
                          RequiredCharacter(column.rule), column.rule});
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
