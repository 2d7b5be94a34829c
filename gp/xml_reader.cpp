#include "gp/xml_reader.h"

#include <expat.h>

#include <algorithm>  // std::ranges::find_if, std::ranges::any_of, std::min, std::copy
#include <cstdint>    // std::uint64_t
#include <cstring>    // std::memcpy
#include <string>     // std::string

#include "gp/piece_source.h"
#include "gp/text_source.h"
#include "gp/xml_names.h"

namespace gp {
namespace {

// No value of GP data is longer, and no element's start lies further on.
constexpr std::size_t kLongestValue = std::size_t{64} * 1024;
constexpr std::size_t kLongestSilence = std::size_t{1024} * 1024;

// The elements between an <omm> and its blocks, which hold no value of their own.
bool IsFrame(std::string_view name) {
  return name == "body" || name == "segment" || name == "data";
}

std::string_view Attribute(const XML_Char** attributes, std::string_view wanted) {
  for (const XML_Char** at = attributes; *at != nullptr; at += 2) {
    if (XmlLocalName(at[0]) == wanted) return at[1];
  }
  return {};
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Where expat stands, as a place in the whole document.
Place Here(XML_Parser parser, const PiecePlaces& places) {
  const auto line = static_cast<long long>(XML_GetCurrentLineNumber(parser));
  const auto column = static_cast<long long>(XML_GetCurrentColumnNumber(parser)) + 1;
  return {places.Line(line), places.Column(line, column), 0};
}

// The places of the elements that a reader asks for, in the whole document. Fed a piece at a
// time, expat counts lines and columns over every byte of each piece as it ends, asked or not,
// and gives its count. A document in memory is parsed in one final piece, where expat counts
// nothing unless asked; its places are counted here instead, from one asked for to the next,
// as expat counts them: CR LF, CR and LF each end a line, and a column is a character.
class PlaceCounter {
 public:
  PlaceCounter(XML_Parser parser, const PiecePlaces& places) : m_parser(parser), m_places(places) {}

  // The document, whole, where expat parses it.
  void CountIn(const char* document) { m_document = document; }

  // Where the element that expat hands over begins.
  [[nodiscard]] Place Here() {
    if (m_document == nullptr) return gp::Here(m_parser, m_places);
    MoveTo(static_cast<std::size_t>(XML_GetCurrentByteIndex(m_parser)));
    return {m_places.Line(m_line), m_places.Column(m_line, m_column + 1), 0};
  }

 private:
  // An element begins with "<", so that no CR LF pair stands across `at`. Eight bytes at a time
  // where none of them can be a line break.
  void MoveTo(std::size_t at) {
    const char* const to = m_document + at;
    const char* lineStart = nullptr;  // after the last line break before `to`, if one is
    for (const char* byte = m_document + m_at; byte < to;) {
      if (to - byte >= 8 && !MayHoldBreak(byte)) {
        byte += 8;
        continue;
      }
      for (const char* const stop = std::min(byte + 8, to); byte < stop; ++byte) {
        if (*byte != '\n' && *byte != '\r') continue;
        if (*byte == '\r' && byte + 1 < to && byte[1] == '\n') ++byte;
        ++m_line;
        lineStart = byte + 1;
      }
    }
    const char* const counted = lineStart != nullptr ? lineStart : m_document + m_at;
    const long long columns = XmlColumns(std::string_view(counted, to - counted));
    m_column = lineStart != nullptr ? columns : m_column + columns;
    m_at = at;
  }

  // Whether any of the eight bytes at `bytes` may be a line break: is below 14 (CR is 13).
  static bool MayHoldBreak(const char* bytes) {
    constexpr std::uint64_t kOnes = 0x0101010101010101U;
    constexpr std::uint64_t kHighBits = 0x8080808080808080U;
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return ((word - kOnes * 14) & ~word & kHighBits) != 0;
  }

  XML_Parser m_parser;
  const PiecePlaces& m_places;
  const char* m_document = nullptr;
  std::size_t m_at = 0;    // the byte of the last place counted
  long long m_line = 1;    // its line
  long long m_column = 0;  // the characters before it on its line
};

class OmmBuilder {
 public:
  OmmBuilder(XML_Parser parser, PlaceCounter& places, const RecordSink& sink)
      : m_parser(parser), m_places(places), m_sink(sink) {}

  // Only a value's own text is kept: what stands between other tags goes at each of them.
  static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto* builder = static_cast<OmmBuilder*>(self);
    builder->m_text.clear();
    builder->Start(XmlLocalName(name), attributes);
  }
  static void OnEnd(void* self, const XML_Char* name) {
    auto* builder = static_cast<OmmBuilder*>(self);
    builder->End(XmlLocalName(name));
    builder->m_text.clear();
  }
  static void OnText(void* self, const XML_Char* text, int length) {
    static_cast<OmmBuilder*>(self)->Text(std::string_view(text, static_cast<std::size_t>(length)));
  }
  static void OnDoctype(void* self, const XML_Char* /*name*/, const XML_Char* /*system*/,
                        const XML_Char* /*public*/, int /*internal*/) {
    static_cast<OmmBuilder*>(self)->Stop(
        "a document type declaration, which GP data never have: no DTD is read");
  }

  [[nodiscard]] const std::string& Refusal() const { return m_refusal; }
  [[nodiscard]] bool SawEvent() {
    const bool saw = m_event;
    m_event = false;
    return saw;
  }

 private:
  [[nodiscard]] Place Here() const { return m_places.Here(); }

  void Stop(std::string words) {
    if (m_refusal.empty()) m_refusal = std::move(words);
    (void)XML_StopParser(m_parser, XML_FALSE);
  }

  void Start(std::string_view name, const XML_Char** attributes) {
    m_event = true;
    m_leafOpen = false;
    ++m_depth;
    if (m_depth == 1 && name != "ndm" && name != "omm") {
      Stop("the document's root is <" + std::string(name) + ">, not <ndm> or <omm>");
      return;
    }
    if (name == "omm") {
      m_record.Clear();
      m_lookup.NextRecord();
      m_record.place = Here();
      m_inOmm = true;
      m_block = Block::kHeader;
      const std::string_view version = Attribute(attributes, "version");
      if (!version.empty()) m_record.Set(Keyword::kCcsdsOmmVers, version, Here());
      return;
    }
    if (!m_inOmm) return;
    const auto block = std::ranges::find_if(
        kXmlBlockElements, [&](const auto& element) { return element.first == name; });
    if (block != kXmlBlockElements.end()) {
      m_block = block->second;
      return;
    }
    m_leafPlace = Here();
    m_text.clear();
    m_units = Attribute(attributes, "units");
    if (name == kXmlUserParameter) m_parameter = Attribute(attributes, "parameter");
    m_leafOpen = !IsFrame(name);
  }

  void Text(std::string_view text) {
    m_event = true;
    if (m_text.size() + text.size() > kLongestValue) {
      Stop("a value longer than " + std::to_string(kLongestValue / 1024) + " KiB");
      return;
    }
    m_text += text;
  }

  void End(std::string_view name) {
    m_event = true;
    --m_depth;
    if (m_leafOpen) {
      // The end of the element that began last, with no element inside: a keyword's value.
      m_leafOpen = false;
      Take(name, Trim(m_text));
      m_text.clear();
      return;
    }
    if (name == "omm") {
      m_inOmm = false;
      m_sink(std::move(m_record));
      return;
    }
    if (!m_inOmm || std::ranges::any_of(kXmlBlockElements, [&](const auto& element) {
          return element.first == name;
        })) {
      return;
    }
    if (IsFrame(name)) return;
    Take(name, Trim(m_text));
    m_text.clear();
  }

  void Take(std::string_view name, std::string_view value) {
    if (name == "COMMENT") {
      m_record.comments.push_back({m_block, std::string(value)});
      return;
    }
    if (name == kXmlUserParameter) {
      m_record.userParameters.push_back({m_parameter, std::string(value), m_leafPlace});
      return;
    }
    const std::optional<Keyword> keyword = m_lookup.Find(name);
    if (!keyword) {
      m_record.faults.push_back(
          {FaultKind::kUnknownKeyword, std::string(name), "", m_leafPlace, ""});
      return;
    }
    if (m_record.Has(*keyword)) {
      m_record.faults.push_back({FaultKind::kTwice, std::string(name), "", m_leafPlace, ""});
      return;
    }
    const Block own = Info(*keyword).block;
    if (own != m_block) {
      m_record.faults.push_back({FaultKind::kOutOfBlock, std::string(name),
                                 std::string(kBlockNames[static_cast<std::size_t>(m_block)]),
                                 m_leafPlace,
                                 std::string(kBlockNames[static_cast<std::size_t>(own)])});
    }
    m_record.Set(*keyword, value, m_leafPlace);
    m_record[*keyword].unit = m_units;
  }

  XML_Parser m_parser;
  PlaceCounter& m_places;
  const RecordSink& m_sink;
  Record m_record;
  KeywordLookup m_lookup;
  bool m_inOmm = false;
  int m_depth = 0;
  Block m_block = Block::kHeader;
  std::string m_text;
  std::string m_units;
  std::string m_parameter;
  Place m_leafPlace;
  std::string m_refusal;
  bool m_event = false;
  bool m_leafOpen = false;  // the last event began an element of a value, inside an <omm>
};

struct ParserOwner {
  XML_Parser parser = XML_ParserCreate("UTF-8");
  ParserOwner() = default;
  ParserOwner(const ParserOwner&) = delete;
  ParserOwner& operator=(const ParserOwner&) = delete;
  ~ParserOwner() { XML_ParserFree(parser); }
};

// A parser with the handlers that build records, and the piece's places.
class OmmParser {
 public:
  OmmParser(const RecordSink& sink, const DocumentPiece& piece)
      : m_places(piece, XmlColumns(piece.opening)),
        m_counter(m_owner.parser, m_places),
        m_builder(m_owner.parser, m_counter, sink) {
    XML_Parser parser = m_owner.parser;
    XML_SetUserData(parser, &m_builder);
    XML_SetElementHandler(parser, &OmmBuilder::OnStart, &OmmBuilder::OnEnd);
    XML_SetCharacterDataHandler(parser, &OmmBuilder::OnText);
    XML_SetStartDoctypeDeclHandler(parser, &OmmBuilder::OnDoctype);
    (void)XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  }

