#include "cli/file_identity.h"

#include <sys/xattr.h>  // flistxattr, fgetxattr, fsetxattr, fremovexattr
#include <unistd.h>     // fchown

#include <algorithm>    // std::find
#include <cerrno>       // errno, ERANGE, ENOTSUP
#include <cstring>      // std::strerror
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/set_check.h"

namespace batch {
namespace {

std::string Cause(int error) { return std::strerror(error); }

// The names of the file's extended attributes, each ended by a zero byte; none on a file
// system that keeps none. The list may grow between the two calls, hence the loop.
int AttributeNames(int fd, std::string& names) {
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0) return errno == ENOTSUP ? 0 : errno;
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return errno;
  }
}

// The views point into `names`, which must outlive the list unchanged. The last name needs its
// zero byte too, as stepping past it ends the loop. For "ab\0c\0", the first search stops at 2 and
// the next starts at 3.
std::vector<std::string_view> SplitNames(const std::string& names) {
  std::vector<std::string_view> list;
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = names.find('\0', at);
    list.push_back(std::string_view(names).substr(at, end - at));
    at = end + 1;
  }
  return list;
}

int AttributeValue(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return errno;
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return 0;
    }
    if (errno != ERANGE) return errno;
  }
}

std::string KeepOwner(int to, const struct stat& status) {
  struct stat now {};
  if (::fstat(to, &now) != 0) return "cannot keep its owner and group: " + Cause(errno);
  if (now.st_uid == status.st_uid && now.st_gid == status.st_gid) return {};
  if (::fchown(to, status.st_uid, status.st_gid) != 0) {
    return "cannot keep its owner and group: " + Cause(errno);
  }
  return {};
}

std::string KeepAttributes(int from, int to) {
  std::string names;
  if (const int error = AttributeNames(from, names); error != 0) {
    return "cannot read its extended attributes: " + Cause(error);
  }
  const std::vector<std::string_view> kept = SplitNames(names);
  std::string value;
  for (const std::string_view view : kept) {
    const std::string name(view);
    if (const int error = AttributeValue(from, name, value); error != 0) {
      return "cannot read its attribute " + Printable(name) + ": " + Cause(error);
    }
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
      return "cannot keep its attribute " + Printable(name) + ": " + Cause(errno);
    }
  }
  std::string inherited;
  if (const int error = AttributeNames(to, inherited); error != 0) {
    return "cannot read the extended attributes of its replacement: " + Cause(error);
  }
  for (const std::string_view view : SplitNames(inherited)) {
    if (std::find(kept.begin(), kept.end(), view) != kept.end()) continue;
    const std::string name(view);
    if (::fremovexattr(to, name.c_str()) != 0) {
      return "cannot remove the attribute " + Printable(name) +
             " that its replacement inherited: " + Cause(errno);
    }
  }
  return {};
}

}  // namespace

std::string KeepFileIdentity(int from, int to, const struct stat& status) {
  if (std::string failure = KeepOwner(to, status); !failure.empty()) return failure;
  if (std::string failure = KeepAttributes(from, to); !failure.empty()) return failure;
  if (::fchmod(to, status.st_mode & 07777) != 0) {
    return "cannot keep its permissions: " + Cause(errno);
  }
  return {};
}

}  // namespace batch
