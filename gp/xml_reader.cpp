#include "gp/xml_reader.h"

#include <expat.h>

#include <algorithm>  // std::ranges::find_if, std::ranges::any_of
#include <string>     // std::string

#include "gp/piece_source.h"
#include "gp/xml_names.h"

namespace gp {
namespace {

// No value of GP data is longer, and no element's start lies further on.
constexpr std::size_t kLongestValue = std::size_t{64} * 1024;
constexpr std::size_t kLongestSilence = std::size_t{1024} * 1024;

// The name after its namespace prefix, found in one pass over it.
std::string_view LocalName(const XML_Char* name) {
  const XML_Char* local = name;
  const XML_Char* at = name;
  for (; *at != '\0'; ++at) {
    if (*at == ':') local = at + 1;
  }
  return {local, static_cast<std::size_t>(at - local)};
}

// The elements between an <omm> and its blocks, which hold no value of their own.
bool IsFrame(std::string_view name) {
  return name == "body" || name == "segment" || name == "data";
}

std::string_view Attribute(const XML_Char** attributes, std::string_view wanted) {
  for (const XML_Char** at = attributes; *at != nullptr; at += 2) {
    if (LocalName(at[0]) == wanted) return at[1];
  }
  return {};
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Where expat stands, as a place in the whole document.
Place Here(XML_Parser parser, const PiecePlaces& places) {
  const auto line = static_cast<long long>(XML_GetCurrentLineNumber(parser));
  const auto column = static_cast<long long>(XML_GetCurrentColumnNumber(parser)) + 1;
  return {places.Line(line), places.Column(line, column), 0};
}

class OmmBuilder {
 public:
  OmmBuilder(XML_Parser parser, const PiecePlaces& places, const RecordSink& sink)
      : m_parser(parser), m_places(places), m_sink(sink) {}

  // Only a value's own text is kept: what stands between other tags goes at each of them.
  static void OnStart(void* self, const XML_Char* name, const XML_Char** attributes) {
    auto* builder = static_cast<OmmBuilder*>(self);
    builder->m_text.clear();
    builder->Start(LocalName(name), attributes);
  }
  static void OnEnd(void* self, const XML_Char* name) {
    auto* builder = static_cast<OmmBuilder*>(self);
    builder->End(LocalName(name));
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
  [[nodiscard]] Place Here() const { return gp::Here(m_parser, m_places); }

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
  const PiecePlaces& m_places;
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

}  // namespace

std::optional<StreamFailure> ReadXml(ByteSource& source, const RecordSink& sink,
                                     const DocumentPiece& piece) {
  PieceSource pieceSource(source, piece);
  const PiecePlaces places(piece, XmlColumns(piece.opening));
  const ParserOwner owner;
  XML_Parser parser = owner.parser;
  OmmBuilder builder(parser, places, sink);
  XML_SetUserData(parser, &builder);
  XML_SetElementHandler(parser, &OmmBuilder::OnStart, &OmmBuilder::OnEnd);
  XML_SetCharacterDataHandler(parser, &OmmBuilder::OnText);
  XML_SetStartDoctypeDeclHandler(parser, &OmmBuilder::OnDoctype);
  (void)XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
  // Read straight into expat's own buffer, which it parses without a copy.
  constexpr int kPiece = 64 * 1024;
  std::size_t silence = 0;
  bool last = false;
  while (!last) {
    void* const buffer = XML_GetBuffer(parser, kPiece);
    if (buffer == nullptr) {
      return places.Failure(static_cast<long long>(XML_GetCurrentLineNumber(parser)), 0,
                            std::string("XML: ") + XML_ErrorString(XML_GetErrorCode(parser)));
    }
    const std::size_t count = pieceSource.Read(static_cast<char*>(buffer), kPiece);
    last = count == 0;
    const XML_Status status =
        XML_ParseBuffer(parser, static_cast<int>(count), last ? XML_TRUE : XML_FALSE);
    silence = builder.SawEvent() ? 0 : silence + count;
    const Place place = Here(parser, places);
    if (status != XML_STATUS_OK) {
      const XML_Error error = XML_GetErrorCode(parser);
      const bool cut =
          last && (error == XML_ERROR_NO_ELEMENTS || error == XML_ERROR_UNCLOSED_TOKEN ||
                   error == XML_ERROR_PARTIAL_CHAR);
      const std::string words = !builder.Refusal().empty() ? builder.Refusal()
                                : cut ? "the file ends before the document's elements close"
                                      : XML_ErrorString(error);
      return StreamFailure{place.line, place.column, "XML: " + words, cut};
    }
    if (silence > kLongestSilence) {
      return StreamFailure{
          place.line, place.column,
          "XML: no element within " + std::to_string(kLongestSilence / 1024) + " KiB"};
    }
  }
  return std::nullopt;
}

}  // namespace gp
