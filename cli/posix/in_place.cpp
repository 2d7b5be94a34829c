#include "cli/in_place.h"

#include <fcntl.h>     // open, fcntl, faccessat, O_RDONLY, O_CLOEXEC, O_NONBLOCK, AT_EACCESS
#include <sys/stat.h>  // fstat
#include <unistd.h>    // close, fsync, lseek, W_OK

#include <array>    // std::array
#include <cerrno>   // errno
#include <climits>  // PATH_MAX
#include <cstdlib>  // realpath
#include <cstring>  // std::strerror

#include "base/unique_any.h"
#include "cli/input_run.h"
#include "cli/posix/file_identity.h"
#include "cli/posix/temporary_file.h"

namespace checker {
namespace {

using base::Failure;
using base::Outcome;

std::string Cause(int error) { return std::strerror(error); }

struct FileDescriptorTraits {
  using Handle = int;
  static int Invalid() { return -1; }
  static bool IsValid(int fd) { return fd >= 0; }
  static bool Close(int fd) { return ::close(fd) == 0; }
};

// Closes a descriptor when it goes out of scope.
using UniqueFileDescriptor = base::UniqueAny<FileDescriptorTraits>;

// Writes the corrected text of `input` into the temporary file, gives it what the old file is
// beside its bytes, and makes it durable.
Outcome<std::string> WriteCorrected(int input, int fd, const struct stat& old) {
  FdChunkSource source(input);
  Tally ignored;  // the first pass counted the sets
  FdOutput out(fd);
  if (const auto fixed = FixInput(source, &out, ignored); fixed.Failed()) {
    return Failure("cannot read it: " + Cause(fixed.Reason()));
  }
  if (!out.Flush()) {
    return Failure("cannot write a temporary file beside it: " + Cause(out.Error()));
  }
  if (Outcome<std::string> kept = KeepFileIdentity(input, fd, old); kept.Failed()) return kept;
  if (::fsync(fd) != 0) return Failure("cannot write a temporary file beside it: " + Cause(errno));
  return {};
}

Outcome<std::string> Replace(const std::string& target, int input, const struct stat& old) {
  TemporaryFile temporary;
  if (const Outcome<int> created = temporary.Create(target); created.Failed()) {
    return Failure("cannot create a temporary file beside it: " + Cause(created.Reason()));
  }
  if (Outcome<std::string> written = WriteCorrected(input, temporary.Fd(), old); written.Failed()) {
    return written;
  }
  if (const Outcome<int> replaced = temporary.Replace(target); replaced.Failed()) {
    return Failure("cannot replace it: " + Cause(replaced.Reason()));
  }
  return {};
}

}  // namespace

Outcome<std::string, InPlaceFix> FixInPlace(const std::string& path, Tally& tally, bool force) {
  std::array<char, PATH_MAX> resolved{};
  if (!::realpath(path.c_str(), resolved.data())) return Failure("cannot open it: " + Cause(errno));
  // Without O_NONBLOCK, opening a FIFO would wait for a writer, only to refuse it then.
  const int input = ::open(resolved.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (input < 0) return Failure("cannot open it: " + Cause(errno));
  const UniqueFileDescriptor closer(input);
  struct stat status {};
  if (::fstat(input, &status) != 0) return Failure("cannot read it: " + Cause(errno));
  if (!S_ISREG(status.st_mode)) return Failure("it is not a regular file");
  // Reads of the file then wait for their bytes, as without O_NONBLOCK.
  if (::fcntl(input, F_SETFL, 0) != 0) return Failure("cannot read it: " + Cause(errno));

  FdChunkSource firstPass(input);
  const Outcome<int, long long> fixed = FixInput(firstPass, nullptr, tally);
  if (fixed.Failed()) return Failure("cannot read it: " + Cause(fixed.Reason()));
  InPlaceFix fix;
  if (fixed.Result() == 0) return fix;
  fix.otherLinks = status.st_nlink - 1;
  if (fix.otherLinks > 0 && !force) return fix;
  // The folder may let the user replace a file that they may not write; the file decides.
  if (::faccessat(AT_FDCWD, resolved.data(), W_OK, AT_EACCESS) != 0) {
    return Failure("cannot write it: " + Cause(errno));
  }
  if (::lseek(input, 0, SEEK_SET) != 0) return Failure("cannot read it again: " + Cause(errno));
  if (Outcome<std::string> replaced = Replace(resolved.data(), input, status); replaced.Failed()) {
    return Failure(replaced.Reason());
  }
  fix.rewritten = true;
  return fix;
}

}  // namespace checker
