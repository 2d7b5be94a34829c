#pragma once
// Powers of ten as doubles, for reading decimals from their digits without a library's pow.

#include <array>    // std::array
#include <cstddef>  // std::size_t

namespace tle {

// Every power of ten up to 10^15 is a double exactly, and so is every whole number of up to 15
// digits: IEEE division rounds the quotient of the two to the double nearest the decimal,
// which is the double that from_chars reads.
inline constexpr std::size_t kExactDecimalDigits = 15;
inline constexpr std::array<double, kExactDecimalDigits + 1> kExactPowersOfTen = [] {
  std::array<double, kExactDecimalDigits + 1> powers{};
  double power = 1.0;
  for (double& entry : powers) {
    entry = power;
    power *= 10.0;
  }
  return powers;
}();

// Ten to the powers from -`kReach` to `kReach`, each the double nearest it: the exact powers,
// and one over them, which IEEE division rounds to the nearest double of the decimal, on every
// platform alike where a library's pow may miss by a unit in the last place.
template <int kReach>
constexpr std::array<double, 2 * kReach + 1> NearestPowersOfTen() {
  static_assert(kReach >= 0 && kReach <= static_cast<int>(kExactDecimalDigits));
  std::array<double, 2 * kReach + 1> powers{};
  for (std::size_t index = 0; index < powers.size(); ++index) {
    const int exponent = static_cast<int>(index) - kReach;
    const double exact =
        kExactPowersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    powers[index] = exponent < 0 ? 1.0 / exact : exact;
  }
  return powers;
}

static_assert(kExactPowersOfTen[15] == 1e15);
static_assert(NearestPowersOfTen<9>()[0] == 1e-9 && NearestPowersOfTen<9>()[4] == 1e-5);

}  // namespace tle
