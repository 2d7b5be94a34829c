#include "cli/json_boundary.h"

#include <algorithm>  // std::min
#include <bit>        // std::countr_zero
#include <cstdint>    // std::uint64_t

#include "cli/byte_block.h"

namespace checker {
namespace {

// A chunk ends before an object only this close to the end of the one before: the reader stops
// on a run this long without a token, and the run must not fall between two chunks.
constexpr std::size_t kLongestGap = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

struct Escapes {
  std::uint64_t bytes = 0;  // those that a backslash escapes
  bool pastEnd = false;     // the byte after the block is escaped
};

// A run of backslashes escapes the byte after it when its length is odd: its backslashes escape
// one another in pairs. `first`: the block's first byte is escaped by a backslash before it, and
// so escapes nothing if it is a backslash itself.
Escapes EscapedBytes(std::uint64_t backslashes, bool first) {
  constexpr std::uint64_t kEvenBits = 0x5555'5555'5555'5555;
  const std::uint64_t firstBit = first ? 1 : 0;
  const std::uint64_t escaping = backslashes & ~firstBit;
  const std::uint64_t runStarts = escaping & ~(escaping << 1);
  // Adding its first bit to a run carries through the run to the bit after it: the run's
  // length is odd where that bit's parity differs from the first's.
  const std::uint64_t afterEven = escaping + (runStarts & kEvenBits);
  const std::uint64_t afterOdd = escaping + (runStarts & ~kEvenBits);
  Escapes escapes;
  escapes.bytes =
      (afterEven & ~escaping & ~kEvenBits) | (afterOdd & ~escaping & kEvenBits) | firstBit;
  // A run from an odd bit to the last is of odd length; the sum carried out of the block.
  escapes.pastEnd = afterOdd < escaping;
  return escapes;
}

}  // namespace

std::size_t JsonBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  while (m_cuttable && m_scan < bytes.size()) {
    const std::size_t count = std::min(ByteBlock::kBytes, bytes.size() - m_scan);
    const ByteBlock block(bytes.data() + m_scan, count);
    std::uint64_t signs = block.Of<'[', '{', ']', '}'>() & ~InStrings(block, count);
    for (; signs != 0; signs &= signs - 1) {
      const std::size_t at = m_scan + static_cast<std::size_t>(std::countr_zero(signs));
      if (TakeSign(bytes, at, least)) return at;
      if (!m_cuttable) return kNone;
    }
    m_scan += count;
  }
  return kNone;
}

std::uint64_t JsonBoundary::InStrings(const ByteBlock& block, std::size_t count) {
  const std::uint64_t quotes = block.Of<'"'>();
  std::uint64_t backslashes = block.Of<'\\'>();
  for (;;) {
    const Escapes escapes = EscapedBytes(backslashes, m_escaped);
    const std::uint64_t inStrings =
        PrefixXor(quotes & ~escapes.bytes) ^ (m_inString ? ~std::uint64_t{0} : 0);
    // Outside strings a backslash escapes nothing. The state is right up to the first such
    // backslash, and stays as it is from there to the next quote: every backslash among them
    // is outside, and read again as any other byte.
    const std::uint64_t outside = backslashes & ~inStrings;
    if (outside == 0) {
      m_escaped = count == ByteBlock::kBytes ? escapes.pastEnd : (escapes.bytes >> count & 1) != 0;
      m_inString = (inStrings >> (count - 1) & 1) != 0;
      return inStrings;
    }
    const std::uint64_t first = outside & (~outside + 1);
    const std::uint64_t quotesPast = quotes & ~(first - 1);
    const std::uint64_t nextQuote = quotesPast & (~quotesPast + 1);
    backslashes &= ~(nextQuote - first);  // from the first to the quote, or to the end
  }
}

bool JsonBoundary::TakeSign(std::string_view bytes, std::size_t at, std::size_t least) {
  const char c = bytes[at];
  if (c == '[' || c == '{') {
    if (m_depth == 0 && m_root == 0) {
      m_root = c;
      m_cuttable = c == '[';
    }
    if (c == '{' && m_depth == 1 && m_root == '[') {
      const bool close = m_lastClose != kNone && at - m_lastClose <= kLongestGap;
      if (at >= least && close && SignBefore(bytes, at) == ',') return true;
      ++m_records;
    }
    ++m_depth;
  } else {
    if (--m_depth == 1) m_lastClose = at;
    if (m_depth <= 0) m_cuttable = false;  // the array has closed, or was never open
  }
  return false;
}

// No blank is in a string that ends before `at`: the last byte before it that is not a blank
// is outside strings, or the quote that ends one.
char JsonBoundary::SignBefore(std::string_view bytes, std::size_t at) const {
  for (std::size_t before = at; before > 0; --before) {
    if (!IsBlank(bytes[before - 1])) return bytes[before - 1];
  }
  return m_signBeforeChunk;
}

void JsonBoundary::Pass(std::string_view bytes) {
  const long long lineFeeds = CountLineFeeds(bytes);
  m_start.line += lineFeeds;
  const std::size_t lastLf = lineFeeds == 0 ? std::string_view::npos : LastLineFeed(bytes);
  const auto onLastLine = static_cast<long long>(
      lastLf == std::string_view::npos ? bytes.size() : bytes.size() - lastLf - 1);
  m_start.column = (lastLf == std::string_view::npos ? m_start.column : 1) + onLastLine;
  m_start.records += m_records;
  // The next chunk begins with an object in the array, after a comma.
  m_scan = 0;
  m_depth = 1;
  m_signBeforeChunk = ',';
  m_inString = false;
  m_escaped = false;
  m_lastClose = kNone;
  m_records = 0;
}

}  // namespace checker
