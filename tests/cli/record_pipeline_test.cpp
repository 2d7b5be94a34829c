// Records handed to the checking thread: every one handled once, in the order of the input,
// across many batches, and a failure in the handler reported to the reading thread.

#include "cli/record_pipeline.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // chmod
#include <unistd.h>    // geteuid

#include <cstdlib>    // std::getenv, setenv, unsetenv
#include <optional>   // std::optional
#include <stdexcept>  // std::runtime_error
#include <string>     // std::string
#include <vector>     // std::vector

#include "batch_support.h"
#include "checker_run.h"

namespace batch {
namespace {

using testing::Ao91Line;
using testing::WithCharacter;

constexpr const char* kEpoch = "2018-01-04   12:13:27";

// Enough records for several full batches and a part batch after them.
constexpr std::size_t kRecords = 3 * RecordPipeline::kBatchRecords + 7;

// Set i is named "S<i>"; every seventh has a wrong checksum digit on line 2, and every
// eleventh is followed by a line of stray text. `tsv` gets the report that this must give.
std::string MixedCatalog(std::string* tsv, std::string* fixed) {
  const std::string line1 = Ao91Line(1);
  const std::string line2 = Ao91Line(2);
  const std::string wrong2 = WithCharacter(line2, 69, '7');
  std::string catalog;
  long long lineNumber = 1;
  for (std::size_t set = 0; set < kRecords; ++set) {
    const std::string name = "S" + std::to_string(set);
    const bool broken = set % 7 == 0;
    std::string named = name;
    named.append("\n").append(line1).append("\n");
    catalog.append(named).append(broken ? wrong2 : line2).append("\n");
    fixed->append(named).append(line2).append("\n");
    tsv->append("in.tle\t").append(std::to_string(lineNumber)).append("\t").append(name);
    tsv->append("\t43017\t43017\t9\t3\t").append(broken ? "INVALID" : "VALID");
    tsv->append("\t").append(kEpoch).append("\n");
    lineNumber += 3;
    if (set % 11 == 0) {
      catalog += "stray\n";
      *fixed += "stray\n";
      *tsv += "in.tle\t" + std::to_string(lineNumber) + "\t\t\t\t\t\tMALFORMED\t\n";
      ++lineNumber;
    }
  }
  return catalog;
}

TEST(RecordPipeline, ReportsEveryRecordOnceAndInOrder) {
  std::string expected = testing::kTsvHeader;
  std::string fixedExpected;
  const std::string catalog = MixedCatalog(&expected, &fixedExpected);
  Tally tally;
  EXPECT_EQ(testing::TsvOf(catalog, &tally), expected);
  EXPECT_EQ(tally.sets, static_cast<long long>(kRecords));
  EXPECT_EQ(tally.invalid, static_cast<long long>((kRecords + 6) / 7));
  EXPECT_EQ(tally.malformed, static_cast<long long>((kRecords + 10) / 11));
}

TEST(RecordPipeline, CountsTheCorrectedSets) {
  std::string report;
  std::string fixedExpected;
  const std::string catalog = MixedCatalog(&report, &fixedExpected);
  Tally tally;
  EXPECT_EQ(testing::FixedText(catalog, &tally), fixedExpected);
  EXPECT_EQ(tally.sets, static_cast<long long>(kRecords));
  EXPECT_EQ(tally.invalid, 0);
  EXPECT_EQ(tally.malformed, static_cast<long long>((kRecords + 10) / 11));
}

// Sets an environment variable for the children started while it lives.
class ChildEnvironment {
 public:
  ChildEnvironment(const char* name, const std::string& value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old;
    ::setenv(name, value.c_str(), 1);
  }
  ~ChildEnvironment() {
    if (m_old) {
      ::setenv(m_name, m_old->c_str(), 1);
    } else {
      ::unsetenv(m_name);
    }
  }
  ChildEnvironment(const ChildEnvironment&) = delete;
  ChildEnvironment& operator=(const ChildEnvironment&) = delete;

 private:
  const char* m_name;
  std::optional<std::string> m_old;
};

// Where the system refuses a second thread, the caller's thread does all the work. Only a
// user other than root feels the limit, so the checker runs as "nobody", allowed one thread.
TEST(RecordPipeline, ChecksAloneWhenNoThreadCanStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the checker as nobody";
  // LeakSanitizer looks for leaks from a thread of its own at exit, which the limit refuses;
  // every other test of the checker looks for its leaks.
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const ChildEnvironment noLeakCheck(
      "ASAN_OPTIONS", std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0");
  std::string report = testing::kTsvHeader;
  std::string fixedText;
  testing::TempDir dir;
  dir.Write("in.tle", MixedCatalog(&report, &fixedText));
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0755), 0) << "so that nobody may enter it";
  constexpr long kOneThread = 1;
  const testing::CheckerRun checked =
      testing::RunChecker(dir, {"--format=tsv", "in.tle"}, -1, true, kOneThread);
  EXPECT_EQ(checked.errors, "");
  EXPECT_EQ(checked.end.status, 1);
  EXPECT_EQ(checked.out, report);
  const testing::CheckerRun fixed =
      testing::RunChecker(dir, {"--fix-checksums", "in.tle"}, -1, true, kOneThread);
  EXPECT_EQ(fixed.errors, "");
  EXPECT_EQ(fixed.end.status, 1) << "the stray lines are still malformed";
  EXPECT_EQ(fixed.out, fixedText);
}

// The records stand in a ring, as the grouper keeps them; the handler notes each first line.
struct FailureCase {
  const char* what;
  std::size_t failingRecord;
};

class HandlerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(HandlerFailure, ReachesDrain) {
  std::vector<Record> ring(RecordPipeline::kRingRecords);
  std::vector<long long> handled;
  const std::size_t failing = GetParam().failingRecord;
  RecordPipeline pipeline([&](const Record& record) {
    if (static_cast<std::size_t>(record.firstLine) == failing) {
      throw std::runtime_error("handler failed");
    }
    handled.push_back(record.firstLine);
  });
  const std::size_t submitted = failing + RecordPipeline::kBatchRecords + 3;
  for (std::size_t index = 0; index < submitted; ++index) {
    Record& record = ring[index % ring.size()];
    record.firstLine = static_cast<long long>(index);
    pipeline.Submit(record);
  }
  EXPECT_THROW(pipeline.Drain(), std::runtime_error);
  ASSERT_EQ(handled.size(), failing);
  for (std::size_t index = 0; index < failing; ++index) {
    EXPECT_EQ(handled[index], static_cast<long long>(index));
  }
}

INSTANTIATE_TEST_SUITE_P(Pipeline, HandlerFailure,
                         ::testing::Values(FailureCase{"in the first batch", 5},
                                           FailureCase{"in a later batch",
                                                       2 * RecordPipeline::kBatchRecords + 1}),
                         testing::CaseName<FailureCase>);

}  // namespace
}  // namespace batch
