#pragma once
// A text in memory read as a stream, in pieces of at most a chosen size: the first GP record of
// a pasted text, a chunk of a larger input, or a test's text cut where a file's reads would cut.

#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <cstring>      // std::memcpy
#include <limits>       // std::numeric_limits
#include <string_view>  // std::string_view

#include "gp/byte_source.h"

namespace gp {

class TextSource final : public ByteSource {
 public:
  explicit TextSource(std::string_view text,
                      std::size_t piece = std::numeric_limits<std::size_t>::max())
      : m_text(text), m_piece(piece) {}

  std::size_t Read(char* buffer, std::size_t capacity) override {
    const std::size_t count = std::min({capacity, m_piece, m_text.size()});
    if (count > 0) std::memcpy(buffer, m_text.data(), count);
    m_text.remove_prefix(count);
    return count;
  }

 private:
  std::string_view m_text;
  std::size_t m_piece;
};

}  // namespace gp
