// quorvel-check: the checks of the Quorvel dialog for whole catalogs, from the command line.

#include <fcntl.h>     // open, O_RDONLY, O_CLOEXEC
#include <sys/stat.h>  // fstat, struct stat
#include <unistd.h>    // close, isatty, lseek, STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO

#include <cerrno>       // errno
#include <cstdlib>      // std::getenv
#include <cstring>      // std::strerror, std::strcmp
#include <memory>       // std::unique_ptr
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/batch_run.h"
#include "cli/human_report.h"
#include "cli/in_place.h"
#include "cli/options.h"
#include "cli/tsv_report.h"

namespace batch {
namespace {

constexpr int kAllValid = 0;
constexpr int kFaultsFound = 1;
constexpr int kTrouble = 2;

constexpr std::string_view kStandardInput = "-";

// Messages go to standard error; what is already in the report goes out first, so that the
// two stay in order on a terminal.
void Complain(FdOutput& out, const std::string& message) {
  out.Flush();
  FdOutput errors(STDERR_FILENO);
  errors.Write("quorvel-check: " + message + "\n");
}

// Built by appending: GCC 12 at -O3 takes "'" + text + "'" for an overlapping copy
// (-Wrestrict), which breaks the optimised build.
std::string Quoted(const std::string& file) {
  if (file == kStandardInput) return "standard input";
  std::string quoted = "'";
  quoted += Printable(file);
  quoted += '\'';
  return quoted;
}

void CountFailure(FdOutput& out, Tally& tally, const std::string& message) {
  ++tally.failedFiles;
  Complain(out, message);
}

void CountReadFailure(FdOutput& out, Tally& tally, const std::string& file,
                      const std::string& cause) {
  if (!cause.empty()) CountFailure(out, tally, "cannot read " + Quoted(file) + ": " + cause);
}

// Whether the input is the file that standard output appends to, with bytes still to be read:
// what the checker writes would be read back after them, without end once it outgrows what the
// checker buffers.
bool IsStandardOutput(int fd) {
  struct stat output {};
  struct stat input {};
  if (::fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode)) return false;
  if (::fstat(fd, &input) != 0) return false;
  return input.st_dev == output.st_dev && input.st_ino == output.st_ino &&
         ::lseek(fd, 0, SEEK_CUR) < input.st_size;
}

// Runs `work` on a descriptor open for the file (standard input for "-"), which returns an
// errno. Returns why the file could not be read, or an empty text.
template <typename Work>
std::string WithInput(const std::string& file, Work work) {
  const int fd = file == kStandardInput ? STDIN_FILENO : ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string cause = IsStandardOutput(fd) ? "input file is output file" : [&] {
    const int error = work(fd);
    return std::string(error == 0 ? "" : std::strerror(error));
  }();
  if (fd != STDIN_FILENO) ::close(fd);
  return cause;
}

bool WantColour(ColourMode mode) {
  if (mode != ColourMode::kAuto) return mode == ColourMode::kAlways;
  const char* term = std::getenv("TERM");
  const char* noColour = std::getenv("NO_COLOR");
  const bool noColourAsked = noColour != nullptr && *noColour != '\0';
  const bool dumbTerminal = term != nullptr && std::strcmp(term, "dumb") == 0;
  return ::isatty(STDOUT_FILENO) != 0 && !noColourAsked && !dumbTerminal;
}

ReportMaker ReportMakerFor(const Options& options) {
  if (options.format == ReportFormat::kTsv) {
    return
        [strict = options.strict](Output& out) { return std::make_unique<TsvReport>(out, strict); };
  }
  return [verbose = options.verbose, colour = WantColour(options.colour), strict = options.strict](
             Output& out) { return std::make_unique<HumanReport>(out, verbose, colour, strict); };
}

// Each file in turn; a file that cannot be read is named, and the others are still done.
void CheckFiles(const Options& options, FdOutput& out, Tally& tally) {
  const ReportMaker makeReport = ReportMakerFor(options);
  const bool tsv = options.format == ReportFormat::kTsv;
  if (tsv) TsvReport::WriteHeader(out, options.strict);
  for (const std::string& file : options.files) {
    const std::string shown = file == kStandardInput && !tsv ? "(standard input)" : Printable(file);
    const std::string cause = WithInput(file, [&](int fd) {
      FdChunkSource source(fd);
      return CheckInput(source, shown, makeReport, out, tally, options.strict);
    });
    CountReadFailure(out, tally, file, cause);
  }
  makeReport(out)->WriteSummary(tally);
}

std::string LinkCount(nlink_t links) {
  return std::to_string(links) + (links == 1 ? " other link" : " other links");
}

void FixFileInPlace(const std::string& file, bool force, FdOutput& out, Tally& tally) {
  const InPlaceOutcome outcome = FixInPlace(file, tally, force);
  if (!outcome.failure.empty()) {
    CountFailure(out, tally, "cannot rewrite " + Quoted(file) + ": " + outcome.failure);
  } else if (outcome.rewritten && outcome.otherLinks > 0) {
    Complain(out, Quoted(file) + " rewritten; its " + LinkCount(outcome.otherLinks) +
                      (outcome.otherLinks == 1 ? " keeps" : " keep") + " the old text");
  } else if (outcome.otherLinks > 0) {
    CountFailure(out, tally,
                 "cannot rewrite " + Quoted(file) + ": it has " + LinkCount(outcome.otherLinks) +
                     ", which would keep the old text (--force rewrites it all the same)");
  }
}

void FixFiles(const Options& options, FdOutput& out, Tally& tally) {
  for (const std::string& file : options.files) {
    if (options.inPlace) {
      FixFileInPlace(file, options.force, out, tally);
      continue;
    }
    const std::string cause = WithInput(file, [&](int fd) {
      FdChunkSource source(fd);
      return FixInput(source, &out, tally).readError;
    });
    CountReadFailure(out, tally, file, cause);
  }
}

// Says so when standard output cannot be written; false then.
bool FlushStandardOutput(FdOutput& out) {
  if (out.Flush()) return true;
  Complain(out, std::string("cannot write standard output: ") + std::strerror(out.Error()));
  return false;
}

int Run(const Options& options, FdOutput& out) {
  Tally tally;
  if (options.fixChecksums) {
    FixFiles(options, out, tally);
  } else {
    CheckFiles(options, out, tally);
  }
  if (!FlushStandardOutput(out)) return kTrouble;
  if (tally.failedFiles > 0) return kTrouble;
  const bool faults = tally.invalid > 0 || tally.malformed > 0 || tally.withFindings > 0;
  return faults ? kFaultsFound : kAllValid;
}

int Main(const std::vector<std::string_view>& arguments) {
  Options options;
  const std::string failure = ParseOptions(arguments, options);
  FdOutput out(STDOUT_FILENO);
  if (!failure.empty()) {
    Complain(out, failure + "\nTry 'quorvel-check --help' for more information.");
    return kTrouble;
  }
  if (options.help || options.version) {
    out.Write(options.help ? HelpText() : "quorvel-check (Quorvel) " QUORVEL_VERSION "\n");
    return FlushStandardOutput(out) ? kAllValid : kTrouble;
  }
  if (options.files.empty()) options.files.emplace_back(kStandardInput);
  return Run(options, out);
}

}  // namespace
}  // namespace batch

int main(int argc, char** argv) {
  return batch::Main(std::vector<std::string_view>(argv + 1, argv + argc));
}
