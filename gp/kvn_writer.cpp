#include "gp/kvn_writer.h"

namespace gp {
namespace {

constexpr std::size_t kKeywordColumnWidth = 14;

void WriteLine(std::string_view keyword, std::string_view value, std::string_view unit,
               std::string& out) {
  out += keyword;
  if (keyword.size() < kKeywordColumnWidth) out.append(kKeywordColumnWidth - keyword.size(), ' ');
  out += " = ";
  out += value;
  if (!unit.empty()) {
    out += " [";
    out += unit;
    out += ']';
  }
  out += '\n';
}

void WriteComments(const Record& record, Block block, std::string& out) {
  // The header's comments follow the version line, the first of every message.
  for (const Comment& comment : record.comments) {
    if (comment.block != block) continue;
    out += "COMMENT ";
    out += comment.text;
    out += '\n';
  }
}

}  // namespace

void WriteKvn(const Record& record, const MessageDefaults& defaults, std::string& out) {
  constexpr auto kVersion = Keyword::kCcsdsOmmVers;
  static_assert(kVersion == Keyword{} && Info(kVersion).need == Need::kInMessage);
  WriteLine(Info(kVersion).name, *MessageValue(record, kVersion, defaults), "", out);
  std::size_t k = 1;
  while (k < kKeywords.size()) {
    const Block block = kKeywords[k].block;
    const std::size_t blockStart = block == Block::kHeader ? 0 : out.size();
    WriteComments(record, block, out);
    for (; k < kKeywords.size() && kKeywords[k].block == block; ++k) {
      const auto keyword = static_cast<Keyword>(k);
      const std::optional<std::string_view> value = MessageValue(record, keyword, defaults);
      if (value) WriteLine(kKeywords[k].name, *value, record[keyword].unit, out);
    }
    if (out.size() > blockStart) out += '\n';
  }
  const std::size_t userStart = out.size();
  WriteComments(record, Block::kUserDefined, out);
  for (const UserParameter& parameter : record.userParameters) {
    WriteLine(std::string(kUserDefinedPrefix) + parameter.name, parameter.text, "", out);
  }
  if (out.size() > userStart) out += '\n';
}

}  // namespace gp
