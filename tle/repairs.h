#pragma once
// The text work of the two repairs: finding the element lines in the edit text, stamping a
// fictive catalog number into them and writing checksum digits. The text's length never
// changes, and nothing is written outside the line it belongs to.

#include <array>        // std::array
#include <cstddef>      // std::size_t
#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

namespace tle {

// Where the line-number characters of element lines 1 and 2 stand in the text.
struct TleLinePositions {
  bool line1Found = false;
  std::size_t line1 = 0;
  bool line2Found = false;
  std::size_t line2 = 0;
};

// Line 2 is the first line that begins with "2 "; line 1 is the last line before it that
// begins with "1 ". A line may begin at the start of the text or after a line feed or a
// carriage return. Characters are compared by their low 8 bits.
TleLinePositions LocateTleLines(std::u16string_view text);

// The five catalog-number digits to stamp.
using NoradDigits = std::array<char16_t, 5>;

// The digits among the first six characters of a fictive-number text: the first five of them,
// or, where there are fewer, right-aligned with leading zeros ("9,999" gives 09999), the
// format's own way of writing a short catalog number.
NoradDigits TakeNoradDigits(std::u16string_view noradIdText);

// Writes the digits into columns 3 to 7 of the line that begins at `lineStart`, stopping at the
// line's end.
void StampNoradDigits(std::u16string& text, std::size_t lineStart, const NoradDigits& digits);

// Writes the checksum digit (0 to 9) into column 69 of the line that begins at `lineStart`,
// when the line reaches that far.
void WriteChecksumDigit(std::u16string& text, std::size_t lineStart, int digit);

}  // namespace tle
