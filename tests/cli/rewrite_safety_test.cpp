// quorvel-check --fix-checksums --in-place on files that are more than their bytes: extended
// attributes and ACLs, other hard links, another user's file, and a rewrite stopped on its way.
// The file becomes its correction with all that it was, or stays as it was; either way nothing is
// left beside it.

#include <dirent.h>  // opendir, readdir
#include <gtest/gtest.h>
#include <linux/capability.h>       // struct vfs_cap_data, VFS_CAP_REVISION_2
#include <linux/posix_acl.h>        // ACL_USER_OBJ, ACL_USER, ...
#include <linux/posix_acl_xattr.h>  // POSIX_ACL_XATTR_VERSION
#include <poll.h>                   // poll
#include <sys/stat.h>               // stat, chmod, mkdir
#include <sys/xattr.h>              // setxattr, listxattr, getxattr, removexattr
#include <unistd.h>                 // chown, link, readlink, geteuid

#include <cerrno>            // errno, ENOTSUP
#include <csignal>           // kill, std::signal, SIGTERM, SIGINT, SIGHUP
#include <cstdint>           // std::uint16_t, std::uint32_t
#include <cstring>           // std::memcpy
#include <initializer_list>  // std::initializer_list
#include <map>               // std::map
#include <string>            // std::string

#include "checker_run.h"
#include "checker_support.h"
#include "tests/support/case_name.h"

namespace checker {
namespace {

using support::Ao91Line;
using support::RunChecker;
using support::TempDir;
using support::WithCharacter;
using test_support::PrintTo;  // NOLINT(misc-unused-using-decls): GoogleTest's printer uses it

constexpr uid_t kNobody = 65534;  // the user and group ids of "nobody"

const std::string kRight = "AO-91\r\n" + Ao91Line(1) + "\r\n" + Ao91Line(2) + "\r\n";
const std::string kWrong =
    "AO-91\r\n" + Ao91Line(1) + "\r\n" + WithCharacter(Ao91Line(2), 69, '0') + "\r\n";

struct stat StatusOf(const std::string& path) {
  struct stat status {};
  EXPECT_EQ(::stat(path.c_str(), &status), 0) << path;
  return status;
}

// The names in a folder, sorted, one a line, as `ls -A` gives them.
std::string Listing(const std::string& folder) {
  return support::CommandOutput("ls -A '" + folder + "'");
}

// Every extended attribute of the file, ACLs included, with its value.
std::map<std::string, std::string> AttributesOf(const std::string& path) {
  std::map<std::string, std::string> attributes;
  std::string names(1 << 16, '\0');
  const ssize_t size = ::listxattr(path.c_str(), names.data(), names.size());
  names.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  for (std::size_t at = 0; at < names.size();) {
    const std::string name = names.substr(at, names.find('\0', at) - at);
    std::string value(1 << 16, '\0');
    const ssize_t length = ::getxattr(path.c_str(), name.c_str(), value.data(), value.size());
    value.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    attributes[name] = value;
    at += name.size() + 1;
  }
  return attributes;
}

struct AclEntry {
  std::uint16_t tag;
  std::uint16_t permissions;
  std::uint32_t id;
};

// An ACL as the system keeps it in system.posix_acl_access and system.posix_acl_default: a
// version, then entries sorted by tag and id, little-endian.
std::string AclBytes(std::initializer_list<AclEntry> entries) {
  std::string bytes;
  const auto append = [&bytes](auto value) {
    char raw[sizeof value];
    std::memcpy(raw, &value, sizeof value);
    bytes.append(raw, sizeof value);
  };
  append(std::uint32_t{POSIX_ACL_XATTR_VERSION});
  for (const AclEntry& entry : entries) {
    append(entry.tag);
    append(entry.permissions);
    append(entry.id);
  }
  return bytes;
}

constexpr std::uint32_t kNoId = ACL_UNDEFINED_ID;
constexpr std::uint16_t kRw = ACL_READ | ACL_WRITE;
constexpr std::uint16_t kRwx = ACL_READ | ACL_WRITE | ACL_EXECUTE;

// user::rw- user:nobody:rw- group::r-- mask::rw- other::r--: the group bits of the mode show
// the mask, rw-, though the owning group may only read.
const std::string kNobodyMayWrite = AclBytes({{ACL_USER_OBJ, kRw, kNoId},
                                              {ACL_USER, kRw, kNobody},
                                              {ACL_GROUP_OBJ, ACL_READ, kNoId},
                                              {ACL_MASK, kRw, kNoId},
                                              {ACL_OTHER, ACL_READ, kNoId}});

bool SetAttribute(const std::string& path, const char* name, const std::string& value) {
  return ::setxattr(path.c_str(), name, value.data(), value.size(), 0) == 0;
}

// What a file carries beside its bytes, and how a test gives it that.
struct AttributeCase {
  const char* what;
  bool (*give)(const std::string& folder, const std::string& file);
};

class KeptAttributes : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(KeptAttributes, AreThoseOfTheFileBefore) {
  TempDir dir;
  const std::string path = dir.Write("wrong.tle", kWrong);
  if (!GetParam().give(dir.Path(""), path)) {
    GTEST_SKIP() << "the temporary folder's file system keeps no such attribute: "
                 << std::strerror(errno);
  }
  const struct stat before = StatusOf(path);
  const std::map<std::string, std::string> attributes = AttributesOf(path);

