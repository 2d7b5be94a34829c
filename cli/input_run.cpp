#include "cli/input_run.h"

#include <string>  // std::string
#include <vector>  // std::vector

#include "cli/checksum_fixer.h"
#include "cli/line_reader.h"
#include "cli/record_grouper.h"
#include "cli/set_boundary.h"
#include "cli/set_check.h"

namespace checker {
namespace {

// A record left open by a failed read is cut off by the failure, not malformed in the file;
// at a chunk's end no record is open.
const Record* LastRecord(const LineReader& lines, RecordGrouper& grouper) {
  return lines.Error() == 0 ? grouper.Finish() : nullptr;
}

class CheckJob final : public ChunkJob {
 public:
  CheckJob(std::string_view file, std::unique_ptr<ReportWriter> report, Tally& total, bool strict)
      : m_file(file), m_report(std::move(report)), m_total(total), m_strict(strict) {}

  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    LineReader lines = ChunkLines(chunk, rest);
    InputLine line;
    while (lines.Next(line)) {
      if (const Record* record = m_grouper.Add(line)) Report(*record);
    }
    if (const Record* record = LastRecord(lines, m_grouper)) Report(*record);
    return true;
  }

  void Finish() override { m_total.Add(m_tally); }

 private:
  void Report(const Record& record) {
    if (record.kind != RecordKind::kSet) {
      ++m_tally.malformed;
      m_report->WriteMalformed(m_file, record);
      return;
    }
    SetCheck check = CheckSet(record);
    if (m_strict) {
      FindStrictFindings(record, m_findings);
      check.findings = m_findings;
    }
    m_tally.Count(check);
    m_report->WriteSet(m_file, record, check);
  }

  std::string_view m_file;
  std::unique_ptr<ReportWriter> m_report;
  Tally& m_total;
  bool m_strict;
  std::vector<tle::StrictFinding> m_findings;  // of the set in hand, kept from set to set
  Tally m_tally;
  RecordGrouper m_grouper;
};

class FixJob final : public ChunkJob {
 public:
  FixJob(Output* out, Tally& total, long long& linesFixed)
      : m_out(out), m_total(total), m_totalLinesFixed(linesFixed) {}

  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    LineReader lines = ChunkLines(chunk, rest);
    InputLine line;
    while (lines.Next(line)) {
      // The grouping reads every element line once; the correction then works on what it
      // read, before the set that the line completes is judged.
      const Record* record = m_grouper.Add(line);
      std::string_view text = line.text;
      if (LineCharacters* element = m_grouper.LastElementLine()) {
        text = FixChecksum(line.text, *element, m_scratch);
      }
      const bool fixed = text.data() != line.text.data();
      if (fixed) ++m_linesFixed;
      if (m_out && fixed) {
        m_out->Write(text);
        m_out->Write(line.ending);
      } else if (m_out) {
        m_out->Write(line.WithEnding());
      }
      if (record) Count(*record);
    }
    if (const Record* record = LastRecord(lines, m_grouper)) Count(*record);
    return true;
  }

  void Finish() override {
    m_total.Add(m_tally);
    m_totalLinesFixed += m_linesFixed;
  }

 private:
  void Count(const Record& record) {
    if (record.kind == RecordKind::kSet) {
      m_tally.Count(CheckSet(record));
    } else {
      ++m_tally.malformed;
    }
  }

  Output* m_out;
  Tally& m_total;
  long long& m_totalLinesFixed;
  Tally m_tally;
  long long m_linesFixed = 0;
  RecordGrouper m_grouper;
  std::string m_scratch;
};

}  // namespace

base::Outcome<int> CheckInput(ChunkSource& source, std::string_view file,
                              const ReportMaker& makeReport, Output& out, Tally& tally, bool strict,
                              const ChunkPlan& plan) {
  const JobMaker makeJob = [&](Output& chunkOut) -> std::unique_ptr<ChunkJob> {
    return std::make_unique<CheckJob>(file, makeReport(chunkOut), tally, strict);
  };
  SetBoundary boundary;
  return RunChunks(source, boundary, makeJob, &out, plan);
}

base::Outcome<int, long long> FixInput(ChunkSource& source, Output* out, Tally& tally,
                                       const ChunkPlan& plan) {
  long long linesFixed = 0;
  const JobMaker makeJob = [&](Output& chunkOut) -> std::unique_ptr<ChunkJob> {
    return std::make_unique<FixJob>(out ? &chunkOut : nullptr, tally, linesFixed);
  };
  SetBoundary boundary;
  if (const base::Outcome<int> read = RunChunks(source, boundary, makeJob, out, plan);
      read.Failed()) {
    return base::Failure(read.Reason());
  }
  return linesFixed;
}

}  // namespace checker
