#include "tle/element_line.h"

#include <algorithm>  // std::find

namespace tle {

int LineLength(const LineBuffer& line) {
  // The zero tail ends every stored line; searching the buffer, not beyond it, keeps a buffer
  // filled by hand without its tail from being read past its end.
  return static_cast<int>(std::find(line.begin(), line.end(), 0) - line.begin());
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
