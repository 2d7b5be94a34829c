#pragma once
// Which cells of the debug grid are marked, and in which colours: a cell is marked when its
// column requires a blank, a decimal point, an exponent sign or the checksum digit and its byte
// is not that. The painter and the tooltips judge by the same rules.

#include <optional>  // std::optional

#include "platform/device_context.h"
#include "tle/column_tables.h"
#include "tle/element_line.h"

namespace paint {

// The checksum digit that the grid expects in column 69: the line's computed digit, or 0 for a
// line that is not exactly 69 bytes long.
int ExpectedDigit(const tle::LineBuffer& line);

// Whether `byte` is wrong in a column of rule `rule`. A blank column takes the plain blank and
// the no-break space 0xA0, and nothing else. That differs from the verdict on purpose. The
// verdict takes any byte from 0x80 up between the fields, since readers of the format cut the
// fields out by column and never look at a separator; the grid is where people look for what to
// clean up, and any other such byte there is a stray character. The no-break space is spared,
// as text copied from web pages often carries it for its blanks. At column 2 the verdict is the
// stricter one: it wants exactly 0x20, and a no-break space there goes unmarked.
bool IsWrongByte(tle::ColumnRule rule, unsigned char byte, int expectedDigit);

// The colours of a marked cell. Without a text colour the text stays black.
struct CellMark {
  std::optional<platform::COLORREF> text;
  platform::COLORREF background{};
};

// The mark of a cell of line `lineNumber`, or none when the byte is right or no rule applies.
// A zero byte gets its mark too, but its empty text shows nothing of it.
std::optional<CellMark> MarkCell(int lineNumber, tle::ColumnRule rule, unsigned char byte,
                                 int expectedDigit);

}  // namespace paint
