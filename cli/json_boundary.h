#pragma once
// Where a chunk of GP data in JSON may end: before an object at the top level of the array.

#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint64_t
#include <string_view>  // std::string_view

#include "cli/byte_block.h"
#include "cli/chunk_boundary.h"

namespace checker {

// A chunk ends before a "{" that begins an element of the document's top array after a comma
// (with only blanks between), so that it holds whole objects and the comma after the last of
// them: its reader takes the array's "[" before them and its "]" after them, in the comma's
// place. The bytes are read as JSON reads them, strings and their escapes too, so that no
// brace inside a string counts, 64 at a time: only brackets and braces outside strings are
// taken one by one. A document that is a single object is one chunk.
class JsonBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;
  // The reader is given every byte that was read: it stops where they stop.
  [[nodiscard]] std::size_t KeptBeforeFailure(std::string_view bytes) const override {
    return bytes.size();
  }

 private:
  // Of the block at m_scan: the bytes in strings, quotes that open them too; m_inString and
  // m_escaped are brought up to the block's end.
  std::uint64_t InStrings(const ByteBlock& block, std::size_t count);
  // Takes the bracket or brace at `at`, outside strings; true when the chunk may end before it.
  bool TakeSign(std::string_view bytes, std::size_t at, std::size_t least);
  // The last character before `at` outside strings that is not a blank.
  [[nodiscard]] char SignBefore(std::string_view bytes, std::size_t at) const;

  // What the reading has found, from the chunk's first byte to m_scan.
  std::size_t m_scan = 0;
  int m_depth = 0;                  // of arrays and objects
  char m_root = 0;                  // the document's first bracket or brace: "[" or "{"
  char m_signBeforeChunk = 0;       // the last character that is not a blank before the chunk
  bool m_inString = false;          // m_scan is in a string
  bool m_escaped = false;           // a backslash before m_scan escapes it
  std::size_t m_lastClose = kNone;  // where the array's last element closed
  long long m_records = 0;          // objects begun in the array
  bool m_cuttable = true;           // false once the document is found to be no array of objects
};

}  // namespace checker
