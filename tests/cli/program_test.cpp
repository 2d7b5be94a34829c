// quorvel-check as users run it: files and standard input, exit statuses, messages, --help.

#include <gtest/gtest.h>
#include <sys/stat.h>  // mkdir

#include <string>  // std::string

#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::TempDir;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

struct Outcome {
  std::string out;
  std::string errors;
  // Stays -1, which no test expects, until the command's exit status replaces it.
  int status = -1;
};

// Runs the program with `arguments` (shell words) in `dir`, with `input` as standard input.
Outcome RunProgram(const TempDir& dir, const std::string& arguments,
                   const std::string& input = "") {
  // Written even when empty, so the program meets the end of its input at once instead of reading
  // the test's own standard input. The names "stdin" and "stderr" in the directory are therefore
  // taken.
  dir.Write("stdin", input);
  const std::string command =
      "cd '" + dir.Path("") + "' && '" QUORVEL_CHECK_PATH "' " + arguments + " <stdin 2>stderr";
  Outcome outcome;
  outcome.out = support::CommandOutput(command, &outcome.status);
  // Read only once the command's output has been collected, when the shell has filled the file.
  outcome.errors = dir.Read("stderr");
  return outcome;
}

const std::string kValid = "AO-91\n" + Ao91Line(1) + "\n" + Ao91Line(2) + "\n";
const std::string kInvalid = Ao91Line(1) + "\n" + WithCharacter(Ao91Line(2), 69, '0') + "\n";

TEST(Program, ExitsZeroWhenEverySetIsValid) {
  TempDir dir;
  dir.Write("a.tle", kValid);
  const Outcome outcome = RunProgram(dir, "a.tle");
  EXPECT_EQ(outcome.status, 0);
  // The text report lists no valid set; only the summary line is left.
  EXPECT_EQ(outcome.out, "1 set: 1 valid, 0 invalid, 0 malformed records\n");
  EXPECT_EQ(outcome.errors, "");
}

TEST(Program, ExitsOneForAnInvalidSetOrAMalformedRecord) {
  TempDir dir;
  dir.Write("a.tle", kValid);
  dir.Write("b.tle", kInvalid);
  dir.Write("c.tle", kValid + "stray\n");
  // The valid file comes first and the invalid one second: the status covers the whole run.
  EXPECT_EQ(RunProgram(dir, "a.tle b.tle").status, 1);
  EXPECT_EQ(RunProgram(dir, "c.tle").status, 1);
}

TEST(Program, ExitsTwoForAnUnreadableFileAndChecksTheOthers) {
  TempDir dir;
  dir.Write("a.tle", kValid);
  ::mkdir(dir.Path("folder").c_str(), 0755);
  // Both unreadable names come before a.tle, so the one set in the summary shows that the run went
  // on after them. Status 2 holds although that set is valid.
  const Outcome outcome = RunProgram(dir, "missing.tle folder a.tle");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot read 'missing.tle': No such file or directory\n"
            "quorvel-check: cannot read 'folder': Is a directory\n");
  EXPECT_EQ(outcome.out, "1 set: 1 valid, 0 invalid, 0 malformed records, 2 files not read\n");
}

TEST(Program, ExitsTwoForAUsageError) {
  TempDir dir;
  const Outcome outcome = RunProgram(dir, "--format=xml");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.errors,
            "quorvel-check: unknown report format 'xml' (use 'text' or 'tsv')\n"
            "Try 'quorvel-check --help' for more information.\n");
}

TEST(Program, ReadsStandardInputWithoutFilesAndForADash) {
  TempDir dir;
  dir.Write("a.tle", kValid);
  EXPECT_EQ(RunProgram(dir, "--format=tsv", kInvalid).out,
            std::string(support::kTsvHeader) +
                "-\t1\t\t43017\t43017\t9\t3\tINVALID\t2018-01-04   12:13:27\n");
  const Outcome outcome = RunProgram(dir, "a.tle -", kInvalid);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out,
            "(standard input):1: catalog number 43017: INVALID\n"
            "  line 2, column 69: expected checksum digit 3, found '0'\n"
            "2 sets: 1 valid, 1 invalid, 0 malformed records\n");
}

TEST(Program, ColoursOnlyWhenAsked) {
  TempDir dir;
  EXPECT_EQ(RunProgram(dir, "", kInvalid).out.find('\x1b'), std::string::npos)
      << "a pipe is no terminal";
  const std::string coloured = RunProgram(dir, "--color=always", kInvalid).out;
  // The escape codes enclose the verdict alone: 1;31 switches to bold red and 0 resets it.
  EXPECT_NE(coloured.find("\x1b[1;31mINVALID\x1b[0m"), std::string::npos) << coloured;
}

