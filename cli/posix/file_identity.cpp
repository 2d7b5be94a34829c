#include "cli/posix/file_identity.h"

#include <sys/xattr.h>  // flistxattr, fgetxattr, fsetxattr, fremovexattr
#include <unistd.h>     // fchown

#include <algorithm>    // std::find
#include <cerrno>       // errno, ERANGE, ENOTSUP
#include <cstring>      // std::strerror
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/set_check.h"

namespace checker {
namespace {

using base::Failure;
using base::Outcome;

std::string Cause(int error) { return std::strerror(error); }

// The names of the file's extended attributes, each ended by a zero byte; none on a file
// system that keeps none. The list may grow between the two calls, hence the loop.
Outcome<int> AttributeNames(int fd, std::string& names) {
  for (;;) {
    const ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size < 0 && errno == ENOTSUP) return {};
    if (size < 0) return Failure(errno);
    names.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::flistxattr(fd, names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<std::size_t>(got));
      return {};
    }
    if (errno != ERANGE) return Failure(errno);
  }
}

std::vector<std::string_view> SplitNames(const std::string& names) {
  std::vector<std::string_view> list;
  for (std::size_t at = 0; at < names.size();) {
    const std::size_t end = names.find('\0', at);
    list.push_back(std::string_view(names).substr(at, end - at));
    at = end + 1;
  }
  return list;
}

Outcome<int> AttributeValue(int fd, const std::string& name, std::string& value) {
  for (;;) {
    const ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return Failure(errno);
    value.resize(static_cast<std::size_t>(size));
    const ssize_t got = ::fgetxattr(fd, name.c_str(), value.data(), value.size());
    if (got >= 0) {
      value.resize(static_cast<std::size_t>(got));
      return {};
    }
    if (errno != ERANGE) return Failure(errno);
  }
}

Outcome<std::string> KeepOwner(int to, const struct stat& status) {
  struct stat now {};
  if (::fstat(to, &now) != 0) return Failure("cannot keep its owner and group: " + Cause(errno));
  if (now.st_uid == status.st_uid && now.st_gid == status.st_gid) return {};
  if (::fchown(to, status.st_uid, status.st_gid) != 0) {
    return Failure("cannot keep its owner and group: " + Cause(errno));
  }
  return {};
}

Outcome<std::string> KeepAttributes(int from, int to) {
  std::string names;
  if (const Outcome<int> listed = AttributeNames(from, names); listed.Failed()) {
    return Failure("cannot read its extended attributes: " + Cause(listed.Reason()));
  }
  const std::vector<std::string_view> kept = SplitNames(names);
  std::string value;
  for (const std::string_view view : kept) {
    const std::string name(view);
    if (const Outcome<int> read = AttributeValue(from, name, value); read.Failed()) {
      return Failure("cannot read its attribute " + Printable(name) + ": " + Cause(read.Reason()));
    }
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0) {
      return Failure("cannot keep its attribute " + Printable(name) + ": " + Cause(errno));
    }
  }
  std::string inherited;
  if (const Outcome<int> listed = AttributeNames(to, inherited); listed.Failed()) {
    return Failure("cannot read the extended attributes of its replacement: " +
                   Cause(listed.Reason()));
  }
  for (const std::string_view view : SplitNames(inherited)) {
    if (std::find(kept.begin(), kept.end(), view) != kept.end()) continue;
    const std::string name(view);
    if (::fremovexattr(to, name.c_str()) != 0) {
      return Failure("cannot remove the attribute " + Printable(name) +
                     " that its replacement inherited: " + Cause(errno));
    }
  }
  return {};
}

}  // namespace

Outcome<std::string> KeepFileIdentity(int from, int to, const struct stat& status) {
  if (Outcome<std::string> kept = KeepOwner(to, status); kept.Failed()) return kept;
  if (Outcome<std::string> kept = KeepAttributes(from, to); kept.Failed()) return kept;
  if (::fchmod(to, status.st_mode & 07777) != 0) {
    return Failure("cannot keep its permissions: " + Cause(errno));
  }
  return {};
}

}  // namespace checker
