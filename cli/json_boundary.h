#pragma once
// Where a chunk of GP data in JSON may end: before an object at the top level of the array.

#include <cstddef>      // std::size_t
#include <string_view>  // std::string_view

#include "cli/chunk_boundary.h"

namespace checker {

// A chunk ends before a "{" that begins an element of the document's top array after a comma
// (with only blanks between), so that it holds whole objects and the comma after the last of
// them: its reader takes the array's "[" before them and its "]" after them, in the comma's
// place. The bytes are read as JSON reads them, strings and their escapes too, so that no
// brace inside a string counts. A document that is a single object is one chunk.
class JsonBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;
  // The reader is given every byte that was read: it stops where they stop.
  [[nodiscard]] std::size_t KeptBeforeFailure(std::string_view bytes) const override {
    return bytes.size();
  }

 private:
  // Reads from m_scan; the position of the "{" that may end the chunk at or past `least`, or
  // kNone.
  std::size_t Scan(std::string_view bytes, std::size_t least);
  // Takes the character at m_scan, outside strings and not a blank; true when the chunk may end
  // before it.
  bool TakeSign(char c, std::size_t least);

  // What the reading has found, from the chunk's first byte to m_scan.
  std::size_t m_scan = 0;
  int m_depth = 0;      // of arrays and objects
  char m_root = 0;      // the document's first character: "[" or "{"
  char m_lastSign = 0;  // the last character outside strings that is not a blank
  bool m_inString = false;
  std::size_t m_lastClose = kNone;  // where the array's last element closed
  long long m_records = 0;          // objects begun in the array
  bool m_cuttable = true;           // false once the document is found to be no array of objects
};

}  // namespace checker
