// quorvel-check --strict: the findings among the faults, the TSV's findings column, the
// catalog numbers it reads, the exit status, and the real catalogs it must let pass.

#include <gtest/gtest.h>

#include <algorithm>  // std::copy
#include <sstream>    // std::istringstream
#include <string>     // std::string, std::getline
#include <vector>     // std::vector

#include "checker_support.h"
#ifdef _WIN32
#include "win32/checker_process.h"
#else
#include "checker_run.h"
#endif
#include "tests/support/case_name.h"
#include "tle/checksum.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::TempDir;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

// `line` with its checksum digit fitted to it, so that the verdict has nothing to say.
std::string Fitted(std::string line) {
  tle::LineBuffer buffer{};
  std::copy(line.begin(), line.end(), buffer.begin());
  int digit = 0;
  tle::ComputeLineChecksum(buffer, digit);
  line.back() = static_cast<char>('0' + digit);
  return line;
}

struct Outcome {
  std::string out;
  int status = -1;
};

// The program's report on `input`, saved as "in.tle" and checked in its folder, with `options`.
Outcome Check(std::vector<std::string> options, const std::string& input) {
  TempDir dir;
  dir.Write("in.tle", input);
  options.emplace_back("in.tle");
#ifdef _WIN32
  const support::ProcessRun run = support::RunCheckerProcess(dir, options);
  return {run.out, run.status};
#else
  const support::CheckerRun run = support::RunChecker(dir, options);
  return {run.out, run.end.status};
#endif
}

const std::string kLine1 = Ao91Line(1);
const std::string kLine2 = Ao91Line(2);
// VALID, with a letter O for a zero in the mean motion.
const std::string kLetterO =
    "AO-91\n" + kLine1 + "\n" + Fitted(WithCharacter(kLine2, 56, 'O')) + "\n";

struct TextCase {
  const char* what;
  std::string input;
  const char* strict;  // the report with --strict
  int status;          // the exit status with --strict
};

class StrictText : public ::testing::TestWithParam<TextCase> {};

TEST_P(StrictText, ListsFindingsAmongTheFaultsByColumn) {
  const TextCase& c = GetParam();
  const Outcome run = Check({"--strict"}, c.input);
  EXPECT_EQ(run.out, c.strict);
  EXPECT_EQ(run.status, c.status);
}

INSTANTIATE_TEST_SUITE_P(
    Sets, StrictText,
    ::testing::Values(
        TextCase{"a VALID set with a finding is listed", kLetterO,
                 "in.tle:1: AO-91: VALID\n"
                 "  line 2, column 56: 'O' where a digit belongs in the mean motion "
                 "(columns 53\u201363) [digit]\n"
                 "1 set: 1 valid, 0 invalid, 0 malformed records, 1 set with findings\n",
                 1},
        // The report keeps the lines of the findings it wrote; each set still gets its own.
        TextCase{"findings like the last in all but the character or the column",
                 kLetterO + "AO-91\n" + kLine1 + "\n" + Fitted(WithCharacter(kLine2, 56, 'I')) +
                     "\n" + "AO-91\n" + kLine1 + "\n" + Fitted(WithCharacter(kLine2, 57, '*')) +
                     "\n" + kLetterO,
                 "in.tle:1: AO-91: VALID\n"
                 "  line 2, column 56: 'O' where a digit belongs in the mean motion "
                 "(columns 53\u201363) [digit]\n"
                 "in.tle:4: AO-91: VALID\n"
                 "  line 2, column 56: 'I' where a digit belongs in the mean motion "
                 "(columns 53\u201363) [digit]\n"
                 "in.tle:7: AO-91: VALID\n"
                 "  line 2, column 57: '*' where a digit belongs in the mean motion "
                 "(columns 53\u201363) [digit]\n"
                 "in.tle:10: AO-91: VALID\n"
                 "  line 2, column 56: 'O' where a digit belongs in the mean motion "
                 "(columns 53\u201363) [digit]\n"
                 "4 sets: 4 valid, 0 invalid, 0 malformed records, 4 sets with findings\n",
                 1},
        TextCase{"a set without findings is not", kLine1 + "\n" + kLine2 + "\n",
                 "1 set: 1 valid, 0 invalid, 0 malformed records, 0 sets with findings\n", 0},
        // Column 33's tab is both the verdict's fault and a separator finding: told once.
        TextCase{"findings and faults in column order",
                 WithCharacter(WithCharacter(WithCharacter(WithCharacter(kLine1, 8, 'X'), 24, ' '),
                                             33, '\t'),
                               34, '*') +
                     "\n" + kLine2 + "\n",
                 "in.tle:1: catalog number 43017: INVALID\n"
                 "  line 1, column 8: 'X' where U, C or S belongs in the classification "
                 "(column 8) [classification]\n"
                 "  line 1, column 24: expected '.', found ' ' in the epoch (year, day of year "
                 "and fraction)\n"
                 "  line 1, column 33: expected ' ', found U+0009 in the blank between the epoch "
                 "and the first derivative of mean motion\n"
                 "  line 1, column 34: '*' where '+', '-' or a blank belongs in the first "
                 "derivative of mean motion (columns 34\u201343) [sign]\n"
                 "1 set: 0 valid, 1 invalid, 0 malformed records, 1 set with findings\n",
                 1},
        TextCase{
            "a no-break space in UTF-8 and two catalog numbers",
            kLine1 + "\n" + Fitted("2 43018" + kLine2.substr(7)).replace(7, 1, "\u00A0") + "\n",
            "in.tle:1: catalog number 43017: VALID\n"
            "  line 2, column 3: 43018 where line 1's number 43017 belongs in the satellite "
            "catalog number (columns 3\u20137) [catalog-mismatch]\n"
            "  line 2, column 8: U+00A0 where a plain blank belongs between the catalog "
            "number and the inclination (column 8) [separator]\n"
            "1 set: 1 valid, 0 invalid, 0 malformed records, 1 set with findings\n",
            1}),
    test_support::CaseName());

