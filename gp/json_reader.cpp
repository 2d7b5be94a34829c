#include "gp/json_reader.h"

#include <rapidjson/error/en.h>
#include <rapidjson/reader.h>

#include <algorithm>  // std::min
#include <array>      // std::array
#include <cstring>    // std::memchr
#include <string>     // std::string

#include "gp/piece_source.h"

namespace gp {
namespace {

// RapidJSON's input stream concept over a ByteSource. Past the longest value without a token it
// gives a zero byte, which ends the parse. The parser takes every byte through Peek and Take, so
// both test one bound alone: the buffer's end or the longest value's, whichever comes first.
// Lines are counted only when asked for, over the bytes taken since.
class PullStream {
 public:
  using Ch = char;
  explicit PullStream(ByteSource& source) : m_source(source) {}

  Ch Peek() {
    if (m_at == m_stop && !Advance()) return '\0';
    return m_buffer[m_at];
  }
  // A zero byte of the input is not taken, as the parser expects at the end of its input.
  Ch Take() {
    const Ch c = Peek();
    if (c != '\0') ++m_at;
    return c;
  }
  [[nodiscard]] std::size_t Tell() const { return m_base + m_at; }

  // Unused by a reader, but part of the concept.
  Ch* PutBegin() { return nullptr; }
  void Put(Ch /*c*/) {}
  void Flush() {}
  std::size_t PutEnd(Ch* /*begin*/) { return 0; }

  void TokenSeen() {
    m_tokenAt = Tell();
    SetStop();
  }
  [[nodiscard]] bool TooLong() const { return m_tooLong; }
  // Whether every byte of the source has been taken.
  [[nodiscard]] bool AtEnd() const { return m_atEnd; }
  [[nodiscard]] long long Line() {
    CountLines();
    return m_line;
  }
  [[nodiscard]] long long Column() {
    CountLines();
    return static_cast<long long>(Tell() - m_lineStart) + 1;
  }

 private:
  // At the bound: past the longest value, or the buffer taken and the next one read. Kept out
  // of line, so that Peek and Take, which the parser calls for every byte, stay small.
  [[gnu::noinline]] bool Advance() {
    if (m_at < m_end) {
      m_tooLong = true;
      return false;
    }
    CountLines();
    m_base += m_end;
    m_at = 0;
    m_counted = 0;
    m_end = m_source.Read(m_buffer.data(), m_buffer.size());
    m_atEnd = m_end == 0;
    SetStop();
    if (m_atEnd) return false;
    if (m_at == m_stop) {
      m_tooLong = true;
      return false;
    }
    return true;
  }

  // The longest value may take kLongestJsonValue bytes after the last token, and no more.
  void SetStop() {
    const std::size_t limit = m_tokenAt + kLongestJsonValue + 1;
    m_stop = limit <= m_base ? 0 : std::min(m_end, limit - m_base);
  }

  void CountLines() {
    const char* const end = m_buffer.data() + m_at;
    const char* at = m_buffer.data() + m_counted;
    while (const auto* newline = static_cast<const char*>(std::memchr(at, '\n', end - at))) {
      ++m_line;
      at = newline + 1;
      m_lineStart = m_base + static_cast<std::size_t>(at - m_buffer.data());
    }
    m_counted = m_at;
  }

  ByteSource& m_source;
  std::array<char, std::size_t{64} * 1024> m_buffer{};
  std::size_t m_at = 0;       // the next byte to take, in the buffer
  std::size_t m_end = 0;      // the end of what the buffer holds
  std::size_t m_stop = 0;     // where Peek must look further: m_end, or the longest value's end
  std::size_t m_base = 0;     // bytes taken before the buffer's first
  std::size_t m_tokenAt = 0;  // where the last token began, from the first byte
  std::size_t m_counted = 0;  // the bytes of the buffer whose line ends are counted
  std::size_t m_lineStart = 0;
  long long m_line = 1;
  bool m_tooLong = false;
  bool m_atEnd = false;
};

// The SAX handler: keys and values of each record's object, one level deep.
class RecordHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, RecordHandler> {
 public:
  RecordHandler(PullStream& stream, const PiecePlaces& places, const RecordSink& sink,
                long long recordsBefore)
      : m_stream(stream), m_places(places), m_sink(sink), m_index(recordsBefore) {}

