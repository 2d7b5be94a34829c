/*
 * Reads a stream in blocks; a short last read sets failbit, not badbit, so it counts as success.
 */
#include "cli/chunk_source.h"

#include <cerrno>  // EIO

namespace batch {

ChunkRead StreamChunkSource::Read(char* buffer, std::size_t capacity) {
  m_stream.read(buffer, static_cast<std::streamsize>(capacity));
  const auto count = static_cast<std::size_t>(m_stream.gcount());
  if (m_stream.bad()) return {count, EIO};
  return {count, 0};
}

}  // namespace batch