// Without --strict the same set is VALID and nothing more, and the exit status says so.
TEST(Strict, OffByDefault) {
  const Outcome run = Check({}, kLetterO);
  EXPECT_EQ(run.out, "1 set: 1 valid, 0 invalid, 0 malformed records\n");
  EXPECT_EQ(run.status, 0);
}

TEST(Strict, TsvNamesEachRuleOnceAndReadsAlpha5Numbers) {
  const std::string twoLettersO = Fitted(WithCharacter(WithCharacter(kLine2, 56, 'O'), 60, 'O'));
  const std::string alpha1 = Fitted("1 T0001" + kLine1.substr(7));
  const std::string alpha2 = Fitted("2 T0001" + kLine2.substr(7));
  const std::string input = kLine1 + "\n" + kLine2 + "\n" + kLine1 + "\n" + twoLettersO + "\n" +
                            Fitted(WithCharacter(kLine1, 8, 'X')) + "\n" +
                            Fitted(WithCharacter(kLine2, 3, 'O')) + "\n" + alpha1 + "\n" + alpha2 +
                            "\nstray\n";
  const Outcome run = Check({"--strict", "--format=tsv"}, input);
  EXPECT_EQ(run.out,
            "file\tline\tname\tcatalog1\tcatalog2\tsum1\tsum2\tverdict\tepoch\tfindings\n"
            "in.tle\t1\t\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\t\n"
            "in.tle\t3\t\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\tdigit\n"
            "in.tle\t5\t\t43017\t0\t9\t9\tVALID\t2018-01-04   12:13:27\t"
            "classification,catalog-number\n"
            "in.tle\t7\t\t270001\t270001\t5\t9\tVALID\t2018-01-04   12:13:27\t\n"
            "in.tle\t9\t\t\t\t\t\tMALFORMED\t\t\n");
  EXPECT_EQ(run.status, 1);
}

// The counts of sets with findings from every chunk of a large input, done on several threads.
TEST(Strict, CountsFindingsOfEveryChunk) {
  std::string input;
  for (int set = 0; set < 6000; ++set) input += kLetterO;  // some 900 KB, over one chunk
  const Outcome run = Check({"--strict"}, input);
  std::size_t listed = 0;
  for (std::size_t at = 0; (at = run.out.find("[digit]\n", at)) != std::string::npos; ++at) {
    ++listed;
  }
  EXPECT_EQ(listed, 6000U);
  EXPECT_TRUE(run.out.ends_with(
      "6000 sets: 6000 valid, 0 invalid, 0 malformed records, 6000 sets with findings\n"))
      << run.out.substr(run.out.size() - 200);
}

std::vector<std::string> Rows(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  return rows;
}

struct RealCatalogCase {
  const char* what;
  const char* file;
  const char* refusedBySgp4;  // the catalog number of the one set SGP4 cannot start from, or ""
};

class RealCatalog : public ::testing::TestWithParam<RealCatalogCase> {};

// Every set of a real catalog keeps to the format as strictly as its readers need: its
// findings column is empty, and --strict adds that column and nothing else. Only the set that
// the verification sets hold to show that SGP4 cannot start from it has the finding sgp4.
TEST_P(RealCatalog, HasNoFindingAndOtherwiseTheSameRows) {
  const std::string path = std::string(CHECKER_TEST_DATA "/") + GetParam().file;
  const std::string check =
      support::ShellWord(QUORVEL_CHECK_PATH) + " --format=tsv " + support::ShellWord(path);
  const std::vector<std::string> plain = Rows(support::CommandOutput(check));
  const std::vector<std::string> strict = Rows(support::CommandOutput(check + " --strict"));
  ASSERT_EQ(strict.size(), plain.size());
  ASSERT_GT(strict.size(), 30U);
  EXPECT_EQ(strict[0], plain[0] + "\tfindings");
  const std::string refused = std::string("\t") + GetParam().refusedBySgp4 + "\t";
  for (std::size_t row = 1; row < strict.size(); ++row) {
    const bool isRefused =
        *GetParam().refusedBySgp4 != '\0' && plain[row].find(refused) != std::string::npos;
    EXPECT_EQ(strict[row], plain[row] + (isRefused ? "\tsgp4" : "\t")) << "row " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Catalogs, RealCatalog,
    ::testing::Values(RealCatalogCase{"sgp4 ver tle", "sgp4-ver.tle", "33334"},
                      RealCatalogCase{"sgp4 ver 69 tle", "sgp4-ver-69.tle", "33334"},
                      RealCatalogCase{"celestrak 2021 2026 tle", "celestrak-2021-2026.tle", ""}),
    test_support::CaseName());

}  // namespace
}  // namespace checker
