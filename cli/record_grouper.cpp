#include "cli/record_grouper.h"

namespace checker {

const Record* RecordGrouper::Add(const InputLine& line) {
  m_lastElementLine = nullptr;
  if (line.continued) return AddPiece(line);
  const LineKind kind = ClassifyLine(line.text);
  m_blankSoFar = kind == LineKind::kBlank && line.cut;
  if (kind == LineKind::kComment) return nullptr;
  switch (m_open) {
    case Open::kName:
      return AddToName(line, kind);
    case Open::kLine1:
      return AddToLine1(line, kind);
    case Open::kNothing:
      break;
  }
  return Start(line, kind);
}

const Record* RecordGrouper::Finish() {
  switch (m_open) {
    case Open::kName:
      return Close(RecordKind::kStrayText);
    case Open::kLine1:
      return Close(RecordKind::kLoneLine1);
    case Open::kNothing:
      break;
  }
  return nullptr;
}

// A line whose first piece held only blanks was taken for a blank line, which closed whatever
// record was open; a later piece with more than blanks makes it text after all, and it opens a
// record as text does, named after that piece.
const Record* RecordGrouper::AddPiece(const InputLine& line) {
  if (!m_blankSoFar || ClassifyLine(line.text) == LineKind::kBlank) return nullptr;
  m_blankSoFar = false;
  return Start(line, LineKind::kText);
}

// The name line waits for a line 1; a line 2 takes it as the name of its malformed record.
const Record* RecordGrouper::AddToName(const InputLine& line, LineKind kind) {
  if (kind == LineKind::kElement1) {
    Current().hasName = true;
    TakeElementLine(line, Current().line1);
    m_open = Open::kLine1;
    return nullptr;
  }
  if (kind == LineKind::kElement2) {
    Current().hasName = true;
    TakeElementLine(line, Current().line2);
    return Close(RecordKind::kLoneLine2);
  }
  const Record* stray = Close(RecordKind::kStrayText);
  Start(line, kind);  // a blank line or text: opens a record at most, closes none
  return stray;
}

const Record* RecordGrouper::AddToLine1(const InputLine& line, LineKind kind) {
  if (kind == LineKind::kElement2) {
    TakeElementLine(line, Current().line2);
    return Close(RecordKind::kSet);
  }
  const Record* lone = Close(RecordKind::kLoneLine1);
  Start(line, kind);  // a line 1, a blank line or text: opens a record at most, closes none
  return lone;
}

const Record* RecordGrouper::Start(const InputLine& line, LineKind kind) {
  Record& record = Current();
  record.firstLine = line.number;
  record.hasName = false;
  switch (kind) {
    case LineKind::kElement1:
      TakeElementLine(line, record.line1);
      m_open = Open::kLine1;
      return nullptr;
    case LineKind::kElement2:
      TakeElementLine(line, record.line2);
      return Close(RecordKind::kLoneLine2);
    case LineKind::kText:
      record.name.assign(line.text);
      m_open = Open::kName;
      return nullptr;
    case LineKind::kBlank:
    case LineKind::kComment:
      break;
  }
  return nullptr;
}

void RecordGrouper::TakeElementLine(const InputLine& line, LineCharacters& target) {
  ReadElementLine(line.text, target);
  target.cutShort = line.cut;
  m_lastElementLine = &target;
}

const Record* RecordGrouper::Close(RecordKind kind) {
  Record& record = Current();
  record.kind = kind;
  m_current = 1 - m_current;
  m_open = Open::kNothing;
  return &record;
}

}  // namespace checker
