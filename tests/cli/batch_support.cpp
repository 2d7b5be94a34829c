#include "batch_support.h"

#include <sys/wait.h>  // WEXITSTATUS

#include <cstdlib>     // mkdtemp
#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream, std::ofstream
#include <iterator>    // std::istreambuf_iterator
#include <sstream>     // std::istringstream
#include <stdexcept>   // std::runtime_error

#include "cli/batch_run.h"
#include "cli/human_report.h"
#include "cli/tsv_report.h"
#include "tle/template_set.h"

namespace batch::support {

CapturedOutput::CapturedOutput() : m_file(std::tmpfile()), m_out(fileno(m_file)) {}

// The file is gone once closed: a failure to close it loses nothing.
CapturedOutput::~CapturedOutput() { static_cast<void>(std::fclose(m_file)); }

std::string CapturedOutput::Text() {
  // Output still held in the buffer would be missing from the file, so it is flushed before the
  // reading starts.
  m_out.Flush();
  // Going back to the start also clears the end-of-file mark of an earlier call, so a second call
  // can read again.
  std::rewind(m_file);
  std::string text;
  // `c` is an int so that a byte 0xFF in the output is not taken for EOF.
  for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) text += static_cast<char>(c);
  return text;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-check-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create " + pattern);
  m_path = pattern;
}

TempDir::~TempDir() {
  // Takes the error in place of an exception, which would end the test program if it left a
  // destructor.
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

// An empty name gives the folder itself with a slash at its end, which RunChecker uses as the
// working folder.
std::string TempDir::Path(std::string_view name) const { return m_path + "/" + std::string(name); }

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::string path = Path(name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream file(Path(name), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string CommandOutput(const std::string& command, int* status) {
  // NOLINTNEXTLINE(cert-env33-c): the tests' own commands, made of their paths and words
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.append(buffer, count);
  }
  const int result = ::pclose(pipe);
  if (status) *status = WEXITSTATUS(result);
  return out;
}

std::string Ao91Line(int lineNumber) {
  const tle::LineBuffer& bytes = lineNumber == 1 ? tle::kTemplateLine1 : tle::kTemplateLine2;
  std::string line(bytes.begin(), bytes.begin() + tle::kTleLineLength);
  for (char& c : line) {
    if (c == '\xA0') c = ' ';
  }
  return line;
}

std::string WithCharacter(std::string line, int column, char character) {
  // Column 69 is index 68. Column 0 wraps round to a huge index, so at() throws for it as it does
  // for a column past the end.
  line.at(static_cast<std::size_t>(column - 1)) = character;
  return line;
}

namespace {

std::string Report(std::string_view input, const ReportMaker& makeReport, CapturedOutput& output,
                   Tally* tally, const ChunkPlan& plan) {
  std::istringstream stream{std::string(input)};
  StreamChunkSource source(stream);
  Tally counts;
  CheckInput(source, "in.tle", makeReport, output.Out(), counts, false, plan);
  makeReport(output.Out())->WriteSummary(counts);
  if (tally) *tally = counts;
  return output.Text();
}

}  // namespace

std::string TsvOf(std::string_view input, Tally* tally, const ChunkPlan& plan) {
  CapturedOutput output;
  // Written before the run, into the same output, so that the header comes ahead of the rows.
  TsvReport::WriteHeader(output.Out());
  const ReportMaker makeReport = [](Output& out) { return std::make_unique<TsvReport>(out); };
  return Report(input, makeReport, output, tally, plan);
}

std::string TextOf(std::string_view input, bool verbose, Tally* tally, const ChunkPlan& plan) {
  CapturedOutput output;
  const ReportMaker makeReport = [verbose](Output& out) {
    return std::make_unique<HumanReport>(out, verbose, false);
  };
  return Report(input, makeReport, output, tally, plan);
}

std::string FixedText(std::string_view input, Tally* tally, const ChunkPlan& plan) {
  std::istringstream stream{std::string(input)};
  StreamChunkSource source(stream);
  CapturedOutput output;
  Tally counts;
  FixInput(source, &output.Out(), counts, plan);
  if (tally) *tally = counts;
  return output.Text();
}

}  // namespace batch::support
