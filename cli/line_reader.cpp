#include "cli/line_reader.h"

#include <cstring>  // std::memmove

namespace checker {
namespace {

// Room for several pieces, so that refilling moves little and reads much at a time.
constexpr std::size_t kPiecesPerBuffer = 4;

}  // namespace

LineReader::LineReader(ChunkSource& source, std::size_t pieceBytes, long long firstLine)
    : m_source(&source),
      m_pieceBytes(pieceBytes),
      m_buffer(pieceBytes * kPiecesPerBuffer + 1),
      m_bytes(m_buffer.data()),
      m_lineNumber(firstLine) {}

LineReader::LineReader(const Chunk& chunk)
    : m_pieceBytes(kDefaultPieceBytes),
      m_bytes(chunk.bytes.data()),
      m_end(chunk.bytes.size()),
      m_atEnd(true),
      m_error(chunk.readError),
      m_lineNumber(chunk.start.line) {}

bool LineReader::NextWithoutLineEnd(InputLine& line) {
  for (;;) {
    const std::size_t available = m_end - m_begin;
    if (available > m_pieceBytes) {
      Emit(line, m_pieceBytes, 0, true);
      return true;
    }
    if (m_atEnd) {
      // A line cut off by a failed read is lost with it.
      if (available == 0 || m_error != 0) return false;
      Emit(line, available, 0, false);
      return true;
    }
    if (!Refill()) m_atEnd = true;
    if (TakeLine(line)) return true;
  }
}

// Moves the unread bytes to the front and reads more behind them; false at the end of the
// input or on a failed read.
bool LineReader::Refill() {
  const std::size_t unread = m_end - m_begin;
  if (m_begin > 0) std::memmove(m_buffer.data(), m_buffer.data() + m_begin, unread);
  m_begin = 0;
  m_end = unread;
  const ChunkRead read = m_source->Read(m_buffer.data() + m_end, m_buffer.size() - m_end);
  m_end += read.count;
  m_error = read.error;
  return read.count > 0 && read.error == 0;
}

}  // namespace checker
