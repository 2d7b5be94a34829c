#include "gp/value_range.h"

#include <charconv>  // std::from_chars
#include <cstdint>   // std::uint64_t
#include <optional>  // std::optional

#include "gp/decimal.h"
#include "tle/powers_of_ten.h"

namespace gp {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The double of a number of few digits without an exponent, its digits over the exact power
// of its decimals; nothing for any other text.
std::optional<double> ShortDecimalValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  std::size_t at = 0;
  const bool negative = text[0] == '-';
  if (negative || text[0] == '+') ++at;
  std::uint64_t digits = 0;
  std::size_t count = 0;
  std::size_t decimals = 0;
  bool point = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (IsDigit(c)) {
      if (++count > tle::kExactDecimalDigits) return std::nullopt;
      digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  const double value = static_cast<double>(digits) / tle::kExactPowersOfTen[decimals];
  return negative ? -value : value;
}

}  // namespace

std::optional<bool> DecimalInRange(std::string_view text, const Range& range) {
  std::optional<double> value = ShortDecimalValue(text);
  if (!value) {
    if (!IsDecimalText(text)) return std::nullopt;
    double number = 0;
    const std::size_t start = text[0] == '+' ? 1 : 0;
    (void)std::from_chars(text.data() + start, text.data() + text.size(), number);
    value = number;
  }
  const bool aboveLow = range.lowOpen ? *value > range.low : *value >= range.low;
  const bool belowHigh = range.highOpen ? *value < range.high : *value <= range.high;
  return aboveLow && belowHigh;
}

}  // namespace gp
