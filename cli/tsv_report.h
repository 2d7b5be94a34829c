#pragma once
// The report for scripts: a header row, then one row of tab-separated columns for every set and
// every malformed record, in the order they stand in the input.

#include <span>    // std::span
#include <string>  // std::string

#include "cli/output.h"
#include "cli/report.h"
#include "tle/strict_rules.h"

namespace checker {

class TsvReport final : public ReportWriter {
 public:
  // `strict` adds the column of the strict check's findings.
  explicit TsvReport(Output& out, bool strict = false) : m_out(out), m_strict(strict) {}

  // The header row, written once before the rows of every input.
  static void WriteHeader(Output& out, bool strict = false);

  // file, line, name, catalog1, catalog2, sum1, sum2, verdict, epoch; with `strict`, findings:
  // the identifiers of the rules the set breaks, each once, comma-separated.
  void WriteSet(std::string_view file, const Record& set, const SetCheck& check) override;
  // file, line, name and MALFORMED; the other columns empty.
  void WriteMalformed(std::string_view file, const Record& record) override;
  void WriteGpRecord(std::string_view file, const gp::Record& record,
                     const GpCheck& check) override;
  void WriteGpFailure(std::string_view file, const gp::StreamFailure& failure) override;
  // The counts belong to no row: nothing.
  void WriteSummary(const Tally& /*tally*/) override {}

 private:
  void WriteField(std::string_view text);
  void WriteField(long long number);

  void WriteFindings(std::span<const tle::StrictFinding> findings);

  Output& m_out;
  bool m_strict;
  std::string m_name;  // the name of the set in hand, made in the same room every time
};

}  // namespace checker
