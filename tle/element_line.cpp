#include "tle/element_line.h"

namespace tle {

int LineLength(const LineBuffer& line) {
  // The zero tail ends every stored line; the bound keeps a buffer filled by hand without
  // its tail from being read past its end.
  int length = 0;
  while (length < static_cast<int>(line.size()) && line[length] != 0) ++length;
  return length;
}

int ReadDigitRun(const LineBuffer& line, int first, int last) {
  int value = 0;
  for (int index = first; index <= last; ++index) {
    const unsigned char byte = line[index];
    if (byte < '0' || byte > '9') break;
    value = value * 10 + (byte - '0');
  }
  return value;
}

}  // namespace tle
