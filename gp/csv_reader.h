#pragma once
// Reads GP data in CSV: a header row of keywords in any order, then one record a row. A row is
// one line; a field may be quoted ("a, b" and "" for a quote). An empty field gives no value.

#include <optional>     // std::optional
#include <string>       // std::string
#include <string_view>  // std::string_view
#include <vector>       // std::vector

#include "gp/kvn_reader.h"
#include "gp/record.h"

namespace gp {

class CsvReader {
 public:
  explicit CsvReader(RecordSink sink) : m_sink(std::move(sink)) {}

  // One line without its line end; `number` counts from 1.
  void ReadLine(std::string_view line, long long number);
  // The lines that follow are a piece of a file whose header row is `header`, after `rowsBefore`
  // rows of records.
  void ContinueAfter(std::string_view header, long long rowsBefore);

 private:
  struct Column {
    std::string name;
    std::optional<Keyword> keyword;
  };

  RecordSink m_sink;
  std::vector<Column> m_columns;
  bool m_haveHeader = false;
  long long m_rows = 0;
  // Kept from row to row, with the room their texts took.
  std::vector<std::string_view> m_fields;
  std::string m_unquoted;
  Record m_record;
};

// Splits a CSV line into `fields`, each a view into the line or, for a field with quotes, into
// `unquoted`, which holds such fields' texts with their quotes taken away; the views last as long
// as the line and `unquoted`, until the next split. False when a quoted field does not close.
bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields,
                  std::string& unquoted);

}  // namespace gp
