#pragma once
// The strict check: what makes an element set unusable to the programs that read it, beyond the
// separators, points, exponent signs, lengths and checksums that decide the verdict. Digits
// where the format has digits, the signs, the classification letter, the international
// designator, the catalog number (five digits or Alpha-5) and its agreement between the lines,
// the day of the year, the eccentricity, a mean motion above zero, separators that are plain
// blanks, an ephemeris type that SGP4 reads, and an orbit that SGP4 can start from. The verdict
// does not depend on it.

#include <cstdint>      // std::uint8_t
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "tle/element_line.h"

namespace tle {

enum class StrictRule : std::uint8_t {
  kSeparator,        // a separator column holds something other than a plain blank (0x20)
  kCatalogNumber,    // columns 3-7: neither five digits nor an Alpha-5 number
  kCatalogMismatch,  // line 2's catalog number is not line 1's
  kClassification,   // column 8 of line 1: not U, C or S
  kDesignatorPiece,  // the launch piece: not capital letters, left-aligned
  kDigit,            // a digit column holds something else (a blank only leads a number)
  kSign,             // the sign before a derivative or the drag term: not "+", "-" or a blank
  kEphemerisType,    // column 63 of line 1: not a digit, or 4 (elements for SGP4-XP)
  kEpochDay,         // the day of the year is not one of the year's days
  kEccentricity,     // columns 27-33 of line 2: not seven digits
  kMeanMotion,       // the mean motion is zero
  kSgp4,             // SGP4 cannot start from the set's elements (strict_sgp4.h)
};

inline constexpr int kStrictRuleCount = 12;
// A rule added after SGP4's must move this to the new last rule.
static_assert(kStrictRuleCount == static_cast<int>(StrictRule::kSgp4) + 1,
              "kStrictRuleCount counts every rule, SGP4's last");

// The short identifier of a rule, stable from release to release, as scripts match it:
// "digit", "catalog-mismatch".
std::string_view StrictRuleId(StrictRule rule);

struct StrictFinding {
  StrictRule rule = StrictRule::kDigit;
  int line = 1;             // 1 or 2
  int column = 1;           // counted from 1: the column at fault, or the first of the number
  int lastColumn = 1;       // the same column, or the last of the number at fault
  unsigned char found = 0;  // the byte in `column`
  // For the rules on a whole number: the day of the year, line 2's catalog number, the mean
  // motion's 0, SGP4's condition (an sgp4::Error); `expected` is the year's days or line 1's
  // catalog number.
  int value = 0;
  int expected = 0;

  friend bool operator==(const StrictFinding&, const StrictFinding&) = default;
};

// True when neither line breaks a strict rule, tested in one pass over each line with no branch
// per column, and SGP4's start judged by a quick bound where it can be, so that a catalog of
// sets that keep to the format pays little for it. False when
// the listing has to be made; for a line cut short it may then find nothing.
bool PassesStrictRules(const LineBuffer& line1, const LineBuffer& line2);

// Every finding of both lines, line 1 first and each line in column order, made in `findings`
// (emptied first), column by column: a caller with many sets takes FindStrictFindings.
// Only the columns a line holds are looked at: a short line's missing columns are the
// verdict's to report. A number with a wrong character in it is not judged as a whole.
void ListStrictFindings(const LineBuffer& line1, const LineBuffer& line2,
                        std::vector<StrictFinding>& findings);

// The same findings, for a caller with many sets: the quick pass first, which most sets pass,
// and SGP4 run once for a set whose columns and numbers all keep to the rules.
void FindStrictFindings(const LineBuffer& line1, const LineBuffer& line2,
                        std::vector<StrictFinding>& findings);

}  // namespace tle
