#include "cli/peeked_source.h"

#include <algorithm>  // std::min
#include <cstring>    // std::memcpy

namespace checker {

void PeekedSource::Peek(std::size_t bytes) {
  m_head.resize(bytes);
  std::size_t filled = 0;
  while (filled < bytes) {
    const ChunkRead read = m_source.Read(m_head.data() + filled, bytes - filled);
    m_error = read.error;
    if (read.error != 0 || read.count == 0) break;
    filled += read.count;
  }
  m_head.resize(filled);
}

ChunkRead PeekedSource::Read(char* buffer, std::size_t capacity) {
  if (m_given < m_head.size()) {
    const std::size_t count = std::min(capacity, m_head.size() - m_given);
    std::memcpy(buffer, m_head.data() + m_given, count);
    m_given += count;
    return {count, 0};
  }
  if (m_error != 0) return {0, m_error};
  return m_source.Read(buffer, capacity);
}

}  // namespace checker
