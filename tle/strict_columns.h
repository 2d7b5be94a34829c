#pragma once
// What the strict check requires of each column of an element line: its column class. Written
// out as one character per column under a real line, so that the table reads like the format.

#include <array>        // std::array
#include <cstdint>      // std::uint8_t
#include <string_view>  // std::string_view

#include "tle/column_tables.h"
#include "tle/element_line.h"

namespace tle {

enum class ColumnClass : std::uint8_t {
  kVerdictOnly,      // '#', '.', '-': the line number, the points, the exponent signs, the checksum
  kSeparator,        // ' ': a plain blank
  kCatalogFirst,     // 'N': a digit, or the Alpha-5 letter
  kCatalogDigit,     // 'n'
  kClassification,   // 'K': U, C or S
  kDesignatorDigit,  // 'Y': the launch year and number; blank only in a blank designator
  kPieceFirst,       // 'P': the piece's first capital letter
  kPiece,            // 'p': a capital letter, or a blank after the piece's end
  kDigit,            // 'D'
  kRightAligned,     // 'R': a digit, or a blank that leads the number
  kSign,             // 'S': "+", "-" or a blank
  kEphemerisType,    // 'T': a digit but 4, or a blank, which readers take for 0
  kEccentricity,     // 'E': a digit; the point before the seven is implied
};

using ColumnClasses = std::array<ColumnClass, kTleLineLength>;

// The ephemeris type of mean elements fitted for SGP4-XP, which SGP4 must not propagate.
inline constexpr unsigned char kSgp4XpEphemerisType = '4';

namespace strict_detail {

// One code per column, under the AO-91 set's line:
//   1 43017U 17073E   18004.50934508  .00000557  00000-0  48727-4 0  9999
inline constexpr std::string_view kLine1 =
    "# NnnnnK YYYYYPpp DDDDD.DDDDDDDD S.DDDDDDDD SDDDDD-D SDDDDD-D T RRRD#";
//   2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6933
inline constexpr std::string_view kLine2 =
    "# Nnnnn RRD.DDDD RRD.DDDD EEEEEEE RRD.DDDD RRD.DDDD RD.DDDDDDDDRRRRD#";

constexpr ColumnClass ClassOf(char code) {
  switch (code) {
    case ' ':
      return ColumnClass::kSeparator;
    case 'N':
      return ColumnClass::kCatalogFirst;
    case 'n':
      return ColumnClass::kCatalogDigit;
    case 'K':
      return ColumnClass::kClassification;
    case 'Y':
      return ColumnClass::kDesignatorDigit;
    case 'P':
      return ColumnClass::kPieceFirst;
    case 'p':
      return ColumnClass::kPiece;
    case 'D':
      return ColumnClass::kDigit;
    case 'R':
      return ColumnClass::kRightAligned;
    case 'S':
      return ColumnClass::kSign;
    case 'T':
      return ColumnClass::kEphemerisType;
    case 'E':
      return ColumnClass::kEccentricity;
    default:
      return ColumnClass::kVerdictOnly;
  }
}

constexpr ColumnClasses ClassesOf(std::string_view codes) {
  ColumnClasses classes{};
  for (int index = 0; index < kTleLineLength; ++index) classes[index] = ClassOf(codes[index]);
  return classes;
}

// Whether the codes agree with the layout's rules: a blank, a point, an exponent sign and the
// checksum exactly where the rules have them.
constexpr bool AgreesWithRules(std::string_view codes, const LineRules& rules) {
  if (codes.size() != kTleLineLength) return false;
  for (int index = 0; index < kTleLineLength; ++index) {
    const char code = codes[index];
    const ColumnRule rule = rules[index];
    if ((code == ' ') != (rule == ColumnRule::kBlank) ||
        (code == '.') != (rule == ColumnRule::kPoint) ||
        (code == '-') != (rule == ColumnRule::kExponentSign) ||
        (rule == ColumnRule::kChecksum && code != '#')) {
      return false;
    }
  }
  return true;
}

static_assert(AgreesWithRules(kLine1, kLine1Rules));
static_assert(AgreesWithRules(kLine2, kLine2Rules));

}  // namespace strict_detail

inline constexpr ColumnClasses kLine1Classes = strict_detail::ClassesOf(strict_detail::kLine1);
inline constexpr ColumnClasses kLine2Classes = strict_detail::ClassesOf(strict_detail::kLine2);

}  // namespace tle
