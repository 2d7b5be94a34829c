#include "tle/checksum.h"

namespace tle {

bool ComputeLineChecksum(const LineBuffer& line, int& digit) {
  if (LineLength(line) != kTleLineLength) return false;
  int sum = 0;
  for (int index = 0; index < kChecksumIndex; ++index) {
    const unsigned char byte = line[index];
    if (byte >= '0' && byte <= '9') {
      sum += byte - '0';
    } else if (byte == '-') {
      sum += 1;
    }
  }
  digit = sum % 10;
  return line[kChecksumIndex] == '0' + digit;
}

}  // namespace tle
