#include "cli/batch_run.h"

#include <string>  // std::string

#include "cli/checksum_fixer.h"
#include "cli/line_reader.h"
#include "cli/record_grouper.h"
#include "cli/set_check.h"

namespace batch {
namespace {

void Report(std::string_view file, const Record& record, ReportWriter& report, Tally& tally) {
  if (record.kind != RecordKind::kSet) {
    ++tally.malformed;
    report.WriteMalformed(file, record);
    return;
  }
  const SetCheck check = CheckSet(record);
  tally.Count(check);
  report.WriteSet(file, record, check);
}

void Count(const Record& record, Tally& tally) {
  if (record.kind == RecordKind::kSet) {
    tally.Count(CheckSet(record));
  } else {
    ++tally.malformed;
  }
}

}  // namespace

int CheckInput(ChunkSource& source, std::string_view file, ReportWriter& report, Tally& tally) {
  LineReader reader(source);
  RecordGrouper grouper;
  InputLine line;
  while (reader.Next(line)) {
    if (const Record* record = grouper.Add(line)) Report(file, *record, report, tally);
  }
  // A record left open by a failed read is cut off by the failure, not malformed in the file.
  if (reader.Error() != 0) return reader.Error();
  if (const Record* record = grouper.Finish()) Report(file, *record, report, tally);
  return 0;
}

FixResult FixInput(ChunkSource& source, FdOutput* out, Tally& tally) {
  FixResult result;
  LineReader reader(source);
  RecordGrouper grouper;
  InputLine line;
  std::string scratch;
  while (reader.Next(line)) {
    // The grouping reads every element line once; the correction then works on what it read,
    // before the set that the line completes is judged.
    const Record* record = grouper.Add(line);
    std::string_view text = line.text;
    if (LineCharacters* element = grouper.LastElementLine()) {
      text = FixChecksum(line.text, *element, scratch);
    }
    const bool fixed = text.data() != line.text.data();
    if (fixed) ++result.linesFixed;
    if (out && fixed) {
      out->Write(text);
      out->Write(line.ending);
    } else if (out) {
      out->Write(line.WithEnding());
    }
    if (record) Count(*record, tally);
  }
  result.readError = reader.Error();
  if (result.readError != 0) return result;
  if (const Record* record = grouper.Finish()) Count(*record, tally);
  return result;
}

}  // namespace batch
