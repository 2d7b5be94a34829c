#include "cli/line_text.h"

#include <algorithm>  // std::min

namespace batch {
namespace {

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The code point of the well-formed UTF-8 sequence at the start of `bytes` and its length in
// bytes; a length of 0 for anything else (a stray or missing continuation, an overlong form,
// a surrogate, a value past U+10FFFF).
int SequenceAt(std::string_view bytes, char32_t& codePoint) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) {
    codePoint = lead;
    return 1;
  }
  int length = 0;
  unsigned char low = 0x80;   // the range of the second byte, narrowed for the lead bytes that
  unsigned char high = 0xBF;  // would otherwise allow overlong forms or surrogates
  if (lead >= 0xC2 && lead <= 0xDF) length = 2;
  if (lead >= 0xE0 && lead <= 0xEF) length = 3;
  if (lead >= 0xF0 && lead <= 0xF4) length = 4;
  if (lead == 0xE0) low = 0xA0;
  if (lead == 0xED) high = 0x9F;
  if (lead == 0xF0) low = 0x90;
  if (lead == 0xF4) high = 0x8F;
  if (length == 0 || bytes.size() < static_cast<std::size_t>(length)) return 0;
  const auto second = static_cast<unsigned char>(bytes[1]);
  if (second < low || second > high) return 0;
  codePoint = lead & (0x7F >> length);
  for (int k = 1; k < length; ++k) {
    const auto byte = static_cast<unsigned char>(bytes[k]);
    if (!IsContinuation(byte)) return 0;
    codePoint = (codePoint << 6) | (byte & 0x3F);
  }
  return length;
}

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
  for (std::size_t offset = 0; offset < text.size();) {
    char32_t codePoint = 0;
    const int size = SequenceAt(text.substr(offset), codePoint);
    if (size == 0) return false;
    offset += static_cast<std::size_t>(size);
    if (codePoint < 0x10000) {
      Keep(line, static_cast<char16_t>(codePoint));
    } else {
      codePoint -= 0x10000;
      Keep(line, static_cast<char16_t>(0xD800 + (codePoint >> 10)));
      Keep(line, static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF)));
    }
  }
  return true;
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
  if (IsAscii(text)) return true;
  for (std::size_t offset = 0; offset < text.size();) {
    char32_t codePoint = 0;
    const int size = SequenceAt(text.substr(offset), codePoint);
    if (size == 0) return false;
    offset += static_cast<std::size_t>(size);
  }
  return true;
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
    char32_t codePoint = 0;
    const int size = utf8 ? SequenceAt(text.substr(offset), codePoint) : 1;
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

}  // namespace batch
