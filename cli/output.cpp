#include "cli/output.h"

#include <unistd.h>  // write

#include <array>     // std::array
#include <cerrno>    // errno, EINTR
#include <charconv>  // std::to_chars

namespace batch {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{256} * 1024;

}  // namespace

FdOutput::FdOutput(int fd) : m_fd(fd), m_buffer(kBufferBytes) {}

// What was not flushed on purpose is still written; a failure then can no longer be reported.
FdOutput::~FdOutput() { Flush(); }

// Bytes that do not fit into what is left of the buffer: what it holds goes out first.
void FdOutput::WriteAfterFlush(std::string_view bytes) {
  Flush();
  if (bytes.size() > m_buffer.size()) {
    WriteThrough(bytes);
    return;
  }
  std::memcpy(m_buffer.data(), bytes.data(), bytes.size());
  m_used = bytes.size();
}

void FdOutput::Write(char byte) {
  if (m_used == m_buffer.size()) Flush();
  m_buffer[m_used++] = byte;
}

void FdOutput::WriteNumber(long long number) {
  std::array<char, 20> digits{};  // a sign and the 19 digits of any long long
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  Write(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

bool FdOutput::Flush() {
  WriteThrough(std::string_view(m_buffer.data(), m_used));
  m_used = 0;
  return m_error == 0;
}

// After the first failure nothing more is written.
void FdOutput::WriteThrough(std::string_view bytes) {
  while (!bytes.empty() && m_error == 0) {
    const ssize_t written = ::write(m_fd, bytes.data(), bytes.size());
    if (written >= 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (errno != EINTR) {
      m_error = errno;
    }
  }
}

}  // namespace batch
