#include "gp/csv_reader.h"

#include <tuple>    // std::tie
#include <utility>  // std::pair

namespace gp {

namespace {

// The field from `at`, where a quote opens a quoted part, to its end, appended to `unquoted`
// without its quotes ("a, b" and "" for a quote): the index of the comma that ends it, or the
// line's size, and whether every quoted part closes.
std::pair<std::size_t, bool> UnquoteField(std::string_view line, std::size_t at,
                                          std::string& unquoted) {
  bool quoted = false;
  for (; at < line.size(); ++at) {
    const char c = line[at];
    if (!quoted && c == ',') break;
    if (c != '"') {
      unquoted += c;
    } else if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
      unquoted += '"';
      ++at;
    } else {
      quoted = !quoted;
    }
  }
  return {at, !quoted};
}

}  // namespace

bool SplitCsvLine(std::string_view line, std::vector<std::string_view>& fields,
                  std::string& unquoted) {
  fields.clear();
  unquoted.clear();
  // No field's text is longer without its quotes: the views into it never move.
  unquoted.reserve(line.size());
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t start = 0;
  for (;;) {
    std::size_t at = start;
    while (at < line.size() && line[at] != ',' && line[at] != '"') ++at;
    bool closed = true;
    if (at < line.size() && line[at] == '"') {
      const std::size_t first = unquoted.size();
      unquoted.append(line.substr(start, at - start));
      std::tie(at, closed) = UnquoteField(line, at, unquoted);
      fields.push_back(std::string_view(unquoted).substr(first));
    } else {
      fields.push_back(line.substr(start, at - start));
    }
    if (at == line.size()) return closed;
    start = at + 1;
  }
}

void CsvReader::ContinueAfter(std::string_view header, long long rowsBefore) {
  m_columns.clear();
  m_haveHeader = false;
  ReadLine(header, 0);
  m_rows = rowsBefore;
}

void CsvReader::ReadLine(std::string_view line, long long number) {
  if (line.empty() || line == "\r") return;
  const bool closed = SplitCsvLine(line, m_fields, m_unquoted);
  if (!m_haveHeader) {
    m_haveHeader = true;
    for (const std::string_view name : m_fields) {
      m_columns.push_back({std::string(name), FindKeyword(name)});
    }
    return;
  }
  Record& record = m_record;
  record.Clear();
  record.place = {number, 0, ++m_rows};
  const Place place = record.place;
  if (!closed) record.faults.push_back({FaultKind::kUnclosedQuote, "", "", place, ""});
  if (m_fields.size() != m_columns.size()) {
    record.faults.push_back({FaultKind::kFieldCount, "", std::to_string(m_fields.size()), place,
                             std::to_string(m_columns.size())});
  }
  const std::size_t count = std::min(m_fields.size(), m_columns.size());
  for (std::size_t k = 0; k < count; ++k) {
    const Column& column = m_columns[k];
    if (m_fields[k].empty()) continue;
    if (!column.keyword) {
      if (column.name.starts_with(kUserDefinedPrefix)) {
        record.userParameters.push_back(
            {column.name.substr(kUserDefinedPrefix.size()), std::string(m_fields[k]), place});
      } else {
        const FaultKind kind =
            IsSpaceTrackKey(column.name) ? FaultKind::kSpaceTrackKey : FaultKind::kUnknownKeyword;
        record.faults.push_back({kind, column.name, "", place, ""});
      }
    } else if (record.Has(*column.keyword)) {
      record.faults.push_back({FaultKind::kTwice, column.name, "", place, ""});
    } else {
      record.Set(*column.keyword, m_fields[k], place);
    }
  }
  m_sink(std::move(record));  // the sink may take the texts; Clear makes the record anew
}

}  // namespace gp
