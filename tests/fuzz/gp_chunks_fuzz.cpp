// GP data of any bytes, cut into chunks of any size and read on three threads: the report, the
// counts and the conversion to JSON (whose separators depend on what was written before) are
// what one reader of the whole input gives. The input's first byte picks the chunks' size (1 to
// 256 bytes, so that nearly every record is cut from the next), the second the most bytes that
// one read hands over; the form is recognised from the text as the checker recognises it.
#include <sys/mman.h>  // memfd_create
#include <unistd.h>    // ftruncate, lseek, pread

#include <cstdint>  // std::uint8_t
#include <memory>   // std::make_unique
#include <string>   // std::string

#include "cli/form_run.h"
#include "cli/tsv_report.h"
#include "tests/fuzz/checker_input.h"
#include "tests/fuzz/fuzz_input.h"

namespace {

// Everything written to `out` since the file was last emptied.
class MemoryFile {
 public:
  MemoryFile() : m_file(::memfd_create("gp_chunks", 0)), m_out(m_file) {
    fuzz::Require(m_file >= 0);
  }
  checker::FdOutput& Out() {
    fuzz::Require(::ftruncate(m_file, 0) == 0 && ::lseek(m_file, 0, SEEK_SET) == 0);
    return m_out;
  }
  std::string Text() {
    fuzz::Require(m_out.Flush());
    std::string text(static_cast<std::size_t>(::lseek(m_file, 0, SEEK_CUR)), '\0');
    fuzz::Require(::pread(m_file, text.data(), text.size(), 0) ==
                  static_cast<ssize_t>(text.size()));
    return text;
  }

 private:
  int m_file;
  checker::FdOutput m_out;
};

struct Reading {
  std::string out;
  std::string refusals;
  checker::Tally tally;

  bool operator==(const Reading& other) const {
    return out == other.out && refusals == other.refusals && tally.sets == other.tally.sets &&
           tally.valid == other.tally.valid && tally.invalid == other.tally.invalid &&
           tally.malformed == other.tally.malformed &&
           tally.withFindings == other.tally.withFindings;
  }
};

Reading Checked(std::string_view text, std::size_t readBytes, const checker::ChunkPlan& plan) {
  static MemoryFile file;
  Reading reading;
  checker::Options options;
  options.strict = true;
  const checker::ReportMaker makeReport = [](checker::Output& out) {
    return std::make_unique<checker::TsvReport>(out, true);
  };
  fuzz::SlicedSource source(text, readBytes);
  fuzz::Require(
      !checker::CheckAnyInput(source, "in", makeReport, file.Out(), reading.tally, options, plan)
           .Failed());
  reading.out = file.Text();
  return reading;
}

Reading Converted(std::string_view text, std::size_t readBytes, const checker::ChunkPlan& plan) {
  static MemoryFile file;
  Reading reading;
  checker::FdOutput& out = file.Out();
  checker::Converter converter(checker::DataForm::kJson, out, {"2027-01-02T14:45:01"});
  const checker::RefusalSink refuse = [&](std::string_view, long long line, const std::string&,
                                          const std::string& reason) {
    reading.refusals +=
        std::to_string(file.Text().size()) + ":" + std::to_string(line) + ": " + reason + "\n";
  };
  fuzz::SlicedSource source(text, readBytes);
  fuzz::Require(!checker::ConvertAnyInput(source, "in", converter, out, checker::Options{},
                                          reading.tally, refuse, plan)
                     .Failed());
  converter.Finish();
  reading.out = file.Text();
  return reading;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < fuzz::kReadingBytes) return 0;
  const checker::ChunkPlan chunked{std::size_t{1} + data[0], 3};
  const checker::ChunkPlan onePass{size + 1, 1};  // the whole input one chunk
  const std::size_t readBytes = data[1];
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes read as chars
  const std::string_view text(reinterpret_cast<const char*>(data) + fuzz::kReadingBytes,
                              size - fuzz::kReadingBytes);
  fuzz::Require(Checked(text, readBytes, chunked) == Checked(text, 0, onePass));
  fuzz::Require(Converted(text, readBytes, chunked) == Converted(text, 0, onePass));
  return 0;
}
