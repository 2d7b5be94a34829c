#include "cli/file_layer.h"

#include <fcntl.h>     // open, O_RDONLY, O_CLOEXEC
#include <sched.h>     // sched_getaffinity, cpu_set_t, CPU_COUNT
#include <sys/stat.h>  // fstat, struct stat
#include <unistd.h>    // read, write, close, isatty, lseek, STD*_FILENO

#include <cerrno>   // errno, EINTR
#include <cstring>  // std::strerror
#include <thread>   // std::thread::hardware_concurrency

#include "cli/chunk_source.h"
#include "cli/output.h"

namespace checker {

FileHandle StandardInput() { return STDIN_FILENO; }
FileHandle StandardOutput() { return STDOUT_FILENO; }
FileHandle StandardError() { return STDERR_FILENO; }

base::Outcome<int, FileHandle> OpenToRead(const std::string& path) {
  const FileHandle file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return base::Failure(errno);
  return file;
}

void CloseFile(FileHandle file) { ::close(file); }

bool IsStandardOutput(FileHandle input) {
  struct stat output {};
  struct stat status {};
  if (::fstat(STDOUT_FILENO, &output) != 0 || !S_ISREG(output.st_mode)) return false;
  if (::fstat(input, &status) != 0) return false;
  // Device and inode together identify the file. The position must also lie before the end: at
  // offset 0 of 100 bytes this holds, but an empty file has nothing to read back and passes as
  // input.
  return status.st_dev == output.st_dev && status.st_ino == output.st_ino &&
         ::lseek(input, 0, SEEK_CUR) < status.st_size;
}

bool TakesColour(FileHandle file) { return ::isatty(file) != 0; }

std::string FailureText(int error) { return std::strerror(error); }

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return {argv + 1, argv + argc};
}

// The standard library counts every processor of the machine, whatever the affinity.
unsigned UsableProcessors() {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    return static_cast<unsigned>(CPU_COUNT(&allowed));
  }
  return std::thread::hardware_concurrency();
}

ChunkRead FdChunkSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(m_fd, buffer, capacity);
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR) return {0, errno};
  }
}

void FdOutput::Deliver(std::string_view bytes) {
  // One call may write only part of the bytes, so the loop goes on with the rest. Once an error is
  // stored, later bytes are dropped.
  while (!bytes.empty() && Error() == 0) {
    const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      Fail(errno);
    }
  }
}

}  // namespace checker
