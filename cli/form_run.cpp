#include "cli/form_run.h"

#include <string>  // std::string

#include "cli/gp_input.h"
#include "cli/input_run.h"
#include "cli/line_reader.h"
#include "cli/peeked_source.h"
#include "cli/record_grouper.h"
#include "cli/set_check.h"
#include "gp/tle_conversion.h"

namespace checker {
namespace {

// Enough to see past a byte-order mark and blank lines to the first line of any form.
constexpr std::size_t kHeadBytes = 4096;

constexpr std::string_view kUtf16Words =
    "UTF-16 text (it begins with a UTF-16 byte-order mark): save it as UTF-8 to have it read";

struct Recognised {
  DataForm form = DataForm::kTle;
  bool utf16 = false;
};

Recognised Recognise(PeekedSource& source, const Options& options) {
  source.Peek(kHeadBytes);
  Recognised recognised;
  recognised.utf16 = HasUtf16Mark(source.Head());
  recognised.form = options.from.value_or(RecogniseForm(source.Head()));
  if (recognised.form != DataForm::kTle && source.Head().starts_with(kUtf8Mark)) {
    source.Skip(kUtf8Mark.size());
  }
  return recognised;
}

std::string PlacedWords(const gp::Fault& fault) {
  const std::string place = gp::PlaceWords(fault.place);
  return (place.empty() ? "" : place + ": ") + gp::FaultWords(fault);
}

// Converts the sets of an input of element sets, refusing every other record.
class SetConverter {
 public:
  SetConverter(std::string_view file, Converter& converter, Tally& tally, const RefusalSink& refuse)
      : m_file(file), m_converter(converter), m_tally(tally), m_refuse(refuse) {}

  void Take(const Record& record) {
    if (record.kind != RecordKind::kSet) {
      ++m_tally.malformed;
      m_refuse(m_file, record.firstLine, std::string(DisplayName(record, m_label)),
               "not converted: a malformed record, not a set");
      return;
    }
    const SetCheck check = CheckSet(record);
    m_tally.Count(check);
    const std::string label(SetLabel(record, m_label));
    if (!check.valid) {
      m_refuse(m_file, record.firstLine, label, "not converted: an INVALID set");
      return;
    }
    std::string name(DisplayName(record, m_label));
    const auto converted = gp::RecordFromTle(name, Line(record.line1), Line(record.line2));
    if (converted.Failed()) {
      --m_tally.valid;
      ++m_tally.invalid;
      m_refuse(m_file, record.firstLine, label,
               "not converted: " + PlacedWords(converted.Reason()));
      return;
    }
    std::optional<gp::Fault> warning;
    if (const std::optional<gp::Fault> fault = m_converter.Write(converted.Result(), warning)) {
      --m_tally.valid;
      ++m_tally.invalid;
      m_refuse(m_file, record.firstLine, label, "not converted: " + gp::FaultWords(*fault));
    }
    if (warning) m_refuse(m_file, record.firstLine, label, "warning: " + gp::FaultWords(*warning));
  }

 private:
  static std::string Line(const LineCharacters& line) {
    return {line.bytes.begin(), line.bytes.begin() + tle::LineLength(line.bytes)};
  }

  std::string_view m_file;
  Converter& m_converter;
  Tally& m_tally;
  const RefusalSink& m_refuse;
  std::string m_label;
};

}  // namespace

base::Outcome<int> CheckAnyInput(ChunkSource& source, std::string_view file,
                                 const ReportMaker& makeReport, Output& out, Tally& tally,
                                 const Options& options) {
  PeekedSource peeked(source);
  const Recognised recognised = Recognise(peeked, options);
  if (recognised.utf16) {
    ++tally.malformed;
    makeReport(out)->WriteGpFailure(file, {1, 0, std::string(kUtf16Words)});
    return {};
  }
  const DataForm form = recognised.form;
  if (form == DataForm::kTle) {
    return CheckInput(peeked, file, makeReport, out, tally, options.strict);
  }
  const std::unique_ptr<ReportWriter> report = makeReport(out);
  return CheckGpInput(peeked, form, file, *report, tally, options.strict);
}

base::Outcome<int> ConvertAnyInput(ChunkSource& source, std::string_view file, Converter& converter,
                                   const Options& options, Tally& tally,
                                   const RefusalSink& refuse) {
  PeekedSource peeked(source);
  const Recognised recognised = Recognise(peeked, options);
  if (recognised.utf16) {
    ++tally.malformed;
    refuse(file, 1, "", "not read: " + std::string(kUtf16Words));
    return {};
  }
  const DataForm form = recognised.form;
  if (form == DataForm::kTle) {
    SetConverter sets(file, converter, tally, refuse);
    LineReader lines(peeked);
    RecordGrouper grouper;
    InputLine line;
    while (lines.Next(line)) {
      if (const Record* record = grouper.Add(line)) sets.Take(*record);
    }
    if (lines.Error() != 0) return base::Failure(lines.Error());
    if (const Record* record = grouper.Finish()) sets.Take(*record);
    return {};
  }
  GpInputSinks sinks;
  sinks.record = [&](const gp::Record& record) {
    const GpCheck check = CheckGpRecord(record, form, options.strict);
    tally.Count(check);
    const std::string label = GpLabel(record);
    if (!check.faults.empty()) {
      refuse(file, record.place.line, label, "not converted: " + PlacedWords(check.faults.front()));
      return;
    }
    // What only the strict check names keeps no record from its form; it is said, and makes
    // the exit status 1, as it does in a report.
    for (const gp::Fault& finding : check.findings) {
      refuse(file, record.place.line, label, "warning: " + PlacedWords(finding));
    }
    std::optional<gp::Fault> warning;
    if (const std::optional<gp::Fault> fault = converter.Write(record, warning)) {
      --tally.valid;
      ++tally.invalid;
      refuse(file, record.place.line, label, "not converted: " + PlacedWords(*fault));
    }
    if (warning) refuse(file, record.place.line, label, "warning: " + gp::FaultWords(*warning));
  };
  sinks.failure = [&](const gp::StreamFailure& failure) {
    ++tally.malformed;
    refuse(file, failure.line, "", "not read: " + failure.words);
  };
  return ReadGpInput(peeked, form, sinks);
}

}  // namespace checker
