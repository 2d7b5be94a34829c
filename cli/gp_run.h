#pragma once
// The checker on GP data: each record checked and reported, or converted into another form.

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <utility>      // std::pair

#include "base/outcome.h"
#include "cli/chunk_run.h"
#include "cli/chunk_source.h"
#include "cli/data_form.h"
#include "cli/output.h"
#include "cli/report.h"
#include "gp/message_values.h"
#include "gp/record.h"

namespace checker {

// The checks of a record of the form `form`, split into faults and (with `strict`) findings.
GpCheck CheckGpRecord(const gp::Record& record, DataForm form, bool strict);

// The checksum digits of the record's set; -1 and -1 when it converts to none.
std::pair<int, int> GpSetChecksums(const gp::Record& record);

// The record's epoch as the dialog shows a set's: "2026-06-17   04:32:52"; empty when the
// record has no epoch that reads.
std::string GpEpochText(const gp::Record& record);

// The record's name for a report: OBJECT_NAME, else NORAD_CAT_ID; printable.
std::string GpLabel(const gp::Record& record);

// Checks and reports every record of the input, which is in the GP form `form`, to the reports
// that `makeReport` makes on `out`. Fails with the system's code for a failed read.
base::Outcome<int> CheckGpInput(ChunkSource& source, DataForm form, std::string_view file,
                                const ReportMaker& makeReport, Output& out, Tally& tally,
                                bool strict, const ChunkPlan& plan = {});

// Writes records in one form on `out`: each sound record converted, every other refused.
class Converter {
 public:
  Converter(DataForm to, Output& out, gp::MessageDefaults defaults)
      : m_to(to), m_out(out), m_defaults(std::move(defaults)) {}

  // Writes what the form opens with (the XML head, the CSV header row, the array's "["), once.
  void Begin();
  // Writes the record; nothing, or the fault for which it cannot be written. `warning` gets
  // what the output may not do (an SGP4-XP set).
  std::optional<gp::Fault> Write(const gp::Record& record, std::optional<gp::Fault>& warning);
  // Closes what the form opened (the array, the <ndm>).
  void Finish();

  // What Write writes of the record, in `text`; any thread may make one.
  std::optional<gp::Fault> Format(const gp::Record& record, std::optional<gp::Fault>& warning,
                                  std::string& text) const;
  // What stands between two records: "," and a line break in a JSON array, else nothing.
  [[nodiscard]] std::string_view Separator() const;
  // The records written so far; `more` were written on another output, in order with this one.
  [[nodiscard]] long long Written() const { return m_written; }
  void CountWritten(long long more) { m_written += more; }

 private:
  DataForm m_to;
  Output& m_out;
  gp::MessageDefaults m_defaults;
  bool m_begun = false;
  long long m_written = 0;
  std::string m_text;  // the record in hand, made in the same room every time
};

}  // namespace checker
