// The strict check's quick pass: one look at each column of both lines, with no branch per
// column, so that a catalog of sets that keep to the format pays little for the check.

#include "tle/strict_pass.h"

#include <array>    // std::array
#include <cstdint>  // std::int8_t, std::uint8_t

#include "tle/strict_columns.h"
#include "tle/strict_numbers.h"
#include "tle/strict_rules.h"
#include "tle/strict_sgp4.h"

namespace tle {
namespace {

// What a column takes: a range of bytes, and one other byte (a blank, where one may stand;
// else the first byte of the range again).
struct Takes {
  std::uint8_t first = 0;
  std::uint8_t span = 0xFF;  // the range is `first` to `first` + `span`: by default every byte
  std::uint8_t other = 0;
};

// The ranges are wider than some classes: the catalog number's first place takes the signs
// between "9" and "A", a sign column takes ",". The pass tests those columns on their own.
constexpr Takes TakesOf(ColumnClass cls) {
  switch (cls) {
    case ColumnClass::kSeparator:
      return {' ', 0, ' '};
    case ColumnClass::kCatalogFirst:
      return {'0', 'Z' - '0', '0'};
    case ColumnClass::kCatalogDigit:
    case ColumnClass::kDigit:
    case ColumnClass::kEccentricity:
      return {'0', 9, '0'};
    case ColumnClass::kClassification:
      return {'A', 25, 'A'};
    case ColumnClass::kDesignatorDigit:
    case ColumnClass::kRightAligned:
    case ColumnClass::kEphemerisType:
      return {'0', 9, ' '};
    case ColumnClass::kPieceFirst:
    case ColumnClass::kPiece:
      return {'A', 25, ' '};
    case ColumnClass::kSign:
      return {'+', '-' - '+', ' '};
    case ColumnClass::kVerdictOnly:
      break;
  }
  return {};
}

// The pass looks at whole blocks of 16 columns, so that the compiler tests 16 at a time; past
// column 69 it reads the line's zero tail, which no rule touches, and one byte beyond as the
// byte after the last.
constexpr int kPassColumns = 80;
static_assert(kPassColumns % 16 == 0 && kPassColumns >= kTleLineLength);
static_assert(kPassColumns < static_cast<int>(kLineBufferBytes));

// The tables of one line, one entry per column. A range is tested as one signed comparison:
// `byte` - `first` is at most `span` exactly when, both moved by 0x80, the one is at most the
// other as signed bytes, and subtracting `first` ^ 0x80 moves the difference already. The
// order of a right-aligned number is marked 0xFF where a blank next is wrong: after a digit of
// the same number, which it would not lead. (The piece's order, its letters together, is
// tested with the designator after the pass: a table for its two places cost more.)
struct PassTables {
  std::array<std::uint8_t, kPassColumns> movedFirst{};
  std::array<std::int8_t, kPassColumns> movedSpan{};
  std::array<std::uint8_t, kPassColumns> other{};
  std::array<std::uint8_t, kPassColumns> noBlankNext{};
};

constexpr std::uint8_t kSignBit = 0x80;

constexpr PassTables TablesOf(const ColumnClasses& classes) {
  PassTables tables;
  for (int index = 0; index < kPassColumns; ++index) {
    const ColumnClass cls = index < kTleLineLength ? classes[index] : ColumnClass::kVerdictOnly;
    const Takes takes = TakesOf(cls);
    tables.movedFirst[index] = takes.first ^ kSignBit;
    tables.movedSpan[index] = static_cast<std::int8_t>(takes.span ^ kSignBit);
    tables.other[index] = takes.other;
    if (index + 1 >= kTleLineLength) continue;
    const ColumnClass next = classes[index + 1];
    if (next == ColumnClass::kRightAligned && cls == next) tables.noBlankNext[index] = 0xFF;
  }
  return tables;
}

// Where an order is marked, the column takes a blank as its other byte and no blank in its
// range, which the pass below relies on.
constexpr bool OrdersMarkedOnBlanks(const ColumnClasses& classes) {
  const PassTables tables = TablesOf(classes);
  for (int index = 0; index < kPassColumns; ++index) {
    if (tables.noBlankNext[index] == 0) continue;
    const Takes takes = TakesOf(classes[index]);
    if (takes.other != ' ' || static_cast<std::uint8_t>(' ' - takes.first) <= takes.span) {
      return false;
    }
  }
  return true;
}
static_assert(OrdersMarkedOnBlanks(kLine1Classes) && OrdersMarkedOnBlanks(kLine2Classes));

constexpr std::array<PassTables, 2> kPassTables{TablesOf(kLine1Classes), TablesOf(kLine2Classes)};

// 0xFF for true, 0 for false: what a vector comparison gives.
constexpr std::uint8_t Mask(bool value) {
  return static_cast<std::uint8_t>(-static_cast<int>(value));
}

// 0 where the column holds a byte that its class takes, in an order it allows; else a byte with
// bits set. Computed, not looked up, so that the compiler can test many columns at once.
constexpr std::uint8_t WrongColumn(const std::uint8_t* bytes, const PassTables& tables, int index) {
  const std::uint8_t byte = bytes[index];
  const std::uint8_t outOfRange =
      Mask(static_cast<std::int8_t>(byte - tables.movedFirst[index]) > tables.movedSpan[index]);
  const std::uint8_t isOther = Mask(byte == tables.other[index]);
  // Where the order is marked, `other` is the blank and the range holds none: a byte that is
  // not the blank is either out of range, and wrong anyway, or a digit.
  const auto beforeBlank =
      static_cast<std::uint8_t>(Mask(bytes[index + 1] == ' ') & tables.noBlankNext[index]);
  return static_cast<std::uint8_t>(~isOther & (outOfRange | beforeBlank));
}

// Whether every column of both lines holds. One loop over the columns of both, so that the
// compiler gathers what it found in the two lines before it asks whether anything is wrong.
bool ColumnsHold(const LineBuffer& line1, const LineBuffer& line2) {
  std::uint8_t wrong = 0;
  for (int index = 0; index < kPassColumns; ++index) {
    wrong |= WrongColumn(line1.data(), kPassTables[0], index) |
             WrongColumn(line2.data(), kPassTables[1], index);
  }
  return wrong == 0;
}

// The columns of the signs before the derivatives and the drag term.
constexpr std::array<int, 3> kSignColumns = [] {
  std::array<int, 3> columns{};
  std::size_t next = 0;
  for (int index = 0; index < kTleLineLength; ++index) {
    if (kLine1Classes[index] == ColumnClass::kSign) columns.at(next++) = index;
  }
  return columns;
}();
static_assert(kLine1Classes[kSignColumns[2]] == ColumnClass::kSign);

// The piece's places after its first are the only ones whose order the tables leave out.
constexpr bool PieceStandsInItsColumns() {
  for (int index = 0; index < kTleLineLength; ++index) {
    const bool piece = index > kPieceColumns.first && index <= kPieceColumns.last;
    if ((kLine1Classes[index] == ColumnClass::kPiece) != piece) return false;
    if (kLine2Classes[index] == ColumnClass::kPiece) return false;
  }
  return true;
}
static_assert(PieceStandsInItsColumns());

// What the ranges leave to the pass in line 1's columns: its classification, the first place
// of its catalog number, the designator and the signs, and an ephemeris type other than
// SGP4-XP's.
[[gnu::always_inline]] inline bool Line1RestHolds(const LineBuffer& line1) {
  using namespace strict_numbers;
  const unsigned char classification = line1[kClassificationColumns.first];
  const unsigned char first = line1[kCatalogNumberColumns.first];
  // The launch year, number and piece's first letter are all there, or all blank, and the
  // piece's letters stand together: none after a blank.
  const bool blank = line1[kDesignatorColumns.first] == ' ';
  bool designator = true;
  for (int index = kDesignatorColumns.first + 1; index <= kPieceColumns.first; ++index) {
    designator &= (line1[index] == ' ') == blank;
  }
  for (int index = kPieceColumns.first + 1; index <= kPieceColumns.last; ++index) {
    designator &= line1[index] == ' ' || line1[index - 1] != ' ';
  }
  bool signs = true;
  for (const int index : kSignColumns) signs &= line1[index] != ',';
  return (classification == 'U' || classification == 'C' || classification == 'S') &&
         (IsDigit(first) || IsAlpha5Letter(first)) && designator && signs &&
         line1[kEphemerisTypeColumns.first] != kSgp4XpEphemerisType;
}

// The same of line 2, whose catalog number is the only one of its columns with a wider range.
bool Line2RestHolds(const LineBuffer& line2) {
  const unsigned char first = line2[kCatalogNumberColumns.first];
  return IsDigit(first) || IsAlpha5Letter(first);
}

// The numbers judged as a whole, once the columns hold: line 2's catalog number, being line
// 1's, needs no look of its own.
bool WholeNumbersHold(const LineBuffer& line1, const LineBuffer& line2) {
  using namespace strict_numbers;
  return CatalogNumbersAgree(line1, line2) && EpochDayInRange(line1) && !IsZeroMeanMotion(line2);
}

}  // namespace

bool PassesStrictColumns(const LineBuffer& line1, const LineBuffer& line2) {
  return ColumnsHold(line1, line2) && Line1RestHolds(line1) && WholeNumbersHold(line1, line2);
}

bool LineColumnsHold(int lineNumber, const LineBuffer& line) {
  const PassTables& tables = kPassTables[lineNumber == 1 ? 0 : 1];
  std::uint8_t wrong = 0;
  for (int index = 0; index < kPassColumns; ++index) {
    wrong |= WrongColumn(line.data(), tables, index);
  }
  return wrong == 0 && (lineNumber == 1 ? Line1RestHolds(line) : Line2RestHolds(line));
}

bool PassesStrictRules(const LineBuffer& line1, const LineBuffer& line2) {
  return PassesStrictColumns(line1, line2) && Sgp4StartError(line1, line2) == sgp4::Error::kNone;
}

}  // namespace tle
