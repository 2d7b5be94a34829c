#include "cli/gp_input.h"

#include <algorithm>  // std::min
#include <memory>     // std::unique_ptr, std::make_unique
#include <mutex>      // std::mutex, std::lock_guard
#include <set>        // std::set
#include <string>     // std::to_string
#include <utility>    // std::pair
#include <vector>     // std::vector, std::erase_if

#include "cli/gp_line_boundary.h"
#include "cli/json_boundary.h"
#include "cli/line_reader.h"
#include "cli/xml_boundary.h"
#include "gp/csv_reader.h"
#include "gp/json_reader.h"
#include "gp/kvn_reader.h"
#include "gp/text_source.h"
#include "gp/xml_reader.h"

namespace checker {
namespace {

// The streaming parsers' bytes, from a chunk source; a failed read ends the input.
class ChunkByteSource final : public gp::ByteSource {
 public:
  explicit ChunkByteSource(ChunkSource& source) : m_source(source) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (m_error != 0) return 0;
    const ChunkRead read = m_source.Read(buffer, capacity);
    m_error = read.error;
    return read.error == 0 ? read.count : 0;
  }
  [[nodiscard]] int Error() const { return m_error; }

 private:
  ChunkSource& m_source;
  int m_error = 0;
};

// The words for a line that no reader takes, and that reading passes over.
gp::StreamFailure LongLine(long long number) {
  return {number, 0,
          "a line longer than " + std::to_string(LineReader::kDefaultPieceBytes / 1024) +
              " KiB, which no keyword of GP data needs",
          false};
}

template <typename Reader>
void ReadLines(LineReader& lines, Reader& reader, const GpInputSinks& sinks) {
  InputLine line;
  while (lines.Next(line)) {
    if (line.continued) continue;
    if (line.cut) {
      sinks.failure(LongLine(line.number));
      continue;
    }
    std::string_view text = line.text;
    if (line.number == 1 && text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    reader.ReadLine(text, line.number);
  }
  // A record that a failed read cut short is not handed over.
  if constexpr (requires { reader.Finish(); }) {
    if (lines.Error() == 0) reader.Finish();
  }
}

// The chunks that count: every chunk up to the first whose document stopped. Whether a chunk
// counts is known once every chunk up to it has been read; until then its job keeps its counts
// apart, which a job does for a few chunks at a time, whatever the input's length.
class ChunkCounts {
 public:
  // The chunk has been read; `goesOn` is false when the input ends with it.
  void Read(std::size_t chunk, bool goesOn) {
    const std::lock_guard lock(m_lock);
    if (!goesOn) m_last = std::min(m_last, chunk);
    m_readLater.insert(chunk);
    while (!m_readLater.empty() && *m_readLater.begin() == m_readBefore) {
      m_readLater.erase(m_readLater.begin());
      ++m_readBefore;
    }
  }
  // Whether it is known yet whether the chunk counts.
  [[nodiscard]] bool Known(std::size_t chunk) {
    const std::lock_guard lock(m_lock);
    return chunk < m_readBefore;
  }
  [[nodiscard]] bool Counts(std::size_t chunk) {
    const std::lock_guard lock(m_lock);
    return chunk <= m_last;
  }

 private:
  std::mutex m_lock;
  std::size_t m_last = static_cast<std::size_t>(-1);
  std::size_t m_readBefore = 0;       // every chunk before it has been read
  std::set<std::size_t> m_readLater;  // read, after one that is not yet
};

// How each form is cut, and what its chunks are read with.
struct FormCut {
  explicit FormCut(DataForm what) : form(what) {}
  [[nodiscard]] ChunkBoundary& Boundary() {
    switch (form) {
      case DataForm::kKvn:
        return kvn;
      case DataForm::kCsv:
        return csv;
      case DataForm::kJson:
        return json;
      default:
        return xml;
    }
  }

  DataForm form;
  KvnBoundary kvn;
  CsvBoundary csv;
  JsonBoundary json;
  XmlBoundary xml;
};

// One thread's reading: every chunk it takes, with a reader of the chunk's form.
class GpJob final : public ChunkJob {
 public:
  GpJob(FormCut& cut, const GpSinksMaker& makeSinks, ChunkOutput& out, ChunkCounts& counts,
        Tally& total)
      : m_cut(cut), m_sinks(makeSinks(out, m_chunkTally)), m_counts(counts), m_total(total) {}

  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    m_chunkTally = {};
    const bool goesOn = Read(chunk, rest);
    m_counts.Read(chunk.index, goesOn);
    m_pending.emplace_back(chunk.index, m_chunkTally);
    KeepKnown();
    return goesOn;
  }

  void Finish() override {
    KeepKnown();
    m_total.Add(m_kept);
  }

 private:
  // Adds up the counts of the chunks known to count, and lets go of those known not to.
  void KeepKnown() {
    std::erase_if(m_pending, [this](const std::pair<std::size_t, Tally>& pending) {
      if (!m_counts.Known(pending.first)) return false;
      if (m_counts.Counts(pending.first)) m_kept.Add(pending.second);
      return true;
    });
  }

  bool Read(const Chunk& chunk, ChunkSource& rest) {
    const gp::RecordSink sink = [this](gp::Record&& record) { m_sinks.record(record); };
    switch (m_cut.form) {
      case DataForm::kKvn: {
        gp::KvnReader reader(sink);
        LineReader lines = ChunkLines(chunk, rest);
        ReadLines(lines, reader, m_sinks);
        return true;
      }
      case DataForm::kCsv: {
        gp::CsvReader reader(sink);
        if (chunk.index > 0) reader.ContinueAfter(m_cut.csv.Header(), chunk.start.records);
        LineReader lines = ChunkLines(chunk, rest);
        ReadLines(lines, reader, m_sinks);
        return true;
      }
      default:
        return ReadDocument(chunk, rest, sink);
    }
  }

  // False when the document stopped in this chunk.
  bool ReadDocument(const Chunk& chunk, ChunkSource& rest, const gp::RecordSink& sink) const {
    const bool json = m_cut.form == DataForm::kJson;
    gp::DocumentPiece piece{chunk.start.line, chunk.start.column, chunk.start.records, {}, {}};
    std::string_view bytes = chunk.bytes;
    const std::string_view xmlStart = m_cut.xml.RootStart();
    const std::string_view xmlEnd = m_cut.xml.RootEnd();
    if (chunk.index > 0) piece.opening = json ? "[" : xmlStart;
    if (!chunk.last) {
      piece.closing = json ? "]" : xmlEnd;
      // The comma after the chunk's last object goes, with the blanks after it.
      if (json) bytes = bytes.substr(0, bytes.rfind(','));
    }
    gp::TextSource view(bytes);
    ChunkByteSource streamed(rest);
    std::optional<gp::StreamFailure> failure;
    if (json) {
      failure =
          gp::ReadJson(chunk.open ? static_cast<gp::ByteSource&>(streamed) : view, sink, piece);
    } else if (chunk.open) {
      failure = gp::ReadXml(streamed, sink, piece);
    } else {
      // A chunk in memory is read whole, which spares expat its count of lines and columns.
      failure = gp::ReadXmlText(bytes, sink, piece);
    }
    if (!failure) return true;
    // Where a failed read cut the document short, the failed read is what is told.
    const int readError = chunk.open ? streamed.Error() : chunk.readError;
    if (failure->cutShort && readError != 0) return true;
    m_sinks.failure(*failure);
    return false;
  }

  FormCut& m_cut;
  Tally m_chunkTally;  // what the sinks count in the chunk in hand
  GpInputSinks m_sinks;
  ChunkCounts& m_counts;
  Tally& m_total;
  std::vector<std::pair<std::size_t, Tally>> m_pending;  // chunks not yet known to count or not
  Tally m_kept;                                          // of the chunks that count
};

}  // namespace

base::Outcome<int> ReadGpInput(ChunkSource& source, DataForm form, const GpSinksMaker& makeSinks,
                               Output& out, Tally& tally, const ChunkPlan& plan) {
  FormCut cut(form);
  ChunkCounts counts;
  const JobMaker makeJob = [&](ChunkOutput& chunkOut) -> std::unique_ptr<ChunkJob> {
    return std::make_unique<GpJob>(cut, makeSinks, chunkOut, counts, tally);
  };
  ChunkPlan gpPlan = plan;
  gpPlan.work = ChunkWork::kGpData;
  return RunChunks(source, cut.Boundary(), makeJob, &out, gpPlan);
}

}  // namespace checker