  // Room in expat's own buffer, which it parses without a copy; nullptr and the failure in
  // `failure` when there is none.
  char* Buffer(std::size_t bytes, std::optional<StreamFailure>& failure) {
    void* const buffer = XML_GetBuffer(m_owner.parser, static_cast<int>(bytes));
    if (buffer == nullptr) {
      failure = m_places.Failure(static_cast<long long>(XML_GetCurrentLineNumber(m_owner.parser)),
                                 0, std::string("XML: ") + ErrorWords());
    }
    return static_cast<char*>(buffer);
  }

  // The places of a document parsed in one piece, at `document`, are counted here.
  void CountIn(const char* document) { m_counter.CountIn(document); }

  // Parses the `count` bytes put into the buffer; where and why the document stopped, if it did.
  std::optional<StreamFailure> Parse(std::size_t count, bool last) {
    const XML_Status status =
        XML_ParseBuffer(m_owner.parser, static_cast<int>(count), last ? XML_TRUE : XML_FALSE);
    m_silence = m_builder.SawEvent() ? 0 : m_silence + count;
    if (status != XML_STATUS_OK) {
      const XML_Error error = XML_GetErrorCode(m_owner.parser);
      const bool cut =
          last && (error == XML_ERROR_NO_ELEMENTS || error == XML_ERROR_UNCLOSED_TOKEN ||
                   error == XML_ERROR_PARTIAL_CHAR);
      const std::string words = !m_builder.Refusal().empty() ? m_builder.Refusal()
                                : cut ? "the file ends before the document's elements close"
                                      : ErrorWords();
      return Failure("XML: " + words, cut);
    }
    if (m_silence > kLongestSilence) {
      return Failure("XML: no element within " + std::to_string(kLongestSilence / 1024) + " KiB",
                     false);
    }
    return std::nullopt;
  }

