/*
 * Converts between bytes and UTF-16 code units. Decoding UTF-8 reads a lead byte, gathers its
 * continuation bytes, checks the code point and appends it as one or two units; encoding joins
 * surrogate pairs and writes one to four bytes. Malformed input does not stop a conversion: U+FFFD
 * takes its place, so bad text does not survive a round trip. Latin-1 maps each byte straight to
 * one unit.
 */
#include "platform/cstring.h"

#include <array>    // std::array
#include <cstddef>  // std::size_t
#include <cstdint>  // std::uint8_t

namespace platform {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void AppendUtf16(std::u16string& out, char32_t code) {
  if (code < 0x10000) {
    out += static_cast<char16_t>(code);
    return;
  }
  // The 20 bits left after the subtraction are split ten and ten: 0x1F600 leaves 0xF600, which
  // gives 0xD83D and 0xDE00.
  code -= 0x10000;
  out += static_cast<char16_t>(0xD800 + (code >> 10));
  out += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

void AppendUtf8(std::string& out, char32_t code) {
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

// Each byte as the character of its code.
template <class Bytes>
void AppendLatin1(std::u16string& out, const Bytes& bytes) {
  out.reserve(out.size() + bytes.size());
  // Through std::uint8_t first, because a signed char holding 0xE9 would otherwise widen to
  // 0xFFE9.
  for (const auto byte : bytes) out += static_cast<char16_t>(static_cast<std::uint8_t>(byte));
}

// The length of the sequence that `lead` begins and the bits it carries; 0 for a byte that
// cannot begin one.
struct LeadByte {
  int length;
  char32_t bits;
};

LeadByte ReadLead(std::uint8_t lead) {
  if (lead < 0x80) return {1, lead};
  // 0xC0 and 0xC1 could only begin overlong forms, and leads above 0xF4 would pass 0x10FFFF, so
  // they fall through to length 0, as stray continuation bytes do.
  if (lead >= 0xC2 && lead <= 0xDF) return {2, lead & 0x1Fu};
  if (lead >= 0xE0 && lead <= 0xEF) return {3, lead & 0x0Fu};
  if (lead >= 0xF0 && lead <= 0xF4) return {4, lead & 0x07u};
  return {0, 0};
}

// The least code point that each length may carry, so that overlong forms are refused.
constexpr std::array<char32_t, 5> kLeastCode{0, 0, 0x80, 0x800, 0x10000};

}  // namespace

CString CString::FromUtf8(std::string_view utf8) {
  CString text;
  text.m_text.reserve(utf8.size());
  std::size_t at = 0;
  while (at < utf8.size()) {
    const LeadByte lead = ReadLead(static_cast<std::uint8_t>(utf8[at]));
    char32_t code = lead.bits;
    // Starts at 1 so that even a bad lead byte moves the loop on. A byte that breaks a sequence is
    // not counted and is read again as a lead: E2 82 41 gives one U+FFFD, then "A".
    int taken = 1;
    bool whole = lead.length > 0;
    for (; whole && taken < lead.length; ++taken) {
      if (at + taken >= utf8.size()) {
        whole = false;
        break;
      }
      const auto next = static_cast<std::uint8_t>(utf8[at + taken]);
      if ((next & 0xC0) != 0x80) {
        whole = false;
        break;
      }
      code = (code << 6) | (next & 0x3Fu);
    }
    // Well-formed bytes may still carry a forbidden code: E0 80 80 is an overlong zero, ED A0 80
    // the surrogate 0xD800.
    if (whole && (code < kLeastCode.at(static_cast<std::size_t>(lead.length)) || code > 0x10FFFF ||
                  (code >= 0xD800 && code <= 0xDFFF))) {
      whole = false;
    }
    AppendUtf16(text.m_text, whole ? code : kReplacement);
    at += static_cast<std::size_t>(taken);
  }
  return text;
}

CString CString::FromLatin1(std::string_view bytes) {
  CString text;
  AppendLatin1(text.m_text, bytes);
  return text;
}

CString CString::FromLatin1(std::span<const unsigned char> bytes) {
  CString text;
  AppendLatin1(text.m_text, bytes);
  return text;
}

std::string CString::ToUtf8() const {
  std::string out;
  out.reserve(m_text.size());
  for (std::size_t at = 0; at < m_text.size(); ++at) {
    const char16_t unit = m_text[at];
    if (unit >= 0xD800 && unit <= 0xDBFF && at + 1 < m_text.size() && m_text[at + 1] >= 0xDC00 &&
        m_text[at + 1] <= 0xDFFF) {
      const char32_t high = char32_t{unit} - char32_t{0xD800};
      AppendUtf8(out, 0x10000 + (high << 10) + (m_text[at + 1] - 0xDC00));
      ++at;
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(out, kReplacement);
    } else {
      AppendUtf8(out, unit);
    }
  }
  return out;
}

}  // namespace platform
