#include "cli/gp_line_boundary.h"

#include <cstring>  // std::memchr

#include "cli/line_reader.h"
#include "gp/keywords.h"
#include "gp/kvn_reader.h"

namespace checker {
namespace {

// A line the readers take whole; a longer one comes in pieces, which they pass over.
bool IsWhole(std::string_view lineWithCr) {
  return lineWithCr.size() <= LineReader::kDefaultPieceBytes;
}

// The line's text as LineReader gives it: without the CR of a CR LF.
std::string_view Text(std::string_view lineWithCr, bool endsInLf) {
  if (endsInLf && !lineWithCr.empty() && lineWithCr.back() == '\r') lineWithCr.remove_suffix(1);
  return lineWithCr;
}

bool IsVersionLine(std::string_view text) {
  gp::KeywordLine parts;
  return gp::SplitKeywordLine(text, parts) &&
         parts.keyword == gp::Info(gp::Keyword::kCcsdsOmmVers).name;
}

// Neither blank nor (it may be) a comment: a message has begun. Any line that begins with the
// comment keyword counts as a comment here, so that no chunk ends too early.
bool IsContent(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  return first != std::string_view::npos && !text.substr(first).starts_with("COMMENT");
}

// A row of the CSV reader: a whole line that is not empty.
bool IsRow(std::string_view lineWithCr, bool endsInLf) {
  const std::string_view text = Text(lineWithCr, endsInLf);
  return IsWhole(lineWithCr) && !text.empty() && text != "\r";
}

}  // namespace

std::size_t KvnBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  if (m_scan == kNone) {
    // Once a message has begun, only the lines from `least` on need reading.
    if (m_sawContent && bytes.size() < least) return kNone;
    m_scan = m_sawContent ? least - 1 : 0;
    m_atLineStart = m_scan == 0 || bytes[m_scan - 1] == '\n';
  }
  const char* data = bytes.data();
  while (const auto* lf =
             static_cast<const char*>(std::memchr(data + m_scan, '\n', bytes.size() - m_scan))) {
    const auto end = static_cast<std::size_t>(lf - data);
    const std::string_view line = bytes.substr(m_scan, end - m_scan);
    if (m_atLineStart && IsWhole(line)) {
      const std::string_view text = Text(line, true);
      if (m_scan >= least && m_sawContent && IsVersionLine(text)) return m_scan;
      m_sawContent = m_sawContent || IsContent(text);
    }
    m_atLineStart = true;
    m_scan = end + 1;
  }
  return kNone;
}

void KvnBoundary::Pass(std::string_view bytes) {
  m_start.line += CountLineFeeds(bytes);
  m_scan = kNone;
}

std::size_t CsvBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  std::size_t from = 0;
  if (!m_haveHeader) {
    // The first chunk holds the header row: it ends after it at the earliest.
    for (;;) {
      const std::size_t lf = bytes.find('\n', from);
      if (lf == std::string_view::npos) return kNone;
      const bool header = IsRow(bytes.substr(from, lf - from), true);
      from = lf + 1;
      if (header) break;
    }
  }
  if (bytes.size() < least) return kNone;
  const std::size_t start = std::max(from, least);
  if (start == 0 || bytes[start - 1] == '\n') return start;
  const std::size_t lf = bytes.find('\n', start);
  return lf == std::string_view::npos ? kNone : lf + 1;
}

void CsvBoundary::Pass(std::string_view bytes) {
  m_start.line += CountLineFeeds(bytes);
  for (std::size_t from = 0; from < bytes.size();) {
    std::size_t lf = bytes.find('\n', from);
    const bool endsInLf = lf != std::string_view::npos;
    if (!endsInLf) lf = bytes.size();
    const std::string_view line = bytes.substr(from, lf - from);
    from = lf + 1;
    if (!IsRow(line, endsInLf)) continue;
    if (!m_haveHeader) {
      m_header = Text(line, endsInLf);
      m_haveHeader = true;
    } else {
      ++m_start.records;
    }
  }
}

}  // namespace checker
