#pragma once
// Puts a test's text on the clipboard as Unicode text, in place of all that was there.

#include <gtest/gtest.h>
#include <windows.h>

#include <cstddef>      // std::size_t
#include <cstring>      // std::memcpy
#include <string_view>  // std::wstring_view

namespace win32_test {

inline void PutTextOnClipboard(std::wstring_view text) {
  ASSERT_NE(OpenClipboard(nullptr), 0);
  EmptyClipboard();
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, bytes)) {
    // The zeroed memory ends the text.
    std::memcpy(GlobalLock(memory), text.data(), text.size() * sizeof(wchar_t));
    GlobalUnlock(memory);
    if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) GlobalFree(memory);
  }
  CloseClipboard();
}

}  // namespace win32_test
