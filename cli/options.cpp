#include "cli/options.h"

#include <optional>  // std::optional
#include <utility>   // std::pair

namespace checker {
namespace {

using base::Failure;
using base::Outcome;

constexpr std::string_view kHelp =
    "Usage: quorvel-check [OPTION]... [FILE]...\n"
    "Check the NORAD two-line element sets in each FILE, as the Quorvel dialog checks one:\n"
    "both checksum digits, the column layout, the verdict VALID or INVALID, the epoch.\n"
    "With no FILE, or where FILE is -, read standard input.\n"
    "\n"
    "A set is a line that begins with \"1 \" followed by a line that begins with \"2 \", with\n"
    "the line before it as its name when that line is neither an element line nor blank.\n"
    "Blank lines may stand between sets; lines that begin with \"#\" are skipped. Any other\n"
    "line is reported as a malformed record. Lines end in LF or CR LF. A line that is valid\n"
    "UTF-8 is read as UTF-8, any other line one byte per character.\n"
    "\n"
    "The exponent signs in columns 51 and 60 of line 1 may be \"+\" or \"-\". A catalog\n"
    "number from 100000 on is read in its Alpha-5 form: a capital letter other than I and O\n"
    "for the ten-thousands (A = 10, B = 11 ... Z = 33) and four digits, so that T0446 is\n"
    "270446.\n"
    "\n"
    "  -v, --verbose        also list the VALID sets, with their epochs\n"
    "      --format=FORMAT  'text' (the default): every INVALID set and malformed record\n"
    "                       with its faults, then the counts; 'tsv': one row per set or\n"
    "                       record, with the columns file, line, name, catalog1, catalog2,\n"
    "                       sum1, sum2, verdict, epoch (and findings, with --strict)\n"
    "      --color[=WHEN]   colour the text report: 'auto' (the default: when standard\n"
    "                       output is a terminal), 'always' or 'never'\n"
    "      --strict         also name, column by column, what makes a set unusable to the\n"
    "                       programs that read it (a letter O for a zero, a no-break\n"
    "                       space, two catalog numbers, an orbit that SGP4 cannot\n"
    "                       start from...)\n"
    "      --fix-checksums  write the input to standard output with the checksum digit of\n"
    "                       every element line of 69 characters corrected, and nothing else\n"
    "                       changed\n"
    "      --in-place       with --fix-checksums: rewrite each FILE instead; a file that\n"
    "                       needs no correction is left untouched. The new text is\n"
    "                       written beside the file and then takes its place in one\n"
    "                       step; it keeps the file's owner, group, permissions and\n"
    "                       extended attributes, its ACL among them. A symbolic link\n"
    "                       stays a link to the rewritten file. A file is not rewritten\n"
    "                       when you may not write it, when its owner, group or an\n"
    "                       attribute cannot be kept, or when it has other hard links\n"
    "      --force          with --in-place: rewrite a file that has other hard links\n"
    "                       all the same; its other names keep the old text\n"
    "      --to=FORMAT      write every record of the input in FORMAT on standard output\n"
    "                       instead of a report: 'tle' (three lines, the name first),\n"
    "                       'kvn' or 'xml' (the Orbit Mean-Elements Message, with every\n"
    "                       keyword it must hold), 'json' or 'csv' (CelesTrak's forms).\n"
    "                       A record that is not sound, or that FORMAT cannot hold, is\n"
    "                       named on standard error with the reason, and not written;\n"
    "                       with --strict, what only the strict check names is said\n"
    "                       there as a warning, and the record written\n"
    "      --from=FORMAT    read every input in FORMAT, instead of telling its form\n"
    "                       from its content\n"
    "  -h, --help           show this help and exit\n"
    "      --version        show the version and exit\n"
    "\n"
    "The columns of the TSV report: file, as named (- for standard input); line, where the\n"
    "set begins (its name line, if it has one); name, the name line without trailing blanks;\n"
    "catalog1 and catalog2, the catalog numbers in columns 3 to 7 of line 1 and line 2; sum1\n"
    "and sum2, the checksum digits computed for line 1 and line 2, -1 for a line that is not\n"
    "69 characters long; verdict, VALID or INVALID; epoch, as the dialog shows it: the date,\n"
    "three blanks, the time of day (2018-01-04   12:13:27). A malformed record's row holds\n"
    "its file, line, name (if any) and MALFORMED as its verdict; its other columns are empty.\n"
    "\n"
    "GP data (the Orbit Mean-Elements Message in KVN or XML, CelesTrak's and\n"
    "Space-Track's JSON and CSV) is read too, each file in its own form: XML from a '<',\n"
    "JSON from a '[' or '{', KVN from a first line KEYWORD = value, CSV from a header\n"
    "row of keywords. Each record is checked in words, each fault with its keyword and\n"
    "place (line and column, or the record's number in a JSON or CSV file), and counts\n"
    "as a set. --strict also names what CelesTrak's files do and the standard does not\n"
    "allow: an empty CREATION_DATE or ORIGINATOR, a number with no digit before its\n"
    "point, MEAN_ELEMENT_THEORY = SGP/SGP4, the keys Space-Track's JSON and CSV add (such\n"
    "as GP_ID and TLE_LINE1). MEAN_MOTION_DOT and MEAN_MOTION_DDOT are the\n"
    "set's own fields, as CelesTrak and Space-Track give them (not divided by 2 and 6).\n"
    "Where a value has more digits than the set's columns, BSTAR and the others are\n"
    "rounded and ECCENTRICITY cut, as CelesTrak's own sets are; a value beyond its\n"
    "columns, or a catalog number above 339999, gives no set.\n"
    "\n"
    "Exit status: 0 when every set is VALID, 1 when a set is INVALID or a record malformed\n"
    "(with --fix-checksums: after the correction; with --strict: also when a set has a\n"
    "finding), 2 for a wrong command line or a file that could not be read or written.\n";

// The value of "--name=value", or of "--name value" (taking the next argument); nothing when
// `argument` is another option.
std::optional<std::string_view> ValueOf(std::string_view name, std::string_view argument,
                                        const std::vector<std::string_view>& arguments,
                                        std::size_t& index) {
  // Only the start is compared here, so "--formats=tsv" gets past this line with the rest "s=tsv"
  // and gives nothing below.
  if (argument.substr(0, name.size()) != name) return std::nullopt;
  const std::string_view rest = argument.substr(name.size());
  // Moving `index` on keeps the loop in ParseOptions from reading the value again as a file. The
  // next argument is taken whatever it looks like: "--format --strict" gives the value "--strict",
  // which ParseFormat refuses.
  if (rest.empty() && index + 1 < arguments.size()) return arguments[++index];
  // For "--format=tsv" the rest is "=tsv" and the value "tsv". A bare "--format=" has a rest of
  // one character, gives nothing and ends in ParseOption as an unknown option.
  if (rest.size() > 1 && rest[0] == '=') return rest.substr(1);
  return std::nullopt;
}

// Names must match exactly, in lower case. A failure leaves the format as it was; of several
// --format options the last decides.
Outcome<std::string> ParseFormat(std::string_view value, Options& options) {
  if (value == "text") {
    options.format = ReportFormat::kText;
  } else if (value == "tsv") {
    options.format = ReportFormat::kTsv;
  } else {
    return Failure("unknown report format '" + std::string(value) + "' (use 'text' or 'tsv')");
  }
  return {};
}

Outcome<std::string> ParseDataForm(std::string_view option, std::string_view value,
                                   std::optional<DataForm>& form) {
  form = DataFormNamed(value);
  if (form) return {};
  return Failure("unknown form '" + std::string(value) + "' for " + std::string(option) +
                 " (use 'tle', 'kvn', 'xml', 'json' or 'csv')");
}

Outcome<std::string> ParseColour(std::string_view value, Options& options) {
  if (value == "auto") {
    options.colour = ColourMode::kAuto;
  } else if (value == "always") {
    options.colour = ColourMode::kAlways;
  } else if (value == "never") {
    options.colour = ColourMode::kNever;
  } else {
    return Failure("unknown colour mode '" + std::string(value) +
                   "' (use 'auto', 'always' or 'never')");
  }
  return {};
}

// Options that take no value; false when `argument` is none of them.
bool ParseSwitch(std::string_view argument, Options& options) {
  // Whole arguments are compared, so joined short options such as "-vh" are not split and end as
  // an unknown option.
  if (argument == "-v" || argument == "--verbose") {
    options.verbose = true;
  } else if (argument == "--strict") {
    options.strict = true;
  } else if (argument == "--fix-checksums") {
    options.fixChecksums = true;
  } else if (argument == "--in-place") {
    options.inPlace = true;
  } else if (argument == "--force") {
    options.force = true;
  } else if (argument == "-h" || argument == "--help") {
    options.help = true;
  } else if (argument == "--version") {
    options.version = true;
  } else if (argument == "--color") {
    // Nothing is taken from the next argument: in "--color never" the word "never" becomes a file
    // name.
    options.colour = ColourMode::kAlways;  // as ls and grep read a bare --color
  } else {
    return false;
  }
  return true;
}

Outcome<std::string> ParseOption(const std::vector<std::string_view>& arguments, std::size_t& index,
                                 Options& options) {
  const std::string_view argument = arguments[index];
  if (ParseSwitch(argument, options)) return {};
  if (argument.substr(0, 8) == "--color=") return ParseColour(argument.substr(8), options);
  if (const auto value = ValueOf("--format", argument, arguments, index)) {
    return ParseFormat(*value, options);
  }
  if (argument == "--format") return Failure("--format needs a value: 'text' or 'tsv'");
  for (const auto& [name, form] :
       {std::pair{"--to", &options.to}, std::pair{"--from", &options.from}}) {
    if (const auto value = ValueOf(name, argument, arguments, index)) {
      return ParseDataForm(name, *value, *form);
    }
    if (argument == name) {
      return Failure(std::string(name) + " needs a value: 'tle', 'kvn', 'xml', 'json' or 'csv'");
    }
  }
  return Failure("unknown option '" + std::string(argument) + "'");
}

// Combinations that would mix the corrected text with a report, or rewrite what cannot be.
Outcome<std::string> CheckCombination(const Options& options) {
  if (options.inPlace && !options.fixChecksums) return Failure("--in-place needs --fix-checksums");
  if (options.force && !options.inPlace) return Failure("--force needs --in-place");
  if (options.fixChecksums && options.format == ReportFormat::kTsv) {
    return Failure("--fix-checksums writes the corrected text, not a report: leave out --format");
  }
  if (options.fixChecksums && options.strict) {
    return Failure("--fix-checksums writes the corrected text, not a report: leave out --strict");
  }
  if (options.to && options.fixChecksums) {
    return Failure("--to and --fix-checksums both write the input anew: give one of them");
  }
  if (options.to && options.format == ReportFormat::kTsv) {
    return Failure("--to writes the records, not a report: leave out --format");
  }
  if (options.from && options.from != DataForm::kTle && options.fixChecksums) {
    return Failure("--fix-checksums corrects element sets: --from can only be 'tle' with it");
  }
  if (!options.inPlace) return {};
  if (options.files.empty()) return Failure("--in-place needs files to rewrite");
  for (const std::string& file : options.files) {
    if (file == "-") return Failure("--in-place cannot rewrite standard input");
  }
  return {};
}

}  // namespace

base::Outcome<std::string> ParseOptions(const std::vector<std::string_view>& arguments,
                                        Options& options) {
  bool onlyFiles = false;
  for (std::size_t index = 0; index < arguments.size(); ++index) {
    const std::string_view argument = arguments[index];
    // A lone "-" is a file name, for standard input. An empty argument has to be caught before
    // `argument[0]`, as it has no first character; it goes into the list too.
    if (onlyFiles || argument == "-" || argument.empty() || argument[0] != '-') {
      options.files.emplace_back(argument);
    } else if (argument == "--") {
      // The first "--" is dropped and what follows is taken as files: "-- --strict --" gives the
      // files "--strict" and "--".
      onlyFiles = true;
    } else if (Outcome<std::string> parsed = ParseOption(arguments, index, options);
               parsed.Failed()) {
      return parsed;
    }
  }
  return CheckCombination(options);
}

std::string_view HelpText() { return kHelp; }

}  // namespace checker
