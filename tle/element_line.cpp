#include "tle/element_line.h"

#include <cstdint>  // std::uint8_t

namespace tle {

int LineLength(const LineBuffer& line) {
  // The zero tail ends every stored line; searching the buffer, not beyond it, keeps a buffer
  // filled by hand without its tail from being read past its end. The smallest index of a zero
  // byte, taken over the whole buffer without a branch, lets the compiler test many bytes at
  // once.
  static_assert(kLineBufferBytes <= 0xFF, "every index and the size fit in one byte");
  constexpr auto kNone = static_cast<std::uint8_t>(kLineBufferBytes);
  std::uint8_t first = kNone;
  for (std::uint8_t index = 0; index < kNone; ++index) {
    const std::uint8_t candidate = line[index] == 0 ? index : kNone;
    first = candidate < first ? candidate : first;
  }
  return first;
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
