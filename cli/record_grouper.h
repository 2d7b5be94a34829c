#pragma once
// Groups the lines of a catalog into element sets and malformed records.
//
// A line that begins with "1 " followed by a line that begins with "2 " is a set. The line just
// before its line 1 is its name when it begins with neither "1 " nor "2 ", is not blank and
// belongs to no other record. Blank lines end whatever record is in progress; comment lines
// ("#" first) are skipped as if they were not there. Every other line is a malformed record: a
// line 1 with no line 2 after it, a line 2 with no line 1 before it (each with the name line
// before it, if any), or stray text.

#include <array>   // std::array
#include <string>  // std::string

#include "cli/line_reader.h"
#include "cli/line_text.h"

namespace checker {

enum class RecordKind { kSet, kLoneLine1, kLoneLine2, kStrayText };

struct Record {
  RecordKind kind = RecordKind::kSet;
  long long firstLine = 0;  // its name line when it has one
  bool hasName = false;
  std::string name;  // the name line as it stands, or its first piece that is not all blanks
  LineCharacters line1;
  LineCharacters line2;
};

class RecordGrouper {
 public:
  // Takes the next line of the input and returns the record that it completes, or nullptr.
  // The record stays valid until the next call. The first piece of a cut line decides what the
  // line is, but for a line of blanks, which later pieces may yet make text; the reader's window
  // must be at least 2 bytes, so that the first piece shows an element line.
  const Record* Add(const InputLine& line);

  // At the end of the input: the record still open, or nullptr.
  const Record* Finish();

  // The element line that the last call of Add took, where the record that holds it keeps it;
  // nullptr when that line was no element line. A checksum correction writes into it, so that
  // the record is judged as corrected.
  [[nodiscard]] LineCharacters* LastElementLine() const { return m_lastElementLine; }

 private:
  enum class Open { kNothing, kName, kLine1 };

  const Record* AddPiece(const InputLine& line);
  const Record* AddToName(const InputLine& line, LineKind kind);
  const Record* AddToLine1(const InputLine& line, LineKind kind);
  const Record* Start(const InputLine& line, LineKind kind);
  const Record* Close(RecordKind kind);
  Record& Current() { return m_records[m_current]; }
  void TakeElementLine(const InputLine& line, LineCharacters& target);

  Open m_open = Open::kNothing;
  // The record in progress, and the one handed out last; they swap roles at every record, so
  // that no line is copied twice and no buffer allocated again.
  std::array<Record, 2> m_records;
  std::size_t m_current = 0;
  LineCharacters* m_lastElementLine = nullptr;
  bool m_blankSoFar = false;  // the line being cut has shown nothing but blanks so far
};

}  // namespace checker
