#pragma once
// The batch checker's bytes read from a stream, so that tests can feed it a text in memory.

#include <cerrno>   // EIO
#include <cstddef>  // std::size_t
#include <istream>  // std::istream

#include "cli/chunk_source.h"

namespace checker::support {

// Reads a stream; a stream gone bad reads as an input/output error.
class StreamChunkSource final : public ChunkSource {
 public:
  explicit StreamChunkSource(std::istream& stream) : m_stream(stream) {}

  ChunkRead Read(char* buffer, std::size_t capacity) override {
    m_stream.read(buffer, static_cast<std::streamsize>(capacity));
    const auto count = static_cast<std::size_t>(m_stream.gcount());
    if (m_stream.bad()) return {count, EIO};
    return {count, 0};
  }

 private:
  std::istream& m_stream;
};

}  // namespace checker::support
