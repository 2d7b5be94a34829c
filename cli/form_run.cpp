#include "cli/form_run.h"

#include <atomic>    // std::atomic
#include <memory>    // std::make_shared
#include <optional>  // std::optional
#include <string>    // std::string

#include "cli/chunk_output.h"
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

// The records that the threads of one input convert, each written on its chunk's output with
// the separators that one thread writing them all would put between them.
class ChunkedWriting {
 public:
  explicit ChunkedWriting(const Converter& converter)
      : m_converter(converter), m_wroteBefore(converter.Written() > 0) {}

  [[nodiscard]] const Converter& Conversion() const { return m_converter; }
  // Whether a record went out before the chunk's: in an earlier input, or in an earlier chunk
  // that has said so.
  [[nodiscard]] bool WrittenBefore(std::size_t chunk) const {
    return m_wroteBefore || m_firstChunkWritten.load() < chunk;
  }
  void Wrote(std::size_t chunk) {
    ++m_written;
    std::size_t first = m_firstChunkWritten.load();
    while (chunk < first && !m_firstChunkWritten.compare_exchange_weak(first, chunk)) {
    }
  }
  [[nodiscard]] long long Written() const { return m_written.load(); }

 private:
  const Converter& m_converter;
  bool m_wroteBefore;
  std::atomic<std::size_t> m_firstChunkWritten{static_cast<std::size_t>(-1)};
  std::atomic<long long> m_written{0};
};

// One thread's writing of converted records.
class ChunkWriter {
 public:
  ChunkWriter(ChunkedWriting& writing, ChunkOutput& out) : m_writing(writing), m_out(out) {}

  // Writes the record; nothing, or the fault for which it cannot be written.
  std::optional<gp::Fault> Write(const gp::Record& record, std::optional<gp::Fault>& warning) {
    const Converter& converter = m_writing.Conversion();
    if (std::optional<gp::Fault> fault = converter.Format(record, warning, m_text)) return fault;
    const std::size_t chunk = m_out.Chunk();
    const std::string_view separator = converter.Separator();
    // Within a chunk the records after the first have one before them; before the first there
    // is one when any record went out earlier, which the chunk's turn makes sure of.
    const bool firstOfChunk = !m_lastChunk || *m_lastChunk != chunk;
    bool separate = !firstOfChunk || m_writing.WrittenBefore(chunk);
    if (!separate && !separator.empty()) {
      if (!m_out.TakeTurn()) return std::nullopt;  // the chunk will never be written
      separate = m_writing.WrittenBefore(chunk);
    }
    if (separate) m_out.Write(separator);
    m_out.Write(m_text);
    m_lastChunk = chunk;
    m_writing.Wrote(chunk);
    return std::nullopt;
  }

 private:
  ChunkedWriting& m_writing;
  ChunkOutput& m_out;
  std::optional<std::size_t> m_lastChunk;  // of the last record this thread wrote
  std::string m_text;                      // the record in hand, made in the same room every time
};

// One thread's conversion of records of GP data: each sound record written, every other refused
// in the chunk's turn, so that the refusal stands in order with what is written.
class GpRecordConverter {
 public:
  GpRecordConverter(ChunkedWriting& writing, ChunkOutput& out, DataForm form, std::string_view file,
                    const Options& options, Tally& counted, const RefusalSink& refuse)
      : m_writer(writing, out),
        m_out(out),
        m_form(form),
        m_file(file),
        m_options(options),
        m_counted(counted),
        m_refuse(refuse) {}

  void Take(const gp::Record& record) {
    const GpCheck check = CheckGpRecord(record, m_form, m_options.strict);
    m_counted.Count(check);
    const std::string label = GpLabel(record);
    const long long line = record.place.line;
    if (!check.faults.empty()) {
      Refuse(line, label, "not converted: " + PlacedWords(check.faults.front()));
      return;
    }
    // What only the strict check names keeps no record from its form; it is said, and makes
    // the exit status 1, as it does in a report.
    for (const gp::Fault& finding : check.findings) {
      Refuse(line, label, "warning: " + PlacedWords(finding));
    }
    std::optional<gp::Fault> warning;
    if (const std::optional<gp::Fault> fault = m_writer.Write(record, warning)) {
      --m_counted.valid;
      ++m_counted.invalid;
      Refuse(line, label, "not converted: " + PlacedWords(*fault));
    }
    if (warning) Refuse(line, label, "warning: " + gp::FaultWords(*warning));
  }

  void Fail(const gp::StreamFailure& failure) {
    ++m_counted.malformed;
    Refuse(failure.line, "", "not read: " + failure.words);
  }

 private:
  void Refuse(long long line, const std::string& label, const std::string& reason) {
    if (m_out.TakeTurn()) m_refuse(m_file, line, label, reason);
  }

  ChunkWriter m_writer;
  ChunkOutput& m_out;
  DataForm m_form;
  std::string_view m_file;
  const Options& m_options;
  Tally& m_counted;
  const RefusalSink& m_refuse;
};

// Converts every record of an input of GP data, on every processor.
base::Outcome<int> ConvertGpInput(ChunkSource& source, DataForm form, std::string_view file,
                                  Converter& converter, Output& out, const Options& options,
                                  Tally& tally, const RefusalSink& refuse, const ChunkPlan& plan) {
  converter.Begin();
  ChunkedWriting writing(converter);
  const GpSinksMaker makeSinks = [&](ChunkOutput& chunkOut, Tally& counted) {
    const auto thread = std::make_shared<GpRecordConverter>(writing, chunkOut, form, file, options,
                                                            counted, refuse);
    return GpInputSinks{[thread](const gp::Record& record) { thread->Take(record); },
                        [thread](const gp::StreamFailure& failure) { thread->Fail(failure); }};
  };
  const base::Outcome<int> read = ReadGpInput(source, form, makeSinks, out, tally, plan);
  converter.CountWritten(writing.Written());
  return read;
}

}  // namespace

base::Outcome<int> CheckAnyInput(ChunkSource& source, std::string_view file,
                                 const ReportMaker& makeReport, Output& out, Tally& tally,
                                 const Options& options, const ChunkPlan& plan) {
  PeekedSource peeked(source);
  const Recognised recognised = Recognise(peeked, options);
  if (recognised.utf16) {
    ++tally.malformed;
    makeReport(out)->WriteGpFailure(file, {1, 0, std::string(kUtf16Words)});
    return {};
  }
  const DataForm form = recognised.form;
  if (form == DataForm::kTle) {
    return CheckInput(peeked, file, makeReport, out, tally, options.strict, plan);
  }
  return CheckGpInput(peeked, form, file, makeReport, out, tally, options.strict, plan);
}

base::Outcome<int> ConvertAnyInput(ChunkSource& source, std::string_view file, Converter& converter,
                                   Output& out, const Options& options, Tally& tally,
                                   const RefusalSink& refuse, const ChunkPlan& plan) {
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
  return ConvertGpInput(peeked, form, file, converter, out, options, tally, refuse, plan);
}

}  // namespace checker
