#include "tle/character_words.h"

#include <array>  // std::array

namespace tle {

void AppendCharacterWords(char16_t character, std::string& words) {
  if (character >= 0x20 && character < 0x7F) {
    words.append(1, '\'').append(1, static_cast<char>(character)).append(1, '\'');
    return;
  }
  constexpr std::array<char, 16> kHexDigits{'0', '1', '2', '3', '4', '5', '6', '7',
                                            '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  words += "U+";
  for (int shift = 12; shift >= 0; shift -= 4) words += kHexDigits[(character >> shift) & 0xF];
}

}  // namespace tle
