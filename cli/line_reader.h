#pragma once
// Splits a stream of bytes into lines without ever holding more than a fixed window of it, so
// that a file of any size is read in the same memory.

#include <cstddef>      // std::size_t
#include <cstring>      // std::memchr
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "cli/chunk_source.h"
#include "cli/chunk_splitter.h"

namespace checker {

// One line, or one piece of a line too long to hold whole. The views stay valid until the
// next call of LineReader::Next.
struct InputLine {
  std::string_view text;    // the line's characters, without its line end
  std::string_view ending;  // "\n" or "\r\n"; empty at the end of the input and inside a line
  long long number = 0;     // counted from 1; every piece of a line has the line's number
  bool continued = false;   // a later piece of a line that was cut
  bool cut = false;         // more pieces of this line follow

  // The characters and the line end together, as they stand side by side in the input.
  [[nodiscard]] std::string_view WithEnding() const {
    return {text.data(), text.size() + ending.size()};
  }
};

// Lines end at LF or CR LF; a CR anywhere else belongs to the line. A last line without a line
// end is a line too.
class LineReader {
 public:
  static constexpr std::size_t kDefaultPieceBytes = std::size_t{64} * 1024;

  // A line of more than `pieceBytes` bytes comes in pieces of that size. The first line read
  // has the number `firstLine`.
  explicit LineReader(ChunkSource& source, std::size_t pieceBytes = kDefaultPieceBytes,
                      long long firstLine = 1);
  // The lines of a chunk, read where they stand.
  explicit LineReader(const Chunk& chunk);

  // The next line or piece; false at the end of the input or after a failed read. Inline, as it
  // runs for every line: a whole line in the window takes one search.
  bool Next(InputLine& line) { return TakeLine(line) || NextWithoutLineEnd(line); }

  // The errno value of a failed read, or 0.
  [[nodiscard]] int Error() const { return m_error; }

 private:
  // The line whose end is in the window's next `m_pieceBytes` + 1 bytes; false when there is
  // none.
  bool TakeLine(InputLine& line) {
    const std::size_t available = m_end - m_begin;
    const char* start = m_bytes + m_begin;
    const auto* lf = static_cast<const char*>(
        std::memchr(start, '\n', available < m_pieceBytes + 1 ? available : m_pieceBytes + 1));
    if (lf == nullptr) return false;
    const auto textBytes = static_cast<std::size_t>(lf - start);
    const bool crlf = textBytes > 0 && lf[-1] == '\r';
    Emit(line, textBytes - (crlf ? 1 : 0), crlf ? 2 : 1, false);
    return true;
  }
  // A piece of a long line, the last line, or more to read first.
  bool NextWithoutLineEnd(InputLine& line);
  void Emit(InputLine& line, std::size_t textBytes, std::size_t endingBytes, bool cut) {
    const char* start = m_bytes + m_begin;
    line.text = std::string_view(start, textBytes);
    line.ending = std::string_view(start + textBytes, endingBytes);
    line.number = m_lineNumber;
    line.continued = m_inCutLine;
    line.cut = cut;
    m_begin += textBytes + endingBytes;
    m_inCutLine = cut;
    if (!cut) ++m_lineNumber;
  }
  bool Refill();

  ChunkSource* m_source = nullptr;  // none for a chunk
  std::size_t m_pieceBytes;
  std::vector<char> m_buffer;
  const char* m_bytes = nullptr;  // the window: m_buffer's, or the chunk's
  std::size_t m_begin = 0;        // the first byte not yet handed out
  std::size_t m_end = 0;          // the end of the bytes read
  bool m_atEnd = false;
  int m_error = 0;
  long long m_lineNumber;
  bool m_inCutLine = false;
};

// The lines of a chunk that a ChunkJob takes: an open chunk's are read from `rest`.
inline LineReader ChunkLines(const Chunk& chunk, ChunkSource& rest) {
  if (chunk.open) return LineReader(rest, LineReader::kDefaultPieceBytes, chunk.start.line);
  return LineReader(chunk);
}

}  // namespace checker
