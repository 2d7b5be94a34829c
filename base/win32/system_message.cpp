#include "base/win32/system_message.h"

#include <string_view>  // std::wstring_view

#include "base/win32/local_memory.h"

namespace base::win32 {
std::wstring SystemMessage(DWORD error) {
  wchar_t* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the buffer argument receives the address of the text.
  // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
  auto* const textAddress = reinterpret_cast<wchar_t*>(&text);
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, textAddress, 0, nullptr);
  const UniqueLocalMemory<wchar_t*> owner(text);
  if (length == 0) return L"error " + std::to_wstring(static_cast<unsigned long>(error));
  std::wstring_view words(text, length);
  while (!words.empty() &&
         (words.back() == L'\n' || words.back() == L'\r' || words.back() == L' ')) {
    words.remove_suffix(1);
  }
  return std::wstring(words);
}

}  // namespace base::win32
