#include "gp/kvn_reader.h"

#include <algorithm>  // std::ranges::none_of
#include <string>     // std::string

namespace gp {
namespace {

constexpr std::string_view kCommentKeyword = "COMMENT";

// A blank around a keyword or value: space, tab, or the CR of a CR LF line end. Tested byte by
// byte, since every line passes through here several times.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The index of the first byte that is no blank; the text's size when there is none.
std::size_t FirstNonBlank(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && IsBlank(text[at])) ++at;
  return at;
}

std::string_view Trim(std::string_view text) {
  const std::size_t first = FirstNonBlank(text);
  std::size_t end = text.size();
  while (end > first && IsBlank(text[end - 1])) --end;
  return text.substr(first, end - first);
}

}  // namespace

bool SplitKeywordLine(std::string_view line, KeywordLine& parts) {
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return false;
  // The keyword begins at the line's first byte that is no blank, which is at the "=" at most.
  const std::size_t first = FirstNonBlank(line);
  parts.column = static_cast<long long>(first) + 1;
  parts.keyword = Trim(line.substr(first, equals - first));
  parts.value = Trim(line.substr(equals + 1));
  parts.written = parts.value;
  parts.unit = {};
  if (!parts.value.empty() && parts.value.back() == ']') {
    const std::size_t open = parts.value.rfind('[');
    if (open != std::string_view::npos) {
      parts.unit = Trim(parts.value.substr(open + 1, parts.value.size() - open - 2));
      parts.value = Trim(parts.value.substr(0, open));
    }
  }
  return true;
}

void KvnReader::Begin(long long number) {
  Finish();
  m_record.Clear();
  m_lookup.NextRecord();
  m_record.place = {number, 0, 0};
  m_open = true;
  m_block = Block::kHeader;
}

void KvnReader::ReadLine(std::string_view line, long long number) {
  const std::string_view text = Trim(line);
  if (text.empty()) return;
  const auto column = static_cast<long long>(text.data() - line.data()) + 1;
  if (text.substr(0, kCommentKeyword.size()) == kCommentKeyword &&
      (text.size() == kCommentKeyword.size() || text[kCommentKeyword.size()] == ' ' ||
       text[kCommentKeyword.size()] == '\t')) {
    if (!m_open) Begin(number);
    m_comments.emplace_back(Trim(text.substr(kCommentKeyword.size())));
    return;
  }
  KeywordLine parts;
  if (!SplitKeywordLine(line, parts)) {
    if (!m_open) Begin(number);
    m_record.faults.push_back(
        {FaultKind::kNotKeywordLine, "", std::string(text), {number, column, 0}, ""});
    return;
  }
  // A version line begins the next message, unless only comments came before it.
  const bool version = parts.keyword == Info(Keyword::kCcsdsOmmVers).name;
  if (!m_open || (version && !OnlyComments())) Begin(number);
  const Place place{number, parts.column, 0};
  const std::optional<Keyword> keyword = m_lookup.Find(parts.keyword);
  if (keyword && Info(*keyword).kind == ValueKind::kNumber) {
    Take(parts.keyword, keyword, parts.value, place);
    m_record[*keyword].unit = parts.unit;
  } else {
    // Only numbers carry units: a name may end in brackets of its own.
    Take(parts.keyword, keyword, parts.written, place);
  }
}

void KvnReader::KeepComments(Block block) {
  for (std::string& comment : m_comments) m_record.comments.push_back({block, std::move(comment)});
  m_comments.clear();
}

void KvnReader::Take(std::string_view name, std::optional<Keyword> keyword, std::string_view value,
                     Place place) {
  if (!m_comments.empty()) {
    KeepComments(keyword ? std::max(Info(*keyword).block, m_block) : m_block);
  }
  if (!keyword) {
    if (name.substr(0, kUserDefinedPrefix.size()) == kUserDefinedPrefix &&
        name.size() > kUserDefinedPrefix.size()) {
      m_record.userParameters.push_back(
          {std::string(name.substr(kUserDefinedPrefix.size())), std::string(value), place});
      m_block = Block::kUserDefined;
      return;
    }
    m_record.faults.push_back({FaultKind::kUnknownKeyword, std::string(name), "", place, ""});
    return;
  }
  const KeywordInfo& info = Info(*keyword);
  if (m_record.Has(*keyword)) {
    m_record.faults.push_back({FaultKind::kTwice, std::string(name), "", place, ""});
    return;
  }
  if (info.block < m_block) {
    m_record.faults.push_back({FaultKind::kOutOfBlock, std::string(name),
                               std::string(kBlockNames[static_cast<std::size_t>(m_block)]), place,
                               std::string(kBlockNames[static_cast<std::size_t>(info.block)])});
  } else {
    m_block = info.block;
  }
  m_record.Set(*keyword, value, place);
}

bool KvnReader::OnlyComments() const {
  return m_record.userParameters.empty() && m_record.comments.empty() && m_record.faults.empty() &&
         std::ranges::none_of(m_record.values, [](const Value& value) { return value.given; });
}

void KvnReader::Finish() {
  if (!m_open) return;
  KeepComments(m_block);
  m_open = false;
  m_sink(std::move(m_record));
}

}  // namespace gp
