#include "cli/human_report.h"

#include <string>  // std::string, std::to_string

#include "cli/gp_run.h"

namespace checker {
namespace {

constexpr std::string_view kBold = "\x1b[1m";
constexpr std::string_view kRed = "\x1b[1;31m";
constexpr std::string_view kGreen = "\x1b[32m";
constexpr std::string_view kYellow = "\x1b[1;33m";
constexpr std::string_view kPlain = "\x1b[0m";

// "1 set", "2 sets".
std::string Count(long long count, std::string_view noun) {
  // Zero takes the plural, "0 sets"; the noun must be one that does so with a plain "s".
  return std::to_string(count) + " " + std::string(noun) + (count == 1 ? "" : "s");
}

}  // namespace

void HumanReport::WriteSet(std::string_view file, const Record& set, const SetCheck& check) {
  if (check.valid && !m_verbose && check.findings.empty()) return;
  WriteHead(file, set.firstLine, SetLabel(set, m_label));
  if (check.valid) {
    WriteMarked("VALID", kGreen);
  } else {
    WriteMarked("INVALID", kRed);
  }
  if (m_verbose) {
    m_out.Write(", epoch ");
    tle::EpochTextBuffer epoch;
    m_out.Write(EpochText(set, epoch));
  }
  m_out.Write('\n');
  WriteSetFaults(set, check.valid, check.findings, "  ", m_out, m_faults);
}

void HumanReport::WriteMalformed(std::string_view file, const Record& record) {
  WriteHead(file, record.firstLine, DisplayName(record, m_label));
  WriteMarked("MALFORMED", kYellow);
  m_out.Write(": ");
  m_out.Write(DescribeMalformed(record.kind));
  m_out.Write('\n');
}

void HumanReport::WriteGpRecord(std::string_view file, const gp::Record& record,
                                const GpCheck& check) {
  if (check.valid && !m_verbose && check.findings.empty()) return;
  WriteHead(file, record.place.line, {});
  if (record.place.index > 0) {
    m_out.Write("record ");
    m_out.WriteNumber(record.place.index);
    m_out.Write(": ");
  }
  const std::string label = GpLabel(record);
  if (!label.empty()) {
    m_out.Write(label);
    m_out.Write(": ");
  }
  WriteMarked(check.valid ? "VALID" : "INVALID", check.valid ? kGreen : kRed);
  if (m_verbose) {
    m_out.Write(", epoch ");
    m_out.Write(GpEpochText(record));
  }
  m_out.Write('\n');
  for (const gp::Faults* faults : {&check.faults, &check.findings}) {
    for (const gp::Fault& fault : *faults) {
      const std::string place = gp::PlaceWords(fault.place);
      m_out.Write("  ");
      if (!place.empty()) {
        m_out.Write(place);
        m_out.Write(": ");
      }
      m_out.Write(Printable(gp::FaultWords(fault)));
      m_out.Write('\n');
    }
  }
}

void HumanReport::WriteGpFailure(std::string_view file, const gp::StreamFailure& failure) {
  WriteHead(file, failure.line, {});
  WriteMarked("MALFORMED", kYellow);
  m_out.Write(": ");
  m_out.Write(Printable(failure.words));
  if (failure.column > 0) {
    m_out.Write(" (column ");
    m_out.WriteNumber(failure.column);
    m_out.Write(")");
  }
  m_out.Write('\n');
}

void HumanReport::WriteSummary(const Tally& tally) {
  // Three sets with one invalid give "3 sets: 2 valid, 1 invalid, 0 malformed records". A strict
  // run adds its count even at 0, unread files only above 0.
  std::string summary = Count(tally.sets, "set") + ": " + std::to_string(tally.valid) + " valid, " +
                        std::to_string(tally.invalid) + " invalid, " +
                        Count(tally.malformed, "malformed record");
  if (m_strict) summary += ", " + Count(tally.withFindings, "set") + " with findings";
  if (tally.failedFiles > 0) {
    summary += ", " + Count(tally.failedFiles, "file") + " not read";
  }
  WriteMarked(summary, kBold);
  m_out.Write('\n');
}

// "catalog.txt:4: ISS (ZARYA): ", the form compilers use, so that editors can jump to it.
void HumanReport::WriteHead(std::string_view file, long long line, std::string_view label) {
  m_out.Write(file);
  m_out.Write(':');
  m_out.WriteNumber(line);
  m_out.Write(": ");
  // An empty label takes its separator with it, so the verdict follows the line number directly.
  if (!label.empty()) {
    m_out.Write(label);
    m_out.Write(": ");
  }
}

void HumanReport::WriteMarked(std::string_view text, std::string_view colour) {
  if (m_colour) m_out.Write(colour);
  m_out.Write(text);
  if (m_colour) m_out.Write(kPlain);
}

}  // namespace checker
