#pragma once
// The command line of quorvel-check.

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "base/outcome.h"
#include "cli/data_form.h"

namespace checker {

enum class ReportFormat { kText, kTsv };
enum class ColourMode { kAuto, kAlways, kNever };

struct Options {
  ReportFormat format = ReportFormat::kText;
  ColourMode colour = ColourMode::kAuto;
  bool verbose = false;
  bool strict = false;
  bool fixChecksums = false;
  bool inPlace = false;
  bool force = false;            // --in-place also rewrites a file that has other hard links
  std::optional<DataForm> to;    // --to: convert every record into this form
  std::optional<DataForm> from;  // --from: read every input in this form
  bool help = false;
  bool version = false;
  std::vector<std::string> files;  // "-" stands for standard input; none means standard input
};

// Reads the arguments after the program's name. Fails with what is wrong with them in words.
base::Outcome<std::string> ParseOptions(const std::vector<std::string_view>& arguments,
                                        Options& options);

// The text of --help.
std::string_view HelpText();

}  // namespace checker
