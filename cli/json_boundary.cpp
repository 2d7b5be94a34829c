#include "cli/json_boundary.h"

#include <array>    // std::array
#include <cstring>  // std::memchr

namespace checker {
namespace {

// A chunk ends before an object only this close to the end of the one before: the reader stops
// on a run this long without a token, and the run must not fall between two chunks.
constexpr std::size_t kLongestGap = 4096;

enum class Kind : unsigned char { kOther, kBlank, kSign };

// What each byte is to the reading outside strings: a blank, a quote, bracket or brace, or
// anything else (a number's, a literal's, a colon, a comma).
constexpr std::array<Kind, 256> kKinds = [] {
  std::array<Kind, 256> kinds{};
  for (const unsigned char blank : {' ', '\t', '\n', '\r'}) kinds[blank] = Kind::kBlank;
  for (const unsigned char sign : {'"', '[', ']', '{', '}'}) kinds[sign] = Kind::kSign;
  return kinds;
}();

Kind KindOf(char c) { return kKinds[static_cast<unsigned char>(c)]; }

// The end of the string whose text begins at `from`: the position of its closing quote, or
// kNone when it does not close among `bytes`.
std::size_t StringEnd(std::string_view bytes, std::size_t from) {
  const char* data = bytes.data();
  while (from < bytes.size()) {
    const auto* quote =
        static_cast<const char*>(std::memchr(data + from, '"', bytes.size() - from));
    if (quote == nullptr) return ChunkBoundary::kNone;
    const auto at = static_cast<std::size_t>(quote - data);
    const auto* escape = static_cast<const char*>(std::memchr(data + from, '\\', at - from));
    if (escape == nullptr) return at;
    from = static_cast<std::size_t>(escape - data) + 2;  // past the escape and what it escapes
  }
  return ChunkBoundary::kNone;
}

}  // namespace

std::size_t JsonBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  if (!m_cuttable) return kNone;
  return Scan(bytes, least);
}

std::size_t JsonBoundary::Scan(std::string_view bytes, std::size_t least) {
  while (m_cuttable && m_scan < bytes.size()) {
    if (m_inString) {
      const std::size_t end = StringEnd(bytes, m_scan);
      if (end == kNone) return kNone;  // read again from the string's first byte
      m_inString = false;
      m_lastSign = '"';
      m_scan = end + 1;
      continue;
    }
    // Up to the next quote, bracket or brace only the last character that is not a blank
    // counts, as the one before an object.
    std::size_t at = m_scan;
    char lastSign = m_lastSign;
    for (; at < bytes.size() && KindOf(bytes[at]) != Kind::kSign; ++at) {
      if (KindOf(bytes[at]) == Kind::kOther) lastSign = bytes[at];
    }
    m_scan = at;
    m_lastSign = lastSign;
    if (at == bytes.size()) break;
    if (TakeSign(bytes[at], least)) return m_scan;
    ++m_scan;
  }
  return kNone;
}

bool JsonBoundary::TakeSign(char c, std::size_t least) {
  switch (c) {
    case '"':
      m_inString = true;
      break;
    case '[':
    case '{':
      if (m_depth == 0 && m_root == 0) {
        m_root = c;
        m_cuttable = c == '[';
      }
      if (c == '{' && m_depth == 1 && m_root == '[') {
        const bool close = m_lastClose != kNone && m_scan - m_lastClose <= kLongestGap;
        if (m_scan >= least && m_lastSign == ',' && close) return true;
        ++m_records;
      }
      ++m_depth;
      break;
    case ']':
    case '}':
      if (--m_depth == 1) m_lastClose = m_scan;
      if (m_depth <= 0) m_cuttable = false;  // the array has closed, or was never open
      break;
    default:
      break;
  }
  m_lastSign = c;
  return false;
}

void JsonBoundary::Pass(std::string_view bytes) {
  const long long lineFeeds = CountLineFeeds(bytes);
  m_start.line += lineFeeds;
  const std::size_t lastLf = bytes.rfind('\n');
  const auto onLastLine = static_cast<long long>(
      lastLf == std::string_view::npos ? bytes.size() : bytes.size() - lastLf - 1);
  m_start.column = (lastLf == std::string_view::npos ? m_start.column : 1) + onLastLine;
  m_start.records += m_records;
  // The next chunk begins with an object in the array.
  m_scan = 0;
  m_depth = 1;
  m_lastSign = ',';
  m_inString = false;
  m_lastClose = kNone;
  m_records = 0;
}

}  // namespace checker
