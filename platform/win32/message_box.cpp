/*
 * Shows a modal message box with an OK button, or hands the text and icon to the interceptor if
 * one is set. AfxMessageBox goes through ShowMessageBox, so both obey the one static interceptor
 * that InterceptMessageBoxes swaps.
 */
#include "platform/message_box.h"

#include <string>   // std::wstring
#include <utility>  // std::exchange, std::move

#include "platform/win32/application_name.h"
#include "platform/win32/dialog_hwnd.h"
#include "platform/win32/message_box_win32.h"
#include "platform/win32/wide_text.h"

namespace platform {
namespace {

MessageBoxInterceptor& Interceptor() {
  static MessageBoxInterceptor interceptor;
  return interceptor;
}

CString WindowTitle(HWND window) {
  // One unit more holds the terminating zero: a title of 7 characters needs 8. GetWindowTextW
  // returns the count without it, or 0 on failure, which gives an empty title.
  std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, title.data(), static_cast<int>(title.size()));
  return win32::FromWide(title.c_str(), static_cast<std::size_t>(length > 0 ? length : 0));
}

}  // namespace

// The box's text can be copied with Ctrl+C, as Windows' message boxes allow.
void ShowMessageBox(HWND owner, const CString& text, MessageIcon icon) {
  if (Interceptor()) {
    Interceptor()(text, icon);
    return;
  }
  HWND window = owner != nullptr ? GetAncestor(owner, GA_ROOT) : nullptr;
  UINT style = MB_OK | (icon == MessageIcon::kStop ? MB_ICONSTOP : MB_ICONEXCLAMATION);
  if (window == nullptr) style |= MB_TASKMODAL;
  const CString caption = window != nullptr ? WindowTitle(window) : win32::ApplicationName();
  MessageBoxW(window, win32::Wide(text), win32::Wide(caption), style);
}

void AfxMessageBox(const CDialog* owner, const CString& text, MessageIcon icon) {
  ShowMessageBox(owner != nullptr ? DialogHwnd(*owner) : nullptr, text, icon);
}

// The previous interceptor comes back, so a caller can restore it later; setting an empty one
// brings back the real boxes.
MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor) {
  return std::exchange(Interceptor(), std::move(interceptor));
}

}  // namespace platform
