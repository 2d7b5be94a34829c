#include "checker_support.h"

#ifdef _WIN32
#include <io.h>  // _get_osfhandle
#else
#include <sys/wait.h>  // WEXITSTATUS
#endif

#include <filesystem>  // std::filesystem
#include <fstream>     // std::ifstream, std::ofstream
#include <iterator>    // std::istreambuf_iterator
#include <random>      // std::random_device
#include <sstream>     // std::istringstream
#include <stdexcept>   // std::runtime_error

#include "cli/human_report.h"
#include "cli/input_run.h"
#include "cli/tsv_report.h"
#include "stream_chunk_source.h"
#include "tle/template_set.h"

namespace checker::support {

namespace {

FileHandle HandleOf(std::FILE* file) {
#ifdef _WIN32
  return reinterpret_cast<FileHandle>(::_get_osfhandle(::_fileno(file)));
#else
  return fileno(file);
#endif
}

// The path of a name in UTF-8, which Windows would otherwise read in its ANSI code page.
std::filesystem::path PathOf(const std::string& utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

}  // namespace

CapturedOutput::CapturedOutput() : m_file(std::tmpfile()), m_out(HandleOf(m_file)) {}

// The file is gone once closed: a failure to close it loses nothing.
CapturedOutput::~CapturedOutput() { static_cast<void>(std::fclose(m_file)); }

std::string CapturedOutput::Text() {
  m_out.Flush();
  std::rewind(m_file);
  std::string text;
  for (int c = std::fgetc(m_file); c != EOF; c = std::fgetc(m_file)) text += static_cast<char>(c);
  return text;
}

// A name no other test takes; creating the folder fails where one exists already.
TempDir::TempDir() {
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("quorvel-check-" + std::to_string(random()));
    if (std::filesystem::create_directory(path)) {
      std::filesystem::permissions(path, std::filesystem::perms::owner_all);
      m_path = path.string();
      return;
    }
  }
  throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
  std::error_code ignored;
  std::filesystem::remove_all(m_path, ignored);
}

std::string TempDir::Path(std::string_view name) const { return m_path + "/" + std::string(name); }

std::string TempDir::Write(std::string_view name, std::string_view bytes) const {
  std::string path = Path(name);
  std::ofstream(PathOf(path), std::ios::binary) << bytes;
  return path;
}

std::string TempDir::Read(std::string_view name) const {
  std::ifstream file(PathOf(Path(name)), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::string CommandOutput(const std::string& command, int* status) {
  // The tests' own commands, made of their paths and words.
#ifdef _WIN32
  // cmd.exe /c takes off the first and the last quote of a line that holds more than two.
  // NOLINTNEXTLINE(cert-env33-c)
  std::FILE* pipe = ::_popen(('"' + command + '"').c_str(), "rb");
#else
  // NOLINTNEXTLINE(cert-env33-c)
  std::FILE* pipe = ::popen(command.c_str(), "r");
#endif
  if (!pipe) throw std::runtime_error("cannot run " + command);
  std::string out;
  char buffer[4096];
  for (std::size_t count = 0; (count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    out.append(buffer, count);
  }
#ifdef _WIN32
  const int result = ::_pclose(pipe);
  if (status) *status = result;
#else
  const int result = ::pclose(pipe);
  if (status) *status = WEXITSTATUS(result);
#endif
  return out;
}

std::string ShellWord(const std::string& word) {
#ifdef _WIN32
  return '"' + word + '"';
#else
  return "'" + word + "'";
#endif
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
  line.at(static_cast<std::size_t>(column - 1)) = character;
  return line;
}

namespace {

std::string Report(std::string_view input, const ReportMaker& makeReport, CapturedOutput& output,
                   Tally* tally, const ChunkPlan& plan) {
  std::istringstream stream{std::string(input)};
  StreamChunkSource source(stream);
  Tally counts;
  EXPECT_FALSE(
      CheckInput(source, "in.tle", makeReport, output.Out(), counts, false, plan).Failed());
  makeReport(output.Out())->WriteSummary(counts);
  if (tally) *tally = counts;
  return output.Text();
}

}  // namespace

std::string TsvOf(std::string_view input, Tally* tally, const ChunkPlan& plan) {
  CapturedOutput output;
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
  EXPECT_FALSE(FixInput(source, &output.Out(), counts, plan).Failed());
  if (tally) *tally = counts;
  return output.Text();
}

}  // namespace checker::support
