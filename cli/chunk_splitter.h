#pragma once
// Cuts an input into chunks that end where no record can go on, so that each chunk can be
// read and checked on its own, on any thread, and give what the whole input would give.

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view

#include "cli/byte_buffer.h"
#include "cli/chunk_boundary.h"
#include "cli/chunk_source.h"

namespace checker {

struct Chunk {
  std::size_t index = 0;   // its place in the input, counted from 0
  ChunkStart start;        // where its first byte stands
  std::string_view bytes;  // in the buffer given to ChunkSplitter::Next
  int readError = 0;       // the errno of the failed read that ended the input after it, or 0
  // No chunk could end within reach of its size: its bytes are empty, and the rest of the
  // input, all of it one run of records, is read from the splitter itself.
  bool open = false;
  bool last = false;  // the input ends with it (so does an open chunk's rest)
};

// Not thread-safe: the threads that share a splitter take their chunks one at a time.
class ChunkSplitter final : public ChunkSource {
 public:
  // A chunk holds at least `chunkBytes` bytes, and then bytes up to the first place after them
  // where `boundary` lets a chunk end. It is open when none comes within another `chunkBytes`.
  ChunkSplitter(ChunkSource& source, ChunkBoundary& boundary, std::size_t chunkBytes);

  // The next chunk, in `buffer`; false at the end of the input or after a failed read.
  bool Next(ByteBuffer& buffer, Chunk& chunk);

  // After an open chunk: the rest of the input, from the open chunk's first byte.
  ChunkRead Read(char* buffer, std::size_t capacity) override;

  // Every chunk has been handed out.
  [[nodiscard]] bool Done() const { return m_done; }

  // The errno value of a failed read, or 0.
  [[nodiscard]] int Error() const { return m_error; }

 private:
  ChunkRead ReadSource(char* buffer, std::size_t capacity);
  void Fill(ByteBuffer& buffer, std::size_t& filled, std::size_t wanted);
  void Hand(ByteBuffer& buffer, std::size_t chunkEnd, std::size_t filled, Chunk& chunk);

  ChunkSource& m_source;
  ChunkBoundary& m_boundary;
  std::size_t m_chunkBytes;
  ByteBuffer m_carry;  // bytes read past the last chunk's end, or an open chunk's
  std::size_t m_carried = 0;
  std::size_t m_carryTaken = 0;  // of an open chunk's bytes, those read from the splitter
  std::size_t m_index = 0;
  bool m_sourceDone = false;  // the source has reached its end or failed
  bool m_done = false;        // every chunk has been handed out
  int m_error = 0;
};

}  // namespace checker
