// quorvel-check against hostile files: a line of 100 MB, binary bytes, files it may not read,
// a source that fails or ends early while it is read, FIFOs and special files. Each gives a
// clear message naming the file and the cause, the right exit status, and flat memory.

#include <fcntl.h>  // open, O_WRONLY, O_CREAT, O_TRUNC
#include <gtest/gtest.h>
#include <poll.h>        // poll
#include <sys/socket.h>  // socketpair, bind
#include <sys/stat.h>    // mkfifo, chmod
#include <sys/un.h>      // sockaddr_un
#include <unistd.h>      // close, pipe, truncate, unlink, write

#include <cstring>     // std::strncpy
#include <functional>  // std::function
#include <random>      // std::mt19937
#include <string>      // std::string
#include <thread>      // std::thread
#include <vector>      // std::vector

#include "batch_support.h"
#include "child_process.h"

namespace batch {
namespace {

using testing::Ao91Line;
using testing::ChildEnd;
using testing::ChildStreams;
using testing::TempDir;

const std::string kAo91 = "AO-91\n" + Ao91Line(1) + "\n" + Ao91Line(2) + "\n";

struct Outcome {
  std::string out;
  std::string errors;
  ChildEnd end;
};

int CreateFile(const std::string& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
}

// Runs the checker in `dir` with its output and errors caught in files there.
Outcome Check(const TempDir& dir, const std::vector<std::string>& arguments, int in = -1,
              bool asNobody = false) {
  ChildStreams streams{in, CreateFile(dir.Path("out")), CreateFile(dir.Path("err"))};
  Outcome outcome;
  outcome.end =
      testing::WaitForChild(testing::StartChecker(arguments, dir.Path(""), streams, asNobody));
  ::close(streams.out);
  ::close(streams.err);
  outcome.out = dir.Read("out");
  outcome.errors = dir.Read("err");
  return outcome;
}

// Writes `count` bytes of `byte` to `fd` in large blocks.
void WriteRepeated(int fd, char byte, std::size_t count) {
  const std::string block(1 << 20, byte);
  for (std::size_t left = count; left > 0;) {
    const std::size_t size = std::min(left, block.size());
    ASSERT_EQ(::write(fd, block.data(), size), static_cast<ssize_t>(size));
    left -= size;
  }
}

// A line 1 of 100 MB between two sets: both sets are checked, the line is one malformed
// record, and the checker's memory stays that of a small input. --fix-checksums passes the
// line through byte for byte.
TEST(HostileFiles, OneLineOf100MegabytesInFlatMemory) {
  constexpr std::size_t kLineBytes = 100'000'000;
  constexpr long kPeakLimitKilobytes = 64 * 1024;  // the line alone would be 97,657
  TempDir dir;
  const int fd = CreateFile(dir.Path("long.tle"));
  ASSERT_EQ(::write(fd, kAo91.data(), kAo91.size()), static_cast<ssize_t>(kAo91.size()));
  ASSERT_EQ(::write(fd, "1 ", 2), 2);
  WriteRepeated(fd, 'x', kLineBytes);
  ASSERT_EQ(::write(fd, "\n", 1), 1);
  ASSERT_EQ(::write(fd, kAo91.data(), kAo91.size()), static_cast<ssize_t>(kAo91.size()));
  ::close(fd);

  const Outcome checked = Check(dir, {"long.tle"});
  EXPECT_EQ(checked.end.status, 1);
  EXPECT_EQ(checked.out,
            "long.tle:4: MALFORMED: line 1 without a line 2 after it\n"
            "2 sets: 2 valid, 0 invalid, 1 malformed record\n");
  EXPECT_LT(checked.end.peakKilobytes, kPeakLimitKilobytes);

  ChildStreams streams{-1, CreateFile(dir.Path("fixed.tle")), -1};
  const ChildEnd fixed = testing::WaitForChild(
      testing::StartChecker({"--fix-checksums", "long.tle"}, dir.Path(""), streams));
  ::close(streams.out);
  EXPECT_EQ(fixed.status, 1);
  EXPECT_LT(fixed.peakKilobytes, kPeakLimitKilobytes);
  int same = -1;
  testing::CommandOutput("cmp -s '" + dir.Path("long.tle") + "' '" + dir.Path("fixed.tle") + "'",
                         &same);
  EXPECT_EQ(same, 0) << "the corrected text differs from a text with nothing to correct";
}

// Paths that cannot be read: each is named with its cause, and the file after it is still
// checked, or still corrected.
struct UnreadableCase {
  const char* what;
  std::function<std::string(const TempDir&)> make;  // returns the path to give
  const char* cause;
};

class UnreadableFiles : public ::testing::TestWithParam<UnreadableCase> {};

TEST_P(UnreadableFiles, AreNamedWithTheCauseAndTheOthersStillChecked) {
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0755), 0) << "so that nobody may enter it";
  dir.Write("good.tle", kAo91);
  const std::string path = GetParam().make(dir);
  const std::string message =
      "quorvel-check: cannot read '" + path + "': " + GetParam().cause + "\n";

