#include "gp/value_range.h"

#include <charconv>  // std::from_chars
#include <cstdint>   // std::uint64_t

namespace gp {
namespace {

// Up to this many digits a decimal is closer to no integer than a double's spacing there: the
// nearest double of such a value below, at or above an integer is below, at or above it too.
constexpr std::size_t kExactDigits = 15;
constexpr double kExactBound = 1e15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number of few digits without an exponent: its sign, whole part and whether it has more.
struct ShortDecimal {
  bool negative = false;
  std::uint64_t whole = 0;
  bool fraction = false;  // a digit other than 0 after the point
};

bool ReadShort(std::string_view text, ShortDecimal& value) {
  std::size_t at = 0;
  if (text[0] == '+' || text[0] == '-') value.negative = text[at++] == '-';
  std::size_t digits = 0;
  for (; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
    value.whole = value.whole * 10 + static_cast<std::uint64_t>(text[at] - '0');
  }
  if (at < text.size() && text[at] == '.') {
    for (++at; at < text.size() && IsDigit(text[at]); ++at, ++digits) {
      value.fraction = value.fraction || text[at] != '0';
    }
  }
  return at == text.size() && digits <= kExactDigits;
}

// -1, 0 or 1 as the value is below, at or above the integer `bound` (|bound| < 10^15).
int Compare(const ShortDecimal& value, double bound) {
  const bool zero = value.whole == 0 && !value.fraction;
  if (zero) return bound > 0 ? -1 : (bound < 0 ? 1 : 0);
  if (value.negative != (bound < 0)) return value.negative ? -1 : 1;
  const auto magnitude = static_cast<std::uint64_t>(bound < 0 ? -bound : bound);
  int order = 0;  // of the value's magnitude against the bound's
  if (value.whole != magnitude) {
    order = value.whole < magnitude ? -1 : 1;
  } else {
    order = value.fraction ? 1 : 0;
  }
  return value.negative ? -order : order;
}

bool IsShortInteger(double bound) {
  return bound > -kExactBound && bound < kExactBound &&
         static_cast<double>(static_cast<long long>(bound)) == bound;
}

bool InRange(double value, const Range& range) {
  const bool aboveLow = range.lowOpen ? value > range.low : value >= range.low;
  const bool belowHigh = range.highOpen ? value < range.high : value <= range.high;
  return aboveLow && belowHigh;
}

// -1, 0 or 1 as the value is below, at or above `bound`, or 2 when the digits cannot tell.
int CompareOnDigits(const ShortDecimal& value, double bound) {
  if (bound >= kExactBound) return -1;
  if (bound <= -kExactBound) return 1;
  return IsShortInteger(bound) ? Compare(value, bound) : 2;
}

}  // namespace

bool DecimalInRange(std::string_view text, const Range& range) {
  ShortDecimal value;
  if (ReadShort(text, value)) {
    const int low = CompareOnDigits(value, range.low);
    const int high = CompareOnDigits(value, range.high);
    if (low != 2 && high != 2) {
      return (range.lowOpen ? low > 0 : low >= 0) && (range.highOpen ? high < 0 : high <= 0);
    }
  }
  double number = 0;
  const std::size_t start = text[0] == '+' ? 1 : 0;
  (void)std::from_chars(text.data() + start, text.data() + text.size(), number);
  return InRange(number, range);
}

}  // namespace gp
