#include "cli/chunk_source.h"

#include <unistd.h>  // read

#include <cerrno>  // errno, EINTR, EIO

namespace batch {

ChunkRead FdChunkSource::Read(char* buffer, std::size_t capacity) {
  for (;;) {
    const ssize_t count = ::read(m_fd, buffer, capacity);
    if (count >= 0) return {static_cast<std::size_t>(count), 0};
    if (errno != EINTR) return {0, errno};
  }
}

ChunkRead StreamChunkSource::Read(char* buffer, std::size_t capacity) {
  m_stream.read(buffer, static_cast<std::streamsize>(capacity));
  const auto count = static_cast<std::size_t>(m_stream.gcount());
  if (m_stream.bad()) return {count, EIO};
  return {count, 0};
}

}  // namespace batch
