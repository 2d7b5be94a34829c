#include "tle/norad_id.h"

#include <array>   // std::array
#include <cstdio>  // std::snprintf

namespace tle {
namespace {

constexpr std::size_t kNoradIdLength = 6;

int RunValue(std::u16string_view characters) {
  int value = 0;
  for (const char16_t c : characters) value = value * 10 + (static_cast<int>(c) - '0');
  return value;
}

}  // namespace

int ParseNoradId(std::u16string_view text) {
  if (text.size() != kNoradIdLength) return 0;
  return RunValue(text.substr(0, 2)) * 1000 + RunValue(text.substr(3, 3));  // the comma is skipped
}

void StepNoradId(int step, std::u16string& text) {
  const int value = ParseNoradId(text) + step;
  if (value < 1) {
    text = u"1";
    return;
  }
  std::array<char, 24> formatted{};
  const int length =
      std::snprintf(formatted.data(), formatted.size(), "%d,%3d", value / 1000, value % 1000);
  text.assign(formatted.data(), formatted.data() + length);
  for (char16_t& c : text) {
    if (c == u' ') c = u'0';
  }
}

}  // namespace tle
