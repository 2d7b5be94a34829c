#pragma once
// The program's messages to the user: a modal box with the message, an exclamation icon and
// an OK button. Tests answer the boxes in place of a user.

#include <QString>  // QString

#include <functional>  // std::function

class QWidget;

namespace platform {

// Shows `text` over `parent`'s window, captioned with that window's title, and returns when
// the user has closed the box.
void AfxMessageBox(QWidget* parent, const QString& text);

// While an interceptor is set, it receives each message in place of the box. Returns the
// interceptor it replaces; an empty function restores the boxes.
using MessageBoxInterceptor = std::function<void(const QString& text)>;
MessageBoxInterceptor InterceptMessageBoxes(MessageBoxInterceptor interceptor);

}  // namespace platform
