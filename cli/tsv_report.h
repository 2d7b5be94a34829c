#pragma once
// The report for scripts: a header row, then one row of tab-separated columns for every set and
// every malformed record, in the order they stand in the input.

#include <string>  // std::string

#include "cli/output.h"
#include "cli/report.h"

namespace batch {

class TsvReport final : public ReportWriter {
 public:
  explicit TsvReport(Output& out) : m_out(out) {}

  // The header row, written once before the rows of every input.
  static void WriteHeader(Output& out);

  // file, line, name, catalog1, catalog2, sum1, sum2, verdict, epoch
  void WriteSet(std::string_view file, const Record& set, const SetCheck& check) override;
  // file, line, name and MALFORMED; the other columns empty.
  void WriteMalformed(std::string_view file, const Record& record) override;
  // The counts belong to no row: nothing.
  void WriteSummary(const Tally& /*tally*/) override {}

 private:
  void WriteField(std::string_view text);
  void WriteField(long long number);

  Output& m_out;
  std::string m_name;  // the name of the set in hand, made in the same room every time
};

}  // namespace batch
