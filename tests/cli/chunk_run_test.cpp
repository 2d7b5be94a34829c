// Large inputs cut into chunks and checked on several threads: chunks end only where no record
// can go on, and every report, correction and count is what one pass over the whole input gives,
// whatever the chunk size, the number of threads and the size of each read.

#include "cli/chunk_run.h"

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>  // chmod
#include <unistd.h>    // geteuid
#endif

#include <atomic>     // std::atomic
#include <cerrno>     // EIO
#include <chrono>     // std::chrono
#include <cstdlib>    // std::getenv, setenv, unsetenv
#include <optional>   // std::optional
#include <stdexcept>  // std::runtime_error
#include <string>     // std::string
#include <thread>     // std::this_thread::yield
#include <vector>     // std::vector

#include "checker_support.h"
#ifndef _WIN32
#include "checker_run.h"
#endif
#include "cli/chunk_splitter.h"
#include "cli/line_reader.h"
#include "cli/set_boundary.h"
#include "tests/fuzz/checker_input.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

constexpr const char* kEpoch = "2018-01-04   12:13:27";

// Set i is named "S<i>"; every seventh has a wrong checksum digit on line 2, and every
// eleventh is followed by a line of stray text. `tsv` gets the report that this must give and
// `fixed` the corrected text.
std::string MixedCatalog(std::size_t sets, std::string* tsv, std::string* fixed) {
  const std::string line1 = Ao91Line(1);
  const std::string line2 = Ao91Line(2);
  const std::string wrong2 = WithCharacter(line2, 69, '7');
  std::string catalog;
  long long lineNumber = 1;
  for (std::size_t set = 0; set < sets; ++set) {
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

// Every way a record can begin, go on or be cut short, next to every kind of line that closes
// records: names, comments inside sets, CR LF, blank and empty lines, lone lines 1 and 2, a
// line long enough to come in pieces, a run of lone lines 1 that no chunk can end in, and a
// last set without a line break.
std::string AwkwardCatalog() {
  const std::string line1 = Ao91Line(1);
  const std::string line2 = Ao91Line(2);
  std::string catalog;
  for (int round = 0; round < 40; ++round) {
    catalog.append("NAME ").append(std::to_string(round)).append("\n").append(line1);
    catalog.append("\n# inside\n").append(line2).append("\n");
    catalog.append(line1).append("\r\n").append(WithCharacter(line2, 69, '0')).append("\r\n\r\n");
    catalog.append("1 lone line 1\n\nafter blank\n2 lone line 2\n   \t\n");
    catalog.append("text\ntext again\n").append(line1).append("\n").append(line2);
    catalog.append(" trailing\n");
    if (round == 17) {
      catalog.append("2 ").append(std::size_t{70} * 1024, 'x').append("\n");
      catalog.append(line1).append("\n");
    }
    if (round == 29) {
      for (int lone = 0; lone < 60; ++lone) catalog.append(line1).append("\n");
    }
  }
  return catalog + "LAST\n" + line1 + "\n" + line2;
}

struct Split {
  std::vector<Chunk> chunks;       // their bytes are gone: the buffer is used again
  std::vector<std::string> texts;  // each chunk's bytes
  std::string bytes;               // the chunks' bytes, one after the other, and the rest's
  int error = 0;
};

Split SplitAll(std::string_view input, std::size_t chunkBytes, std::size_t readBytes,
               std::size_t failAt = SIZE_MAX) {
  fuzz::SlicedSource source(input, readBytes, failAt);
  SetBoundary boundary;
  ChunkSplitter splitter(source, boundary, chunkBytes);
  Split split;
  ByteBuffer buffer;
  Chunk chunk;
  while (splitter.Next(buffer, chunk)) {
    split.chunks.push_back(chunk);
    split.texts.emplace_back(chunk.bytes);
    split.bytes += chunk.bytes;
    split.error = chunk.readError;
    if (!chunk.open) continue;
    std::vector<char> rest(4096);
    for (ChunkRead read; (read = splitter.Read(rest.data(), rest.size())).count > 0;) {
      split.bytes.append(rest.data(), read.count);
    }
  }
  if (split.error == 0) split.error = splitter.Error();
  return split;
}

long long LinesBefore(std::string_view input, std::size_t offset) {
  return std::count(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(offset), '\n');
}

TEST(ChunkSplitter, EndsChunksOnlyAfterALine2OrAnEmptyLine) {
  const std::string input = AwkwardCatalog();
  for (const std::size_t chunkBytes : {1, 50, 333, 4096}) {
    for (const std::size_t readBytes : {0, 7}) {
      const Split split = SplitAll(input, chunkBytes, readBytes);
      EXPECT_EQ(split.bytes, input) << chunkBytes << " " << readBytes;
      std::size_t offset = 0;
      for (std::size_t index = 0; index < split.chunks.size(); ++index) {
        const Chunk& chunk = split.chunks[index];
        EXPECT_EQ(chunk.index, index);
        EXPECT_EQ(chunk.start.line, 1 + LinesBefore(input, offset));
        const std::string_view text = split.texts[index];
        offset += text.size();
        if (chunk.open || index + 1 == split.chunks.size()) break;
        EXPECT_GE(text.size(), chunkBytes);
        std::string_view last = text.substr(0, text.size() - 1);
        last = last.substr(last.rfind('\n') + 1);
        if (!last.empty() && last.back() == '\r') last.remove_suffix(1);
        EXPECT_TRUE(last.empty() || last.starts_with("2 ")) << "chunk " << index << ": " << last;
      }
    }
  }
}

// A run of lines that closes no record, longer than twice the chunk size, leaves the rest of
// the input to be read in one run, from the splitter itself.
TEST(ChunkSplitter, LeavesTheRestOpenWhenNoRecordEndsWithinReach) {
  const std::string names(50, 'n');
  std::string input = "2 first\n";
  for (int line = 0; line < 20; ++line) input += names + "\n";
  input += "2 closes\nlast\n";
  const Split split = SplitAll(input, 100, 0);
  ASSERT_EQ(split.chunks.size(), 1U);
  EXPECT_TRUE(split.chunks[0].open);
  EXPECT_EQ(split.chunks[0].start.line, 1);
  EXPECT_EQ(split.bytes, input);

  const Split later = SplitAll("2 a\n2 b\n" + input, 5, 0);
  ASSERT_EQ(later.chunks.size(), 2U);
  EXPECT_EQ(later.texts[0], "2 a\n2 b\n");
  EXPECT_TRUE(later.chunks[1].open);
  EXPECT_EQ(later.chunks[1].start.line, 3);
}

TEST(ChunkSplitter, DropsTheLineThatAFailedReadCutOff) {
  const std::string input = "2 a\n2 b\n2 c\n2 d\n";
  const Split split = SplitAll(input, 4, 0, 10);  // fails inside "2 c"
  EXPECT_EQ(split.bytes, "2 a\n2 b\n");
  EXPECT_EQ(split.error, EIO);
  const Split atOnce = SplitAll(input, 100, 0, 2);
  EXPECT_TRUE(atOnce.chunks.empty());
  EXPECT_EQ(atOnce.error, EIO);
}

struct PlanCase {
  const char* what;
  ChunkPlan plan;
};

class ChunkedRun : public ::testing::TestWithParam<PlanCase> {};

// One chunk on one thread is the pass over the whole input that every other plan must match.
constexpr ChunkPlan kOnePass{std::size_t{1} << 30, 1};

TEST_P(ChunkedRun, ReportsAsOnePassDoes) {
  const ChunkPlan& plan = GetParam().plan;
  std::string expected = support::kTsvHeader;
  std::string fixed;
  const std::string mixed = MixedCatalog(300, &expected, &fixed);
  Tally tally;
  EXPECT_EQ(support::TsvOf(mixed, &tally, plan), expected);
  EXPECT_EQ(tally.sets, 300);
  EXPECT_EQ(tally.invalid, 43);
  EXPECT_EQ(tally.malformed, 28);

  const std::string awkward = AwkwardCatalog();
  Tally onePass;
  Tally chunked;
  EXPECT_EQ(support::TsvOf(awkward, &chunked, plan), support::TsvOf(awkward, &onePass, kOnePass));
  EXPECT_EQ(support::TextOf(awkward, true, nullptr, plan),
            support::TextOf(awkward, true, nullptr, kOnePass));
  EXPECT_EQ(chunked.sets, onePass.sets);
  EXPECT_EQ(chunked.valid, onePass.valid);
  EXPECT_EQ(chunked.malformed, onePass.malformed);
}

TEST_P(ChunkedRun, CorrectsAsOnePassDoes) {
  const ChunkPlan& plan = GetParam().plan;
  std::string report;
  std::string fixed;
  const std::string mixed = MixedCatalog(300, &report, &fixed);
  Tally tally;
  EXPECT_EQ(support::FixedText(mixed, &tally, plan), fixed);
  EXPECT_EQ(tally.sets, 300);
  EXPECT_EQ(tally.invalid, 0);

  const std::string awkward = AwkwardCatalog();
  Tally onePass;
  Tally chunked;
  EXPECT_EQ(support::FixedText(awkward, &chunked, plan),
            support::FixedText(awkward, &onePass, kOnePass));
  EXPECT_EQ(chunked.valid, onePass.valid);
  EXPECT_EQ(chunked.invalid, onePass.invalid);
}

// Small chunks make hundreds of them; their output is then larger than a thread's buffer, so
// that a thread must wait for its turn before its chunk is done.
INSTANTIATE_TEST_SUITE_P(Plans, ChunkedRun,
                         ::testing::Values(PlanCase{"one thread", {64, 1}},
                                           PlanCase{"two threads", {64, 2}},
                                           PlanCase{"four threads", {200, 4}},
                                           PlanCase{"chunks of one byte", {1, 3}},
                                           PlanCase{"a few large chunks", {20000, 2}}),
                         test_support::CaseName());

// Writes every line it takes and fails on the line "fail".
class FailingJob final : public ChunkJob {
 public:
  explicit FailingJob(Output& out) : m_out(out) {}
  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    LineReader lines = ChunkLines(chunk, rest);
    InputLine line;
    while (lines.Next(line)) {
      if (line.text == "fail") throw std::runtime_error("job failed");
      m_out.Write(line.WithEnding());
    }
    return true;
  }
  void Finish() override {}

 private:
  Output& m_out;
};

// The failure reaches the caller once every thread has stopped; what went out before it is the
// input up to a chunk's end before the failing line, in order.
TEST(ChunkedRun, ThrowsWhatAJobThrew) {
  std::string input;
  for (int line = 0; line < 2000; ++line)
    input += line == 1500 ? "fail\n" : "2 " + std::to_string(line) + "\n";
  for (const unsigned threads : {1U, 2U, 4U}) {
    support::CapturedOutput output;
    fuzz::SlicedSource source(input, 0);
    const JobMaker makeJob = [](Output& out) { return std::make_unique<FailingJob>(out); };
    SetBoundary boundary;
    EXPECT_THROW(static_cast<void>(
                     RunChunks(source, boundary, makeJob, &output.Out(), ChunkPlan{100, threads})),
                 std::runtime_error);
    const std::string written = output.Text();
    EXPECT_TRUE(input.starts_with(written)) << threads;
    EXPECT_LE(written.size(), input.find("fail")) << threads;
  }
}

// Writes every line it takes; the job of the first chunk waits until a later chunk is done, whose
// output must then wait for its turn and go out after the first chunk's.
class LateFirstChunkJob final : public ChunkJob {
 public:
  LateFirstChunkJob(Output& out, std::atomic<int>& laterChunksDone)
      : m_out(out), m_laterChunksDone(laterChunksDone) {}
  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    LineReader lines = ChunkLines(chunk, rest);
    InputLine line;
    bool first = true;
    bool firstChunk = false;
    while (lines.Next(line)) {
      if (first) firstChunk = line.number == 1;
      first = false;
      m_out.Write(line.WithEnding());
    }
    if (!firstChunk) {
      ++m_laterChunksDone;
      return true;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (m_laterChunksDone < 1 && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::yield();
    }
    return true;
  }
  void Finish() override {}

 private:
  Output& m_out;
  std::atomic<int>& m_laterChunksDone;
};

TEST(ChunkedRun, WritesChunksDoneOutOfTurnInOrder) {
  std::string input;
  for (int line = 0; line < 400; ++line) input += "2 " + std::to_string(line) + "\n";
  support::CapturedOutput output;
  fuzz::SlicedSource source(input, 0);
  std::atomic<int> laterChunksDone{0};
  const JobMaker makeJob = [&](Output& out) {
    return std::make_unique<LateFirstChunkJob>(out, laterChunksDone);
  };
  SetBoundary boundary;
  EXPECT_FALSE(RunChunks(source, boundary, makeJob, &output.Out(), ChunkPlan{500, 2}).Failed());
  EXPECT_GE(laterChunksDone, 1);
  EXPECT_EQ(output.Text(), input);
}

// Reads its chunks and writes nothing.
class QuietJob final : public ChunkJob {
 public:
  bool Take(const Chunk& chunk, ChunkSource& rest) override {
    LineReader lines = ChunkLines(chunk, rest);
    InputLine line;
    while (lines.Next(line)) {
    }
    return true;
  }
  void Finish() override {}
};

// However many threads are asked for, a run starts no more than its work's cap: eight for
// element sets, whose reading holds the run by then, more for GP data, which cost more a byte.
TEST(ChunkedRun, StartsNoMoreThreadsThanTheWorkPays) {
  std::string input;
  for (int line = 0; line < 4000; ++line) input += "2 " + std::to_string(line) + "\n";
  for (const ChunkWork work : {ChunkWork::kElementSets, ChunkWork::kGpData}) {
    support::CapturedOutput output;
    fuzz::SlicedSource source(input, 0);
    unsigned jobs = 0;
    const JobMaker makeJob = [&](Output& /*out*/) {
      ++jobs;
      return std::make_unique<QuietJob>();
    };
    SetBoundary boundary;
    ASSERT_FALSE(
        RunChunks(source, boundary, makeJob, &output.Out(), ChunkPlan{100, 64, work}).Failed());
    EXPECT_EQ(jobs, MaxThreads(work)) << static_cast<int>(work);
  }
}

// A limit on a user's threads is POSIX's (RLIMIT_NPROC); Windows has none to test against.
#ifndef _WIN32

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
// user other than root feels the limit, so the checker runs as "nobody", allowed one thread,
// on a catalog of several chunks.
TEST(ChunkedRun, ChecksAloneWhenNoThreadCanStart) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the checker as nobody";
  // LeakSanitizer looks for leaks from a thread of its own at exit, which the limit refuses;
  // every other test of the checker looks for its leaks.
  const char* sanitizerOptions = std::getenv("ASAN_OPTIONS");
  const ChildEnvironment noLeakCheck(
      "ASAN_OPTIONS", std::string(sanitizerOptions ? sanitizerOptions : "") + ":detect_leaks=0");
  std::string report = support::kTsvHeader;
  std::string fixedText;
  support::TempDir dir;
  const std::string catalog = MixedCatalog(10000, &report, &fixedText);
  ASSERT_GT(catalog.size(), 2 * ChunkPlan::kDefaultChunkBytes);
  dir.Write("in.tle", catalog);
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0755), 0) << "so that nobody may enter it";
  constexpr long kOneThread = 1;
  const support::CheckerRun checked =
      support::RunChecker(dir, {"--format=tsv", "in.tle"}, -1, true, kOneThread);
  EXPECT_EQ(checked.errors, "");
  EXPECT_EQ(checked.end.status, 1);
  EXPECT_EQ(checked.out, report);
  const support::CheckerRun fixed =
      support::RunChecker(dir, {"--fix-checksums", "in.tle"}, -1, true, kOneThread);
  EXPECT_EQ(fixed.errors, "");
  EXPECT_EQ(fixed.end.status, 1) << "the stray lines are still malformed";
  EXPECT_EQ(fixed.out, fixedText);
}

#endif  // _WIN32

}  // namespace
}  // namespace checker
