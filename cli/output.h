#pragma once
// Buffered writing to a file descriptor that remembers the first failure, so that a full disk
// or a closed pipe is reported instead of taken for success.

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view
#include <vector>       // std::vector

namespace batch {

class FdOutput {
 public:
  explicit FdOutput(int fd);
  ~FdOutput();
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;

  void Write(std::string_view bytes);
  void Write(char byte);
  // The number in decimal digits, with a "-" before a negative one.
  void WriteNumber(long long number);
  // Writes out what is buffered; false when this or an earlier write failed.
  bool Flush();
  // The errno value of the first failed write, or 0.
  int Error() const { return m_error; }

 private:
  void WriteThrough(std::string_view bytes);

  int m_fd;
  std::vector<char> m_buffer;
  std::size_t m_used = 0;
  int m_error = 0;
};

}  // namespace batch
