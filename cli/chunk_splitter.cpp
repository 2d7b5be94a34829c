#include "cli/chunk_splitter.h"

#include <algorithm>  // std::max, std::min
#include <cstdint>    // std::uint8_t
#include <cstring>    // std::memchr, std::memcpy
#include <utility>    // std::swap

#include "cli/line_text.h"

namespace checker {
namespace {

// How much more is read at a time while looking for a chunk's end.
constexpr std::size_t kSearchStep = std::size_t{64} * 1024;
// How far past its size a chunk is read at first: sets are some 160 bytes long, so its end is
// nearly always there, and little is read past it that the next chunk must take over.
constexpr std::size_t kFirstOvershoot = 4096;

// After a line 2 nothing is left open, whatever came before it, and after an empty line
// neither. A line of blanks closes records too, but one long enough to come in pieces can
// still turn into text in a later piece; an empty line never can.
bool ClosesEveryRecord(std::string_view text) {
  return text.empty() || ClassifyLine(text) == LineKind::kElement2;
}

// Counted in blocks whose count fits a byte, so that the compiler compares and adds many bytes
// in one instruction: this runs while the other threads wait to read.
long long CountLineFeeds(const char* bytes, std::size_t size) {
  constexpr std::size_t kBlockBytes = 240;  // 15 vectors of 16 bytes
  long long count = 0;
  std::size_t offset = 0;
  for (; offset + kBlockBytes <= size; offset += kBlockBytes) {
    std::uint8_t inBlock = 0;
    for (std::size_t index = 0; index < kBlockBytes; ++index) {
      inBlock = static_cast<std::uint8_t>(inBlock + (bytes[offset + index] == '\n' ? 1 : 0));
    }
    count += inBlock;
  }
  for (; offset < size; ++offset) count += bytes[offset] == '\n' ? 1 : 0;
  return count;
}

}  // namespace

ChunkSplitter::ChunkSplitter(ChunkSource& source, std::size_t chunkBytes)
    : m_source(source), m_chunkBytes(std::max<std::size_t>(chunkBytes, 1)) {}

bool ChunkSplitter::Next(ByteBuffer& buffer, Chunk& chunk) {
  if (m_done) return false;
  std::size_t filled = m_carried;
  buffer.Reserve(std::max(m_chunkBytes + kFirstOvershoot, filled), 0);
  if (filled > 0) std::memcpy(buffer.Data(), m_carry.Data(), filled);
  m_carried = 0;
  // The chunk ends after the first line that closes every record and ends at or past
  // m_chunkBytes, and is open when none ends within `reach`.
  const std::size_t reach = 2 * m_chunkBytes;
  Fill(buffer, filled, std::min(m_chunkBytes + kFirstOvershoot, reach));
  std::size_t scan = std::min(m_chunkBytes - 1, filled);
  std::size_t lineStart = scan;
  bool atLineStart = scan == 0 || buffer.Data()[scan - 1] == '\n';
  for (;;) {
    const char* data = buffer.Data();
    if (const auto* lf = static_cast<const char*>(std::memchr(data + scan, '\n', filled - scan))) {
      const auto end = static_cast<std::size_t>(lf - data);
      std::string_view text(data + lineStart, end - lineStart);
      if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
      if (atLineStart && ClosesEveryRecord(text)) {
        Hand(buffer, end + 1, filled, chunk);
        return true;
      }
      atLineStart = true;
      lineStart = scan = end + 1;
      continue;
    }
    scan = filled;
    if (m_sourceDone) break;
    if (filled >= reach) {
      std::swap(buffer, m_carry);
      m_carried = filled;
      m_carryTaken = 0;
      m_done = true;
      chunk = Chunk{m_index++, m_nextLine, {}, 0, true};
      return true;
    }
    Fill(buffer, filled, std::min(filled + kSearchStep, reach));
  }

  // The rest of the input is the last chunk; a line that a failed read cut off is lost.
  m_done = true;
  std::size_t end = filled;
  if (m_error != 0) {
    const std::string_view read(buffer.Data(), filled);
    const std::size_t lastLf = read.rfind('\n');
    end = lastLf == std::string_view::npos ? 0 : lastLf + 1;
  }
  if (end == 0) return false;
  Hand(buffer, end, filled, chunk);
  chunk.readError = m_error;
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
  chunk = Chunk{m_index++, m_nextLine, std::string_view(data, chunkEnd), 0, false};
  m_nextLine += CountLineFeeds(data, chunkEnd);
}

}  // namespace checker
