#pragma once
// The clipboard's text on Windows, within a time that the caller chooses; ClipboardText() of
// platform/clipboard_text.h waits kClipboardPatience.

#include <windows.h>

#include <chrono>    // std::chrono::milliseconds
#include <optional>  // std::optional

#include "platform/clipboard_text.h"

namespace platform::win32 {

// How long a click waits at most for the clipboard: while another program holds it open, and
// while a program that promised text on it is asked to render it.
inline constexpr std::chrono::milliseconds kClipboardPatience{2000};

// The whole text on the clipboard up to its first zero character (which may be an empty text),
// or nothing when it offers no text, stays held open by another program, or belongs to a program
// that does not render its text in time. Unicode text is taken as it is; 8-bit text is read in
// the calling thread's ANSI code page. There is no limit of length.
std::optional<CString> ClipboardText(std::chrono::milliseconds patience);

// Puts `text` on the clipboard for window `owner`, its line feeds made CR LF; false when the
// clipboard stays held by another program. platform::SetClipboardText finds the dialog's window
// in the dialog layer, which makes it.
bool SetClipboardText(HWND owner, const CString& text);

}  // namespace platform::win32
