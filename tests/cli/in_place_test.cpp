// --fix-checksums --in-place as both systems decide it: a file that needs no correction is left
// untouched, one that does is replaced by its correction, and one with other names is rewritten
// only when forced, since the other names keep the old text.

#include "cli/in_place.h"

#include <gtest/gtest.h>

#include <chrono>      // std::chrono::floor, std::chrono::hours
#include <filesystem>  // std::filesystem
#include <string>      // std::string, std::to_string
#include <vector>      // std::vector

#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::FailureOf;
using support::TempDir;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

const std::string kRight = "AO-91\r\n" + Ao91Line(1) + "\r\n" + Ao91Line(2) + "\r\n";
const std::string kWrong =
    "AO-91\r\n" + Ao91Line(1) + "\r\n" + WithCharacter(Ao91Line(2), 69, '0') + "\r\n";

std::vector<std::string> NamesIn(const TempDir& dir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path(""))) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(InPlace, LeavesAFileThatNeedsNoCorrectionUntouched) {
  TempDir dir;
  const std::string path = dir.Write("right.tle", kRight);
  // Whole seconds, which every file system keeps as they are.
  const auto past = std::chrono::floor<std::chrono::seconds>(
      std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 365));
  std::filesystem::last_write_time(path, past);
  Tally tally;
  const auto fixed = FixInPlace(path, tally, false);
  ASSERT_EQ(FailureOf(fixed), "");
  EXPECT_FALSE(fixed.Result().rewritten);
  EXPECT_EQ(std::filesystem::last_write_time(path), past);
  EXPECT_EQ(tally.valid, 1);
}

TEST(InPlace, ReplacesAFileWithItsCorrectionAndLeavesNothingBesideIt) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  Tally tally;
  const auto fixed = FixInPlace(path, tally, false);
  ASSERT_EQ(FailureOf(fixed), "");
  EXPECT_TRUE(fixed.Result().rewritten);
  EXPECT_EQ(fixed.Result().otherLinks, 0u);
  EXPECT_EQ(dir.Read("wrong.tle"), kRight);
  EXPECT_EQ(NamesIn(dir), std::vector<std::string>{"wrong.tle"});
  EXPECT_EQ(tally.valid, 1) << "the sets count as corrected";
}

struct LinksCase {
  const char* what;
  unsigned long long otherLinks;
  bool force;
};

class OtherLinks : public ::testing::TestWithParam<LinksCase> {};

TEST_P(OtherLinks, KeepTheFileAsItWasUnlessForced) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  for (unsigned long long link = 0; link < GetParam().otherLinks; ++link) {
    std::filesystem::create_hard_link(path, dir.Path("link" + std::to_string(link) + ".tle"));
  }
  Tally tally;
  const auto fixed = FixInPlace(path, tally, GetParam().force);
  ASSERT_EQ(FailureOf(fixed), "");
  EXPECT_EQ(fixed.Result().otherLinks, GetParam().otherLinks);
  EXPECT_EQ(fixed.Result().rewritten, GetParam().force);
  EXPECT_EQ(dir.Read("wrong.tle"), GetParam().force ? kRight : kWrong);
  EXPECT_EQ(dir.Read("link0.tle"), kWrong) << "another name keeps the old text";
  EXPECT_EQ(NamesIn(dir).size(), GetParam().otherLinks + 1) << "nothing left beside it";
  EXPECT_EQ(tally.valid, 1) << "the sets count as they would be corrected";
}

INSTANTIATE_TEST_SUITE_P(InPlace, OtherLinks,
                         ::testing::Values(LinksCase{"one other link", 1, false},
                                           LinksCase{"two other links", 2, false},
                                           LinksCase{"one other link forced", 1, true},
                                           LinksCase{"two other links forced", 2, true}),
                         test_support::CaseName());

}  // namespace
}  // namespace checker
