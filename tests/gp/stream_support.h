#pragma once
// Reading a text in memory with a streaming reader, in pieces of a chosen size.

#include <cstddef>      // std::size_t
#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/record.h"
#include "gp/text_source.h"

namespace gp_test {

struct StreamRead {
  std::vector<gp::Record> records;
  std::optional<gp::StreamFailure> failure;
};

// Every record that `read` (ReadJson, ReadXml) gives for `text`, and how it ended.
template <typename ReadFunction>
StreamRead ReadStream(ReadFunction read, std::string_view text, std::size_t piece = 4096) {
  StreamRead result;
  gp::TextSource source(text, piece);
  result.failure = read(
      source, [&](gp::Record&& record) { result.records.push_back(std::move(record)); },
      gp::DocumentPiece{});
  return result;
}

}  // namespace gp_test
