#include "tle/save_name.h"

#include <algorithm>  // std::find, std::replace_if
#include <array>      // std::array
#include <cstdio>     // std::snprintf

namespace tle {
namespace {

// A name line of two characters or fewer says too little to name a file after it.
constexpr std::size_t kShortestSaveName = 3;

std::u16string NumberForm(int noradId) {
  std::array<char, 16> formatted{};
  const int length = std::snprintf(formatted.data(), formatted.size(), "%5d", noradId);
  return std::u16string(formatted.data(), formatted.data() + length);
}

bool IsPathCharacter(char16_t c) { return c == u'/' || c == u'\\' || c == u':'; }

}  // namespace

std::u16string SaveNamePart(const SatNameBuffer& satName, int noradId) {
  const auto nameEnd = std::find(satName.begin(), satName.end(), u'\0');
  std::u16string namePart(satName.begin(), nameEnd);
  if (namePart.size() < kShortestSaveName) return NumberForm(noradId);
  std::replace_if(namePart.begin(), namePart.end(), IsPathCharacter, u'_');
  return namePart;
}

std::u16string SaveBaseName(std::u16string_view namePart) {
  return u"pre" + std::u16string(namePart);
}

std::u16string SaveFileName(std::u16string_view baseName) {
  return std::u16string(baseName) + u".txt";
}

}  // namespace tle
