#include "cli/in_place.h"

#include <fcntl.h>     // open, fcntl, O_RDONLY, O_CLOEXEC, O_NONBLOCK
#include <sys/stat.h>  // fstat, fchmod
#include <unistd.h>    // close, fchown, fsync, lseek, unlink

#include <array>    // std::array
#include <cerrno>   // errno
#include <climits>  // PATH_MAX
#include <cstdio>   // std::rename
#include <cstdlib>  // realpath, mkstemp
#include <cstring>  // std::strerror

#include "cli/batch_run.h"

namespace batch {
namespace {

std::string Cause(int error) { return std::strerror(error); }

// Closes a descriptor when it goes out of scope.
class FdCloser {
 public:
  explicit FdCloser(int fd) : m_fd(fd) {}
  ~FdCloser() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FdCloser(const FdCloser&) = delete;
  FdCloser& operator=(const FdCloser&) = delete;

 private:
  int m_fd;
};

// Writes the corrected text of `input` into the new file `temporary`, with the permissions of
// the old file, and makes it durable.
std::string WriteCorrected(int input, const std::string& temporary, int fd,
                           const struct stat& old) {
  FdChunkSource source(input);
  Tally ignored;  // the first pass counted the sets
  FdOutput out(fd);
  const FixResult result = FixInput(source, &out, ignored);
  if (result.readError != 0) return "cannot read it: " + Cause(result.readError);
  if (!out.Flush()) return "cannot write " + temporary + ": " + Cause(out.Error());
  if (::fchmod(fd, old.st_mode & 07777) != 0) {
    return "cannot set the permissions of " + temporary + ": " + Cause(errno);
  }
  // The owner is kept where we may set it; elsewhere the file becomes the caller's, as an
  // editor's save would make it.
  if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
    return "cannot set the owner of " + temporary + ": " + Cause(errno);
  }
  if (::fsync(fd) != 0) return "cannot write " + temporary + ": " + Cause(errno);
  return {};
}

std::string Replace(const std::string& target, int input, const struct stat& old) {
  std::string temporary = target + ".XXXXXX";
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return "cannot create a temporary file beside it: " + Cause(errno);
  std::string failure = WriteCorrected(input, temporary, fd, old);
  if (::close(fd) != 0 && failure.empty()) {
    failure = "cannot write " + temporary + ": " + Cause(errno);
  }
  if (failure.empty() && std::rename(temporary.c_str(), target.c_str()) != 0) {
    failure = "cannot replace it: " + Cause(errno);
  }
  if (!failure.empty()) ::unlink(temporary.c_str());
  return failure;
}

}  // namespace

std::string FixInPlace(const std::string& path, Tally& tally) {
  std::array<char, PATH_MAX> resolved{};
  if (!::realpath(path.c_str(), resolved.data())) return "cannot open it: " + Cause(errno);
  // Without O_NONBLOCK, opening a FIFO would wait for a writer, only to refuse it then.
  const int input = ::open(resolved.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (input < 0) return "cannot open it: " + Cause(errno);
  FdCloser closer(input);
  struct stat status {};
  if (::fstat(input, &status) != 0) return "cannot read it: " + Cause(errno);
  if (!S_ISREG(status.st_mode)) return "it is not a regular file";
  // Reads of the file then wait for their bytes, as without O_NONBLOCK.
  if (::fcntl(input, F_SETFL, 0) != 0) return "cannot read it: " + Cause(errno);

  FdChunkSource firstPass(input);
  const FixResult result = FixInput(firstPass, nullptr, tally);
  if (result.readError != 0) return "cannot read it: " + Cause(result.readError);
  if (result.linesFixed == 0) return {};
  if (::lseek(input, 0, SEEK_SET) != 0) return "cannot read it again: " + Cause(errno);
  return Replace(resolved.data(), input, status);
}

}  // namespace batch
