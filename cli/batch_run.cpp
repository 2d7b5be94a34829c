#include "cli/batch_run.h"

#include <string>  // std::string

#include "cli/checksum_fixer.h"
#include "cli/line_reader.h"
#include "cli/record_grouper.h"
#include "cli/record_pipeline.h"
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

// At the end of the input: the record still open, then everything handed over is handled. A
// record left open by a failed read is cut off by the failure, not malformed in the file.
void FinishInput(int readError, RecordGrouper& grouper, RecordPipeline& pipeline) {
  if (readError == 0) {
    if (const Record* record = grouper.Finish()) pipeline.Submit(*record);
  }
  pipeline.Drain();
}

}  // namespace

int CheckInput(ChunkSource& source, std::string_view file, ReportWriter& report, Tally& tally) {
  LineReader reader(source);
  RecordGrouper grouper(RecordPipeline::kRingRecords);
  // The name is taken by value: the reading thread writes next to it in this frame.
  RecordPipeline pipeline(
      [file, &report, &tally](const Record& record) { Report(file, record, report, tally); });
  InputLine line;
  while (reader.Next(line)) {
    if (const Record* record = grouper.Add(line)) pipeline.Submit(*record);
  }
  FinishInput(reader.Error(), grouper, pipeline);
  return reader.Error();
}

FixResult FixInput(ChunkSource& source, FdOutput* out, Tally& tally) {
  FixResult result;
  LineReader reader(source);
  RecordGrouper grouper(RecordPipeline::kRingRecords);
  RecordPipeline pipeline([&tally](const Record& record) { Count(record, tally); });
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
    if (record) pipeline.Submit(*record);
  }
  result.readError = reader.Error();
  FinishInput(result.readError, grouper, pipeline);
  return result;
}

}  // namespace batch
