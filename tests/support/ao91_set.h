#pragma once
// The AO-91 element set that the tests and the benchmarks type, paste and save: checksum digits
// 9 and 3, epoch 2018-01-04 12:13:27. Written with plain blanks throughout; the dialog's own
// template (tle/template_set.h) has no-break spaces in some of its blank columns instead.

#include <string>       // std::string
#include <string_view>  // std::string_view

namespace test_support {

inline constexpr std::string_view kAo91Line1 =
    "1 43017U 17073E   18004.50934508  .00000557  00000-0  48727-4 0  9999";
inline constexpr std::string_view kAo91Line2 =
    "2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6933";

// The set as a text of three lines: `name`, then both element lines, joined by `lineBreak`,
// with no break after the last line.
inline std::string Ao91Text(std::string_view name, std::string_view lineBreak) {
  std::string text(name);
  text.append(lineBreak).append(kAo91Line1).append(lineBreak).append(kAo91Line2);
  return text;
}

}  // namespace test_support
