#include "cli/in_place.h"

#include <fcntl.h>     // open, fcntl, faccessat, O_RDONLY, O_CLOEXEC, O_NONBLOCK, AT_EACCESS
#include <sys/stat.h>  // fstat
#include <unistd.h>    // close, fsync, lseek, W_OK

#include <array>    // std::array
#include <cerrno>   // errno
#include <climits>  // PATH_MAX
#include <cstdlib>  // realpath
#include <cstring>  // std::strerror

#include "cli/batch_run.h"
#include "cli/file_identity.h"
#include "cli/temporary_file.h"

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

// Writes the corrected text of `input` into the temporary file, gives it what the old file is
// beside its bytes, and makes it durable.
std::string WriteCorrected(int input, int fd, const struct stat& old) {
  FdChunkSource source(input);
  Tally ignored;  // the first pass counted the sets
  FdOutput out(fd);
  const FixResult result = FixInput(source, &out, ignored);
  if (result.readError != 0) return "cannot read it: " + Cause(result.readError);
  if (!out.Flush()) return "cannot write a temporary file beside it: " + Cause(out.Error());
  if (std::string failure = KeepFileIdentity(input, fd, old); !failure.empty()) return failure;
  if (::fsync(fd) != 0) return "cannot write a temporary file beside it: " + Cause(errno);
  return {};
}

std::string Replace(const std::string& target, int input, const struct stat& old) {
  TemporaryFile temporary;
  if (const int error = temporary.Create(target); error != 0) {
    return "cannot create a temporary file beside it: " + Cause(error);
  }
  if (std::string failure = WriteCorrected(input, temporary.Fd(), old); !failure.empty()) {
    return failure;
  }
  if (const int error = temporary.Replace(target); error != 0) {
    return "cannot replace it: " + Cause(error);
  }
  return {};
}

}  // namespace

InPlaceOutcome FixInPlace(const std::string& path, Tally& tally, bool force) {
  InPlaceOutcome outcome;
  std::array<char, PATH_MAX> resolved{};
  if (!::realpath(path.c_str(), resolved.data())) {
    outcome.failure = "cannot open it: " + Cause(errno);
    return outcome;
  }
  // Without O_NONBLOCK, opening a FIFO would wait for a writer, only to refuse it then.
  const int input = ::open(resolved.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (input < 0) {
    outcome.failure = "cannot open it: " + Cause(errno);
    return outcome;
  }
  FdCloser closer(input);
  struct stat status {};
  if (::fstat(input, &status) != 0) {
    outcome.failure = "cannot read it: " + Cause(errno);
    return outcome;
  }
  if (!S_ISREG(status.st_mode)) {
    outcome.failure = "it is not a regular file";
    return outcome;
  }
  // Reads of the file then wait for their bytes, as without O_NONBLOCK.
  if (::fcntl(input, F_SETFL, 0) != 0) {
    outcome.failure = "cannot read it: " + Cause(errno);
    return outcome;
  }

  FdChunkSource firstPass(input);
  const FixResult result = FixInput(firstPass, nullptr, tally);
  if (result.readError != 0) {
    outcome.failure = "cannot read it: " + Cause(result.readError);
    return outcome;
  }
  if (result.linesFixed == 0) return outcome;
  outcome.otherLinks = status.st_nlink - 1;
  if (outcome.otherLinks > 0 && !force) return outcome;
  // The folder may let the user replace a file that they may not write; the file decides.
  if (::faccessat(AT_FDCWD, resolved.data(), W_OK, AT_EACCESS) != 0) {
    outcome.failure = "cannot write it: " + Cause(errno);
  } else if (::lseek(input, 0, SEEK_SET) != 0) {
    outcome.failure = "cannot read it again: " + Cause(errno);
  } else {
    outcome.failure = Replace(resolved.data(), input, status);
    outcome.rewritten = outcome.failure.empty();
  }
  return outcome;
}

}  // namespace batch