 private:
  [[nodiscard]] std::string ErrorWords() const {
    return XML_ErrorString(XML_GetErrorCode(m_owner.parser));
  }
  [[nodiscard]] StreamFailure Failure(std::string words, bool cut) const {
    const Place place = Here(m_owner.parser, m_places);
    return StreamFailure{place.line, place.column, std::move(words), cut};
  }

  ParserOwner m_owner;
  PiecePlaces m_places;
  PlaceCounter m_counter;
  OmmBuilder m_builder;
  std::size_t m_silence = 0;  // the bytes parsed since the last element or text
};

}  // namespace

std::optional<StreamFailure> ReadXml(ByteSource& source, const RecordSink& sink,
                                     const DocumentPiece& piece) {
  PieceSource pieceSource(source, piece);
  OmmParser parser(sink, piece);
  constexpr std::size_t kPiece = std::size_t{64} * 1024;
  for (bool last = false; !last;) {
    std::optional<StreamFailure> failure;
    char* const buffer = parser.Buffer(kPiece, failure);
    if (buffer == nullptr) return failure;
    const std::size_t count = pieceSource.Read(buffer, kPiece);
    last = count == 0;
    if (failure = parser.Parse(count, last); failure) return failure;
  }
  return std::nullopt;
}

std::optional<StreamFailure> ReadXmlText(std::string_view text, const RecordSink& sink,
                                         const DocumentPiece& piece) {
  const std::size_t size = piece.opening.size() + text.size() + piece.closing.size();
  if (size > kLongestSilence) {
    TextSource source(text);
    return ReadXml(source, sink, piece);
  }
  OmmParser parser(sink, piece);
  std::optional<StreamFailure> failure;
  char* const buffer = parser.Buffer(size, failure);
  if (buffer == nullptr) return failure;
  char* end = std::copy(piece.opening.begin(), piece.opening.end(), buffer);
  end = std::copy(text.begin(), text.end(), end);
  std::copy(piece.closing.begin(), piece.closing.end(), end);
  parser.CountIn(buffer);
  return parser.Parse(size, true);
}

}  // namespace gp
