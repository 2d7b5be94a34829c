#include "platform/cstring.h"

#include <cstdint>  // std::uint8_t

#include "base/utf8.h"

namespace platform {
namespace {

// Each byte as the character of its code.
template <class Bytes>
void AppendLatin1(std::u16string& out, const Bytes& bytes) {
  out.reserve(out.size() + bytes.size());
  // Through std::uint8_t first, because a signed char holding 0xE9 would otherwise widen to
  // 0xFFE9.
  for (const auto byte : bytes) out += static_cast<char16_t>(static_cast<std::uint8_t>(byte));
}

}  // namespace

CString CString::FromUtf8(std::string_view utf8) {
  CString text;
  text.m_text.reserve(utf8.size());
  base::DecodeUtf8(utf8, base::MalformedUtf8::kReplace,
                   [&text](char16_t unit) { text.m_text += unit; });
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

std::string CString::ToUtf8() const { return base::EncodeUtf8(m_text); }

}  // namespace platform
