#include "cli/set_boundary.h"

#include <cstring>  // std::memchr

#include "cli/line_text.h"

namespace checker {
namespace {

bool ClosesEveryRecord(std::string_view text) {
  return text.empty() || ClassifyLine(text) == LineKind::kElement2;
}

}  // namespace

std::size_t SetBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  if (m_scan == kNone) {
    if (bytes.size() < least) return kNone;
    m_scan = least - 1;
    m_lineStart = m_scan;
    m_atLineStart = m_scan == 0 || bytes[m_scan - 1] == '\n';
  }
  const char* data = bytes.data();
  while (const auto* lf =
             static_cast<const char*>(std::memchr(data + m_scan, '\n', bytes.size() - m_scan))) {
    const auto end = static_cast<std::size_t>(lf - data);
    std::string_view text = bytes.substr(m_lineStart, end - m_lineStart);
    if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
    if (m_atLineStart && ClosesEveryRecord(text)) return end + 1;
    m_atLineStart = true;
    m_lineStart = m_scan = end + 1;
  }
  m_scan = bytes.size();
  return kNone;
}

void SetBoundary::Pass(std::string_view bytes) {
  m_start.line += CountLineFeeds(bytes);
  m_scan = kNone;
}

}  // namespace checker
