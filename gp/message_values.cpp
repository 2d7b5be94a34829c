#include "gp/message_values.h"

namespace gp {

std::optional<std::string_view> MessageValue(const Record& record, Keyword keyword,
                                             const MessageDefaults& defaults) {
  if (keyword == Keyword::kComment) return std::nullopt;
  const Value& value = record[keyword];
  if (value.given) return value.text;
  const KeywordInfo& info = Info(keyword);
  if (info.need != Need::kInMessage) return std::nullopt;
  if (keyword == Keyword::kCreationDate) return defaults.creationDate;
  return info.fallback;
}

}  // namespace gp
