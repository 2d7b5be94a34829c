#pragma once
// Buffered writing that remembers the first failure, so that a full disk or a closed pipe is
// reported instead of taken for success.

#include <cstddef>      // std::size_t
#include <cstring>      // std::memcpy
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/byte_buffer.h"
#include "cli/file_layer.h"

namespace checker {

// Collects bytes and hands them on in large pieces; where they go is the subclass's.
class Output {
 public:
  virtual ~Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  Output(Output&&) = delete;
  Output& operator=(Output&&) = delete;

  // Inline, as the checksum correction writes every line of its input through here.
  void Write(std::string_view bytes) {
    if (bytes.size() > m_buffer.Capacity() - m_used) {
      WriteAfterFlush(bytes);
      return;
    }
    std::memcpy(m_buffer.Data() + m_used, bytes.data(), bytes.size());
    m_used += bytes.size();
  }
  void Write(char byte);
  // The number in decimal digits, with a "-" before a negative one.
  void WriteNumber(long long number);
  // Hands on what is buffered; false when this or an earlier write failed.
  bool Flush();
  // The system's code for the first failed write (see FileHandle), or 0.
  [[nodiscard]] int Error() const { return m_error; }

 protected:
  // The buffer is left unfilled, so that an output that writes little touches little of it.
  explicit Output(std::size_t bufferBytes);
  // Takes bytes that leave the buffer, or bytes too many for it.
  virtual void Deliver(std::string_view bytes) = 0;
  void Fail(int error) {
    if (m_error == 0) m_error = error;
  }
  // Hands the buffered bytes over in `spare`, which becomes the buffer in their place; returns
  // them.
  std::string_view HandOver(ByteBuffer& spare);

 private:
  void WriteAfterFlush(std::string_view bytes);

  ByteBuffer m_buffer;
  std::size_t m_used = 0;
  int m_error = 0;
};

// Writes to an open file; after the first failure nothing more is written. Deliver is
// implemented beside the file layer.
class FdOutput final : public Output {
 public:
  explicit FdOutput(FileHandle fd);
  // What was not flushed on purpose is still written; a failure then can no longer be reported.
  ~FdOutput() override;
  FdOutput(const FdOutput&) = delete;
  FdOutput& operator=(const FdOutput&) = delete;
  FdOutput(FdOutput&&) = delete;
  FdOutput& operator=(FdOutput&&) = delete;

 private:
  void Deliver(std::string_view bytes) override;

  FileHandle m_fd;
#ifdef _WIN32
  // A console takes whole characters: the first bytes of one that a piece cut off wait here for
  // the rest.
  std::string m_cutCharacter;
#endif
};

}  // namespace checker
