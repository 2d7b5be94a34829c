#include "cli/xml_boundary.h"

#include <algorithm>  // std::min
#include <bit>        // std::countl_zero, std::countr_zero, std::popcount
#include <cstdint>    // std::uint64_t
#include <cstring>    // std::memchr

#include "cli/byte_block.h"
#include "gp/xml_names.h"

namespace checker {
namespace {

constexpr std::string_view kComment = "<!--";
constexpr std::string_view kCdata = "<![CDATA[";

// Of the "<" that begins a tag: the ">" that ends it, outside quoted attribute values; kNone
// when it does not end among `bytes`. A byte at a time: a tag is short, and a search through
// the masks costs more than it saves.
std::size_t TagEnd(std::string_view bytes, std::size_t at) {
  char quote = 0;
  for (std::size_t k = at + 1; k < bytes.size(); ++k) {
    const char c = bytes[k];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return k;
    }
  }
  return ChunkBoundary::kNone;
}

// The name of a start tag, from the text between its "<" and ">".
std::string_view NameOf(std::string_view tag) {
  return tag.substr(0, tag.find_first_of(" \t\r\n/"));
}

}  // namespace

std::size_t XmlBoundary::FindEnd(std::string_view bytes, std::size_t least) {
  std::size_t markupUntil = 0;  // where the reading of a markup at a time may stop
  while (m_cuttable && m_scan < bytes.size()) {
    if (m_rootSeen && m_scan >= markupUntil) {
      std::size_t cut = kNone;
      const BlockRead read = ReadBlock(bytes, least, cut);
      if (read == BlockRead::kCut) return cut;
      if (read == BlockRead::kTaken) continue;
      markupUntil = m_scan + ByteBlock::kBytes;
    }
    const auto* lt =
        static_cast<const char*>(std::memchr(bytes.data() + m_scan, '<', bytes.size() - m_scan));
    if (lt == nullptr) {
      m_scan = bytes.size();
      return kNone;
    }
    const auto at = static_cast<std::size_t>(lt - bytes.data());
    bool cut = false;
    const std::size_t end = Markup(bytes, at, least, cut);
    if (cut) return at;
    if (end == kNone) {
      m_scan = at;  // read it again with more bytes
      return kNone;
    }
    m_scan = end;
  }
  return kNone;
}

// The block holds only tags and text: each "<" opens a tag that the next ">" closes, outside
// values in double quotes. Its tags' depths are known from its counts of start and end tags,
// unless it may hold a child of the root, whose tags are then taken one by one. What it cannot
// hold (the markup of comments, CDATA, declarations and processing instructions, a value in
// apostrophes, a ">" in a value or in text, a tag longer than the block) is read a markup at
// a time.
XmlBoundary::BlockRead XmlBoundary::ReadBlock(std::string_view bytes, std::size_t least,
                                              std::size_t& cut) {
  const std::size_t count = std::min(ByteBlock::kBytes, bytes.size() - m_scan);
  const ByteBlock block(bytes.data() + m_scan, count);
  const std::uint64_t opens = block.Of<'<'>();
  const std::uint64_t closes = block.Of<'>'>();
  const std::uint64_t inTags = PrefixXor(opens | closes);  // from each "<" up to its ">"
  if ((opens & ~inTags) != 0 || (closes & inTags) != 0) return BlockRead::kMarkup;
  const std::uint64_t inValues = PrefixXor(block.Of<'"'>() & inTags);
  if ((closes & inValues) != 0 || (block.Of<'\'', '!', '?'>() & inTags & ~inValues) != 0) {
    return BlockRead::kMarkup;
  }
  // A tag that the block does not close is read again with the next.
  const std::size_t taken =
      (inTags >> 63 & 1) != 0 ? 63 - static_cast<std::size_t>(std::countl_zero(opens)) : count;
  if (taken == 0) return BlockRead::kMarkup;
  const std::uint64_t whole = Below(~std::uint64_t{0}, static_cast<unsigned>(taken));
  const std::uint64_t slashes = block.Of<'/'>();
  const std::uint64_t endOpens = opens & slashes >> 1 & whole;
  // Adding a tag's first bit carries through the tag to its ">".
  const std::uint64_t endCloses = (inTags + endOpens) & closes;
  const std::uint64_t startCloses = closes & whole & ~endCloses;
  const std::uint64_t openingCloses = startCloses & ~(slashes << 1);  // of tags that are not empty
  if (m_depth - std::popcount(endCloses) >= 2) {
    m_depth += std::popcount(openingCloses) - std::popcount(endCloses);
    m_scan += taken;
    return BlockRead::kTaken;
  }
  for (std::uint64_t tags = opens & whole; tags != 0; tags &= tags - 1) {
    const auto open = static_cast<unsigned>(std::countr_zero(tags));
    const auto close = static_cast<unsigned>(std::countr_zero(closes & ~Below(closes, open)));
    const std::size_t at = m_scan + open;
    if ((endOpens >> open & 1) != 0) {
      if (--m_depth <= 0) m_cuttable = false;  // after the root nothing is cut
      if (!m_cuttable) return BlockRead::kTaken;
    } else if (m_depth == 1 && at >= least &&
               gp::XmlLocalName(NameOf(bytes.substr(at + 1, close - open - 1))) == "omm") {
      cut = at;
      return BlockRead::kCut;
    } else if ((openingCloses >> close & 1) != 0) {
      ++m_depth;
    }
  }
  m_scan += taken;
  return BlockRead::kTaken;
}

