#pragma once
// Groups the lines of a catalog into element sets and malformed records.
//
// A line that begins with "1 " followed by a line that begins with "2 " is a set. The line just
// before its line 1 is its name when it begins with neither "1 " nor "2 ", is not blank and
// belongs to no other record. Blank lines end whatever record is in progress; comment lines
// ("#" first) are skipped as if they were not there. Every other line is a malformed record: a
// line 1 with no line 2 after it, a line 2 with no line 1 before it (each with the name line
// before it, if any), or stray text.

#include <string>  // std::string

#include "cli/line_reader.h"
#include "cli/line_text.h"

namespace batch {

enum class RecordKind { kSet, kLoneLine1, kLoneLine2, kStrayText };

struct Record {
  RecordKind kind = RecordKind::kSet;
  long long firstLine = 0;  // its name line when it has one
  bool hasName = false;
  std::string name;  // the name line as it stands
  LineCharacters line1;
  LineCharacters line2;
};

class RecordGrouper {
 public:
  // Takes the next line of the input; true when that completes a record, which is then in
  // `record`. Later pieces of a cut line are skipped.
  bool Add(const InputLine& line, Record& record);

  // At the end of the input: true when a record was still open; it is then in `record`.
  bool Finish(Record& record);

 private:
  enum class Open { kNothing, kName, kLine1 };

  bool AddToName(const InputLine& line, LineKind kind, Record& record);
  bool AddToLine1(const InputLine& line, LineKind kind, Record& record);
  bool Start(const InputLine& line, LineKind kind, Record& record);
  bool Close(RecordKind kind, Record& record);

  Open m_open = Open::kNothing;
  Record m_record;  // the record in progress
};

}  // namespace batch
