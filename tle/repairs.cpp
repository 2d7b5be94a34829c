#include "tle/repairs.h"

#include <algorithm>  // std::copy_n

#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {
namespace {

char16_t LowByte(char16_t c) { return static_cast<char16_t>(c & 0xFF); }
// A line ends at the text's real line breaks, where the intake ends it too.
bool IsLineEnd(char16_t c) { return c == u'\n' || c == u'\r'; }
// A lone CR ends a line for the intake as LF and CR LF do, so a line may begin after either.
bool IsBreakByte(char16_t c) { return LowByte(c) == u'\n' || LowByte(c) == u'\r'; }
bool IsDigitUnit(char16_t c) { return IsDigit(static_cast<unsigned char>(LowByte(c))); }

// Writes `c` at column `offset` (from 0) of the line that begins at `lineStart`, unless the
// line or the text ends before it.
void WriteInLine(std::u16string& text, std::size_t lineStart, std::size_t offset, char16_t c) {
  for (std::size_t index = lineStart; index < lineStart + offset; ++index) {
    if (index >= text.size() || IsLineEnd(text[index])) return;
  }
  const std::size_t target = lineStart + offset;
  if (target < text.size() && !IsLineEnd(text[target])) text[target] = c;
}

}  // namespace

TleLinePositions LocateTleLines(std::u16string_view text) {
  TleLinePositions positions;
  for (std::size_t start = 0; start + 1 < text.size(); ++start) {
    const bool atLineStart = start == 0 || IsBreakByte(text[start - 1]);
    if (!atLineStart || LowByte(text[start + 1]) != u' ') continue;
    if (LowByte(text[start]) == u'1') {
      positions.line1Found = true;  // a later line 1 replaces an earlier one
      positions.line1 = start;
    } else if (LowByte(text[start]) == u'2') {
      positions.line2Found = true;
      positions.line2 = start;
      break;
    }
  }
  return positions;
}

NoradDigits TakeNoradDigits(std::u16string_view noradIdText) {
  NoradDigits found{};
  std::size_t taken = 0;
  for (const char16_t c : noradIdText.substr(0, 6)) {
    if (taken == found.size()) break;
    if (IsDigitUnit(c)) found[taken++] = LowByte(c);
  }
  // Fewer than five digits stand right-aligned behind leading zeros.
  NoradDigits digits;
  digits.fill(u'0');
  std::copy_n(found.begin(), taken, digits.end() - static_cast<std::ptrdiff_t>(taken));
  return digits;
}

void StampNoradDigits(std::u16string& text, std::size_t lineStart, const NoradDigits& digits) {
  constexpr auto kFirst = static_cast<std::size_t>(kCatalogNumberColumns.first);
  static_assert(NoradDigits().size() == static_cast<std::size_t>(kCatalogNumberColumns.Width()));
  for (std::size_t k = 0; k < digits.size(); ++k) {
    WriteInLine(text, lineStart, kFirst + k, digits[k]);
  }
}

void WriteChecksumDigit(std::u16string& text, std::size_t lineStart, int digit) {
  WriteInLine(text, lineStart, kChecksumIndex, static_cast<char16_t>(u'0' + digit));
}

}  // namespace tle
