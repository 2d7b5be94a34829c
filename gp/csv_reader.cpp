#include "gp/csv_reader.h"

namespace gp {

bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
  fields.clear();
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::string field;
  bool quoted = false;
  for (std::size_t at = 0; at < line.size(); ++at) {
    const char c = line[at];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (at + 1 < line.size() && line[at + 1] == '"') {
        field += '"';
        ++at;
      } else {
        quoted = false;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      fields.push_back(std::move(field));
      field.clear();
    } else {
      field += c;
    }
  }
  fields.push_back(std::move(field));
  return !quoted;
}

void CsvReader::ReadLine(std::string_view line, long long number) {
  if (line.empty() || line == "\r") return;
  const bool closed = SplitCsvLine(line, m_fields);
  if (!m_haveHeader) {
    m_haveHeader = true;
    for (const std::string& name : m_fields) m_columns.push_back({name, FindKeyword(name)});
    return;
  }
  Record record;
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
            {column.name.substr(kUserDefinedPrefix.size()), m_fields[k], place});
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
  m_sink(std::move(record));
}

}  // namespace gp
