#pragma once
// The reference element set of the satellite AO-91, shown under the debug grid for comparison.
// Some of its blanks are no-break spaces (0xA0), which the format accepts as separators.

#include <cstddef>  // std::size_t

#include "tle/element_line.h"

namespace tle {
namespace template_set {

// A line from its text, one byte per character; the text must be a whole line, and the compiler
// refuses one of any other length.
template <std::size_t N>
// NOLINTNEXTLINE(*-avoid-c-arrays): a string literal's own type, whose length N includes its zero
consteval LineBuffer MakeLine(const char (&text)[N]) {
  static_assert(N == kTleLineLength + 1, "an element line has 69 characters");
  LineBuffer line{};
  for (std::size_t index = 0; index + 1 < N; ++index) {
    line[index] = static_cast<unsigned char>(text[index]);
  }
  return line;
}

}  // namespace template_set

inline constexpr LineBuffer kTemplateLine1 = template_set::MakeLine(
    "1 43017U 17073E\xA0\xA0 18004.50934508\xA0 .00000557\xA0 00000-0\xA0 48727-4 0\xA0 9999");

inline constexpr LineBuffer kTemplateLine2 = template_set::MakeLine(
    "2 43017\xA0 97.6961 302.6011 0262055\xA0 84.4275 278.6759 14.77823083\xA0 6933");

}  // namespace tle
