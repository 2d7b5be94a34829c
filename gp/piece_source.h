#pragma once
// A piece of a document read as a document: what the document holds open around it and its
// own bytes in one stream, and the places that its reader finds there as places in the whole.

#include <algorithm>    // std::min
#include <cstddef>      // std::size_t
#include <cstring>      // std::memcpy
#include <string_view>  // std::string_view

#include "gp/byte_source.h"
#include "gp/faults.h"

namespace gp {

// The piece's opening, then the bytes of `bytes`, then its closing.
class PieceSource final : public ByteSource {
 public:
  PieceSource(ByteSource& bytes, const DocumentPiece& piece)
      : m_bytes(bytes), m_opening(piece.opening), m_closing(piece.closing) {}

  std::size_t Read(char* buffer, std::size_t capacity) override {
    if (!m_opening.empty()) return Give(m_opening, buffer, capacity);
    if (!m_bytesDone) {
      if (const std::size_t count = m_bytes.Read(buffer, capacity); count > 0) return count;
      m_bytesDone = true;
    }
    return Give(m_closing, buffer, capacity);
  }

 private:
  static std::size_t Give(std::string_view& text, char* buffer, std::size_t capacity) {
    const std::size_t count = std::min(capacity, text.size());
    if (count > 0) std::memcpy(buffer, text.data(), count);
    text.remove_prefix(count);
    return count;
  }

  ByteSource& m_bytes;
  std::string_view m_opening;
  std::string_view m_closing;
  bool m_bytesDone = false;
};

// Lines and columns counted over a PieceSource, as lines and columns of the whole document:
// the opening stands on the piece's first line, before its first byte, and takes
// `openingColumns` columns there.
class PiecePlaces {
 public:
  PiecePlaces(const DocumentPiece& piece, long long openingColumns)
      : m_lineShift(piece.line - 1), m_columnShift(piece.column - 1 - openingColumns) {}

  [[nodiscard]] long long Line(long long line) const { return line + m_lineShift; }
  // Column 0 stands for no column.
  [[nodiscard]] long long Column(long long line, long long column) const {
    return line == 1 && column > 0 ? column + m_columnShift : column;
  }
  [[nodiscard]] StreamFailure Failure(long long line, long long column, std::string words,
                                      bool cutShort = false) const {
    return {Line(line), Column(line, column), std::move(words), cutShort};
  }

 private:
  long long m_lineShift;
  long long m_columnShift;
};

}  // namespace gp