  const Outcome checked = Check(dir, {path, "good.tle"}, -1, true);
  EXPECT_EQ(checked.end.status, 2);
  EXPECT_EQ(checked.errors, message);
  EXPECT_EQ(checked.out, "1 set: 1 valid, 0 invalid, 0 malformed records, 1 file not read\n");

  const Outcome fixed = Check(dir, {"--fix-checksums", path, "good.tle"}, -1, true);
  EXPECT_EQ(fixed.end.status, 2);
  EXPECT_EQ(fixed.errors, message);
  EXPECT_EQ(fixed.out, kAo91);
}

std::string MakeSocket(const TempDir& dir) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, dir.Path("socket").c_str(), sizeof address.sun_path - 1);
  EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  ::close(fd);
  return "socket";
}

INSTANTIATE_TEST_SUITE_P(
    Paths, UnreadableFiles,
    ::testing::Values(UnreadableCase{"missing file", [](const TempDir&) { return "missing.tle"; },
                                     "No such file or directory"},
                      UnreadableCase{"directory",
                                     [](const TempDir& dir) {
                                       ::mkdir(dir.Path("folder").c_str(), 0755);
                                       return "folder";
                                     },
                                     "Is a directory"},
                      UnreadableCase{"file without read permission",
                                     [](const TempDir& dir) {
                                       ::chmod(dir.Write("secret.tle", kAo91).c_str(), 0);
                                       return "secret.tle";
                                     },
                                     "Permission denied"},
                      UnreadableCase{"socket", MakeSocket, "No such device or address"}),
    testing::CaseName<UnreadableCase>);

// Bytes that are no catalog: the checker goes through them, every report line stays printable
// (no control character from the input reaches the terminal), every TSV row has its nine
// columns, and --fix-checksums gives the bytes back unchanged.
struct ContentCase {
  const char* what;
  std::string bytes;
  int status;
  const char* summary;  // the report's last line
};

class HostileContent : public ::testing::TestWithParam<ContentCase> {};

bool IsControl(std::string_view text, std::size_t index) {
  const auto byte = static_cast<unsigned char>(text[index]);
  const bool c1 = byte == 0xC2 && index + 1 < text.size() &&
                  (static_cast<unsigned char>(text[index + 1]) & 0xE0) == 0x80;
  return (byte < 0x20 && byte != '\n') || byte == 0x7F || c1;
}

