#include "gp/epoch_text.h"

#include <array>    // std::array
#include <cstdint>  // std::int64_t
#include <utility>  // std::pair

namespace gp {
namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }
int DaysInYear(int year) { return IsLeapYear(year) ? 366 : 365; }

constexpr std::array<int, 12> kMonthDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

int DaysInMonth(int year, int month) {
  return month == 2 && IsLeapYear(year) ? 29 : kMonthDays[static_cast<std::size_t>(month - 1)];
}

// Reads exactly `count` digits at `at`, moving past them.
std::optional<int> Digits(std::string_view text, std::size_t& at, std::size_t count) {
  if (at + count > text.size()) return std::nullopt;
  int value = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const char c = text[at + k];
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  at += count;
  return value;
}

bool Expect(std::string_view text, std::size_t& at, char c) {
  if (at >= text.size() || text[at] != c) return false;
  ++at;
  return true;
}

// Appends `value` (not negative) as exactly `width` digits, zeros first.
void AppendDigits(std::string& text, std::int64_t value, std::size_t width) {
  text.resize(text.size() + width);
  for (std::size_t at = text.size(); width > 0; --width, value /= 10) {
    text[--at] = static_cast<char>('0' + value % 10);
  }
}

// The day of the year of a calendar date; nothing for a date that does not exist.
std::optional<int> DayOfYear(int year, int month, int day) {
  if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) return std::nullopt;
  int dayOfYear = day;
  for (int m = 1; m < month; ++m) dayOfYear += DaysInMonth(year, m);
  return dayOfYear;
}

void MonthAndDay(int year, int dayOfYear, int& month, int& day) {
  month = 1;
  day = dayOfYear;
  while (day > DaysInMonth(year, month)) day -= DaysInMonth(year, month++);
}

// The seconds' digits beyond this count only as a remainder when the fraction is rounded.
constexpr std::size_t kFractionDigitsKept = 12;
constexpr std::int64_t kMicrosecondsPerUnit = 864;  // in 10^-8 of a day
constexpr std::int64_t kUnitsPerDay = 100'000'000;
constexpr int kFirstTleYear = 1957;
constexpr int kTleCentury = 100;

// "MM-DD" or "DDD" after the year: the day of the year, moving past it.
std::optional<int> ParseDay(std::string_view text, std::size_t& at, int year) {
  const std::size_t dateStart = at;
  const auto first = Digits(text, at, 2);
  if (first && at < text.size() && text[at] == '-') {
    ++at;
    const auto day = Digits(text, at, 2);
    return day ? DayOfYear(year, *first, *day) : std::nullopt;
  }
  at = dateStart;
  const auto dayOfYear = Digits(text, at, 3);
  if (!dayOfYear || *dayOfYear < 1 || *dayOfYear > DaysInYear(year)) return std::nullopt;
  return dayOfYear;
}

}  // namespace

std::optional<EpochText> ParseEpochText(std::string_view text) {
  EpochText epoch;
  std::size_t at = 0;
  const auto year = Digits(text, at, 4);
  if (!year || !Expect(text, at, '-')) return std::nullopt;
  epoch.year = *year;
  const std::optional<int> dayOfYear = ParseDay(text, at, epoch.year);
  if (!dayOfYear) return std::nullopt;
  epoch.dayOfYear = *dayOfYear;
  if (!Expect(text, at, 'T')) return std::nullopt;
  const auto hour = Digits(text, at, 2);
  if (!hour || !Expect(text, at, ':')) return std::nullopt;
  const auto minute = Digits(text, at, 2);
  if (!minute || !Expect(text, at, ':')) return std::nullopt;
  const auto second = Digits(text, at, 2);
  if (!second || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
  epoch.hour = *hour;
  epoch.minute = *minute;
  epoch.second = *second;
  if (Expect(text, at, '.')) {
    const std::size_t start = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    if (at == start) return std::nullopt;
    epoch.fraction = std::string(text.substr(start, at - start));
  }
  if (at < text.size() && text[at] == 'Z') ++at;
  if (at != text.size()) return std::nullopt;
  return epoch;
}

std::optional<std::string> TleEpochField(const EpochText& epoch) {
  // The time of day in 10^-12 s, then in 10^-8 of a day, rounded half up. A unit is an even
  // number of picoseconds, so digits beyond the twelfth cannot move a value across the half.
  std::int64_t fraction = 0;  // in 10^-12 s
  for (std::size_t k = 0; k < kFractionDigitsKept; ++k) {
    fraction = fraction * 10 + (k < epoch.fraction.size() ? epoch.fraction[k] - '0' : 0);
  }
  const std::int64_t picoseconds =
      (epoch.hour * 3600LL + epoch.minute * 60LL + epoch.second) * 1'000'000'000'000LL + fraction;
  constexpr std::int64_t kPicosecondsPerUnit = kMicrosecondsPerUnit * 1'000'000;
  std::int64_t units = picoseconds / kPicosecondsPerUnit;
  if (picoseconds % kPicosecondsPerUnit * 2 >= kPicosecondsPerUnit) ++units;
  int year = epoch.year;
  int dayOfYear = epoch.dayOfYear;
  while (units >= kUnitsPerDay) {  // a leap second's last instants round into the next day
    units -= kUnitsPerDay;
    if (++dayOfYear > DaysInYear(year)) {
      dayOfYear = 1;
      ++year;
    }
  }
  if (year < kFirstTleYear || year >= kFirstTleYear + kTleCentury) return std::nullopt;
  constexpr std::size_t kFieldWidth = 14;  // YYDDD.DDDDDDDD
  std::string text;
  text.reserve(kFieldWidth);
  AppendDigits(text, year % kTleCentury, 2);
  AppendDigits(text, dayOfYear, 3);
  text += '.';
  AppendDigits(text, units, 8);
  return text;
}

std::optional<std::string> EpochTextFromTle(std::string_view field) {
  std::size_t at = 0;
  const auto twoDigitYear = Digits(field, at, 2);
  const auto dayOfYear = Digits(field, at, 3);
  if (!twoDigitYear || !dayOfYear || !Expect(field, at, '.')) return std::nullopt;
  const auto units = Digits(field, at, 8);
  if (!units || at != field.size()) return std::nullopt;
  const int year = *twoDigitYear + (*twoDigitYear < kFirstTleYear % kTleCentury ? 2000 : 1900);
  if (*dayOfYear < 1 || *dayOfYear > DaysInYear(year)) return std::nullopt;
  int month = 0;
  int day = 0;
  MonthAndDay(year, *dayOfYear, month, day);
  const std::int64_t microseconds = *units * kMicrosecondsPerUnit;
  const std::int64_t seconds = microseconds / 1'000'000;
  // YYYY-MM-DDThh:mm:ss.ssssss, each part and the mark that follows it.
  constexpr std::array<std::pair<std::size_t, char>, 7> kParts{
      {{4, '-'}, {2, '-'}, {2, 'T'}, {2, ':'}, {2, ':'}, {2, '.'}, {6, '\0'}}};
  const std::array<std::int64_t, 7> values{
      year, month, day, seconds / 3600, seconds / 60 % 60, seconds % 60, microseconds % 1'000'000};
  std::string text;
  text.reserve(26);
  for (std::size_t k = 0; k < kParts.size(); ++k) {
    AppendDigits(text, values[k], kParts[k].first);
    if (kParts[k].second != '\0') text += kParts[k].second;
  }
  return text;
}

}  // namespace gp
