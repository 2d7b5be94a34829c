// The guard: for every set of a real catalog, quorvel-check reports the checksum digits, the
// verdict, the epoch text and the catalog numbers that the dialog's core gives for the same
// lines, read the dialog's way (the set's text through ReadTleLines).

#include <gtest/gtest.h>

#include <fstream>  // std::ifstream
#include <sstream>  // std::istringstream
#include <string>   // std::string, std::getline
#include <vector>   // std::vector

#include "checker_support.h"
#include "tests/support/case_name.h"
#include "tle/catalog_number.h"
#include "tle/checksum.h"
#include "tle/epoch.h"
#include "tle/intake.h"
#include "tle/verdict.h"

namespace checker {
namespace {

std::vector<std::string> Rows(const std::string& path) {
  const std::string command =
      support::ShellWord(QUORVEL_CHECK_PATH) + " --format=tsv " + support::ShellWord(path);
  std::vector<std::string> rows;
  std::istringstream lines(support::CommandOutput(command));
  for (std::string row; std::getline(lines, row);) rows.push_back(row);
  return rows;
}

// The digit the report gives a line: the dialog's digit when its intake took the set, else
// the line's own digit where it is 69 characters long.
int ReportedDigit(bool linesOk, int dialogDigit, const std::u16string& line,
                  const tle::LineBuffer& buffer) {
  if (linesOk) return dialogDigit;
  int digit = -1;
  if (line.size() == tle::kTleLineLength) tle::ComputeLineChecksum(buffer, digit);
  return digit;
}

// The row the core gives for the two lines that begin at `firstLine` (counted from 1).
std::string CoreRow(const std::string& file, int firstLine, const std::u16string& line1,
                    const std::u16string& line2) {
  const std::u16string text = line1 + u"\r\n" + line2;
  tle::LineBuffer buffer1{}, buffer2{};
  tle::SatNameBuffer name{};
  const bool linesOk = tle::ReadTleLines(tle::TextLineSource(text), buffer1, buffer2, name);
  const tle::TleVerdict verdict = tle::JudgeElementSet(linesOk, buffer1, buffer2);
  tle::TleEpoch epoch;
  tle::DecodeEpoch(buffer1, epoch);
  return file + "\t" + std::to_string(firstLine) + "\t\t" +
         std::to_string(tle::LineCatalogNumber(buffer1)) + "\t" +
         std::to_string(tle::LineCatalogNumber(buffer2)) + "\t" +
         std::to_string(ReportedDigit(linesOk, verdict.digit1, line1, buffer1)) + "\t" +
         std::to_string(ReportedDigit(linesOk, verdict.digit2, line2, buffer2)) + "\t" +
         (verdict.valid ? "VALID" : "INVALID") + "\t" + tle::FormatEpoch(epoch);
}

// The catalog holds two-line sets only, between comment lines; its bytes are ASCII.
std::vector<std::string> CoreRows(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<std::u16string> lines;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.emplace_back(line.begin(), line.end());
  }
  std::vector<std::string> rows;
  for (std::size_t index = 0; index + 1 < lines.size(); ++index) {
    if (lines[index].rfind(u"1 ", 0) == 0 && lines[index + 1].rfind(u"2 ", 0) == 0) {
      rows.push_back(CoreRow(path, static_cast<int>(index) + 1, lines[index], lines[index + 1]));
    }
  }
  return rows;
}

class Guard : public ::testing::TestWithParam<const char*> {};

TEST_P(Guard, EverySetOfARealCatalogAgreesWithTheCore) {
  const std::string path = std::string(CHECKER_TEST_DATA "/") + GetParam();
  const std::vector<std::string> rows = Rows(path);
  const std::vector<std::string> expected = CoreRows(path);
  ASSERT_EQ(expected.size(), 33u) << "the catalog's sets";
  ASSERT_EQ(rows.size(), expected.size() + 1) << "a header and a row per set, nothing malformed";
  for (std::size_t index = 0; index < expected.size(); ++index) {
    EXPECT_EQ(rows[index + 1], expected[index]);
  }
}

// As shipped, each line 2 runs on past column 69; cut after column 69, as a catalog gives it.
INSTANTIATE_TEST_SUITE_P(Sgp4Verification, Guard,
                         ::testing::Values("sgp4-ver.tle", "sgp4-ver-69.tle"),
                         [](const auto& test) { return test_support::TestName(test.param); });

}  // namespace
}  // namespace checker