std::size_t XmlBoundary::Markup(std::string_view bytes, std::size_t at, std::size_t least,
                                bool& cut) {
  if (at + 1 >= bytes.size()) return kNone;
  const char second = bytes[at + 1];
  if (second == '/') {
    // An end tag holds no quotes: its ">" ends it.
    const auto* gt =
        static_cast<const char*>(std::memchr(bytes.data() + at, '>', bytes.size() - at));
    if (gt == nullptr) return kNone;
    if (--m_depth <= 0) m_cuttable = false;  // after the root nothing is cut
    return static_cast<std::size_t>(gt - bytes.data()) + 1;
  }
  if (second == '!' || second == '?') return Declaration(bytes, at);
  const std::size_t gt = TagEnd(bytes, at);
  if (gt == kNone) return kNone;
  const bool empty = bytes[gt - 1] == '/';
  if (!m_rootSeen) {
    const std::string_view name = NameOf(bytes.substr(at + 1, gt - at - 1));
    m_rootSeen = true;
    m_cuttable = gp::XmlLocalName(name) == "ndm" && !empty;
    m_rootStart = "<" + std::string(name) + ">";
    m_rootEnd = "</" + std::string(name) + ">";
  } else if (m_depth == 1 && at >= least &&
             gp::XmlLocalName(NameOf(bytes.substr(at + 1, gt - at - 1))) == "omm") {
    cut = true;
    return at;
  }
  if (!empty) ++m_depth;
  return gt + 1;
}

std::size_t XmlBoundary::Declaration(std::string_view bytes, std::size_t at) {
  const std::string_view rest = bytes.substr(at);
  if (rest.size() < kCdata.size()) return kNone;
  const auto after = [&](std::string_view closing, std::size_t from) {
    const std::size_t found = bytes.find(closing, from);
    return found == std::string_view::npos ? kNone : found + closing.size();
  };
  if (rest.starts_with(kComment)) return after("-->", at + kComment.size());
  if (rest.starts_with(kCdata)) return after("]]>", at + kCdata.size());
  if (rest[1] == '?') return after("?>", at + 2);
  m_cuttable = false;  // a document type declaration
  return kNone;
}

void XmlBoundary::Pass(std::string_view bytes) {
  // Lines end at LF, CR LF or a CR alone, as XML reads them.
  long long breaks = CountLineFeeds(bytes);
  std::size_t lastBreak = breaks == 0 ? std::string_view::npos : LastLineFeed(bytes);
  for (const char* cr = bytes.data();
       (cr = static_cast<const char*>(std::memchr(cr, '\r', bytes.data() + bytes.size() - cr)));
       ++cr) {
    const auto at = static_cast<std::size_t>(cr - bytes.data());
    if (at + 1 < bytes.size() && bytes[at + 1] == '\n') continue;
    ++breaks;
    if (lastBreak == std::string_view::npos || at > lastBreak) lastBreak = at;
  }
  m_start.line += breaks;
  if (lastBreak == std::string_view::npos) {
    m_start.column += gp::XmlColumns(bytes);
  } else {
    m_start.column = 1 + gp::XmlColumns(bytes.substr(lastBreak + 1));
  }
  // The next chunk begins with an <omm> inside the root.
  m_scan = 0;
  m_depth = 1;
}

}  // namespace checker
