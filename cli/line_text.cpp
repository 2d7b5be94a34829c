#include "cli/line_text.h"

#include <algorithm>  // std::min

#include "base/utf8.h"

namespace checker {
namespace {

// The bytes that fill whole blocks of 16 go first, so that the compiler tests them 16 at a time
// even where it will not handle a remainder for itself (GCC at -O2).
bool IsAscii(std::string_view text) {
  unsigned char any = 0;
  const std::size_t wholeBlocks = text.size() / 16 * 16;
  for (std::size_t index = 0; index < wholeBlocks; ++index) {
    any |= static_cast<unsigned char>(text[index]);
  }
  for (std::size_t index = wholeBlocks; index < text.size(); ++index) {
    any |= static_cast<unsigned char>(text[index]);
  }
  return any < 0x80;
}

void Keep(LineCharacters& line, char16_t unit) {
  if (line.stored < tle::kLineBufferUnits) line.units[line.stored++] = unit;
  ++line.length;
}

// One unit per byte; a plain loop, as most lines take this way.
void DecodeBytes(std::string_view text, LineCharacters& line) {
  const std::size_t stored = std::min<std::size_t>(text.size(), line.units.size());
  for (std::size_t index = 0; index < stored; ++index) {
    line.units[index] = static_cast<unsigned char>(text[index]);
  }
  line.stored = static_cast<int>(stored);
  line.length = static_cast<long long>(text.size());
}

// False, with `line` half written, when the text is not well-formed UTF-8.
bool DecodeUtf8(std::string_view text, LineCharacters& line) {
  line.stored = 0;
  line.length = 0;
  return base::DecodeUtf8(text, base::MalformedUtf8::kStop,
                          [&line](char16_t unit) { Keep(line, unit); });
}

}  // namespace

LineKind ClassifyLine(std::string_view text) {
  if (text.size() >= 2 && text[1] == ' ') {
    if (text[0] == '1') return LineKind::kElement1;
    if (text[0] == '2') return LineKind::kElement2;
  }
  if (!text.empty() && text[0] == '#') return LineKind::kComment;
  if (text.find_first_not_of(" \t") == std::string_view::npos) return LineKind::kBlank;
  return LineKind::kText;
}

bool IsUtf8(std::string_view text) {
  return IsAscii(text) || base::DecodeUtf8(text, base::MalformedUtf8::kStop, [](char16_t) {});
}

void DecodeLine(std::string_view text, LineCharacters& line) {
  if (IsAscii(text) || !DecodeUtf8(text, line)) DecodeBytes(text, line);
}

void ReadElementLine(std::string_view text, LineCharacters& line) {
  line.byteWise = IsAscii(text) || !DecodeUtf8(text, line);
  if (!line.byteWise) {
    tle::StoreElementLine(line.bytes, line.units.data(), line.stored);
    return;
  }
  line.stored = 0;
  line.length = static_cast<long long>(text.size());
  tle::StoreElementLine(line.bytes, text);
}

char16_t UnitAt(const LineCharacters& line, int index) {
  const auto at = static_cast<std::size_t>(index);
  return line.byteWise ? line.bytes[at] : line.units[at];
}

bool FindCharacter(std::string_view text, int index, CharacterBytes& bytes) {
  LineCharacters scratch;
  const bool utf8 = !IsAscii(text) && DecodeUtf8(text, scratch);
  int unit = 0;
  for (std::size_t offset = 0; offset < text.size();) {
    const int size = utf8 ? base::ReadUtf8Sequence(text.substr(offset)).length : 1;
    if (unit == index) {
      bytes = {offset, static_cast<std::size_t>(size)};
      return true;
    }
    unit += size == 4 ? 2 : 1;       // a four-byte character is two units
    if (unit > index) return false;  // `index` is the second unit of such a character
    offset += static_cast<std::size_t>(size);
  }
  return false;
}

}  // namespace checker
