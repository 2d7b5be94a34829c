#pragma once
// What a line of a catalog is, and its characters as the dialog would see them when the same
// text is pasted into it.

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view

#include "tle/intake.h"

namespace checker {

enum class LineKind {
  kBlank,     // nothing but blanks and tabs; ends any record in progress
  kComment,   // begins with "#"; skipped as if it were not there
  kElement1,  // begins with "1 "
  kElement2,  // begins with "2 "
  kText,      // anything else: the name of the set that follows, or stray text
};

LineKind ClassifyLine(std::string_view text);

// An element line as intake receives it (the first units of the line and its whole length)
// and as intake stores it.
struct LineCharacters {
  tle::LineUnits units{};   // not filled by ReadElementLine for a line read byte by byte
  int stored = 0;           // units held in `units`, at most tle::kLineBufferUnits
  long long length = 0;     // UTF-16 units of the whole line
  bool cutShort = false;    // only the first piece of an overlong line was seen: it is longer
  bool byteWise = false;    // one character per byte, so that `bytes` holds its characters
  tle::LineBuffer bytes{};  // the line as StoreElementLine keeps it, as the core reads it
};

// A line that is valid UTF-8 is read as UTF-8, as an editor shows it; any other line one byte
// per character, as the dialog writes its own files. Characters beyond the first 65,536 take
// two units, as in the dialog's text.
void DecodeLine(std::string_view text, LineCharacters& line);

// Whether DecodeLine reads the text as UTF-8: whether it is well-formed UTF-8 (ASCII is).
bool IsUtf8(std::string_view text);

// What DecodeLine reads, stored into `line.bytes` by the dialog's intake. A line read one byte
// per character (ASCII, or no UTF-8) goes straight from its bytes into `line.bytes`: the low
// bytes of its units are the bytes themselves. Its units are not filled; UnitAt gives them.
void ReadElementLine(std::string_view text, LineCharacters& line);

// Unit `index` (0 to 68) of a line read by ReadElementLine, as DecodeLine gives it.
char16_t UnitAt(const LineCharacters& line, int index);

// The byte offset in `text` of unit `index` as DecodeLine counts units, and the number of bytes
// of that character; nothing when the line is shorter.
struct CharacterBytes {
  std::size_t offset = 0;
  std::size_t size = 0;
};
bool FindCharacter(std::string_view text, int index, CharacterBytes& bytes);

}  // namespace checker
