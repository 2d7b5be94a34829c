#pragma once
// The bridge between the dialog side's UTF-16 text and Windows' wide calls: on Windows wchar_t
// is a UTF-16 code unit too, so the two share their bytes.

#include <windows.h>

#include <string_view>  // std::u16string_view

#include "platform/cstring.h"

namespace platform::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

// Zero-terminated `text` as Windows' wide calls take it.
inline LPCWSTR Wide(const char16_t* text) {
  return reinterpret_cast<LPCWSTR>(text);  // NOLINT(*-reinterpret-cast)
}

// Zero-terminated, valid as long as `text` is neither changed nor destroyed.
inline LPCWSTR Wide(const CString& text) { return Wide(text.GetString()); }

inline CString FromWide(const wchar_t* text, std::size_t length) {
  // NOLINTNEXTLINE(*-reinterpret-cast)
  return CString(std::u16string_view(reinterpret_cast<const char16_t*>(text), length));
}

}  // namespace platform::win32
