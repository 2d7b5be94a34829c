#include "cli/chunk_splitter.h"

#include <algorithm>  // std::max, std::min
#include <cstring>    // std::memchr, std::memcpy
#include <utility>    // std::swap

namespace checker {
namespace {

// How much more is read at a time while looking for a chunk's end.
constexpr std::size_t kSearchStep = std::size_t{64} * 1024;
// How far past its size a chunk is read at first: records are some hundreds of bytes long, so
// its end is nearly always there, and little is read past it that the next chunk must take over.
constexpr std::size_t kFirstOvershoot = 4096;

}  // namespace

ChunkSplitter::ChunkSplitter(ChunkSource& source, ChunkBoundary& boundary, std::size_t chunkBytes)
    : m_source(source), m_boundary(boundary), m_chunkBytes(std::max<std::size_t>(chunkBytes, 1)) {}

bool ChunkSplitter::Next(ByteBuffer& buffer, Chunk& chunk) {
  if (m_done) return false;
  std::size_t filled = m_carried;
  buffer.Reserve(std::max(m_chunkBytes + kFirstOvershoot, filled), 0);
  if (filled > 0) std::memcpy(buffer.Data(), m_carry.Data(), filled);
  m_carried = 0;
  // The chunk is open when it can end nowhere within `reach`.
  const std::size_t reach = 2 * m_chunkBytes;
  Fill(buffer, filled, std::min(m_chunkBytes + kFirstOvershoot, reach));
  for (;;) {
    const std::size_t end =
        m_boundary.FindEnd(std::string_view(buffer.Data(), filled), m_chunkBytes);
    if (end != ChunkBoundary::kNone) {
      Hand(buffer, end, filled, chunk);
      return true;
    }
    if (m_sourceDone) break;
    if (filled >= reach) {
      std::swap(buffer, m_carry);
      m_carried = filled;
      m_carryTaken = 0;
      m_done = true;
      chunk = Chunk{m_index++, m_boundary.Start(), {}, 0, true, true};
      return true;
    }
    Fill(buffer, filled, std::min(filled + kSearchStep, reach));
  }

  // The rest of the input is the last chunk; what a failed read cut off may be lost with it.
  m_done = true;
  std::size_t end = filled;
  if (m_error != 0) end = m_boundary.KeptBeforeFailure(std::string_view(buffer.Data(), filled));
  if (end == 0) return false;
  Hand(buffer, end, filled, chunk);
  chunk.readError = m_error;
  chunk.last = true;
  return true;
}

ChunkRead ChunkSplitter::Read(char* buffer, std::size_t capacity) {
  if (m_carryTaken < m_carried) {
    const std::size_t count = std::min(capacity, m_carried - m_carryTaken);
    std::memcpy(buffer, m_carry.Data() + m_carryTaken, count);
    m_carryTaken += count;
    return {count, 0};
  }
  if (m_sourceDone) return {0, m_error};
  return ReadSource(buffer, capacity);
}

// One read of the source, which ends it at the end of the input or on a failure.
ChunkRead ChunkSplitter::ReadSource(char* buffer, std::size_t capacity) {
  const ChunkRead read = m_source.Read(buffer, capacity);
  if (read.error != 0) m_error = read.error;
  m_sourceDone = read.count == 0 || read.error != 0;
  return read;
}

// Reads until `filled` reaches `wanted` or the source ends.
void ChunkSplitter::Fill(ByteBuffer& buffer, std::size_t& filled, std::size_t wanted) {
  buffer.Reserve(wanted, filled);
  while (filled < wanted && !m_sourceDone) {
    filled += ReadSource(buffer.Data() + filled, wanted - filled).count;
  }
}

// Hands out the first `chunkEnd` bytes and keeps the rest for the next chunk.
void ChunkSplitter::Hand(ByteBuffer& buffer, std::size_t chunkEnd, std::size_t filled,
                         Chunk& chunk) {
  const char* data = buffer.Data();
  m_carried = filled - chunkEnd;
  m_carry.Reserve(m_carried, 0);
  if (m_carried > 0) std::memcpy(m_carry.Data(), data + chunkEnd, m_carried);
  const std::string_view bytes(data, chunkEnd);
  chunk = Chunk{m_index++, m_boundary.Start(), bytes, 0, false, false};
  m_boundary.Pass(bytes);
}

}  // namespace checker