  bool StartObject() {
    m_stream.TokenSeen();
    ++m_depth;
    if (m_depth == RecordDepth()) {
      m_record.Clear();
      m_lookup.NextRecord();
      m_record.place = {m_places.Line(m_stream.Line()), 0, ++m_index};
    } else if (m_depth > RecordDepth()) {
      return Refuse("an object inside a record, where a value belongs");
    }
    return true;
  }
  bool EndObject(rapidjson::SizeType /*members*/) {
    m_stream.TokenSeen();
    if (m_depth-- == RecordDepth()) m_sink(std::move(m_record));
    return true;
  }
  bool StartArray() {
    m_stream.TokenSeen();
    if (m_depth > 0 || m_inArray) return Refuse("an array inside a record, where a value belongs");
    m_inArray = true;
    return true;
  }
  bool EndArray(rapidjson::SizeType /*elements*/) {
    m_stream.TokenSeen();
    return true;
  }
  bool Key(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    m_stream.TokenSeen();
    m_key.assign(text, length);
    m_keyPlace = {m_places.Line(m_stream.Line()), 0, m_index};
    return true;
  }
  bool String(const char* text, rapidjson::SizeType length, bool /*copy*/) {
    m_stream.TokenSeen();
    if (m_depth != RecordDepth()) return Refuse("a value outside a record's object");
    Take(std::string_view(text, length));
    return true;
  }
  bool RawNumber(const char* text, rapidjson::SizeType length, bool copy) {
    return String(text, length, copy);
  }
  bool Null() {
    m_stream.TokenSeen();
    return m_depth == RecordDepth() || Refuse("a value outside a record's object");
  }
  bool Default() { return Refuse("true or false, where a number or text belongs"); }

  [[nodiscard]] const std::string& Refusal() const { return m_refusal; }

 private:
  [[nodiscard]] int RecordDepth() const { return 1; }

  bool Refuse(std::string words) {
    m_refusal = std::move(words);
    return false;
  }

  void Take(std::string_view value) {
    const std::optional<Keyword> keyword = m_lookup.Find(m_key);
    if (!keyword) {
      if (m_key.starts_with(kUserDefinedPrefix) && m_key.size() > kUserDefinedPrefix.size()) {
        m_record.userParameters.push_back(
            {m_key.substr(kUserDefinedPrefix.size()), std::string(value), m_keyPlace});
      } else {
        const FaultKind kind =
            IsSpaceTrackKey(m_key) ? FaultKind::kSpaceTrackKey : FaultKind::kUnknownKeyword;
        m_record.faults.push_back({kind, m_key, "", m_keyPlace, ""});
      }
    } else if (*keyword == Keyword::kComment) {
      m_record.comments.push_back({Block::kHeader, std::string(value)});
    } else if (m_record.Has(*keyword)) {
      m_record.faults.push_back({FaultKind::kTwice, m_key, "", m_keyPlace, ""});
    } else {
      m_record.Set(*keyword, value, m_keyPlace);
    }
  }

  PullStream& m_stream;
  const PiecePlaces& m_places;
  const RecordSink& m_sink;
  Record m_record;
  KeywordLookup m_lookup;
  std::string m_key;
  Place m_keyPlace;
  int m_depth = 0;
  bool m_inArray = false;
  long long m_index;
  std::string m_refusal;
};

}  // namespace

std::optional<StreamFailure> ReadJson(ByteSource& source, const RecordSink& sink,
                                      const DocumentPiece& piece) {
  PieceSource pieceSource(source, piece);
  const PiecePlaces places(piece, static_cast<long long>(piece.opening.size()));
  PullStream stream(pieceSource);
  RecordHandler handler(stream, places, sink, piece.records);
  rapidjson::Reader reader;
  constexpr unsigned kFlags = rapidjson::kParseNumbersAsStringsFlag |
                              rapidjson::kParseStopWhenDoneFlag |
                              rapidjson::kParseValidateEncodingFlag;
  const rapidjson::ParseResult result = reader.Parse<kFlags>(stream, handler);
  if (!result.IsError()) {
    // Only blanks may follow the document.
    while (stream.Peek() == ' ' || stream.Peek() == '\n' || stream.Peek() == '\r' ||
           stream.Peek() == '\t') {
      stream.Take();
    }
    if (stream.Peek() == '\0' && stream.AtEnd()) return std::nullopt;
    return places.Failure(stream.Line(), stream.Column(),
                          "text after the end of the JSON document");
  }
  std::string words;
  bool cutShort = false;
  if (stream.TooLong()) {
    words = "a value longer than " + std::to_string(kLongestJsonValue / 1024) + " KiB";
  } else if (!handler.Refusal().empty()) {
    words = handler.Refusal();
  } else if (stream.Peek() == '\0' && stream.AtEnd()) {
    words = "the file ends before the document closes";
    cutShort = true;
  } else {
    words = rapidjson::GetParseError_En(result.Code());
  }
  return places.Failure(stream.Line(), stream.Column(), "JSON: " + words, cutShort);
}

}  // namespace gp
