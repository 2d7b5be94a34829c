#include "tle/checksum.h"

#include <cstdint>  // std::uint8_t, std::uint16_t

namespace tle {
namespace {

// What a byte adds to the sum: a digit its value, the minus sign one, anything else nothing.
// Computed, not looked up, so that the compiler can add many columns in one instruction.
constexpr std::uint8_t ChecksumWeight(std::uint8_t byte) {
  const auto value = static_cast<std::uint8_t>(byte - '0');  // below "0" wraps past 9
  return static_cast<std::uint8_t>((value <= 9 ? value : 0) + (byte == '-' ? 1 : 0));
}

static_assert(ChecksumWeight('0') == 0 && ChecksumWeight('7') == 7 && ChecksumWeight('9') == 9);
static_assert(ChecksumWeight('-') == 1 && ChecksumWeight('+') == 0 && ChecksumWeight('/') == 0);
static_assert(ChecksumWeight(':') == 0 && ChecksumWeight(' ') == 0 && ChecksumWeight(0xB9) == 0);

}  // namespace

bool ComputeLineChecksum(const LineBuffer& line, int& digit) {
  // One pass sums columns 1 to 68 and looks among them for a zero byte, which would end the
  // line early. Every column adds at most 9, so 16 bits hold the sum; narrow lanes add more at
  // a time. The columns that fill whole blocks of 16 go first, so that the compiler adds them
  // 16 at a time even where it will not handle a remainder for itself (GCC at -O2).
  std::uint16_t sum = 0;
  std::uint8_t zeros = 0;
  const auto add = [&](int index) {
    sum = static_cast<std::uint16_t>(sum + ChecksumWeight(line[index]));
    zeros |= static_cast<std::uint8_t>(line[index] == 0);
  };
  constexpr int kWholeBlocks = kChecksumIndex / 16 * 16;
  for (int index = 0; index < kWholeBlocks; ++index) add(index);
  for (int index = kWholeBlocks; index < kChecksumIndex; ++index) add(index);
  // The line is 69 bytes long: no zero byte up to its checksum column, and one right after it.
  if (zeros != 0 || line[kChecksumIndex] == 0 || line[kTleLineLength] != 0) return false;
  digit = sum % 10;
  return line[kChecksumIndex] == '0' + digit;
}

}  // namespace tle
