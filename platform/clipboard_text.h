#pragma once
// The clipboard's text, for the dialog's "Clipboard" button and its "Copy as OMM".

#include <optional>  // std::optional

#include "platform/cstring.h"

namespace platform {

// The whole text on the clipboard up to its first zero character (which may be an empty text),
// or nothing when it offers no text: a picture, nothing at all, or an owner that does not
// answer. Plain ASCII arrives unchanged; there is no limit of length. Where another program owns
// the clipboard, it may wait a few seconds for that program's answer, as the backend says.
std::optional<CString> ClipboardText();

class CDialog;

// Puts `text` on the clipboard in place of all that was there, for `owner`'s window; its lines
// end as the system's text does. False when the clipboard cannot be had.
bool SetClipboardText(const CDialog& owner, const CString& text);

}  // namespace platform
