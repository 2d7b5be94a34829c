#pragma once
// The clipboard's text, for the dialog's "Clipboard" button and its "Copy as OMM".

#include <optional>  // std::optional

#include "platform/cstring.h"

namespace platform {

// The whole text on the clipboard up to its first zero character (which may be an empty text),
// or nothing when it offers no text: a picture, nothing at all, or an owner that does not
// answer. Plain ASCII arrives unchanged; there is no limit of length.
//
// Where another program owns the clipboard (X11, and Wayland through XWayland), the text is
// asked of that program, and Qt's X11 clipboard waits up to 5 s for each answer without running
// the event loop. This function asks twice at most, for the formats on offer and then for one
// text format, so a click waits at most 10 s for an owner that answers late or not at all, and
// 5 s for one that does not answer at all. Only a text so long that the owner sends it in
// pieces may take longer: each piece has its own 5 s.
std::optional<CString> ClipboardText();

class CDialog;

// Puts `text` on the clipboard in place of all that was there, for `owner`'s window; its lines
// end as the system's text does. False when the clipboard cannot be had.
bool SetClipboardText(const CDialog& owner, const CString& text);

}  // namespace platform
