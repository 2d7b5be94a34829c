#pragma once
// The epoch of an element set (line 1, columns 19 to 32) as a calendar date and time of day.

#include <array>        // std::array
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "tle/element_line.h"

namespace tle {

struct TleEpoch {
  int year = 0;    // 1950 to 2049
  int month = 0;   // 1 to 12; 13 for a day beyond the end of the year
  int day = 0;     // 1 to 31; 0 for day 0 and beyond the end of the year
  int hour = 0;    // 0 to 23
  int minute = 0;  // 0 to 59
  int second = 0;  // 0 to 59, truncated
};

// The full year of a two-digit year: 00 to 49 are 2000 to 2049, 50 to 99 are 1950 to 1999.
constexpr int FullYear(int twoDigitYear) {
  return twoDigitYear < 50 ? 2000 + twoDigitYear : 1900 + twoDigitYear;
}

// Whether `year` has 366 days in the Gregorian calendar.
constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Decodes the two-digit year, the day of the year and its fraction of line 1. Digits are read
// as runs, so a missing or garbled field reads as 0 and still gives a date.
void DecodeEpoch(const LineBuffer& line1, TleEpoch& epoch);

// Splits a day of the year into month and day of the month in the Gregorian calendar. Day 0
// gives month 1, day 0; a day past the end of the year gives month 13, day 0.
void MonthFromDayOfYear(int dayOfYear, int year, int& month, int& day);

// "2018-01-04   12:13:27": zero-padded date and time, three blanks between.
std::string FormatEpoch(const TleEpoch& epoch);

// Room for the text of any epoch, six ints of any value with their separators and the gap.
using EpochTextBuffer = std::array<char, 80>;

// The same text, made in `text`, for callers that make many and allocate for none.
std::string_view FormatEpoch(const TleEpoch& epoch, EpochTextBuffer& text);

}  // namespace tle
