#pragma once
// An element line as the whole program holds it: one byte per character, zero filled.

#include <array>    // std::array
#include <cstddef>  // std::size_t

namespace tle {

// The only accepted length of an element line; column 69 holds the checksum digit.
inline constexpr int kTleLineLength = 69;
inline constexpr int kChecksumIndex = kTleLineLength - 1;

// No line is seen beyond its first 80 units.
inline constexpr int kLineBufferUnits = 80;

// Room for 69 characters and a zero tail; every byte from index 69 on stays 0, so a line
// is always a zero-terminated byte string of at most 69 characters.
inline constexpr std::size_t kLineBufferBytes = 81;
using LineBuffer = std::array<unsigned char, kLineBufferBytes>;

// The name line of a three-line set: 47 UTF-16 units and a terminating zero.
inline constexpr std::size_t kSatNameUnits = 48;
using SatNameBuffer = std::array<char16_t, kSatNameUnits>;

// The digits "0" to "9"; every reader of a number takes these and no other byte for a digit.
constexpr bool IsDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// Number of bytes before the first zero byte (at most kTleLineLength in a stored line).
int LineLength(const LineBuffer& line);

// Reads a number as a run of the digits "0" to "9" from index `first` to `last`, stopping at
// the first other byte; 0 when the byte at `first` is not a digit.
int ReadDigitRun(const LineBuffer& line, int first, int last);

}  // namespace tle
