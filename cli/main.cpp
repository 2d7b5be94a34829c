// quorvel-check: the checks of the Quorvel dialog for whole catalogs, from the command line.

#include <cstdlib>      // std::getenv
#include <cstring>      // std::strcmp
#include <memory>       // std::unique_ptr
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/file_layer.h"
#include "cli/form_run.h"
#include "cli/human_report.h"
#include "cli/in_place.h"
#include "cli/input_run.h"
#include "cli/options.h"
#include "cli/tsv_report.h"
#include "gp/creation_date.h"

namespace checker {
namespace {

constexpr int kAllValid = 0;
constexpr int kFaultsFound = 1;
constexpr int kTrouble = 2;

constexpr std::string_view kStandardInput = "-";

// Messages go to standard error; what is already in the report goes out first, so that the
// two stay in order on a terminal.
void Complain(FdOutput& out, const std::string& message) {
  out.Flush();
  // Nothing flushes `errors` by name: its destructor sends the message at the end of the call.
  FdOutput errors(StandardError());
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

// A count above 0 makes Run return kTrouble, whatever the verdicts on the other files.
void CountFailure(FdOutput& out, Tally& tally, const std::string& message) {
  ++tally.failedFiles;
  Complain(out, message);
}

void CountReadFailure(FdOutput& out, Tally& tally, const std::string& file,
                      const base::Outcome<std::string>& read) {
  if (read.Failed()) CountFailure(out, tally, "cannot read " + Quoted(file) + ": " + read.Reason());
}

// Runs `work` on the file open for reading (standard input for "-"); `work` fails with the
// system's code for a failure. Fails with why the file could not be read.
template <typename Work>
base::Outcome<std::string> WithInput(const std::string& file, Work work) {
  FileHandle fd = StandardInput();
  if (file != kStandardInput) {
    const base::Outcome<int, FileHandle> opened = OpenToRead(file);
    if (opened.Failed()) return base::Failure(FailureText(opened.Reason()));
    fd = opened.Result();
  }
  base::Outcome<std::string> read;
  // Asked before `work` runs: a file that is read while the output is appended to it would grow as
  // it is read, and the reading might never end.
  if (IsStandardOutput(fd)) {
    read = base::Failure("input file is output file");
  } else if (const auto worked = work(fd); worked.Failed()) {
    read = base::Failure(FailureText(worked.Reason()));
  }
  // Reached after a refusal and after failed work alike, so a file opened above is closed on each
  // of these paths; standard input was not opened here and stays open.
  if (file != kStandardInput) CloseFile(fd);
  return read;
}

// An explicit mode settles it before the environment is looked at. For kAuto, an empty NO_COLOR
// counts as unset and a missing TERM does not forbid colour, so a terminal with neither set gets
// colour.
bool WantColour(ColourMode mode) {
  if (mode != ColourMode::kAuto) return mode == ColourMode::kAlways;
  const char* term = std::getenv("TERM");
  const char* noColour = std::getenv("NO_COLOR");
  const bool noColourAsked = noColour != nullptr && *noColour != '\0';
  const bool dumbTerminal = term != nullptr && std::strcmp(term, "dumb") == 0;
  return !noColourAsked && !dumbTerminal && TakesColour(StandardOutput());
}

// The maker holds copies of the settings, not a reference to `options`, and colour is decided once
// here, so the reports for later files agree with the first.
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
    const base::Outcome<std::string> read = WithInput(file, [&](FileHandle fd) {
      FdChunkSource source(fd);
      return CheckAnyInput(source, shown, makeReport, out, tally, options);
    });
    CountReadFailure(out, tally, file, read);
  }
  makeReport(out)->WriteSummary(tally);
}

// Each file in turn, its records written on standard output in the form asked for; what is
// not written is named on standard error.
void ConvertFiles(const Options& options, FdOutput& out, Tally& tally) {
  Converter converter(*options.to, out, {gp::CreationDateNow()});
  const RefusalSink refuse = [&](std::string_view file, long long line, const std::string& label,
                                 const std::string& reason) {
    std::string message(file);
    message += ':' + std::to_string(line) + ": ";
    if (!label.empty()) message += label + ": ";
    Complain(out, message + reason);
  };
  for (const std::string& file : options.files) {
    const std::string shown = file == kStandardInput ? "(standard input)" : Printable(file);
    const base::Outcome<std::string> read = WithInput(file, [&](FileHandle fd) {
      FdChunkSource source(fd);
      return ConvertAnyInput(source, shown, converter, out, options, tally, refuse);
    });
    CountReadFailure(out, tally, file, read);
  }
  converter.Finish();
}

std::string LinkCount(unsigned long long links) {
  return std::to_string(links) + (links == 1 ? " other link" : " other links");
}

// A fix that reports no other links passes without a word. With other links, a rewrite brings a
// notice that leaves the exit status alone, while a refusal counts as a failed file and leads to
// status 2.
void FixFileInPlace(const std::string& file, bool force, FdOutput& out, Tally& tally) {
  const base::Outcome<std::string, InPlaceFix> fixed = FixInPlace(file, tally, force);
  if (fixed.Failed()) {
    CountFailure(out, tally, "cannot rewrite " + Quoted(file) + ": " + fixed.Reason());
    return;
  }
  const InPlaceFix& fix = fixed.Result();
  if (fix.rewritten && fix.otherLinks > 0) {
    Complain(out, Quoted(file) + " rewritten; its " + LinkCount(fix.otherLinks) +
                      (fix.otherLinks == 1 ? " keeps" : " keep") + " the old text");
  } else if (fix.otherLinks > 0) {
    CountFailure(out, tally,
                 "cannot rewrite " + Quoted(file) + ": it has " + LinkCount(fix.otherLinks) +
                     ", which would keep the old text (--force rewrites it all the same)");
  }
}

// Without --in-place the corrected texts follow one another on standard output in the order of the
// command line. Either way a file that fails is named and the next one is still done.
void FixFiles(const Options& options, FdOutput& out, Tally& tally) {
  for (const std::string& file : options.files) {
    if (options.inPlace) {
      FixFileInPlace(file, options.force, out, tally);
      continue;
    }
    const base::Outcome<std::string> read = WithInput(file, [&](FileHandle fd) {
      FdChunkSource source(fd);
      return FixInput(source, &out, tally);
    });
    CountReadFailure(out, tally, file, read);
  }
}

// Says so when standard output cannot be written; false then.
bool FlushStandardOutput(FdOutput& out) {
  // Flush also reports a write that failed earlier, while files were being worked on, as Output
  // keeps its first error. The flush inside Complain then writes nothing more to standard output.
  if (out.Flush()) return true;
  Complain(out, "cannot write standard output: " + FailureText(out.Error()));
  return false;
}

int Run(const Options& options, FdOutput& out) {
  Tally tally;
  if (options.fixChecksums) {
    FixFiles(options, out, tally);
  } else if (options.to) {
    ConvertFiles(options, out, tally);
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
  const base::Outcome<std::string> parsed = ParseOptions(arguments, options);
  FdOutput out(StandardOutput());
  if (parsed.Failed()) {
    Complain(out, parsed.Reason() + "\nTry 'quorvel-check --help' for more information.");
    return kTrouble;
  }
  // Comes after the combinations were checked, so "--help --force" still ends as an error with
  // status 2. With both set, the help wins over the version.
  if (options.help || options.version) {
    out.Write(options.help ? HelpText() : "quorvel-check (Quorvel) " QUORVEL_VERSION "\n");
    return FlushStandardOutput(out) ? kAllValid : kTrouble;
  }
  // Added only now, as CheckCombination must still see an empty list to refuse --in-place without
  // files.
  if (options.files.empty()) options.files.emplace_back(kStandardInput);
  return Run(options, out);
}

}  // namespace
}  // namespace checker

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = checker::CommandLineArguments(argc, argv);
  return checker::Main(std::vector<std::string_view>(arguments.begin(), arguments.end()));
}
