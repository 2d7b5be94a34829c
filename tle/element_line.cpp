#include "tle/element_line.h"

namespace tle {

int LineLength(const LineBuffer& line) {
  int length = 0;
  while (line[length] != 0) ++length;  // the buffer's zero tail ends every line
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
