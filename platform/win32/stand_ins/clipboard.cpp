/*
 * Hands the platform's clipboard read to the Windows backend and returns its optional text
 * unchanged.
 */
#include "platform/clipboard_text.h"
#include "platform/win32/clipboard_text.h"

namespace platform {

std::optional<CString> ClipboardText() { return win32::ClipboardText(); }

}  // namespace platform
