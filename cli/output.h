#pragma once
// Buffered writing to a file descriptor that remembers the first failure, so that a full disk
// or a closed pipe is reported instead of taken for success.

#include <cstddef>      // std::size_t
#include <cstring>      // std::memcpy
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace batch {

class FdOutput {
 public:
  explicit FdOutput(int fd);
  ~FdOutput();
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  // Inline, as the checksum correction writes every line of its input through here.
  void Write(std::string_view bytes) {
    if (bytes.size() > m_buffer.size() - m_used) {
      WriteAfterFlush(bytes);
      return;
    }
    std::memcpy(m_buffer.data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
  }
  void Write(char byte);
  // The number in decimal digits, with a "-" before a negative one.
  void WriteNumber(long long number);
  // Writes out what is buffered; false when this or an earlier write failed.
  bool Flush();
  // The errno value of the first failed write, or 0.
  int Error() const { return m_error; }

 private:
  void WriteAfterFlush(std::string_view bytes);
  void WriteThrough(std::string_view bytes);

  int m_fd;
  std::vector<char> m_buffer;
  std::size_t m_used = 0;
  int m_error = 0;
};

}  // namespace batch
