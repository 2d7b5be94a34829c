#pragma once
// The report for people: a block for every INVALID set and malformed record (and, with the
// strict check, every set with a finding), then one line with the counts.

#include <string>  // std::string

#include "cli/fault_words.h"
#include "cli/output.h"
#include "cli/report.h"

namespace checker {

class HumanReport final : public ReportWriter {
 public:
  // `verbose` adds a line for every VALID set; `colour` marks the verdicts with ANSI colours;
  // `strict` lists the strict check's findings with the faults.
  HumanReport(Output& out, bool verbose, bool colour, bool strict = false)
      : m_out(out), m_verbose(verbose), m_colour(colour), m_strict(strict) {}

  void WriteSet(std::string_view file, const Record& set, const SetCheck& check) override;
  void WriteMalformed(std::string_view file, const Record& record) override;
  void WriteGpRecord(std::string_view file, const gp::Record& record,
                     const GpCheck& check) override;
  void WriteGpFailure(std::string_view file, const gp::StreamFailure& failure) override;
  void WriteSummary(const Tally& tally) override;

 private:
  void WriteHead(std::string_view file, long long line, std::string_view label);
  void WriteMarked(std::string_view text, std::string_view colour);

  Output& m_out;
  bool m_verbose;
  bool m_colour;
  bool m_strict;
  std::string m_label;  // the label of the set in hand, made in the same room every time
  FaultRoom m_faults;   // the faults of the set in hand, likewise
};

}  // namespace checker