  const support::CheckerRun run = RunChecker(dir, {"--fix-checksums", "--in-place", "wrong.tle"});
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.end.status, 0);
  EXPECT_EQ(dir.Read("wrong.tle"), kRight);
  const struct stat after = StatusOf(path);
  EXPECT_NE(after.st_ino, before.st_ino) << "rewritten";
  EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
  EXPECT_EQ(AttributesOf(path), attributes);
}

INSTANTIATE_TEST_SUITE_P(
    Files, KeptAttributes,
    ::testing::Values(AttributeCase{"an ACL that lets another user write",
                                    [](const std::string&, const std::string& file) {
                                      return SetAttribute(file, "system.posix_acl_access",
                                                          kNobodyMayWrite);
                                    }},
                      AttributeCase{"user attributes",
                                    [](const std::string&, const std::string& file) {
                                      return SetAttribute(file, "user.source", "celestrak") &&
                                             SetAttribute(file, "user.empty", "");
                                    }},
                      AttributeCase{"no ACL, in a folder whose default ACL a new file inherits",
                                    [](const std::string& folder, const std::string& file) {
                                      const std::string inherited =
                                          AclBytes({{ACL_USER_OBJ, kRwx, kNoId},
                                                    {ACL_USER, kRwx, kNobody},
                                                    {ACL_GROUP_OBJ, ACL_READ, kNoId},
                                                    {ACL_MASK, kRwx, kNoId},
                                                    {ACL_OTHER, ACL_READ, kNoId}});
                                      return SetAttribute(folder, "system.posix_acl_default",
                                                          inherited) &&
                                             ::chmod(file.c_str(), 0644) == 0;
                                    }}),
    test_support::CaseName());

// What the tests that give files to another user, or run the checker as "nobody", say when the
// tests do not run as root.
constexpr const char* kNeedsRoot = "needs root, to run the checker as nobody on others' files";

// An attribute that the user may not set on the new file (file capabilities take a privilege):
// the file is not rewritten, and the message names the attribute.
TEST(InPlaceAttributes, OneThatCannotBeKeptLeavesTheFileAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0777), 0);
  const std::string path = dir.Write("wrong.tle", kWrong);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  vfs_cap_data capabilities{};
  capabilities.magic_etc = VFS_CAP_REVISION_2;
  capabilities.data[0].permitted = 1U << CAP_NET_BIND_SERVICE;
  ASSERT_EQ(::setxattr(path.c_str(), "security.capability", &capabilities, sizeof capabilities, 0),
            0)
      << std::strerror(errno);
  const struct stat before = StatusOf(path);

  const support::CheckerRun run =
      RunChecker(dir, {"--fix-checksums", "--in-place", "wrong.tle"}, -1, true);
  EXPECT_EQ(run.end.status, 2);
  EXPECT_EQ(run.errors,
            "quorvel-check: cannot rewrite 'wrong.tle': cannot keep its attribute "
            "security.capability: Operation not permitted\n");
  EXPECT_EQ(dir.Read("wrong.tle"), kWrong);
  EXPECT_EQ(StatusOf(path).st_ino, before.st_ino);
  EXPECT_EQ(Listing(dir.Path("")), "err\nout\nwrong.tle\n");
}

