#pragma once
// Reads the KVN form of the Orbit Mean-Elements Message a line at a time, and hands over each
// record as soon as the next begins or the text ends: one message's record in memory at a time.

#include <functional>   // std::function
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/record.h"

namespace gp {

using RecordSink = std::function<void(Record&&)>;

class KvnReader {
 public:
  explicit KvnReader(RecordSink sink) : m_sink(std::move(sink)) {}

  // One line without its line end; `number` counts from 1.
  void ReadLine(std::string_view line, long long number);
  // Hands over the last record.
  void Finish();

 private:
  void Begin(long long number);
  void Take(std::string_view name, std::optional<Keyword> keyword, std::string_view value,
            Place place);
  void KeepComments(Block block);
  [[nodiscard]] bool OnlyComments() const;

  RecordSink m_sink;
  Record m_record;
  KeywordLookup m_lookup;
  bool m_open = false;
  Block m_block = Block::kHeader;
  // Comments open a block: they belong to the block of the keyword that follows them.
  std::vector<std::string> m_comments;
};

// The keyword and value of a line "KEYWORD = value [unit]", blanks around each taken away; the
// unit, when the value ends in one, apart. False for a line with no "=".
struct KeywordLine {
  std::string_view keyword;
  std::string_view value;
  std::string_view unit;
  std::string_view written;  // all that follows the "=", a unit in brackets included
  long long column = 0;      // of the keyword, from 1
};
bool SplitKeywordLine(std::string_view line, KeywordLine& parts);

}  // namespace gp
