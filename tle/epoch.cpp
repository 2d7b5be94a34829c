#include "tle/epoch.h"

#include <array>    // std::array
#include <cstdint>  // std::int64_t
#include <cstdio>   // std::snprintf

namespace tle {
namespace {

constexpr int kSecondsPerDay = 86400;
// The fraction of the day is read as hundred-millionths, however many digits it has.
constexpr std::int64_t kFractionDenominator = 100'000'000;

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Formats with `format` and turns every blank into "0", as the format's padding wants.
template <typename... Args>
std::string FormatZeroPadded(const char* format, Args... args) {
  std::array<char, 48> text{};  // room for three ints of any value and the separators
  const int length = std::snprintf(text.data(), text.size(), format, args...);
  std::string result(text.data(), static_cast<std::size_t>(length));
  for (char& c : result) {
    if (c == ' ') c = '0';
  }
  return result;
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
  const int twoDigitYear = ReadDigitRun(line1, 18, 19);
  const int dayOfYear = ReadDigitRun(line1, 20, 22);
  const int fraction = ReadDigitRun(line1, 24, 31);  // column 24, the point, is not examined

  epoch.year = twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
  MonthFromDayOfYear(dayOfYear, epoch.year, epoch.month, epoch.day);

  // Whole seconds computed exactly in integers: floating-point steps would show .825 of a day
  // as 19:47:59 instead of 19:48:00.
  const auto secondOfDay =
      static_cast<int>(fraction * std::int64_t{kSecondsPerDay} / kFractionDenominator);
  epoch.hour = secondOfDay / 3600;
  epoch.minute = secondOfDay / 60 % 60;
  epoch.second = secondOfDay % 60;
}

std::string FormatEpoch(TleEpoch epoch) {
  return FormatZeroPadded("%4d-%2d-%2d", epoch.year, epoch.month, epoch.day) + "   " +
         FormatZeroPadded("%2d:%2d:%2d", epoch.hour, epoch.minute, epoch.second);
}

}  // namespace tle
