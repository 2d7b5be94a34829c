#include "gp/decimal.h"

#include <algorithm>  // std::min
#include <charconv>   // std::from_chars
#include <cstddef>    // std::size_t

namespace gp {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Exponents beyond this are not numbers of GP data; the bound keeps the arithmetic in an int.
constexpr int kExponentLimit = 10'000;

void Normalise(Decimal& value) {
  const std::size_t first = value.digits.find_first_not_of('0');
  if (first == std::string::npos) {
    value = Decimal{};
    return;
  }
  const std::size_t last = value.digits.find_last_not_of('0');
  value.exponent += static_cast<int>(value.digits.size() - 1 - last);
  value.digits = value.digits.substr(first, last - first + 1);
}

// The number whose digits are those of `whole` and `fraction` times 10^exponent, without the
// zeros before the first other digit; the zeros after the last go into the exponent. Taken from
// the text in two pieces, without a loop over its digits.
Decimal FromDigits(bool negative, std::string_view whole, std::string_view fraction, int exponent) {
  exponent -= static_cast<int>(fraction.size());
  whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
  if (whole.empty()) {
    fraction.remove_prefix(std::min(fraction.find_first_not_of('0'), fraction.size()));
  }
  const auto dropTrailingZeros = [&exponent](std::string_view& part) {
    const std::size_t last = part.find_last_not_of('0');
    const std::size_t kept = last == std::string_view::npos ? 0 : last + 1;
    exponent += static_cast<int>(part.size() - kept);
    part.remove_suffix(part.size() - kept);
  };
  dropTrailingZeros(fraction);
  if (fraction.empty()) dropTrailingZeros(whole);
  if (whole.empty() && fraction.empty()) return Decimal{};  // a negative zero is a zero
  Decimal value;
  value.negative = negative;
  value.digits.reserve(whole.size() + fraction.size());
  value.digits.append(whole).append(fraction);
  value.exponent = exponent;
  return value;
}

}  // namespace

bool IsDecimalText(std::string_view text) {
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  bool digits = false;
  bool point = false;
  for (; at < text.size(); ++at) {
    if (IsDigit(text[at])) {
      digits = true;
    } else if (text[at] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return false;
  if (at == text.size()) return true;
  if (text[at] != 'e' && text[at] != 'E') return false;
  ++at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  const std::size_t first = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  // An exponent of five digits or more may be beyond ParseDecimal's limit: it decides.
  constexpr std::size_t kExponentDigits = 5;
  return at == text.size() && at > first &&
         (at - first < kExponentDigits || ParseDecimal(text).has_value());
}

std::optional<Decimal> ParseDecimal(std::string_view text) {
  Decimal value;
  std::size_t at = 0;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) value.negative = text[at++] == '-';
  const std::size_t wholeStart = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  std::string_view whole = text.substr(wholeStart, at - wholeStart);
  std::string_view fraction;
  if (at < text.size() && text[at] == '.') {
    const std::size_t fractionStart = ++at;
    while (at < text.size() && IsDigit(text[at])) ++at;
    fraction = text.substr(fractionStart, at - fractionStart);
  }
  if (whole.empty() && fraction.empty()) return std::nullopt;
  int exponent = 0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    if (at < text.size() && text[at] == '+' && at + 1 < text.size() && IsDigit(text[at + 1])) {
      ++at;
    }
    const char* begin = text.data() + at;
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(begin, end, exponent);
    if (error != std::errc{} || rest != end || exponent > kExponentLimit ||
        exponent < -kExponentLimit) {
      return std::nullopt;
    }
    at = text.size();
  }
  if (at != text.size()) return std::nullopt;
  return FromDigits(value.negative, whole, fraction, exponent);
}

Decimal RoundedTo(const Decimal& value, int power, Cut cut) {
  if (value.IsZero() || value.exponent >= power) return value;
  const int keep = static_cast<int>(value.digits.size()) - (power - value.exponent);
  Decimal rounded;
  rounded.negative = value.negative;
  rounded.exponent = power;
  if (keep >= 0) rounded.digits = value.digits.substr(0, static_cast<std::size_t>(keep));
  const bool up =
      cut == Cut::kRound && keep >= 0 && value.digits[static_cast<std::size_t>(keep)] >= '5';
  if (up) {
    std::size_t at = rounded.digits.size();
    while (at > 0 && rounded.digits[at - 1] == '9') rounded.digits[--at] = '0';
    if (at == 0) {
      rounded.digits.insert(0, 1, '1');
    } else {
      ++rounded.digits[at - 1];
    }
  }
  Normalise(rounded);
  return rounded;
}

std::optional<std::string> ScaledDigits(const Decimal& value, int decimals, int maxDigits) {
  if (value.IsZero()) return std::string("0");
  const int shift = value.exponent + decimals;
  std::string digits = value.digits;
  if (shift >= 0) {
    if (static_cast<int>(digits.size()) + shift > maxDigits) return std::nullopt;
    digits.append(static_cast<std::size_t>(shift), '0');
  } else if (-shift >= static_cast<int>(digits.size())) {
    digits.assign(1, '0');
  } else {
    digits.resize(digits.size() - static_cast<std::size_t>(-shift));
  }
  if (static_cast<int>(digits.size()) > maxDigits) return std::nullopt;
  return digits;
}

std::string FixedText(const Decimal& value, int decimals) {
  std::string digits = ScaledDigits(value, decimals, kExponentLimit * 2).value_or("0");
  if (static_cast<int>(digits.size()) <= decimals) {
    digits.insert(0, static_cast<std::size_t>(decimals + 1) - digits.size(), '0');
  }
  const bool negative = value.negative && digits.find_first_not_of('0') != std::string::npos;
  std::string text = negative ? "-" : "";
  text += digits.substr(0, digits.size() - static_cast<std::size_t>(decimals));
  if (decimals > 0) text += '.' + digits.substr(digits.size() - static_cast<std::size_t>(decimals));
  return text;
}

std::string PlainText(const Decimal& value) {
  if (value.IsZero()) return "0";
  std::string text = value.negative ? "-" : "";
  const int size = static_cast<int>(value.digits.size());
  if (value.exponent >= 0) {
    text += value.digits;
    text.append(static_cast<std::size_t>(value.exponent), '0');
  } else if (-value.exponent < size) {
    const std::size_t whole = value.digits.size() - static_cast<std::size_t>(-value.exponent);
    text += value.digits.substr(0, whole) + '.' + value.digits.substr(whole);
  } else {
    text += "0.";
    text.append(static_cast<std::size_t>(-value.exponent - size), '0');
    text += value.digits;
  }
  return text;
}

std::string PointExponentText(const Decimal& value) {
  if (value.IsZero()) return "0";
  std::string text = value.negative ? "-." : ".";
  text += value.digits;
  const int power = value.LeadingPower() + 1;
  // Appended piece by piece: GCC 12 takes "E" + text for an overlapping copy (-Wrestrict).
  if (power != 0) {
    text += 'E';
    text += std::to_string(power);
  }
  return text;
}

std::string JsonNumberText(const Decimal& value) {
  constexpr int kLowestPlainPower = -4;
  constexpr int kFirstExponentPower = 15;
  const int power = value.LeadingPower();
  if (value.IsZero() || (power >= kLowestPlainPower && power < kFirstExponentPower)) {
    return PlainText(value);
  }
  std::string text = value.negative ? "-" : "";
  text += value.digits.substr(0, 1) + '.';
  text += value.digits.size() > 1 ? value.digits.substr(1) : "0";
  text += power < 0 ? "e" : "e+";
  text += std::to_string(power);
  return text;
}

}  // namespace gp
