#pragma once
// Text on the dialog side: UTF-16 code units, as Windows' wide calls and the edit controls hold
// it. Element lines stay bytes; these conversions are where the two meet.

#include <span>         // std::span
#include <string>       // std::u16string, std::string
#include <string_view>  // std::string_view, std::u16string_view

namespace platform {

class CString {
 public:
  CString() = default;
  // Implicit, so that a literal u"..." passes wherever a CString is taken.
  CString(const char16_t* text) : m_text(text) {}  // NOLINT(google-explicit-constructor)
  explicit CString(std::u16string_view text) : m_text(text) {}

  // The program's own texts are UTF-8; a malformed sequence becomes U+FFFD.
  static CString FromUtf8(std::string_view utf8);
  // Each byte is the Latin-1 character of its code, as the grids show element lines.
  static CString FromLatin1(std::string_view bytes);
  static CString FromLatin1(std::span<const unsigned char> bytes);

  // A lone surrogate becomes U+FFFD.
  [[nodiscard]] std::string ToUtf8() const;

  [[nodiscard]] int GetLength() const { return static_cast<int>(m_text.size()); }
  [[nodiscard]] bool IsEmpty() const { return m_text.empty(); }
  [[nodiscard]] const char16_t* GetString() const { return m_text.c_str(); }
  [[nodiscard]] std::u16string_view View() const { return m_text; }

  CString& operator+=(const CString& tail) {
    m_text += tail.m_text;
    return *this;
  }
  friend CString operator+(CString head, const CString& tail) { return head += tail; }
  friend bool operator==(const CString&, const CString&) = default;
  // The ordering of std::u16string; spelled auto so that this header needs no <compare>, which
  // Qt's moc cannot read in a file that includes this header before any of Qt's.
  friend auto operator<=>(const CString&, const CString&) = default;

 private:
  std::u16string m_text;
};

}  // namespace platform
