#pragma once
// The epoch of GP data as text, "2026-06-17T04:32:52.099296" or "2026-168T04:32:52.099296",
// and as the element set's "26168.18949189".

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view

namespace gp {

struct EpochText {
  int year = 0;
  int dayOfYear = 0;  // 1 to 366
  int hour = 0;
  int minute = 0;
  int second = 0;        // 0 to 60: a leap second is a second
  std::string fraction;  // the digits after the seconds' point, as written
};

// Either form, with or without a final "Z"; the seconds' point and its digits may be left out.
// Nothing for any other text, or a date or time that does not exist.
std::optional<EpochText> ParseEpochText(std::string_view text);

// The epoch field of line 1 (columns 19 to 32), rounded to the nearest 10^-8 of a day and carried
// into the next day and year; nothing when the year is outside 1957 to 2056.
std::optional<std::string> TleEpochField(const EpochText& epoch);

// "YYYY-MM-DDThh:mm:ss.ssssss" from the epoch field of line 1, exact: 10^-8 of a day is 864
// microseconds. Nothing for a field that does not hold digits where they belong.
std::optional<std::string> EpochTextFromTle(std::string_view field);

}  // namespace gp
