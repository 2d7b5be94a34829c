// --fix-checksums --in-place on POSIX: the new file takes the old one's place and permissions,
// the file a symbolic link names is rewritten, and what cannot be rewritten says why.

#include "cli/in_place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>  // stat, lstat, chmod
#include <unistd.h>    // symlink

#include <string>  // std::string

#include "checker_support.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::TempDir;
using support::WithCharacter;

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

const std::string kRight = "AO-91\r\n" + Ao91Line(1) + "\r\n" + Ao91Line(2) + "\r\n";
const std::string kWrong =
    "AO-91\r\n" + Ao91Line(1) + "\r\n" + WithCharacter(Ao91Line(2), 69, '0') + "\r\n";

TEST(PosixInPlace, ReplacesAFileWithItsCorrectionAndKeepsItsPermissions) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const struct stat before = StatusOf(path);
  Tally tally;
  EXPECT_EQ(support::FailureOf(FixInPlace(path, tally, false)), "");
  EXPECT_EQ(dir.Read("wrong.tle"), kRight);
  const struct stat after = StatusOf(path);
  EXPECT_NE(after.st_ino, before.st_ino) << "a new file took the old one's place";
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(tally.valid, 1) << "the sets count as corrected";
}

TEST(PosixInPlace, FollowsASymbolicLink) {
  TempDir dir;
  const std::string target = dir.Write("target.tle", kWrong);
  const std::string link = dir.Path("link.tle");
  ASSERT_EQ(::symlink(target.c_str(), link.c_str()), 0);
  Tally tally;
  EXPECT_EQ(support::FailureOf(FixInPlace(link, tally, false)), "");
  EXPECT_EQ(dir.Read("target.tle"), kRight);
  struct stat status {};
  ASSERT_EQ(::lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
}

TEST(PosixInPlace, SaysWhyAFileCannotBeRewritten) {
  TempDir dir;
  Tally tally;
  EXPECT_EQ(support::FailureOf(FixInPlace(dir.Path("missing.tle"), tally, false)),
            "cannot open it: No such file or directory");
  EXPECT_EQ(support::FailureOf(FixInPlace(dir.Path(""), tally, false)), "it is not a regular file");
}

}  // namespace
}  // namespace checker