TEST_P(HostileContent, IsReportedInPrintableWords) {
  TempDir dir;
  dir.Write("in.tle", GetParam().bytes);
  const Outcome checked = Check(dir, {"--verbose", "in.tle"});
  EXPECT_EQ(checked.end.status, GetParam().status);
  EXPECT_EQ(checked.errors, "");
  const std::size_t lastLine = checked.out.rfind('\n', checked.out.size() - 2) + 1;
  EXPECT_EQ(checked.out.substr(lastLine), GetParam().summary);
  for (std::size_t index = 0; index < checked.out.size(); ++index) {
    ASSERT_FALSE(IsControl(checked.out, index)) << "at byte " << index;
  }

  const Outcome rows = Check(dir, {"--format=tsv", "in.tle"});
  std::size_t tabs = 0;
  for (const char c : rows.out) {
    if (c != '\n') {
      tabs += c == '\t' ? 1 : 0;
      continue;
    }
    EXPECT_EQ(tabs, 8u);
    tabs = 0;
  }
  EXPECT_EQ(Check(dir, {"--fix-checksums", "in.tle"}).out, GetParam().bytes);
}

std::string RandomBytes(std::size_t count) {
  std::mt19937 generator(91);
  std::string bytes(count, '\0');
  for (char& byte : bytes) byte = static_cast<char>(generator() & 0xFF);
  return bytes;
}

const std::string kNulInLine1 =
    "AO-91\n" + Ao91Line(1).replace(20, 1, 1, '\0') + "\n" + Ao91Line(2) + "\n";

INSTANTIATE_TEST_SUITE_P(
    Bytes, HostileContent,
    ::testing::Values(
        ContentCase{"a megabyte of random bytes", RandomBytes(1 << 20), 1,
                    "0 sets: 0 valid, 0 invalid, 4098 malformed records\n"},
        ContentCase{"a megabyte of zero bytes", std::string(1 << 20, '\0'), 1,
                    "0 sets: 0 valid, 0 invalid, 1 malformed record\n"},
        ContentCase{"a zero byte in an element line", kNulInLine1, 1,
                    "1 set: 0 valid, 1 invalid, 0 malformed records\n"},
        ContentCase{"escape sequences and C1 controls in a name",
                    "\x1b]0;title\x07\x1b[31mRED\xC2\x9B"
                    "2J\r\n" +
                        Ao91Line(1) + "\n" + Ao91Line(2) + "\n",
                    0, "1 set: 1 valid, 0 invalid, 0 malformed records\n"},
        ContentCase{"more blanks than the reader's window, then text",
                    std::string(100'000, ' ') + "x\n" + std::string(100'000, '\t') + "\n", 1,
                    "0 sets: 0 valid, 0 invalid, 1 malformed record\n"},
        ContentCase{"CR line ends make one line",
                    "AO-91\r" + Ao91Line(1) + "\r" + Ao91Line(2) + "\r", 1,
                    "0 sets: 0 valid, 0 invalid, 1 malformed record\n"},
        ContentCase{"an empty file", "", 0, "0 sets: 0 valid, 0 invalid, 0 malformed records\n"}),
    testing::CaseName<ContentCase>);

