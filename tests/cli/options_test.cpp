// The command line of quorvel-check.

#include "cli/options.h"

#include <gtest/gtest.h>

#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// What is wrong with the arguments, or an empty text.
std::string Parse(const std::vector<std::string_view>& arguments, Options& options) {
  const base::Outcome<std::string> parsed = ParseOptions(arguments, options);
  // Success gives an empty string, so a test compares one text for both outcomes, and an
  // unexpected refusal shows its reason in the test's output.
  return parsed.Failed() ? parsed.Reason() : std::string();
}

TEST(Options, ReadsEveryOption) {
  Options options;
  // A lone "-" is kept as a file, while "--" ends the options and is itself dropped: "--b" after
  // it lands in files instead of being taken for an option.
  EXPECT_EQ(Parse({"-v", "--format=tsv", "--color=never", "a.tle", "-", "--", "--b"}, options), "");
  EXPECT_TRUE(options.verbose);
  EXPECT_EQ(options.format, ReportFormat::kTsv);
  EXPECT_EQ(options.colour, ColourMode::kNever);
  EXPECT_EQ(options.files, (std::vector<std::string>{"a.tle", "-", "--b"}));
}

TEST(Options, FormatTakesItsValueFromTheNextArgumentToo) {
  Options options;
  // The next argument is used up as the value, so "tsv" must not turn up among the files, which
  // hold "a" alone.
  EXPECT_EQ(Parse({"--format", "tsv", "a"}, options), "");
  EXPECT_EQ(options.format, ReportFormat::kTsv);
  EXPECT_EQ(options.files, std::vector<std::string>{"a"});
}

TEST(Options, StrictOnlyWhenAsked) {
  // Two separate objects, so that a flag set by one parse cannot show in the other.
  Options plain;
  Options strict;
  EXPECT_EQ(Parse({"a"}, plain), "");
  EXPECT_EQ(Parse({"--strict", "a"}, strict), "");
  EXPECT_FALSE(plain.strict);
  EXPECT_TRUE(strict.strict);
}

TEST(Options, ReadsTheFormsToWriteAndRead) {
  Options options;
  EXPECT_EQ(Parse({"--to=kvn", "--from", "csv", "a"}, options), "");
  EXPECT_EQ(options.to, DataForm::kKvn);
  EXPECT_EQ(options.from, DataForm::kCsv);
  EXPECT_EQ(options.files, std::vector<std::string>{"a"});
}

TEST(Options, BareColorMeansAlways) {
  Options options;
  // Without a value the option still parses, unlike a bare --format, which is an error below.
  EXPECT_EQ(Parse({"--color"}, options), "");
  EXPECT_EQ(options.colour, ColourMode::kAlways);
}

struct UsageCase {
  const char* what;
  std::vector<std::string_view> arguments;
  const char* failure;
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

TEST_P(UsageErrors, SayWhatIsWrong) {
  Options options;
  // Arguments that parsed after all would give an empty text and fail here, so one comparison
  // checks both the refusal and its exact wording.
  EXPECT_EQ(Parse(GetParam().arguments, options), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, UsageErrors,
    ::testing::Values(
        UsageCase{"unknown option", {"--frobnicate"}, "unknown option '--frobnicate'"},
        UsageCase{"unknown format",
                  {"--format=xml"},
                  "unknown report format 'xml' (use 'text' or 'tsv')"},
        UsageCase{"format without value", {"--format"}, "--format needs a value: 'text' or 'tsv'"},
        UsageCase{"unknown colour",
                  {"--color=pink"},
                  "unknown colour mode 'pink' (use 'auto', 'always' or 'never')"},
        UsageCase{"in place alone", {"--in-place", "a"}, "--in-place needs --fix-checksums"},
        UsageCase{"force without in place",
                  {"--fix-checksums", "--force", "a"},
                  "--force needs --in-place"},
        UsageCase{"in place without files",
                  {"--fix-checksums", "--in-place"},
                  "--in-place needs files to rewrite"},
        UsageCase{"in place on standard input",
                  {"--fix-checksums", "--in-place", "a", "-"},
                  "--in-place cannot rewrite standard input"},
        UsageCase{"fix with a report format",
                  {"--fix-checksums", "--format=tsv"},
                  "--fix-checksums writes the corrected text, not a report: leave out --format"},
        UsageCase{"fix with the strict check",
                  {"--strict", "--fix-checksums"},
                  "--fix-checksums writes the corrected text, not a report: leave out --strict"},
        UsageCase{"unknown form to write",
                  {"--to=yaml"},
                  "unknown form 'yaml' for --to (use 'tle', 'kvn', 'xml', 'json' or 'csv')"},
        UsageCase{"unknown form to read",
                  {"--from", "omm"},
                  "unknown form 'omm' for --from (use 'tle', 'kvn', 'xml', 'json' or 'csv')"},
        UsageCase{"to without value",
                  {"--to"},
                  "--to needs a value: 'tle', 'kvn', 'xml', 'json' or 'csv'"},
        UsageCase{"to with fix",
                  {"--to=json", "--fix-checksums"},
                  "--to and --fix-checksums both write the input anew: give one of them"},
        UsageCase{"to with a report format",
                  {"--to=json", "--format=tsv"},
                  "--to writes the records, not a report: leave out --format"},
        UsageCase{"fix from another form",
                  {"--from=json", "--fix-checksums"},
                  "--fix-checksums corrects element sets: --from can only be 'tle' with it"}),
    test_support::CaseName());

}  // namespace
}  // namespace checker
