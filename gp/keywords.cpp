#include "gp/keywords.h"

#include <algorithm>      // std::ranges::find
#include <unordered_map>  // std::unordered_map

namespace gp {

std::optional<Keyword> FindKeyword(std::string_view name) {
  // Every keyword of every record is looked up: by hash, not along the table.
  static const std::unordered_map<std::string_view, Keyword> kByName = [] {
    std::unordered_map<std::string_view, Keyword> byName;
    for (std::size_t k = 0; k < kKeywords.size(); ++k) {
      byName.emplace(kKeywords[k].name, static_cast<Keyword>(k));
    }
    return byName;
  }();
  const auto found = kByName.find(name);
  if (found == kByName.end()) return std::nullopt;
  return found->second;
}

bool IsSpaceTrackKey(std::string_view name) {
  return std::ranges::find(kSpaceTrackKeys, name) != kSpaceTrackKeys.end();
}

std::optional<Keyword> KeywordLookup::Find(std::string_view name) {
  if (m_at < m_order.size() && m_order[m_at] && Info(*m_order[m_at]).name == name) {
    return m_order[m_at++];
  }
  const std::optional<Keyword> found = FindKeyword(name);
  if (m_at < m_order.size()) {
    m_order[m_at] = found;
  } else {
    m_order.push_back(found);
  }
  ++m_at;
  return found;
}

}  // namespace gp
