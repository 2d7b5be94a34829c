#include "gp/faults.h"

#include <array>     // std::array
#include <charconv>  // std::to_chars

#include "gp/keywords.h"

namespace gp {
namespace {

// A text found, in quotes; a long one cut after its first characters, so that a line of
// garbage gives a line of words.
std::string Quoted(const std::string& text) {
  constexpr std::size_t kLongest = 60;
  std::string quoted = "\"";
  if (text.size() <= kLongest) {
    quoted += text;
  } else {
    std::size_t cut = kLongest;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0U) == 0x80U) --cut;  // UTF-8
    quoted += text.substr(0, cut);
    quoted += "...";
  }
  quoted += '"';
  return quoted;
}

std::string Bound(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
  return {text.data(), end};
}

// "outside [0, 1)", "not above 0", "below 0": the value against its keyword's range.
std::string RangeWords(const std::string& name) {
  const std::optional<Keyword> keyword = FindKeyword(name);
  if (!keyword) return "out of range";
  const Range& range = Info(*keyword).range;
  if (range.high >= kAnyValue.high) {
    return (range.lowOpen ? "not above " : "below ") + Bound(range.low);
  }
  return "outside " + std::string(range.lowOpen ? "(" : "[") + Bound(range.low) + ", " +
         Bound(range.high) + (range.highOpen ? ")" : "]");
}

std::string Unit(const std::string& unit) { return unit.empty() ? "none" : "[" + unit + "]"; }

}  // namespace

bool IsStrictOnly(FaultKind kind) {
  return kind == FaultKind::kNoLeadingDigit || kind == FaultKind::kEmptyHeader ||
         kind == FaultKind::kTheoryAlias || kind == FaultKind::kSpaceTrackKey;
}

std::string FaultWords(const Fault& fault) {
  const std::string& keyword = fault.keyword;
  switch (fault.kind) {
    case FaultKind::kMissing:
      return keyword + " missing";
    case FaultKind::kEmpty:
      return keyword + " empty";
    case FaultKind::kTwice:
      return keyword + " given twice";
    case FaultKind::kOutOfBlock:
      return keyword + " out of its block (" + fault.expected + "), found in the " + fault.found;
    case FaultKind::kUnknownKeyword:
      return "unknown keyword " + keyword;
    case FaultKind::kNotKeywordLine:
      return "expected KEYWORD = value, found " + Quoted(fault.found);
    case FaultKind::kFieldCount:
      return fault.found + " fields, where the header names " + fault.expected;
    case FaultKind::kUnclosedQuote:
      return "a quoted field that does not close";
    case FaultKind::kUnit:
      return "unit " + Unit(fault.found) + " for " + keyword + ", expected " + Unit(fault.expected);
    case FaultKind::kNotNumber:
      return keyword + " " + Quoted(fault.found) + " is not a number";
    case FaultKind::kNotInteger:
      return keyword + " " + Quoted(fault.found) + " is not a whole number";
    case FaultKind::kNotDate:
      return keyword + " " + Quoted(fault.found) +
             " is not a date and time of the form YYYY-MM-DDThh:mm:ss or YYYY-DDDThh:mm:ss";
    case FaultKind::kOutOfRange:
      return keyword + " " + fault.found + " " + RangeWords(keyword);
    case FaultKind::kNotSgp4:
      return keyword + " " + Quoted(fault.found) + ", expected " + fault.expected +
             " for SGP4 elements";
    case FaultKind::kUnknownTheory:
      return keyword + " " + Quoted(fault.found) + " is no theory of mean elements we know";
    case FaultKind::kObjectIdForm:
      return keyword + " " + Quoted(fault.found) +
             " not in the form YYYY-NNNP{PP} (launch year, launch number, piece) or UNKNOWN";
    case FaultKind::kNoLeadingDigit:
      return keyword + " " + fault.found + " has no digit before its decimal point";
    case FaultKind::kEmptyHeader:
      return keyword + " empty";
    case FaultKind::kTheoryAlias:
      return keyword + " " + Quoted(fault.found) + " for " + Quoted(fault.expected);
    case FaultKind::kSpaceTrackKey:
      return keyword + " is a key of Space-Track's, no keyword of the message";
    case FaultKind::kNoTleNumber:
      return keyword + " " + fault.found +
             " above 339999: no two-line set can hold it, nothing of the record converted";
    case FaultKind::kNotForTle:
      return keyword + " missing: a two-line set needs it";
    case FaultKind::kDoesNotFit:
      return keyword + " " + fault.found + " does not fit " + fault.expected;
    case FaultKind::kNoColumn:
      return keyword + " has no column in the CSV form";
    case FaultKind::kXpSet:
      return keyword + " 4: an SGP4-XP set, which SGP4 cannot use (its fields hold AGOM and BTERM)";
  }
  return keyword;
}

std::string PlaceWords(const Place& place) {
  if (place.line > 0 && place.column > 0) {
    return "line " + std::to_string(place.line) + ", column " + std::to_string(place.column);
  }
  std::string words = place.index > 0 ? "record " + std::to_string(place.index) : "";
  if (place.line > 0) words += (words.empty() ? "line " : ", line ") + std::to_string(place.line);
  return words;
}

}  // namespace gp
