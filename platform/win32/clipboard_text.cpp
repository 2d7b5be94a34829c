#include "platform/win32/clipboard_text.h"

#include <windows.h>

#include <chrono>   // std::chrono::steady_clock
#include <cstring>  // std::memcpy
#include <future>   // std::promise, std::future
#include <string>   // std::string, std::wstring
#include <thread>   // std::thread, std::this_thread::sleep_for
#include <utility>  // std::move
#include <variant>  // std::variant, std::monostate

#include "base/unique_any.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// What the clipboard held: nothing readable, Unicode text, or 8-bit text still to convert.
using RawText = std::variant<std::monostate, std::wstring, std::string>;

constexpr std::chrono::milliseconds kOpenRetryPause{20};

struct ClipboardTraits {
  using Handle = bool;  // whether this thread holds it open
  static bool Invalid() { return false; }
  static bool IsValid(bool open) { return open; }
  static bool Close(bool /*open*/) { return CloseClipboard() != 0; }
};

// Closes the clipboard that this thread opened.
class CClipboardOpen : public base::UniqueAny<ClipboardTraits> {
 public:
  // Another program may hold the clipboard open for a moment: try again until the deadline.
  // An owner's window is needed to put data on the clipboard: emptied without one, the
  // clipboard may refuse it.
  bool Open(std::chrono::steady_clock::time_point deadline, HWND owner = nullptr) {
    while (true) {
      Reset(OpenClipboard(owner) != 0);
      if (Valid()) return true;
      if (std::chrono::steady_clock::now() + kOpenRetryPause > deadline) return false;
      std::this_thread::sleep_for(kOpenRetryPause);
    }
  }
};

// The clipboard's data in `format`, up to its first zero unit or the end of its memory.
template <typename Text>
Text LockedText(UINT format) {
  using Unit = typename Text::value_type;
  HANDLE data = GetClipboardData(format);
  if (data == nullptr) return {};
  const auto* units = static_cast<const Unit*>(GlobalLock(data));
  if (units == nullptr) return {};
  const std::size_t capacity = GlobalSize(data) / sizeof(Unit);
  std::size_t length = 0;
  while (length < capacity && units[length] != Unit{}) ++length;
  Text text(units, length);
  GlobalUnlock(data);
  return text;
}

RawText ReadRawText(std::chrono::steady_clock::time_point deadline) {
  CClipboardOpen clipboard;
  if (!clipboard.Open(deadline)) return {};
  if (IsClipboardFormatAvailable(CF_UNICODETEXT) != 0) {
    return LockedText<std::wstring>(CF_UNICODETEXT);
  }
  if (IsClipboardFormatAvailable(CF_TEXT) != 0 || IsClipboardFormatAvailable(CF_OEMTEXT) != 0) {
    return LockedText<std::string>(CF_TEXT);
  }
  return {};
}

CString FromAnsi(const std::string& bytes) {
  if (bytes.empty()) return {};
  const auto count = static_cast<int>(bytes.size());
  const int units = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), count, nullptr, 0);
  std::wstring text(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_THREAD_ACP, 0, bytes.data(), count, text.data(), units);
  return FromWide(text.c_str(), text.size());
}

}  // namespace

std::optional<CString> ClipboardText(std::chrono::milliseconds patience) {
  // A program that put text on the clipboard by promise renders it when asked, and GetClipboardData
  // waits for it without a limit; so the clipboard is read on a thread of its own, left behind if
  // it does not finish in time.
  const auto deadline = std::chrono::steady_clock::now() + patience;
  std::promise<RawText> promise;
  std::future<RawText> result = promise.get_future();
  std::thread([promise = std::move(promise), deadline]() mutable {
    promise.set_value(ReadRawText(deadline));
  }).detach();
  if (result.wait_until(deadline) != std::future_status::ready) return std::nullopt;
  const RawText text = result.get();
  if (const auto* wide = std::get_if<std::wstring>(&text)) {
    return FromWide(wide->c_str(), wide->size());
  }
  if (const auto* bytes = std::get_if<std::string>(&text)) return FromAnsi(*bytes);
  return std::nullopt;
}

bool SetClipboardText(HWND owner, const CString& text) {
  // Windows' text ends its lines in CR LF.
  std::u16string units;
  for (const char16_t unit : text.View()) {
    if (unit == u'\n' && (units.empty() || units.back() != u'\r')) units.push_back(u'\r');
    units.push_back(unit);
  }
  units.push_back(u'\0');
  CClipboardOpen clipboard;
  if (!clipboard.Open(std::chrono::steady_clock::now() + kClipboardPatience, owner)) {
    return false;
  }
  EmptyClipboard();
  const std::size_t bytes = units.size() * sizeof(char16_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), units.data(), bytes);
  GlobalUnlock(memory);
  if (SetClipboardData(CF_UNICODETEXT, memory) != nullptr) return true;
  GlobalFree(memory);
  return false;
}

}  // namespace platform::win32

namespace platform {

std::optional<CString> ClipboardText() { return win32::ClipboardText(win32::kClipboardPatience); }

}  // namespace platform
