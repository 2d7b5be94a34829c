#pragma once
// Where a chunk of GP data read a line at a time may end: KVN before the version line that
// begins a message, CSV at any row after the header row.

#include <cstddef>      // std::size_t
#include <string>       // std::string
#include <string_view>  // std::string_view

#include "cli/chunk_boundary.h"

namespace checker {

// A chunk ends before a line "CCSDS_OMM_VERS = ...", which begins the next message once the
// input has had anything but comments: before then a version line goes on the message that
// its comments began.
class KvnBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;

 private:
  std::size_t m_scan = kNone;  // where the search goes on; kNone before it begins
  bool m_atLineStart = false;  // m_scan is where a line begins
  bool m_sawContent = false;   // a line of the input before m_scan is neither blank nor comment
};

// A chunk ends where a line begins, once the header row is behind: every row is read on its
// own (a quote left open is a fault of its row). The next chunk's start counts the rows before
// it, and each chunk after the first is read with the header row that this rule keeps.
class CsvBoundary final : public ChunkBoundary {
 public:
  std::size_t FindEnd(std::string_view bytes, std::size_t least) override;
  void Pass(std::string_view bytes) override;

  // The header row, once a chunk that holds it has been handed out.
  [[nodiscard]] const std::string& Header() const { return m_header; }

 private:
  std::string m_header;
  bool m_haveHeader = false;
};

}  // namespace checker
