#pragma once
// The fixed-column layout of an element set: line numbers, lengths, separator blanks, decimal
// points and exponent signs. Digits, letters and signs of the fields are not examined.

#include "tle/column_tables.h"
#include "tle/element_line.h"
#include "tle/field_columns.h"

namespace tle {

// A separator column accepts the blank and any byte from 0x80 up (the no-break space among
// them); only the other ASCII characters are wrong there.
constexpr bool IsAcceptedSeparator(unsigned char byte) { return byte == ' ' || byte >= 0x80; }

// The blank after the line number (column 2) is the one separator that must be exactly 0x20:
// "1 " and "2 " are what readers of the format look for to tell an element line.
inline constexpr int kLineNumberBlankIndex = BlankAfter(kLineNumberColumns).first;
static_assert(kLine1Rules[kLineNumberBlankIndex] == ColumnRule::kBlank &&
              kLine2Rules[kLineNumberBlankIndex] == ColumnRule::kBlank);

// An exponent's sign: "-", or "+", with which the format's sources write a zero ("00000+0").
constexpr bool IsExponentSign(unsigned char byte) { return byte == '-' || byte == '+'; }

// The character that a fixed column of rule `rule` holds in the usual case: the blank, the
// point, the minus sign.
constexpr unsigned char RequiredCharacter(ColumnRule rule) {
  switch (rule) {
    case ColumnRule::kBlank:
      return ' ';
    case ColumnRule::kPoint:
      return '.';
    case ColumnRule::kExponentSign:
      return '-';
    case ColumnRule::kNone:
    case ColumnRule::kChecksum:
      break;
  }
  return 0;
}

// Whether `byte` keeps the verdict's rule for the fixed column `column`.
constexpr bool IsAcceptedInColumn(FixedColumn column, unsigned char byte) {
  if (column.rule == ColumnRule::kBlank && column.index != kLineNumberBlankIndex) {
    return IsAcceptedSeparator(byte);
  }
  if (column.rule == ColumnRule::kExponentSign) return IsExponentSign(byte);
  return byte == RequiredCharacter(column.rule);
}

// True when two lines already known to be 69 bytes long begin with "1 " and "2 " (a plain 0x20
// blank) and hold every separator, decimal point and line-1 exponent sign that the tables
// require.
bool CheckTleColumns(const LineBuffer& line1, const LineBuffer& line2);

// The columns of element line `lineNumber` (1 or 2) alone: its line number, the plain blank
// after it, and its separators, decimal points and exponent signs.
bool CheckLineColumns(int lineNumber, const LineBuffer& line);

}  // namespace tle
