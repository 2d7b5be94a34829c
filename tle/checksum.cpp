#include "tle/checksum.h"

#include <array>  // std::array

namespace tle {
namespace {

// What each byte adds to the sum: a digit its value, the minus sign one, anything else nothing.
constexpr std::array<unsigned char, 256> kChecksumWeights = [] {
  std::array<unsigned char, 256> weights{};
  for (int digit = 0; digit <= 9; ++digit) weights['0' + digit] = static_cast<unsigned char>(digit);
  weights['-'] = 1;
  return weights;
}();

}  // namespace

bool ComputeLineChecksum(const LineBuffer& line, int& digit) {
  if (LineLength(line) != kTleLineLength) return false;
  int sum = 0;
  for (int index = 0; index < kChecksumIndex; ++index) sum += kChecksumWeights[line[index]];
  digit = sum % 10;
  return line[kChecksumIndex] == '0' + digit;
}

}  // namespace tle
