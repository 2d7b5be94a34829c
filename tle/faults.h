#pragma once
// Where an element line breaks the layout or its checksum, column by column: the same rules as
// the verdict, listed one by one so that people can be told what to mend.

#include <vector>  // std::vector

#include "tle/column_tables.h"
#include "tle/element_line.h"

namespace tle {

enum class TleFaultKind {
  kEndsEarly,  // the line's byte string ends before the checksum column
  kCharacter,  // a column that the format fixes holds another character
  kChecksum,   // the checksum column holds another character than the computed digit
};

struct TleFault {
  TleFaultKind kind = TleFaultKind::kCharacter;
  int column = 1;              // counted from 1; for kEndsEarly, the first column the line lacks
  unsigned char found = 0;     // the byte in that column (0 where the line has ended)
  unsigned char expected = 0;  // what the column must hold; a blank column also takes any byte
                               // from 0x80 up, except the one after the line number, and an
                               // exponent's column "+" as well as "-"
  ColumnRule rule = ColumnRule::kNone;  // the rule of the column; kNone for the line number
};

// Every fault of element line `lineNumber` (1 or 2), in column order. The list is empty exactly
// when the line is 69 bytes long, holds its checksum digit and keeps the layout, so that a set
// that passed intake is VALID exactly when both lists are empty.
std::vector<TleFault> ListLineFaults(int lineNumber, const LineBuffer& line);

// The same list, made in `faults` (emptied first), so that a caller that lists many lines can
// keep one vector for all of them.
void ListLineFaults(int lineNumber, const LineBuffer& line, std::vector<TleFault>& faults);

}  // namespace tle
