#include "cli/output.h"

#include <array>     // std::array
#include <charconv>  // std::to_chars
#include <utility>   // std::swap

namespace checker {
namespace {

constexpr std::size_t kFdBufferBytes = std::size_t{256} * 1024;

}  // namespace

Output::Output(std::size_t bufferBytes) { m_buffer.Reserve(bufferBytes, 0); }

// Bytes that do not fit into what is left of the buffer: what it holds goes out first.
void Output::WriteAfterFlush(std::string_view bytes) {
  Flush();
  if (bytes.size() > m_buffer.Capacity()) {
    Deliver(bytes);
    return;
  }
  std::memcpy(m_buffer.Data(), bytes.data(), bytes.size());
  m_used = bytes.size();
}

void Output::Write(char byte) {
  if (m_used == m_buffer.Capacity()) Flush();
  m_buffer.Data()[m_used++] = byte;
}

void Output::WriteNumber(long long number) {
  std::array<char, 20> digits{};  // a sign and the 19 digits of any long long
  const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
  Write(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

bool Output::Flush() {
  if (m_used > 0) Deliver(std::string_view(m_buffer.Data(), m_used));
  m_used = 0;
  return m_error == 0;
}

std::string_view Output::HandOver(ByteBuffer& spare) {
  spare.Reserve(m_buffer.Capacity(), 0);
  std::swap(m_buffer, spare);
  const std::string_view bytes(spare.Data(), m_used);
  m_used = 0;
  return bytes;
}

FdOutput::FdOutput(FileHandle fd) : Output(kFdBufferBytes), m_fd(fd) {}

FdOutput::~FdOutput() { Flush(); }

}  // namespace checker
