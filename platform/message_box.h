#pragma once
// The program's messages to the user: a modal box with the message, an icon and an OK button.
// The text can be selected and copied, as a file name or an address in it may be wanted
// elsewhere. Tests answer the boxes in place of a user.

#include <functional>  // std::function

#include "platform/cstring.h"

namespace platform {

class CDialog;

// The exclamation mark of an ordinary message, or the stop sign of a failure that cut the
// user's action short.
enum class MessageIcon { kExclamation, kStop };

// Shows `text` over `owner`'s window, captioned with that window's title, and returns when
// the user has closed the box.
void AfxMessageBox(const CDialog* owner, const CString& text,
                   MessageIcon icon = MessageIcon::kExclamation);

// While an interceptor is set, it receives each message in place of the box. Returns the
// interceptor it replaces; an empty function restores the boxes.
using MessageBoxInterceptor = std::function<void(const CString& text, MessageIcon icon)>;
MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor);

}  // namespace platform
