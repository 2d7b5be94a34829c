// quorvel-check against hostile files: a line of 100 MB, binary bytes, paths it cannot read.
// Each gives a clear message naming the file and the cause, the right exit status, and flat
// memory.

#include <gtest/gtest.h>
#include <sys/resource.h>  // getrusage
#include <sys/socket.h>    // socket, bind
#include <sys/stat.h>      // mkdir, chmod
#include <sys/un.h>        // sockaddr_un
#include <unistd.h>        // close, write

#include <cstdio>      // std::printf
#include <cstring>     // std::strncpy
#include <functional>  // std::function
#include <random>      // std::mt19937
#include <string>      // std::string

#include "checker_run.h"
#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::ChildStreams;
using support::CreateFile;
using support::TempDir;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

const std::string kAo91 = support::Ao91Catalog();

// Writes `count` bytes of `byte` to `fd` in large blocks.
void WriteRepeated(int fd, char byte, std::size_t count) {
  const std::string block(1 << 20, byte);
  for (std::size_t left = count; left > 0;) {
    const std::size_t size = std::min(left, block.size());
    ASSERT_EQ(::write(fd, block.data(), size), static_cast<ssize_t>(size));
    left -= size;
  }
}

// The peak resident memory of this test process so far.
long OwnPeakKilobytes() {
  struct rusage usage {};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

// A line 1 of 100 MB between two sets: both sets are checked, the line is one malformed
// record, and the checker's memory stays that of a small input. --fix-checksums passes the
// line through byte for byte. A child's peak counts what the test process held when it forked
// the child, so the bound is set above the test's own peak; the line alone would exceed it.
TEST(HostileFiles, OneLineOf100MegabytesInFlatMemory) {
  constexpr std::size_t kLineBytes = 100'000'000;
  constexpr long kMarginKilobytes = 32L * 1024;
  TempDir dir;
  const int fd = CreateFile(dir.Path("long.tle"));
  ASSERT_EQ(::write(fd, kAo91.data(), kAo91.size()), static_cast<ssize_t>(kAo91.size()));
  ASSERT_EQ(::write(fd, "1 ", 2), 2);
  WriteRepeated(fd, 'x', kLineBytes);
  ASSERT_EQ(::write(fd, "\n", 1), 1);
  ASSERT_EQ(::write(fd, kAo91.data(), kAo91.size()), static_cast<ssize_t>(kAo91.size()));
  ::close(fd);
  const long limit = OwnPeakKilobytes() + kMarginKilobytes;

  const support::CheckerRun checked = support::RunChecker(dir, {"long.tle"});
  EXPECT_EQ(checked.end.status, 1);
  EXPECT_EQ(checked.out,
            "long.tle:4: MALFORMED: line 1 without a line 2 after it\n"
            "2 sets: 2 valid, 0 invalid, 1 malformed record\n");
  EXPECT_LT(checked.end.peakKilobytes, limit);

  ChildStreams streams{-1, CreateFile(dir.Path("fixed.tle")), -1};
  const support::ChildEnd fixed = support::WaitForChild(
      support::StartChecker({"--fix-checksums", "long.tle"}, dir.Path(""), streams));
  ::close(streams.out);
  EXPECT_EQ(fixed.status, 1);
  EXPECT_LT(fixed.peakKilobytes, limit);
  int same = -1;
  support::CommandOutput("cmp -s '" + dir.Path("long.tle") + "' '" + dir.Path("fixed.tle") + "'",
                         &same);
  EXPECT_EQ(same, 0) << "the corrected text differs from a text with nothing to correct";
  std::printf("peak resident memory: %ld kB checking, %ld kB correcting, %ld kB the test\n",
              checked.end.peakKilobytes, fixed.peakKilobytes, OwnPeakKilobytes());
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

  const support::CheckerRun checked = support::RunChecker(dir, {path, "good.tle"}, -1, true);
  EXPECT_EQ(checked.end.status, 2);
  EXPECT_EQ(checked.errors, message);
  EXPECT_EQ(checked.out, "1 set: 1 valid, 0 invalid, 0 malformed records, 1 file not read\n");

  const support::CheckerRun fixed =
      support::RunChecker(dir, {"--fix-checksums", path, "good.tle"}, -1, true);
  EXPECT_EQ(fixed.end.status, 2);
  EXPECT_EQ(fixed.errors, message);
  EXPECT_EQ(fixed.out, kAo91);
}

std::string MakeSocket(const TempDir& dir) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, dir.Path("socket").c_str(), sizeof address.sun_path - 1);
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): POSIX's way to pass an address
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
    test_support::CaseName());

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
  const support::CheckerRun checked = support::RunChecker(dir, {"--verbose", "in.tle"});
  EXPECT_EQ(checked.end.status, GetParam().status);
  EXPECT_EQ(checked.errors, "");
  const std::size_t lastLine = checked.out.rfind('\n', checked.out.size() - 2) + 1;
  EXPECT_EQ(checked.out.substr(lastLine), GetParam().summary);
  for (std::size_t index = 0; index < checked.out.size(); ++index) {
    ASSERT_FALSE(IsControl(checked.out, index)) << "at byte " << index;
  }

  const support::CheckerRun rows = support::RunChecker(dir, {"--format=tsv", "in.tle"});
  std::size_t tabs = 0;
  for (const char c : rows.out) {
    if (c != '\n') {
      tabs += c == '\t' ? 1 : 0;
      continue;
    }
    EXPECT_EQ(tabs, 8u);
    tabs = 0;
  }
  EXPECT_EQ(support::RunChecker(dir, {"--fix-checksums", "in.tle"}).out, GetParam().bytes);
}

std::string RandomBytes(std::size_t count) {
  // NOLINTNEXTLINE(cert-msc51-cpp): the same bytes on every run, so that a failure can be replayed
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
    test_support::CaseName());

}  // namespace
}  // namespace checker
