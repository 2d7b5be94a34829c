#include "tle/element_line.h"

#include <cstdint>  // std::uint8_t

namespace tle {

int LineLength(const LineBuffer& line) {
  // The zero tail ends every stored line; searching the buffer, not beyond it, keeps a buffer
  // filled by hand without its tail from being read past its end. The smallest index of a zero
  // byte, taken over the whole buffer without a branch, lets the compiler test many bytes at
  // once; the bytes that fill whole blocks of 16 go first, so that it does so even where it
  // will not handle a remainder for itself (GCC at -O2).
  static_assert(kLineBufferBytes <= 0xFF, "every index and the size fit in one byte");
  constexpr auto kNone = static_cast<std::uint8_t>(kLineBufferBytes);
  constexpr auto kWholeBlocks = static_cast<std::uint8_t>(kLineBufferBytes / 16 * 16);
  std::uint8_t first = kNone;
  const auto look = [&](std::uint8_t index) {
    const std::uint8_t candidate = line[index] == 0 ? index : kNone;
    first = candidate < first ? candidate : first;
  };
  for (std::uint8_t index = 0; index < kWholeBlocks; ++index) look(index);
  for (std::uint8_t index = kWholeBlocks; index < kNone; ++index) look(index);
  return first;
}

int ReadDigitRun(const LineBuffer& line, int first, int last) {
  int value = 0;
  for (int index = first; index <= last; ++index) {
    const unsigned char byte = line[index];
    if (!IsDigit(byte)) break;
    value = value * 10 + (byte - '0');
  }
  return value;
}

}  // namespace tle
