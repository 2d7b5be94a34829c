#pragma once
// The satellite catalog number of an element set (columns 3 to 7 of both lines), in either of
// its forms: five digits, or the Alpha-5 form of the numbers from 100000 on, a capital letter
// for the ten-thousands and four digits ("T0446" is 270446).

#include <array>        // std::array
#include <optional>     // std::optional
#include <string_view>  // std::string_view

#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// The numbers of the Alpha-5 form, "A0000" to "Z9999".
inline constexpr int kFirstAlpha5Number = 100000;
inline constexpr int kLargestAlpha5Number = 339999;

// A letter that stands for ten-thousands: a capital other than I and O, which look like 1 and 0.
constexpr bool IsAlpha5Letter(unsigned char byte) {
  return byte >= 'A' && byte <= 'Z' && byte != 'I' && byte != 'O';
}

// The number of the line: an Alpha-5 number where column 3 holds its letter, columns 4 to 7
// four digits and column 8 no digit; otherwise the digit run from column 3 on. Column 8 holds
// the classification letter in line 1 and a blank in line 2, which end the run; a digit there
// adds a sixth digit.
int LineCatalogNumber(const LineBuffer& line);

// The number of columns 3 to 7 alone, where they hold five digits or an Alpha-5 number.
std::optional<int> CatalogColumnsNumber(const LineBuffer& line);

// Whether columns 3 to 7 hold the Alpha-5 form: a letter and four digits.
bool HoldsAlpha5Number(const LineBuffer& line);

// Whether LineCatalogNumber reads the line's number in the Alpha-5 form.
bool ReadsAsAlpha5(const LineBuffer& line);

// The number both lines agree on (0 when neither has a number in column 3), or nothing.
std::optional<int> AgreedCatalogNumber(const LineBuffer& line1, const LineBuffer& line2);

// Room for a catalog number as the format writes it: five characters and a zero.
using CatalogText = std::array<char, 6>;
// "00005", "43017", "A0001" for 100001: the five characters of a number from 0 to
// kLargestAlpha5Number. A larger number has no such form and gives its first five digits.
std::string_view EncodeCatalogNumber(int number, CatalogText& text);

}  // namespace tle
