#pragma once
// Feeding the streaming readers from a text in memory, in pieces of a chosen size.

#include <algorithm>    // std::min
#include <cstring>      // std::memcpy
#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/byte_source.h"
#include "gp/record.h"

namespace gp_test {

class TextSource final : public gp::ByteSource {
 public:
  explicit TextSource(std::string_view text, std::size_t piece = 4096)
      : m_text(text), m_piece(piece) {}
  std::size_t Read(char* buffer, std::size_t capacity) override {
    const std::size_t count = std::min({capacity, m_piece, m_text.size()});
    std::memcpy(buffer, m_text.data(), count);
    m_text.remove_prefix(count);
    return count;
  }

 private:
  std::string_view m_text;
  std::size_t m_piece;
};

struct StreamRead {
  std::vector<gp::Record> records;
  std::optional<gp::StreamFailure> failure;
};

// Every record that `read` (ReadJson, ReadXml) gives for `text`, and how it ended.
template <typename ReadFunction>
StreamRead ReadStream(ReadFunction read, std::string_view text, std::size_t piece = 4096) {
  StreamRead result;
  TextSource source(text, piece);
  result.failure = read(
      source, [&](gp::Record&& record) { result.records.push_back(std::move(record)); },
      gp::DocumentPiece{});
  return result;
}

}  // namespace gp_test