// A file with other names: rewriting it would give it a new inode and leave the others with the
// old text, so it is refused unless --force asks for just that.
TEST(InPlaceLinks, AFileWithOtherLinksIsNotRewritten) {
  TempDir dir;
  const std::string path = dir.Write("a.tle", kWrong);
  ASSERT_EQ(::link(path.c_str(), dir.Path("b.tle").c_str()), 0);
  ASSERT_EQ(::link(path.c_str(), dir.Path("c.tle").c_str()), 0);
  const support::CheckerRun run = RunChecker(dir, {"--fix-checksums", "--in-place", "a.tle"});
  EXPECT_EQ(run.end.status, 2);
  EXPECT_EQ(run.errors,
            "quorvel-check: cannot rewrite 'a.tle': it has 2 other links, which would keep the old "
            "text (--force rewrites it all the same)\n");
  EXPECT_EQ(dir.Read("a.tle"), kWrong);
  EXPECT_EQ(StatusOf(path).st_nlink, 3u);
}

TEST(InPlaceLinks, ForceRewritesItAndSaysTheOtherNamesKeepTheOldText) {
  TempDir dir;
  const std::string path = dir.Write("a.tle", kWrong);
  ASSERT_EQ(::link(path.c_str(), dir.Path("b.tle").c_str()), 0);
  const support::CheckerRun run =
      RunChecker(dir, {"--fix-checksums", "--in-place", "--force", "a.tle"});
  EXPECT_EQ(run.end.status, 0);
  EXPECT_EQ(run.errors, "quorvel-check: 'a.tle' rewritten; its 1 other link keeps the old text\n");
  EXPECT_EQ(dir.Read("a.tle"), kRight);
  EXPECT_EQ(dir.Read("b.tle"), kWrong);
}

// Another user's file in a folder that everyone may write: "nobody" may replace it there, but
// must not. The file keeps its bytes, its inode and its owner, and nothing is left beside it.
struct OwnerCase {
  const char* what;
  mode_t mode;  // of root's file
  const char* cause;
};

class OthersFiles : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(OthersFiles, AreNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0755), 0);
  const std::string shared = dir.Path("shared");
  ASSERT_EQ(::mkdir(shared.c_str(), 0777), 0);
  ASSERT_EQ(::chmod(shared.c_str(), 0777), 0) << "whatever the umask";
  const std::string path = dir.Write("shared/wrong.tle", kWrong);
  ASSERT_EQ(::chmod(path.c_str(), GetParam().mode), 0);
  const struct stat before = StatusOf(path);

  const support::CheckerRun run =
      RunChecker(dir, {"--fix-checksums", "--in-place", "shared/wrong.tle"}, -1, true);
  EXPECT_EQ(run.end.status, 2);
  EXPECT_EQ(run.errors, "quorvel-check: cannot rewrite 'shared/wrong.tle': " +
                            std::string(GetParam().cause) + "\n");
  EXPECT_EQ(dir.Read("shared/wrong.tle"), kWrong);
  const struct stat after = StatusOf(path);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_uid, 0u);
  EXPECT_EQ(Listing(shared), "wrong.tle\n");
}

INSTANTIATE_TEST_SUITE_P(
    Owners, OthersFiles,
    ::testing::Values(OwnerCase{"read-only for the user", 0644,
                                "cannot write it: Permission denied"},
                      OwnerCase{"writable, but its owner cannot be kept", 0666,
                                "cannot keep its owner and group: Operation not permitted"}),
    test_support::CaseName());

TEST(OthersFiles, TheUsersOwnFileStaysTheirs) {
  if (::geteuid() != 0) GTEST_SKIP() << kNeedsRoot;
  TempDir dir;
  ASSERT_EQ(::chmod(dir.Path("").c_str(), 0777), 0);
  const std::string path = dir.Write("wrong.tle", kWrong);
  ASSERT_EQ(::chown(path.c_str(), kNobody, kNobody), 0);
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  const support::CheckerRun run =
      RunChecker(dir, {"--fix-checksums", "--in-place", "wrong.tle"}, -1, true);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(run.end.status, 0);
  EXPECT_EQ(dir.Read("wrong.tle"), kRight);
  const struct stat after = StatusOf(path);
  EXPECT_EQ(after.st_uid, kNobody);
  EXPECT_EQ(after.st_gid, kNobody);
  EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// A catalog of `sets` AO-91 sets, each with a wrong checksum digit.
std::string WrongCatalog(std::size_t sets) {
  std::string catalog;
  catalog.reserve(sets * kWrong.size());
  for (std::size_t index = 0; index < sets; ++index) catalog += kWrong;
  return catalog;
}

// Whether the process holds open a file in `folder` other than `besides` (by the path that
// /proc shows for it, which for a file without a name ends in "(deleted)").
bool HoldsAnotherFileIn(pid_t pid, const std::string& folder, const std::string& besides) {
  const std::string descriptors = "/proc/" + std::to_string(pid) + "/fd";
  DIR* listing = ::opendir(descriptors.c_str());
  if (listing == nullptr) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(listing)) {
    std::string target(4096, '\0');
    const std::string link = descriptors + "/" + entry->d_name;
    const ssize_t size = ::readlink(link.c_str(), target.data(), target.size());
    target.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    found |= target.rfind(folder + "/", 0) == 0 && target != besides;
  }
  ::closedir(listing);
  return found;
}

