// quorvel-check when what it reads or writes fails or changes under it: a socket reset, a FIFO
// whose writer closes early, a file shrunk or removed while read, a folder that --in-place
// cannot write into. The sets read before are checked, the cause is named, the status tells,
// and no file loses a byte.

#include <fcntl.h>  // open, fcntl, F_GETPIPE_SZ, O_WRONLY, O_CLOEXEC
#include <gtest/gtest.h>
#include <poll.h>        // poll
#include <sys/mount.h>   // mount, umount
#include <sys/socket.h>  // socketpair
#include <sys/stat.h>    // mkfifo, mkdir, chmod
#include <unistd.h>      // chown, close, pipe2, truncate, unlink, write

#include <functional>  // std::function
#include <string>      // std::string
#include <thread>      // std::thread

#include "checker_run.h"
#include "checker_support.h"
#include "cli/chunk_run.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::ChildStreams;
using support::RunChecker;
using support::TempDir;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

const std::string kAo91 = support::Ao91Catalog();
constexpr uid_t kNobody = 65534;  // the user and group ids of "nobody"

// Standard input that fails after a set and a half, as a socket does whose other end was reset:
// the whole set is checked, the cause is named, and the status says that not all was read.
TEST(FailingSources, SourceThatFailsWhileRead) {
  TempDir dir;
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  // Unread bytes left at the closing end are what turns the close into a reset.
  ASSERT_EQ(::write(ends[1], "?", 1), 1);
  const std::string sent = kAo91 + "ISS (ZARYA)\n" + Ao91Line(1).substr(0, 30);
  ASSERT_EQ(::write(ends[0], sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
  ::close(ends[0]);
  const support::CheckerRun outcome = RunChecker(dir, {"--format=tsv"}, ends[1]);
  ::close(ends[1]);
  EXPECT_EQ(outcome.end.status, 2);
  EXPECT_EQ(outcome.errors,
            "quorvel-check: cannot read standard input: Connection reset by peer\n");
  EXPECT_EQ(outcome.out, std::string(support::kTsvHeader) +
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
  const support::CheckerRun outcome = RunChecker(dir, {"fifo"});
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
    test_support::CaseName());

// --in-place refuses what is no regular file at once, instead of waiting for a FIFO's writer.
TEST(FailingSources, SpecialFilesAreNotRewrittenInPlace) {
  TempDir dir;
  ASSERT_EQ(::mkfifo(dir.Path("fifo").c_str(), 0600), 0);
  const support::CheckerRun outcome =
      RunChecker(dir, {"--fix-checksums", "--in-place", "fifo", "/dev/null"});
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
  std::function<void(const std::string& path, std::size_t cutAt)> change;
  bool readToTheCut;  // else to the old end
  int status;
};

constexpr std::size_t kSetBytes = 146;

// The most the checker can have read while nobody reads its output, which stops where the pipe
// is full: each of its threads (as many as the processors, but never more than MaxThreads)
// holds one chunk, in hand or waiting for its turn to be written; the splitter holds no more
// than a chunk's size read past the last chunk, and the standard output's buffer less than a
// chunk. A chunk ends at the first line 2 that ends past its size.
std::size_t MostReadAhead(int pipe) {
  const int pipeBytes = ::fcntl(pipe, F_GETPIPE_SZ);
  EXPECT_GT(pipeBytes, 0);
  constexpr std::size_t kChunkBytes = ChunkPlan::kDefaultChunkBytes;
  constexpr std::size_t kLongestChunk = kChunkBytes + 2 * kSetBytes;
  constexpr std::size_t kChunksHeld = std::size_t{MaxThreads(ChunkWork::kElementSets)} + 1;
  return static_cast<std::size_t>(pipeBytes) + kChunksHeld * kLongestChunk + kChunkBytes;
}

class ChangedWhileRead : public ::testing::TestWithParam<ChangeCase> {};

TEST_P(ChangedWhileRead, IsReadAsItStandsWhenReached) {
  TempDir dir;
  ASSERT_EQ(kAo91.size(), kSetBytes);
  int pipe[2];
  ASSERT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
  // Past all that the checker may have read when the file changes, within the line 1 of a set;
  // the file goes on as far again.
  const std::size_t cutAt = (MostReadAhead(pipe[1]) / kSetBytes + 1) * kSetBytes + 40;
  std::string catalog;
  while (catalog.size() < 2 * cutAt) catalog += kAo91;
  const std::string path = dir.Write("big.tle", catalog);
  const pid_t pid = support::StartChecker({"--fix-checksums", "big.tle"}, dir.Path(""),
                                          ChildStreams{-1, pipe[1], -1});
  ::close(pipe[1]);
  pollfd ready{pipe[0], POLLIN, 0};
  ASSERT_EQ(::poll(&ready, 1, 10'000), 1) << "the checker has begun to write";
  GetParam().change(path, cutAt);
  const std::string out = support::ReadToEnd(pipe[0]);
  ::close(pipe[0]);
  const std::size_t kept = GetParam().readToTheCut ? cutAt : catalog.size();
  EXPECT_EQ(support::WaitForChild(pid).status, GetParam().status);
  EXPECT_EQ(out.size(), kept);
  EXPECT_TRUE(out == catalog.substr(0, kept));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ChangedWhileRead,
    ::testing::Values(ChangeCase{"truncated",
                                 [](const std::string& path, std::size_t cutAt) {
                                   ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(cutAt)),
                                             0);
                                 },
                                 true, 1},
                      ChangeCase{"removed",
                                 [](const std::string& path, std::size_t) {
                                   ASSERT_EQ(::unlink(path.c_str()), 0);
                                 },
                                 false, 0}),
    test_support::CaseName());

// A folder that --in-place cannot write into: the file keeps its bytes, nothing is left
// beside it, and the cause is named.
struct FolderCase {
  const char* what;
  bool full;  // a file system of 64 kB, which the file of 40 kB leaves no room for its correction
  mode_t mode;
  const char* cause;
};

class UnwritableFolders : public ::testing::TestWithParam<FolderCase> {};

// Unmounts what was mounted on a folder when the test ends.
struct Unmount {
  Unmount() = default;
  Unmount(const Unmount&) = delete;
  Unmount& operator=(const Unmount&) = delete;
  ~Unmount() {
    if (!folder.empty()) ::umount(folder.c_str());
  }

  std::string folder;
};

TEST_P(UnwritableFolders, LeaveTheFileAsItWas) {
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0755), 0);
  const std::string target = dir.Path("target");
  ASSERT_EQ(::mkdir(target.c_str(), 0755), 0);
  Unmount unmount;
  if (GetParam().full) {
    if (::mount("tmpfs", target.c_str(), "tmpfs", 0, "size=64k") != 0) {
      GTEST_SKIP() << "no file system may be mounted here";
    }
    unmount.folder = target;
  }
  std::string wrong;
  while (wrong.size() < 40'000) wrong += kAo91.substr(0, kAo91.size() - 2) + "0\n";
  // The file is the user's own, which they may rewrite; the folder is what stops them.
  ASSERT_EQ(::chown(dir.Write("target/wrong.tle", wrong).c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(target.c_str(), GetParam().mode), 0);

  const support::CheckerRun outcome =
      RunChecker(dir, {"--fix-checksums", "--in-place", "target/wrong.tle"}, -1, true);
  EXPECT_EQ(outcome.end.status, 2);
  EXPECT_EQ(outcome.errors.rfind("quorvel-check: cannot rewrite 'target/wrong.tle': ", 0), 0u)
      << outcome.errors;
  EXPECT_NE(outcome.errors.find(GetParam().cause), std::string::npos) << outcome.errors;
  EXPECT_EQ(dir.Read("target/wrong.tle"), wrong);
  EXPECT_EQ(support::CommandOutput("ls -A '" + target + "'"), "wrong.tle\n");
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnwritableFolders,
    ::testing::Values(FolderCase{"read-only folder", false, 0555,
                                 "cannot create a temporary file beside it: Permission denied"},
                      FolderCase{"full file system", true, 0777, ": No space left on device\n"}),
    test_support::CaseName());

}  // namespace
}  // namespace checker
