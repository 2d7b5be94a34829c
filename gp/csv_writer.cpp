#include "gp/csv_writer.h"

#include <algorithm>  // std::ranges::find

#include "gp/message_values.h"

namespace gp {
namespace {

void WriteField(std::string_view text, std::string& out) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) {
    out += text;
    return;
  }
  out += '"';
  for (const char c : text) {
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
}

// A value the CSV form can leave out without losing anything: the header's, and metadata that
// says what the form takes for granted.
bool LeftOutSafely(const Record& record, Keyword keyword) {
  const KeywordInfo& info = Info(keyword);
  if (info.block == Block::kHeader) return true;
  const Value& value = record[keyword];
  if (keyword == Keyword::kMeanElementTheory) return value.text.starts_with("SGP");
  return info.block == Block::kMetadata && value.text == info.fallback;
}

}  // namespace

void WriteCsvHeader(std::string& out) {
  for (const Keyword keyword : kTableKeywords) {
    if (keyword != kTableKeywords.front()) out += ',';
    out += Info(keyword).name;
  }
  out += '\n';
}

std::optional<Fault> WriteCsvRow(const Record& record, std::string& out) {
  for (std::size_t k = 0; k < kKeywords.size(); ++k) {
    const auto keyword = static_cast<Keyword>(k);
    if (!record.Has(keyword) ||
        std::ranges::find(kTableKeywords, keyword) != kTableKeywords.end() ||
        LeftOutSafely(record, keyword)) {
      continue;
    }
    return Fault{FaultKind::kNoColumn, std::string(kKeywords[k].name), "", record[keyword].place,
                 ""};
  }
  if (!record.userParameters.empty()) {
    const UserParameter& parameter = record.userParameters.front();
    return Fault{FaultKind::kNoColumn, std::string(kUserDefinedPrefix) + parameter.name, "",
                 parameter.place, ""};
  }
  for (const Keyword keyword : kTableKeywords) {
    if (keyword != kTableKeywords.front()) out += ',';
    WriteField(record[keyword].text, out);
  }
  out += '\n';
  return std::nullopt;
}

}  // namespace gp
