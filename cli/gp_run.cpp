#include "cli/gp_run.h"

#include <memory>  // std::shared_ptr

#include "cli/gp_input.h"
#include "cli/set_check.h"
#include "gp/csv_writer.h"
#include "gp/epoch_text.h"
#include "gp/json_writer.h"
#include "gp/kvn_writer.h"
#include "gp/record_check.h"
#include "gp/tle_conversion.h"
#include "gp/xml_writer.h"
#include "tle/checksum.h"
#include "tle/epoch.h"

namespace checker {
namespace {

gp::RecordForm RecordFormOf(DataForm form) {
  return form == DataForm::kKvn || form == DataForm::kXml ? gp::RecordForm::kMessage
                                                          : gp::RecordForm::kTable;
}

int Checksum(const std::string& line) {
  tle::LineBuffer buffer{};
  std::copy(line.begin(), line.end(), buffer.begin());
  int digit = -1;
  (void)tle::ComputeLineChecksum(buffer, digit);
  return digit;
}

}  // namespace

GpCheck CheckGpRecord(const gp::Record& record, DataForm form, bool strict) {
  GpCheck check;
  for (gp::Fault& fault : gp::CheckRecord(record, RecordFormOf(form), strict)) {
    (gp::IsStrictOnly(fault.kind) ? check.findings : check.faults).push_back(std::move(fault));
  }
  check.valid = check.faults.empty();
  return check;
}

std::pair<int, int> GpSetChecksums(const gp::Record& record) {
  const auto tle = gp::RecordToTle(record);
  if (tle.Failed()) return {-1, -1};
  return {Checksum(tle.Result().line1), Checksum(tle.Result().line2)};
}

std::string GpEpochText(const gp::Record& record) {
  const gp::Value& value = record[gp::Keyword::kEpoch];
  const std::optional<gp::EpochText> epoch = gp::ParseEpochText(value.text);
  if (!value.given || !epoch) return {};
  tle::TleEpoch shown{epoch->year, 0, 0, epoch->hour, epoch->minute, epoch->second};
  tle::MonthFromDayOfYear(epoch->dayOfYear, epoch->year, shown.month, shown.day);
  return tle::FormatEpoch(shown);
}

std::string GpLabel(const gp::Record& record) {
  const gp::Value& name = record[gp::Keyword::kObjectName];
  if (name.given && !name.text.empty()) return Printable(name.text);
  return Printable(record[gp::Keyword::kNoradCatId].text);
}

base::Outcome<int> CheckGpInput(ChunkSource& source, DataForm form, std::string_view file,
                                const ReportMaker& makeReport, Output& out, Tally& tally,
                                bool strict, const ChunkPlan& plan) {
  const GpSinksMaker makeSinks = [&](ChunkOutput& chunkOut, Tally& counted) {
    const std::shared_ptr<ReportWriter> report = makeReport(chunkOut);
    GpInputSinks sinks;
    sinks.record = [report, &counted, form, strict, file](const gp::Record& record) {
      const GpCheck check = CheckGpRecord(record, form, strict);
      counted.Count(check);
      report->WriteGpRecord(file, record, check);
    };
    sinks.failure = [report, &counted, file](const gp::StreamFailure& failure) {
      ++counted.malformed;
      report->WriteGpFailure(file, failure);
    };
    return sinks;
  };
  return ReadGpInput(source, form, makeSinks, out, tally, plan);
}

void Converter::Begin() {
  if (m_begun) return;
  m_begun = true;
  m_text.clear();
  if (m_to == DataForm::kXml) gp::WriteXmlHead(m_text);
  if (m_to == DataForm::kCsv) gp::WriteCsvHeader(m_text);
  if (m_to == DataForm::kJson) m_text += '[';
  m_out.Write(m_text);
}

std::string_view Converter::Separator() const { return m_to == DataForm::kJson ? ",\n" : ""; }

std::optional<gp::Fault> Converter::Format(const gp::Record& record,
                                           std::optional<gp::Fault>& warning,
                                           std::string& text) const {
  text.clear();
  switch (m_to) {
    case DataForm::kTle: {
      const auto tle = gp::RecordToTle(record);
      if (tle.Failed()) return tle.Reason();
      if (tle.Result().xp) {
        warning = gp::Fault{gp::FaultKind::kXpSet, "EPHEMERIS_TYPE", "4",
                            record[gp::Keyword::kEphemerisType].place, ""};
      }
      text = tle.Result().name + "\n" + tle.Result().line1 + "\n" + tle.Result().line2 + "\n";
      break;
    }
    case DataForm::kKvn:
      gp::WriteKvn(record, m_defaults, text);
      break;
    case DataForm::kXml:
      gp::WriteXmlOmm(record, m_defaults, text);
      break;
    case DataForm::kJson:
      gp::WriteJsonObject(record, text);
      break;
    case DataForm::kCsv:
      if (std::optional<gp::Fault> fault = gp::WriteCsvRow(record, text)) return fault;
      break;
  }
  return std::nullopt;
}

std::optional<gp::Fault> Converter::Write(const gp::Record& record,
                                          std::optional<gp::Fault>& warning) {
  Begin();
  if (std::optional<gp::Fault> fault = Format(record, warning, m_text)) return fault;
  if (m_written > 0) m_out.Write(Separator());
  ++m_written;
  m_out.Write(m_text);
  return std::nullopt;
}

void Converter::Finish() {
  Begin();
  m_text.clear();
  if (m_to == DataForm::kXml) gp::WriteXmlTail(m_text);
  if (m_to == DataForm::kJson) m_text += "]\n";
  m_out.Write(m_text);
}

}  // namespace checker
