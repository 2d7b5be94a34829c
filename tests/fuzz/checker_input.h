#pragma once
// Turns a fuzzer's bytes into an input of the batch checker and the way it is read: the line
// reader's window and the size of each read, so that lines cross every boundary.

#include <algorithm>    // std::min
#include <cerrno>       // EIO
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <cstring>      // std::memcpy
#include <string_view>  // std::string_view

#include "cli/chunk_source.h"
#include "cli/line_reader.h"

namespace fuzz {

// Bytes that choose how the input is read, ahead of the input itself.
inline constexpr std::size_t kReadingBytes = 2;

struct CheckerInput {
  std::size_t pieceBytes = checker::LineReader::kDefaultPieceBytes;  // the reader's window
  std::size_t readBytes = 0;  // the most that one read hands over; 0 for no limit
  std::string_view text;
};

// The first byte picks the window: 0 the checker's own, any other a small one of at least two
// bytes, the least with which the first piece of a line shows whether it is an element line.
// The second byte limits each read: 0 not at all, any other to that many bytes.
inline CheckerInput SplitCheckerInput(const std::uint8_t* data, std::size_t size) {
  CheckerInput input;
  if (size < kReadingBytes) return input;
  if (data[0] != 0) input.pieceBytes = 2 + data[0] % 254u;
  input.readBytes = data[1];
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): libFuzzer's bytes read as chars
  const auto* bytes = reinterpret_cast<const char*>(data);
  input.text = std::string_view(bytes + kReadingBytes, size - kReadingBytes);
  return input;
}

// Hands out a text in reads of at most `readBytes`, and fails with EIO once it has handed out
// `failAt` bytes (never, when `failAt` is past the text's end).
class SlicedSource final : public checker::ChunkSource {
 public:
  SlicedSource(std::string_view text, std::size_t readBytes, std::size_t failAt = SIZE_MAX)
      : m_text(text), m_readBytes(readBytes), m_failAt(failAt) {}

  checker::ChunkRead Read(char* buffer, std::size_t capacity) override {
    const std::size_t left = std::min(m_text.size(), m_failAt) - m_handedOut;
    if (left == 0) return {0, m_failAt <= m_text.size() ? EIO : 0};
    std::size_t count = std::min(capacity, left);
    if (m_readBytes != 0) count = std::min(count, m_readBytes);
    std::memcpy(buffer, m_text.data() + m_handedOut, count);
    m_handedOut += count;
    return {count, 0};
  }

  // The bytes handed out so far.
  std::string_view HandedOut() const { return m_text.substr(0, m_handedOut); }

 private:
  std::string_view m_text;
  std::size_t m_readBytes;
  std::size_t m_failAt;
  std::size_t m_handedOut = 0;
};

}  // namespace fuzz
