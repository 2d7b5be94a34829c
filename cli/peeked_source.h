#pragma once
// A chunk source whose first bytes were read ahead to recognise the input's form: it gives
// those bytes again, then the rest.

#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/chunk_source.h"

namespace checker {

class PeekedSource final : public ChunkSource {
 public:
  explicit PeekedSource(ChunkSource& source) : m_source(source) {}

  // Reads up to `bytes` bytes ahead (fewer at the end of the input, or before a failed read,
  // which Read then reports after giving the bytes that came before it).
  void Peek(std::size_t bytes);
  [[nodiscard]] std::string_view Head() const { return m_head; }
  // Leaves out the first `bytes` of what was read ahead.
  void Skip(std::size_t bytes) { m_given += bytes; }

  ChunkRead Read(char* buffer, std::size_t capacity) override;

 private:
  ChunkSource& m_source;
  std::string m_head;
  std::size_t m_given = 0;
  int m_error = 0;  // of a read ahead that failed
};

}  // namespace checker