// A rewrite stopped by a signal while it writes the new text: the file keeps its bytes and no
// temporary file is left beside it, whether it has no name yet or a file system that refuses
// files without a name made it take one from the start. The checker's first write to the
// temporary file is held until the signal ends it, so that the signal comes while the rewrite's
// threads are at work, however fast they are.
struct SignalCase {
  const char* what;
  int signal;
  bool named;  // the file system refuses O_TMPFILE, so the temporary file has a name throughout
};

class StoppedRewrites : public ::testing::TestWithParam<SignalCase> {};

TEST_P(StoppedRewrites, LeaveNothingBehind) {
  TempDir dir;
  const std::string folder = dir.Path("catalogs");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string catalog = WrongCatalog(50'000);  // 7 MB: many chunks, on every thread
  const std::string path = dir.Write("catalogs/big.tle", catalog);
  // A background job of a shell without job control ignores SIGINT, and a checker it started
  // would keep ignoring it, as it must; the checker gets the signal's default action here.
  const auto previous = std::signal(GetParam().signal, SIG_DFL);
  int heldWrites = -1;
  const pid_t pid =
      support::StartChecker({"--fix-checksums", "--in-place", "catalogs/big.tle"}, dir.Path(""),
                            support::ChildStreams{}, false, 0, GetParam().named, &heldWrites);
  static_cast<void>(std::signal(GetParam().signal, previous));  // what the test had before
  ASSERT_GE(heldWrites, 0) << "the system holds no writes";
  pollfd held{heldWrites, POLLIN, 0};
  const bool writing = ::poll(&held, 1, 60'000) == 1 && (held.revents & POLLIN) != 0;
  const bool caught = writing && HoldsAnotherFileIn(pid, folder, path);
  ::close(heldWrites);
  if (!caught) {
    ::kill(pid, SIGKILL);
    static_cast<void>(support::WaitForChild(pid));
  }
  ASSERT_TRUE(caught) << "the rewrite has begun to write a temporary file beside the catalog";
  ASSERT_EQ(::kill(pid, GetParam().signal), 0);
  const support::ChildEnd end = support::WaitForChild(pid);
  EXPECT_EQ(end.status, -1) << "ended by the signal";
  EXPECT_EQ(Listing(folder), "big.tle\n");
  EXPECT_TRUE(dir.Read("catalogs/big.tle") == catalog) << "the file kept its bytes";
}

INSTANTIATE_TEST_SUITE_P(Signals, StoppedRewrites,
                         ::testing::Values(SignalCase{"SIGTERM", SIGTERM, false},
                                           SignalCase{"SIGINT", SIGINT, false},
                                           SignalCase{"SIGHUP", SIGHUP, false},
                                           SignalCase{"SIGTERM, named", SIGTERM, true},
                                           SignalCase{"SIGINT, named", SIGINT, true},
                                           SignalCase{"SIGHUP, named", SIGHUP, true}),
                         test_support::CaseName());

// Past a file size limit the system stops a write with SIGXFSZ: the rewrite fails in words
// instead, and leaves nothing behind.
TEST(StoppedRewrites, AFileSizeLimitIsReportedInWords) {
  TempDir dir;
  const std::string folder = dir.Path("catalogs");
  ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
  const std::string catalog = WrongCatalog(300);  // 44 kB
  dir.Write("catalogs/wrong.tle", catalog);
  int status = -1;
  // 40 blocks of 512 bytes: 20 kB.
  support::CommandOutput("cd '" + dir.Path("") +
                             "' && ulimit -f 40 && exec '" QUORVEL_CHECK_PATH
                             "' --fix-checksums --in-place catalogs/wrong.tle 2>err",
                         &status);
  EXPECT_EQ(status, 2);
  EXPECT_EQ(dir.Read("err"),
            "quorvel-check: cannot rewrite 'catalogs/wrong.tle': cannot write a temporary file "
            "beside it: File too large\n");
  EXPECT_EQ(Listing(folder), "wrong.tle\n");
  EXPECT_TRUE(dir.Read("catalogs/wrong.tle") == catalog) << "the file kept its bytes";
}

}  // namespace
}  // namespace checker
