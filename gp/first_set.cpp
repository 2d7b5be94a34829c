#include "gp/first_set.h"

#include <algorithm>  // std::ranges::count_if, std::min
#include <optional>   // std::optional
#include <vector>     // std::vector

#include "gp/csv_reader.h"
#include "gp/json_reader.h"
#include "gp/kvn_reader.h"
#include "gp/text_source.h"
#include "gp/xml_reader.h"

namespace gp {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n";
constexpr std::string_view kNoRecord = "no GP record in the text";

// The text from its first character that is neither a blank nor the byte-order mark.
std::string_view Start(std::string_view text) {
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

bool IsKvnLine(std::string_view line) {
  if (line.starts_with("COMMENT ") || line == "COMMENT") return true;
  KeywordLine parts;
  return SplitKeywordLine(line, parts) && FindKeyword(parts.keyword).has_value();
}

bool IsCsvHeader(std::string_view line) {
  std::vector<std::string_view> fields;
  std::string unquoted;
  if (!SplitCsvLine(line, fields, unquoted) || fields.size() < 2) return false;
  constexpr std::ptrdiff_t kKnownNeeded = 2;
  return std::ranges::count_if(fields, [](std::string_view field) {
           return FindKeyword(field).has_value();
         }) >= kKnownNeeded;
}

// Hands each line of `text`, without its line end, to `read` with its number from 1.
template <typename LineReader>
void ReadLines(std::string_view text, LineReader& reader) {
  long long number = 0;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    reader.ReadLine(line, ++number);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

std::string Placed(const std::string& place, const std::string& words) {
  return place.empty() ? words : place + ": " + words;
}

}  // namespace

TextForm RecogniseForm(std::string_view text) {
  const std::string_view start = Start(text);
  if (start.starts_with('<')) return TextForm::kXml;
  if (start.starts_with('{') || start.starts_with('[')) return TextForm::kJson;
  std::string_view line = start.substr(0, std::min(start.find('\n'), start.size()));
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (IsKvnLine(line)) return TextForm::kKvn;
  if (IsCsvHeader(line)) return TextForm::kCsv;
  return TextForm::kOther;
}

FirstSet ReadFirstSet(std::string_view text, TextForm form) {
  long long records = 0;
  std::optional<Record> first;
  const RecordSink keepFirst = [&](Record&& record) {
    if (++records == 1) first = std::move(record);
  };
  std::optional<StreamFailure> failure;
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  TextSource source(text);
  switch (form) {
    case TextForm::kKvn: {
      KvnReader reader(keepFirst);
      ReadLines(text, reader);
      reader.Finish();
      break;
    }
    case TextForm::kCsv: {
      CsvReader reader(keepFirst);
      ReadLines(text, reader);
      break;
    }
    case TextForm::kJson:
      failure = ReadJson(source, keepFirst);
      break;
    case TextForm::kXml:
      failure = ReadXml(source, keepFirst);
      break;
    case TextForm::kOther:
      break;
  }
  FirstSet result{.records = records, .set = base::Failure(std::string(kNoRecord))};
  if (first) {
    base::Outcome<Fault, TleText> set = RecordToTle(*first);
    if (set.Failed()) {
      result.set = base::Failure(Placed(PlaceWords(set.Reason().place), FaultWords(set.Reason())));
    } else {
      result.set = set.Result();
    }
  } else if (failure) {
    result.set =
        base::Failure(Placed(PlaceWords({failure->line, failure->column, 0}), failure->words));
  }
  return result;
}

}  // namespace gp
