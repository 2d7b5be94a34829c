#pragma once
// What the core's tests share: the AO-91 element set as typed text, and element lines made
// from byte texts the way the intake stores them.

#include <cctype>       // std::isalnum
#include <string>       // std::string, std::u16string
#include <string_view>  // std::string_view

#include "tests/support/ao91_set.h"
#include "tle/element_line.h"
#include "tle/intake.h"

namespace tle_test {

using test_support::kAo91Line1;
using test_support::kAo91Line2;

// One UTF-16 unit per byte, as Latin-1 text arrives in the edit box.
inline std::u16string Widen(std::string_view bytes) {
  std::u16string text;
  for (const char byte : bytes) text.push_back(static_cast<unsigned char>(byte));
  return text;
}

// An element line stored from a byte text, cut and zero filled as the intake does it.
inline tle::LineBuffer Line(std::string_view bytes) {
  const std::u16string units = Widen(bytes);
  tle::LineBuffer line;
  line.fill(0xEE);  // a stored line must not depend on what the buffer held before
  tle::StoreElementLine(line, units.data(), static_cast<int>(units.size()));
  return line;
}

// The bytes of a stored line up to its first zero byte.
inline std::string Bytes(const tle::LineBuffer& line) {
  return std::string(line.begin(), line.begin() + tle::LineLength(line));
}

// `bytes` with the byte at `index` replaced.
inline std::string With(std::string_view bytes, int index, char replacement) {
  std::string changed(bytes);
  changed.at(static_cast<std::size_t>(index)) = replacement;
  return changed;
}

// Names a parameterised case after its `what`, so that a failure says what it shows.
struct CaseName {
  template <typename Info>
  std::string operator()(const Info& info) const {
    std::string name;
    for (const char c : std::string_view(info.param.what)) {
      name.push_back(std::isalnum(static_cast<unsigned char>(c)) ? c : '_');
    }
    return name;
  }
};

}  // namespace tle_test
