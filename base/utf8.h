#pragma once
// UTF-8 read into UTF-16 units and written back, for the dialog's strings and the checker's
// lines alike. The two differ only in what a malformed sequence becomes: the dialog shows
// U+FFFD in its place, while the checker reads the whole line as bytes instead.

#include <array>        // std::array
#include <cstddef>      // std::size_t
#include <cstdint>      // std::uint8_t
#include <string>       // std::string
#include <string_view>  // std::string_view, std::u16string_view

namespace base {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The sequence at the start of some bytes: its code point when well formed, and the bytes it
// takes. A malformed sequence takes its lead byte and the continuation bytes that follow it
// before the fault, or all of its bytes when they form an overlong form, a surrogate or a
// value past U+10FFFF.
struct Utf8Sequence {
  char32_t code;
  int length;
  bool wellFormed;
};

namespace utf8_detail {

struct LeadByte {
  int length;  // 0 for a byte that cannot begin a sequence
  char32_t bits;
};

constexpr LeadByte ReadLead(std::uint8_t lead) {
  if (lead < 0x80) return {1, lead};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u};
  return {0, 0};
}

// The least code point that each length may carry, so that overlong forms are refused.
inline constexpr std::array<char32_t, 5> kLeastCode{0, 0, 0x80, 0x800, 0x10000};

}  // namespace utf8_detail

// `bytes` must not be empty.
constexpr Utf8Sequence ReadUtf8Sequence(std::string_view bytes) {
  const utf8_detail::LeadByte lead = utf8_detail::ReadLead(static_cast<std::uint8_t>(bytes[0]));
  if (lead.length == 1) return {lead.bits, 1, true};
  if (lead.length == 0) return {kReplacementCharacter, 1, false};
  char32_t code = lead.bits;
  for (int taken = 1; taken < lead.length; ++taken) {
    const auto at = static_cast<std::size_t>(taken);
    if (at >= bytes.size()) return {kReplacementCharacter, taken, false};
    const auto next = static_cast<std::uint8_t>(bytes[at]);
    if ((next & 0xC0) != 0x80) return {kReplacementCharacter, taken, false};
    code = (code << 6) | (next & 0x3Fu);
  }
  const bool inRange = code >= utf8_detail::kLeastCode.at(static_cast<std::size_t>(lead.length)) &&
                       code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return {inRange ? code : kReplacementCharacter, lead.length, inRange};
}

// What a malformed sequence becomes: U+FFFD in its place, or the end of the reading.
enum class MalformedUtf8 { kReplace, kStop };

// Gives `unit` each UTF-16 unit of `text` in turn; false, with the units before the fault
// given, when the text is malformed and `malformed` is kStop.
template <class UnitSink>
constexpr bool DecodeUtf8(std::string_view text, MalformedUtf8 malformed, UnitSink&& unit) {
  for (std::size_t at = 0; at < text.size();) {
    const Utf8Sequence sequence = ReadUtf8Sequence(text.substr(at));
    if (!sequence.wellFormed && malformed == MalformedUtf8::kStop) return false;
    at += static_cast<std::size_t>(sequence.length);
    if (sequence.code < 0x10000) {
      unit(static_cast<char16_t>(sequence.code));
    } else {
      const char32_t above = sequence.code - 0x10000;
      unit(static_cast<char16_t>(0xD800 + (above >> 10)));
      unit(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
    }
  }
  return true;
}

inline void AppendUtf8(std::string& out, char32_t code) {
  const auto byte = [&out](char32_t value) { out += static_cast<char>(value); };
  if (code < 0x80) {
    byte(code);
  } else if (code < 0x800) {
    byte(0xC0 | (code >> 6));
    byte(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    byte(0xE0 | (code >> 12));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  } else {
    byte(0xF0 | (code >> 18));
    byte(0x80 | ((code >> 12) & 0x3F));
    byte(0x80 | ((code >> 6) & 0x3F));
    byte(0x80 | (code & 0x3F));
  }
}

// UTF-16 units as UTF-8; a surrogate without its partner becomes U+FFFD.
inline std::string EncodeUtf8(std::u16string_view units) {
  std::string out;
  out.reserve(units.size());
  for (std::size_t at = 0; at < units.size(); ++at) {
    const char16_t unit = units[at];
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < units.size() && units[at + 1] >= 0xDC00 &&
        units[at + 1] <= 0xDFFF) {
      const char32_t high = char32_t{unit} - char32_t{0xD800};
      AppendUtf8(out, 0x10000 + (high << 10) + (units[at + 1] - 0xDC00));
      ++at;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacementCharacter);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace base