// Standard input that fails after a set and a half, as a socket does whose other end was reset:
// the whole set is checked, the cause is named, and the status says that not all was read.
TEST(HostileFiles, SourceThatFailsWhileRead) {
  TempDir dir;
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
  // Unread bytes left at the closing end are what turns the close into a reset.
  ASSERT_EQ(::write(ends[1], "?", 1), 1);
  const std::string sent = kAo91 + "ISS (ZARYA)\n" + Ao91Line(1).substr(0, 30);
  ASSERT_EQ(::write(ends[0], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  ::close(ends[0]);
  const Outcome outcome = Check(dir, {"--format=tsv"}, ends[1]);
  ::close(ends[1]);
  EXPECT_EQ(outcome.end.status, 2);
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot read standard input: Connection reset by peer\n");
  EXPECT_EQ(outcome.out,
            "file\tline\tname\tcatalog1\tcatalog2\tsum1\tsum2\tverdict\tepoch\n"
            "-\t1\tAO-91\t43017\t43017\t9\t3\tVALID\t2018-01-04   12:13:27\n")
      << "the record cut off by the failure is not blamed on the file";
}

// A FIFO is read as it is written: whole, or cut off where its writer closed it.
struct FifoCase {
  const char* what;
  std::string written;
  int status;
  const char* report;
};

class Fifos : public ::testing::TestWithParam<FifoCase> {};

TEST_P(Fifos, AreReadUntilTheWriterCloses) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  std::thread writer([&] {
    const int fd = ::open(dir.Path("fifo").c_str(), O_WRONLY);  // waits for the checker
    EXPECT_EQ(::write(fd, GetParam().written.data(), GetParam().written.size()),
              static_cast<ssize_t>(GetParam().written.size()));
    ::close(fd);
  });
  const Outcome outcome = Check(dir, {"fifo"});
  writer.join();
  EXPECT_EQ(outcome.end.status, GetParam().status);
  EXPECT_EQ(outcome.out, GetParam().report);
  EXPECT_EQ(outcome.errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Writers, Fifos,
    ::testing::Values(FifoCase{"whole catalog", kAo91 + kAo91, 0,
                               "2 sets: 2 valid, 0 invalid, 0 malformed records\n"},
                      FifoCase{"writer closes in the middle of a line 2",
                               kAo91 + "AO-91\n" + Ao91Line(1) + "\n" + Ao91Line(2).substr(0, 40),
                               1,
                               "fifo:4: AO-91: INVALID\n"
                               "  line 2: 40 characters, expected 69\n"
                               "2 sets: 1 valid, 1 invalid, 0 malformed records\n"}),
    testing::CaseName<FifoCase>);

// --in-place refuses what is no regular file at once, instead of waiting for a FIFO's writer.
TEST(HostileFiles, SpecialFilesAreNotRewrittenInPlace) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  const Outcome outcome = Check(dir, {"--fix-checksums", "--in-place", "fifo", "/dev/null"});
  ASSERT_TRUE(outcome.end.finished);
  EXPECT_EQ(outcome.end.status, 2);
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot rewrite 'fifo': it is not a regular file\n"
            "quorvel-check: cannot rewrite '/dev/null': it is not a regular file\n");
}

// A file that shrinks or disappears while --fix-checksums reads it: the checker is held up
// writing to a pipe that nobody reads, the file changes, then the pipe is read. The checker
// reads up to the file's new end (a set cut off there is malformed), and a removed file, which
// it holds open, to its old end.
struct ChangeCase {
  const char* what;
  std::function<void(const std::string& path)> change;
  std::size_t keptBytes;
  int status;
};

constexpr std::size_t kSets = 50'000;  // about 7 MB, many times what the checker buffers
constexpr std::size_t kCutAt = kSets / 2 * 146 + 40;  // within the line 1 of a set

class ChangedWhileRead : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedWhileRead, IsReadAsItStandsWhenReached) {
  TempDir dir;
  std::string catalog;
  for (std::size_t index = 0; index < kSets; ++index) catalog += kAo91;
  ASSERT_EQ(kAo91.size(), 146u);
  const std::string path = dir.Write("big.tle", catalog);
  int pipe[2];
  ASSERT_EQ(::pipe(pipe), 0);
  const pid_t pid = testing::StartChecker({"--fix-checksums", "big.tle"}, dir.Path(""),
                                          ChildStreams{-1, pipe[1], -1});
  ::close(pipe[1]);
  pollfd ready{pipe[0], POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 10'000), 1) << "the checker has begun to write";
  GetParam().change(path);
  const std::string out = testing::ReadToEnd(pipe[0]);
  ::close(pipe[0]);
  EXPECT_EQ(testing::WaitForChild(pid).status, GetParam().status);
  EXPECT_EQ(out.size(), GetParam().keptBytes);
  EXPECT_TRUE(out == catalog.substr(0, GetParam().keptBytes));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileRead,
    ::testing::Values(
        ChangeCase{"truncated",
                   [](const std::string& path) { ASSERT_EQ(::truncate(path.c_str(), kCutAt), 0); },
                   kCutAt, 1},
        ChangeCase{"removed", [](const std::string& path) { ASSERT_EQ(::unlink(path.c_str()), 0); },
                   kSets * 146, 0}),
    testing::CaseName<ChangeCase>);

}  // namespace
}  // namespace batch