TEST(Program, FixesChecksumsToStandardOutput) {
  TempDir dir;
  dir.Write("b.tle", kInvalid);
  const Outcome outcome = RunProgram(dir, "--fix-checksums b.tle");
  EXPECT_EQ(outcome.out, Ao91Line(1) + "\n" + Ao91Line(2) + "\n");
  EXPECT_EQ(outcome.status, 0) << "every set is valid once corrected";
}

TEST(Program, FixesChecksumsInPlace) {
  TempDir dir;
  dir.Write("b.tle", kInvalid);
  // The missing file sets the status to 2 but does not keep b.tle from being rewritten.
  const Outcome outcome = RunProgram(dir, "--fix-checksums --in-place b.tle missing.tle");
  EXPECT_EQ(outcome.out, "");
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot rewrite 'missing.tle': cannot open it: No such file or "
            "directory\n");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(dir.Read("b.tle"), Ao91Line(1) + "\n" + Ao91Line(2) + "\n");
}

TEST(Program, ReportsAFailedWrite) {
  TempDir dir;
  dir.Write("a.tle", kValid);
  // Every write to /dev/full fails with "no space left". The redirection travels as part of the
  // arguments, which the shell reads unquoted. The set itself is valid, so status 2 comes from the
  // failed write.
  const Outcome outcome = RunProgram(dir, "a.tle >/dev/full");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot write standard output: No space left on device\n");
}

// Standard output that cannot be written is named for --help and --version as for a report.
TEST(Program, ReportsAFailedWriteOfHelpOrVersion) {
  TempDir dir;
  for (const char* option : {"--help", "--version"}) {
    const Outcome outcome = RunProgram(dir, std::string(option) + " >/dev/full");
    EXPECT_EQ(outcome.status, 2) << option;
    EXPECT_EQ(outcome.errors,
              "quorvel-check: cannot write standard output: No space left on device\n")
        << option;
  }
}

// Output appended to a file that is still to be read would be read back after it, without end
// once it outgrows what the checker buffers. The file is refused, as cat refuses it, and
// nothing is written for it.
struct SameFileCase {
  const char* what;
  const char* arguments;  // a.tle is both an input and standard output
  std::string written;    // what the run appends to a.tle
  // Carries its own quotes, because a file name is quoted in the message and "standard input" is
  // not.
  const char* shown;      // the input's name in the message
};

class InputIsOutput : public ::testing::TestWithParam<SameFileCase> {};

TEST_P(InputIsOutput, IsRefused) {
  TempDir dir;
  dir.Write("a.tle", kInvalid);
  dir.Write("b.tle", kValid);
  int status = -1;
  // RunProgram would not do here: its own "<stdin" comes after the arguments and would override
  // the "<a.tle" of the last case. Appending matters too, since a plain ">" would empty a.tle
  // before the program started.
  support::CommandOutput("cd '" + dir.Path("") + "' && '" QUORVEL_CHECK_PATH "' " +
                             GetParam().arguments + " >>a.tle 2>stderr",
                         &status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(dir.Read("stderr"), "quorvel-check: cannot read " + std::string(GetParam().shown) +
                                    ": input file is output file\n");
  // The old content must stand unchanged at the front, followed by nothing but the output owed to
  // the rest of the run.
  EXPECT_EQ(dir.Read("a.tle"), kInvalid + GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, InputIsOutput,
    ::testing::Values(
        SameFileCase{"corrected text", "--fix-checksums b.tle a.tle", kValid, "'a.tle'"},
        SameFileCase{"text report", "b.tle a.tle",
                     "1 set: 1 valid, 0 invalid, 0 malformed records, 1 file not read\n",
                     "'a.tle'"},
        SameFileCase{"TSV report", "--format=tsv a.tle", support::kTsvHeader, "'a.tle'"},
        SameFileCase{"standard input", "--fix-checksums - <a.tle", "", "standard input"}),
    test_support::CaseName());

TEST(Program, HelpAndVersion) {
  TempDir dir;
  const Outcome help = RunProgram(dir, "--help");
  EXPECT_EQ(help.status, 0);
  // Searching backwards from position 0 can match only at the start, so this tests a prefix and
  // leaves the rest of the help text free to change.
  EXPECT_EQ(help.out.rfind("Usage: quorvel-check [OPTION]... [FILE]...\n", 0), 0u) << help.out;
  const Outcome version = RunProgram(dir, "--version");
  EXPECT_EQ(version.status, 0);
  // QUORVEL_VERSION is joined to its neighbours by the compiler, so it must be defined as a quoted
  // string literal.
  EXPECT_EQ(version.out, "quorvel-check (Quorvel) " QUORVEL_VERSION "\n");
}

}  // namespace
}  // namespace checker
