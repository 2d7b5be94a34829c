#pragma once
// Where a chunk of element sets may end: after a line that closes every record.

#include "cli/chunk_boundary.h"

namespace checker {

// A chunk ends after a line 2 ("2 " first) or an empty line: after a line 2 nothing is left
// open, whatever came before it, and after an empty line neither. A line of blanks closes
// records too, but one long enough to come in pieces can still turn into text in a later piece;
// an empty line never can. A line cut off by a failed read is lost.
class SetBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;

 private:
  // Lines that end before `least` are passed over unread; the search goes on from m_scan.
  std::size_t m_scan = kNone;
  std::size_t m_lineStart = 0;
  bool m_atLineStart = false;  // m_lineStart is where a line begins, not inside one
};

}  // namespace checker
