#include "cli/gp_input.h"

#include "cli/line_reader.h"
#include "gp/csv_reader.h"
#include "gp/json_reader.h"
#include "gp/kvn_reader.h"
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

template <typename Reader>
base::Outcome<int> ReadLines(ChunkSource& source, Reader& reader, const GpInputSinks& sinks) {
  LineReader lines(source);
  InputLine line;
  while (lines.Next(line)) {
    if (line.continued) continue;
    if (line.cut) {
      sinks.failure({line.number, 0,
                     "a line longer than " + std::to_string(LineReader::kDefaultPieceBytes / 1024) +
                         " KiB, which no keyword of GP data needs"});
      continue;
    }
    std::string_view text = line.text;
    if (line.number == 1 && text.starts_with(kUtf8Mark)) text.remove_prefix(kUtf8Mark.size());
    reader.ReadLine(text, line.number);
  }
  if constexpr (requires { reader.Finish(); }) {
    if (lines.Error() == 0) reader.Finish();
  }
  if (lines.Error() != 0) return base::Failure(lines.Error());
  return {};
}

}  // namespace

base::Outcome<int> ReadGpInput(ChunkSource& source, DataForm form, const GpInputSinks& sinks) {
  const gp::RecordSink sink = [&](gp::Record&& record) { sinks.record(record); };
  if (form == DataForm::kKvn) {
    gp::KvnReader reader(sink);
    return ReadLines(source, reader, sinks);
  }
  if (form == DataForm::kCsv) {
    gp::CsvReader reader(sink);
    return ReadLines(source, reader, sinks);
  }
  ChunkByteSource bytes(source);
  const std::optional<gp::StreamFailure> failure =
      form == DataForm::kJson ? gp::ReadJson(bytes, sink) : gp::ReadXml(bytes, sink);
  if (bytes.Error() != 0) return base::Failure(bytes.Error());
  if (failure) sinks.failure(*failure);
  return {};
}

}  // namespace checker
