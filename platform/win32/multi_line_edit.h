#pragma once
// The element-set box takes pasted text as lines: every line break in it, CR LF, a lone LF or a
// lone CR, becomes the CR LF of the edit control, and a text longer than the room that the
// limit leaves is cut at the room, never between the CR and the LF of a break. Like an edit
// control without ES_AUTOVSCROLL, the box takes no more lines than it shows: a paste or a typed
// break (Ctrl+Enter) that would go beyond them leaves it as it was.

#include <windows.h>

#include <string>       // std::u16string
#include <string_view>  // std::u16string_view

namespace platform::win32 {

// Has multi-line edit control `edit` paste that way from now on.
void AttachMultiLineEdit(HWND edit);

// The part of `text`, its breaks made CR LF, that fits in `room` characters.
std::u16string PastedLines(std::u16string_view text, int room);

}  // namespace platform::win32
