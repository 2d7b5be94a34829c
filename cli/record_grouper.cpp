#include "cli/record_grouper.h"

#include <utility>  // std::swap

namespace batch {
namespace {

void TakeElementLine(const InputLine& line, LineCharacters& target) {
  DecodeLine(line.text, target);
  target.cutShort = line.cut;
}

}  // namespace

bool RecordGrouper::Add(const InputLine& line, Record& record) {
  if (line.continued) return false;
  const LineKind kind = ClassifyLine(line.text);
  if (kind == LineKind::kComment) return false;
  switch (m_open) {
    case Open::kName: return AddToName(line, kind, record);
    case Open::kLine1: return AddToLine1(line, kind, record);
    case Open::kNothing: break;
  }
  return Start(line, kind, record);
}

bool RecordGrouper::Finish(Record& record) {
  switch (m_open) {
    case Open::kName: return Close(RecordKind::kStrayText, record);
    case Open::kLine1: return Close(RecordKind::kLoneLine1, record);
    case Open::kNothing: break;
  }
  return false;
}

// The name line waits for a line 1; a line 2 takes it as the name of its malformed record.
bool RecordGrouper::AddToName(const InputLine& line, LineKind kind, Record& record) {
  if (kind == LineKind::kElement1) {
    m_record.hasName = true;
    TakeElementLine(line, m_record.line1);
    m_open = Open::kLine1;
    return false;
  }
  if (kind == LineKind::kElement2) {
    m_record.hasName = true;
    TakeElementLine(line, m_record.line2);
    return Close(RecordKind::kLoneLine2, record);
  }
  Close(RecordKind::kStrayText, record);
  Start(line, kind, record);  // opens a record at most, closes none
  return true;
}

bool RecordGrouper::AddToLine1(const InputLine& line, LineKind kind, Record& record) {
  if (kind == LineKind::kElement2) {
    TakeElementLine(line, m_record.line2);
    return Close(RecordKind::kSet, record);
  }
  Close(RecordKind::kLoneLine1, record);
  Start(line, kind, record);
  return true;
}

bool RecordGrouper::Start(const InputLine& line, LineKind kind, Record& record) {
  m_record.firstLine = line.number;
  m_record.hasName = false;
  switch (kind) {
    case LineKind::kElement1:
      TakeElementLine(line, m_record.line1);
      m_open = Open::kLine1;
      return false;
    case LineKind::kElement2:
      TakeElementLine(line, m_record.line2);
      return Close(RecordKind::kLoneLine2, record);
    case LineKind::kText:
      m_record.name.assign(line.text);
      m_open = Open::kName;
      return false;
    case LineKind::kBlank:
    case LineKind::kComment: break;
  }
  return false;
}

// Hands the record in progress to the caller; the caller's old record becomes the storage of
// the next one, so that the buffers of both are reused.
bool RecordGrouper::Close(RecordKind kind, Record& record) {
  m_record.kind = kind;
  std::swap(m_record, record);
  m_open = Open::kNothing;
  return true;
}

}  // namespace batch
