#pragma once
// Numbers of GP data as the decimal digits they were written with: read, rounded and written
// again on the digits alone, so that no value passes through binary floating point.

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace gp {

// sign × digits × 10^exponent. Zero has no digits and no sign: a negative zero is a zero.
struct Decimal {
  bool negative = false;
  std::string digits;  // no leading or trailing zeros
  int exponent = 0;

  [[nodiscard]] bool IsZero() const { return digits.empty(); }
  // The power of ten of the leading digit (for 0.0123, -2); meaningless for zero.
  [[nodiscard]] int LeadingPower() const { return static_cast<int>(digits.size()) + exponent - 1; }
};

// How a value with more digits than its field holds loses the rest.
enum class Cut : unsigned char {
  kRound,     // to the nearest, a half away from zero
  kTruncate,  // toward zero
};

// The value as a multiple of 10^power, cut as asked.
Decimal RoundedTo(const Decimal& value, int power, Cut cut);

// "[+-]digits[.digits][(E|e)[+-]digits]", where a point may stand first or last but not alone.
// Anything else, blanks included, is not a number.
std::optional<Decimal> ParseDecimal(std::string_view text);

// Whether the text is a number of the form ParseDecimal reads, without reading it.
bool IsDecimalText(std::string_view text);

// The value as a whole number of units of 10^-decimals, cut toward zero, as plain digits
// ("0" for zero); nothing when it has more than `maxDigits` digits.
std::optional<std::string> ScaledDigits(const Decimal& value, int decimals, int maxDigits);

// The value with exactly `decimals` decimals, cut toward zero: "-1.2300".
std::string FixedText(const Decimal& value, int decimals);

// The shortest plain text of the value: "0.0001405", "15.4947758", "-3", "0".
std::string PlainText(const Decimal& value);

// The form CelesTrak gives a value of the set's exponent fields: ".9113E-4", "-.11606E-4",
// ".5" for a power of 0, "0" for zero.
std::string PointExponentText(const Decimal& value);

// A JSON number as CelesTrak's JSON writes one: plain from 10^-4 up, with an exponent below
// ("9.113e-5", "1.0e-5") and from 10^15 up ("1.0e+15").
std::string JsonNumberText(const Decimal& value);

}  // namespace gp
