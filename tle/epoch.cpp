#include "tle/epoch.h"

#include <algorithm>    // std::copy, std::fill_n, std::max
#include <array>        // std::array
#include <charconv>     // std::to_chars
#include <cstdint>      // std::int64_t
#include <string_view>  // std::string_view

#include "tle/field_columns.h"

namespace tle {
namespace {

constexpr int kSecondsPerDay = 86400;
// The fraction of the day is read as hundred-millionths, however many digits it has.
constexpr std::int64_t kFractionDenominator = 100'000'000;

// Writes `value` in at least `width` characters, filled on the left with "0": what printf's
// "%*d" gives once its padding blanks are made zeros, as the format's fields want.
char* WriteZeroPadded(char* out, int value, int width) {
  std::array<char, 11> digits{};  // the sign and ten digits of any int
  char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
  const auto length = static_cast<int>(end - digits.data());
  out = std::fill_n(out, std::max(width - length, 0), '0');
  return std::copy(digits.data(), end, out);
}

// Writes the three values zero-padded to their widths, with `separator` between them.
char* WriteTriple(char* out, const std::array<int, 3>& values, const std::array<int, 3>& widths,
                  char separator) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    if (k > 0) *out++ = separator;
    out = WriteZeroPadded(out, values[k], widths[k]);
  }
  return out;
}

}  // namespace

void MonthFromDayOfYear(int dayOfYear, int year, int& month, int& day) {
  std::array<int, 12> monthLengths{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (IsLeapYear(year)) monthLengths[1] = 29;
  int remainder = dayOfYear;
  month = 1;
  day = 0;
  for (const int length : monthLengths) {
    if (remainder <= length) {
      day = remainder;
      return;
    }
    remainder -= length;
    ++month;
  }
}

void DecodeEpoch(const LineBuffer& line1, TleEpoch& epoch) {
  const int twoDigitYear = ReadDigitRun(line1, kEpochYearColumns.first, kEpochYearColumns.last);
  const int dayOfYear = ReadDigitRun(line1, kEpochDayColumns.first, kEpochDayColumns.last);
  // The point between the day and its fraction is not examined.
  const int fraction = ReadDigitRun(line1, kEpochFractionColumns.first, kEpochFractionColumns.last);

  epoch.year = FullYear(twoDigitYear);
  MonthFromDayOfYear(dayOfYear, epoch.year, epoch.month, epoch.day);

  // Whole seconds computed exactly in integers: floating-point steps would show .825 of a day
  // as 19:47:59 instead of 19:48:00.
  const auto secondOfDay =
      static_cast<int>(fraction * std::int64_t{kSecondsPerDay} / kFractionDenominator);
  epoch.hour = secondOfDay / 3600;
  epoch.minute = secondOfDay / 60 % 60;
  epoch.second = secondOfDay % 60;
}

std::string FormatEpoch(const TleEpoch& epoch) {
  EpochTextBuffer text;
  return std::string(FormatEpoch(epoch, text));
}

std::string_view FormatEpoch(const TleEpoch& epoch, EpochTextBuffer& text) {
  constexpr std::string_view kDateTimeGap = "   ";
  char* out = WriteTriple(text.data(), {epoch.year, epoch.month, epoch.day}, {4, 2, 2}, '-');
  out = std::copy(kDateTimeGap.begin(), kDateTimeGap.end(), out);
  out = WriteTriple(out, {epoch.hour, epoch.minute, epoch.second}, {2, 2, 2}, ':');
  return std::string_view(text.data(), static_cast<std::size_t>(out - text.data()));
}

}  // namespace tle
