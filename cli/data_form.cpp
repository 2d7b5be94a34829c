#include "cli/data_form.h"

#include "gp/keywords.h"

namespace checker {
namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\"";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsGpKeyword(std::string_view name) {
  return gp::FindKeyword(name).has_value() || name.starts_with(gp::kUserDefinedPrefix);
}

}  // namespace

std::optional<DataForm> DataFormNamed(std::string_view name) {
  for (const DataFormName& entry : kDataFormNames) {
    if (entry.name == name) return entry.form;
  }
  return std::nullopt;
}

std::string_view NameOf(DataForm form) {
  for (const DataFormName& entry : kDataFormNames) {
    if (entry.form == form) return entry.name;
  }
  return {};
}

bool HasUtf16Mark(std::string_view head) {
  return head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF");
}

DataForm RecogniseForm(std::string_view head) {
  if (head.starts_with(kUtf8Mark)) head.remove_prefix(kUtf8Mark.size());
  const std::size_t start = head.find_first_not_of(" \t\r\n");
  if (start == std::string_view::npos) return DataForm::kTle;
  head.remove_prefix(start);
  if (head[0] == '<') return DataForm::kXml;
  if (head[0] == '[' || head[0] == '{') return DataForm::kJson;
  const std::string_view line = head.substr(0, head.find('\n'));
  if (line.starts_with("COMMENT ")) return DataForm::kKvn;
  const std::size_t equals = line.find('=');
  if (equals != std::string_view::npos && IsGpKeyword(Trim(line.substr(0, equals)))) {
    return DataForm::kKvn;
  }
  const std::size_t comma = line.find(',');
  if (comma != std::string_view::npos && IsGpKeyword(Trim(line.substr(0, comma)))) {
    return DataForm::kCsv;
  }
  return DataForm::kTle;
}

}  // namespace checker
