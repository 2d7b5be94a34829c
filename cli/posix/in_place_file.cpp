#include "cli/in_place_file.h"

#include <fcntl.h>     // open, fcntl, faccessat, O_RDONLY, O_CLOEXEC, O_NONBLOCK, AT_EACCESS
#include <sys/stat.h>  // fstat, struct stat
#include <unistd.h>    // close, fsync, lseek, W_OK

#include <array>    // std::array
#include <cerrno>   // errno
#include <climits>  // PATH_MAX
#include <cstdlib>  // realpath

#include "base/unique_any.h"
#include "cli/posix/file_identity.h"
#include "cli/posix/temporary_file.h"

namespace checker {
namespace {

using base::Failure;
using base::Outcome;

std::string Cause(int error) { return FailureText(error); }

struct FileDescriptorTraits {
  using Handle = int;
  static int Invalid() { return -1; }
  static bool IsValid(int fd) { return fd >= 0; }
  static bool Close(int fd) { return ::close(fd) == 0; }
};

// Closes a descriptor when it goes out of scope.
using UniqueFileDescriptor = base::UniqueAny<FileDescriptorTraits>;

}  // namespace

struct InPlaceFile::State {
  std::string target;  // the file's absolute path, without symbolic links
  UniqueFileDescriptor input;
  struct stat status {};
};

InPlaceFile::InPlaceFile() : m_state(std::make_unique<State>()) {}
InPlaceFile::~InPlaceFile() = default;

Outcome<std::string> InPlaceFile::Open(const std::string& path) {
  std::array<char, PATH_MAX> resolved{};
  if (!::realpath(path.c_str(), resolved.data())) return Failure("cannot open it: " + Cause(errno));
  m_state->target = resolved.data();
  // Without O_NONBLOCK, opening a FIFO would wait for a writer, only to refuse it then.
  m_state->input.Reset(::open(resolved.data(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  const int input = m_state->input.Get();
  if (input < 0) return Failure("cannot open it: " + Cause(errno));
  if (::fstat(input, &m_state->status) != 0) return Failure("cannot read it: " + Cause(errno));
  if (!S_ISREG(m_state->status.st_mode)) return Failure("it is not a regular file");
  // Reads of the file then wait for their bytes, as without O_NONBLOCK.
  if (::fcntl(input, F_SETFL, 0) != 0) return Failure("cannot read it: " + Cause(errno));
  return {};
}

FileHandle InPlaceFile::Input() const { return m_state->input.Get(); }

unsigned long long InPlaceFile::OtherLinks() const { return m_state->status.st_nlink - 1; }

Outcome<std::string> InPlaceFile::MayChange() const {
  if (::faccessat(AT_FDCWD, m_state->target.c_str(), W_OK, AT_EACCESS) != 0) {
    return Failure("cannot write it: " + Cause(errno));
  }
  return {};
}

Outcome<std::string> InPlaceFile::Rewind() {
  if (::lseek(m_state->input.Get(), 0, SEEK_SET) != 0) {
    return Failure("cannot read it again: " + Cause(errno));
  }
  return {};
}

Outcome<std::string> InPlaceFile::Replace(
    const std::function<Outcome<std::string>(Output&)>& write) {
  TemporaryFile temporary;
  if (const Outcome<int> created = temporary.Create(m_state->target); created.Failed()) {
    return Failure("cannot create a temporary file beside it: " + Cause(created.Reason()));
  }
  {
    FdOutput out(temporary.Fd());
    if (Outcome<std::string> written = write(out); written.Failed()) return written;
    if (!out.Flush()) {
      return Failure("cannot write a temporary file beside it: " + Cause(out.Error()));
    }
  }
  if (Outcome<std::string> kept =
          KeepFileIdentity(m_state->input.Get(), temporary.Fd(), m_state->status);
      kept.Failed()) {
    return kept;
  }
  if (::fsync(temporary.Fd()) != 0) {
    return Failure("cannot write a temporary file beside it: " + Cause(errno));
  }
  m_state->input.Reset();
  if (const Outcome<int> replaced = temporary.Replace(m_state->target); replaced.Failed()) {
    return Failure("cannot replace it: " + Cause(replaced.Reason()));
  }
  return {};
}

}  // namespace checker
